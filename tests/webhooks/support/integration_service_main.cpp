// The stand-in integration service on its own, for the demo:
//   integration_service [--port N] [--https CERTIFICATE.pem KEY.pem]
// listens on 127.0.0.1 (the demo registry points QuorvaneWebhooks at port 18080),
// prints every request it receives and answers {"status":"OK","message":...}.
#include "IntegrationService.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {
// An unreadable file gives empty bytes; the certificate or key made from them is null, and main()
// then reports that it cannot listen.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    quint16 port = 18080;
    QString certificate, key;
    for (int i = 1; i < args.size(); ++i) {
        // An option without its value falls through to the usage message and exit code 2. A port
        // that is not a number from 0 to 65535 becomes 0, which lets the system pick a free one;
        // baseUrl() prints the real port.
        if (args[i] == QLatin1String("--port") && i + 1 < args.size())
            port = args[++i].toUShort();
        else if (args[i] == QLatin1String("--https") && i + 2 < args.size()) {
            certificate = args[++i];
            key = args[++i];
        } else {
            std::fprintf(stderr, "uso: integration_service [--port N] [--https CERTIFICADO.pem CHAVE.pem]\n");
            return 2;
        }
    }
    IntegrationService service;
    bool listening = false;
    if (certificate.isEmpty()) {
        listening = service.listenHttp(port);
    } else {
        const QSslCertificate cert(readFile(certificate));
        // QSslKey has to be told the algorithm, so the file is tried as RSA and, if that gives
        // null, as EC.
        QSslKey privateKey(readFile(key), QSsl::Rsa);
        if (privateKey.isNull())
            privateKey = QSslKey(readFile(key), QSsl::Ec);
        listening = !cert.isNull() && !privateKey.isNull() && service.listenHttps(cert, privateKey, port);
    }
    if (!listening) {
        std::fprintf(stderr, "integration_service: não foi possível escutar na porta %u\n", port);
        return 1;
    }
    QTextStream out(stdout);
    out << "Escutando em " << service.baseUrl() << Qt::endl;
    QObject::connect(&service, &IntegrationService::requestReceived, [&out](const IntegrationService::Received& r) {
        // Qt::endl flushes, so a request shows at once even when the output goes to a pipe.
        out << r.method << ' ' << r.path << '\n' << r.body << '\n' << Qt::endl;
    });
    return app.exec();
}
