/*
 * Sends one request over a socket opened for it and waits until the answer is complete, the
 * connection ends or the time runs out. send() gathers the incoming bytes in an Answer, which
 * parses the head once and then decides from the status, the chunks or the length whether the body
 * has all arrived. Transport problems come back in the Response with status 0, while an HTTP error
 * such as 404 is an ordinary answer with its status and body. The extra certificate authorities
 * are shared by the whole process; the installation's settings are read again whenever they are
 * needed.
 */
#include "webhooks/HttpExchange.h"

#include "framework/WaitCursor.h"
#include "session/InstallationSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSettings>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <memory>

namespace HttpExchange {

namespace {
// Returned by reference so that additions last for the life of the process; the local static is
// built on first use, whatever the start-up order of other objects.
QList<QSslCertificate>& extraAuthorities()
{
    static QList<QSslCertificate> list;
    return list;
}
} // namespace

// The installation's private CA for the integration service ([Integracao]
// CertificadoCA=FILE, PEM). A file named but unreadable or empty is an error:
// trusting less than the installation asked for would only fail later, less clearly.
static bool installationAuthorities(QList<QSslCertificate>& certificates, QString& error)
{
    const QString file = InstallationSettings::open()->value(QStringLiteral("Integracao/CertificadoCA")).toString().trimmed();
    if (file.isEmpty())
        return true;
    // FixedString takes the path literally; wildcard characters in a folder name would otherwise
    // be read as a pattern.
    certificates = QSslCertificate::fromPath(file, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    if (certificates.isEmpty()) {
        error = QCoreApplication::translate("HttpExchange", "Certificado da autoridade da integração não encontrado ou inválido: %1 (%2)")
                    .arg(file, InstallationSettings::file());
        return false;
    }
    return true;
}

int tempoLimite()
{
    bool ok = false;
    const int segundos = InstallationSettings::open()->value(QStringLiteral("Integracao/TempoLimite")).toInt(&ok);
    // A missing, non-numeric, zero or negative setting gives 30000 ms; "45" gives 45000.
    return ok && segundos > 0 ? segundos * 1000 : 30000;
}

// Takes effect from the next HTTPS request, because send() reads the list when it configures its
// socket.
void addTrustedCertificates(const QList<QSslCertificate>& certificates) { extraAuthorities() << certificates; }

namespace {

// An answer as it arrives: the status line and headers, then a body sized by
// Content-Length, sent in chunks, or ended by the server closing the connection.
struct Answer {
    QByteArray data;
    int status = 0;
    // -1 means the head has not been parsed yet; afterwards it is the offset in data of the first
    // body byte.
    qsizetype bodyStart = -1;
    // -1 means no Content-Length was given, which differs from 0, an empty body.
    qsizetype length = -1;
    bool chunked = false;
    QByteArray body;

    void parseHead()
    {
        if (bodyStart >= 0)
            return;
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // An interim answer (100 Continue) comes before the real one: it is passed over.
        if (data.startsWith("HTTP/1.1 1") || data.startsWith("HTTP/1.0 1")) {
            // Removing the interim head puts the next one at offset 0, so the recursive call can
            // read it, and passes over several interim answers in a row.
            data.remove(0, end + 4);
            parseHead();
            return;
        }
        // Splitting on the line feed leaves a carriage return on each line, removed by the
        // trimming below. "HTTP/1.1 200 OK" gives status 200; a line without a second word gives
        // 0.
        const QList<QByteArray> lines = data.left(end).split('\n');
        const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
        status = statusLine.value(1).toInt();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "transfer-encoding" && value.toLower().contains("chunked"))
                chunked = true;
        }
        // Set last, once status and headers are stored, because it marks the head as parsed for
        // later calls.
        bodyStart = end + 4;
    }

    // Whether the whole body is here; the body is put together when it is.
    bool complete()
    {
        parseHead();
        if (bodyStart < 0)
            return false;
        // HTTP gives these two statuses no body, so the answer ends with its head whatever the
        // headers say.
        if (status == 204 || status == 304)
            return true;
        if (chunked) {
            QByteArray out;
            // The chunks are walked again from the start of the body on each call, so a false
            // return needs no saved position. For "5", CRLF, "hello", CRLF, counted from the
            // body's start, lineEnd is 1, ten bytes are required and the next size line is looked
            // for at 10.
            qsizetype at = bodyStart;
            for (;;) {
                const qsizetype lineEnd = data.indexOf("\r\n", at);
                if (lineEnd < 0)
                    return false;
                bool ok = false;
                // The size is hexadecimal and may be followed by an extension after a semicolon:
                // "1A;x=1" means 26 bytes.
                const qsizetype size = data.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
                if (!ok)
                    return false;
                if (size == 0) {
                    body = out;
                    return true;
                }
                if (data.size() < lineEnd + 2 + size + 2)
                    return false;
                out += data.mid(lineEnd + 2, size);
                at = lineEnd + 2 + size + 2;
            }
        }
        // Bytes beyond the announced length are left out of the body. With a length of 0 the
        // answer is complete as soon as its head is.
        if (length >= 0 && data.size() - bodyStart >= length) {
            body = data.mid(bodyStart, length);
            return true;
        }
        return false;
    }
};

// Builds the head up to and including the blank line; the caller appends the body, whose byte
// count is announced here. The URL parts are taken fully encoded, thus plain ASCII, so the Latin-1
// conversion loses nothing: path "/a b" with query "x=1" is sent as "/a%20b?x=1".
QByteArray requestHead(const Request& request)
{
    const QUrl& url = request.url;
    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (url.hasQuery())
        path += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    const bool tls = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']'; // an IPv6 address
    // port() is -1 when the URL names none. The scheme's default port is left out of Host, while
    // 8443 is written.
    if (url.port() > 0 && url.port() != (tls ? 443 : 80))
        host += ':' + QByteArray::number(url.port());
    // "Connection: close" asks the server to close after its answer, which is also what ends a
    // body sent without a length.
    return request.method + ' ' + path + " HTTP/1.1\r\n"
           "Host: " + host + "\r\n"
           "Content-Type: application/json; charset=UTF-8\r\n"
           "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"
           "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
           "Authorization: Basic " + (request.user + u':' + request.password).toUtf8().toBase64() + "\r\n"
           "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n"
           "Connection: close\r\n\r\n";
}

} // namespace

// The exchange runs on the calling thread's own socket, waited for in a local loop
// (the window keeps painting): no worker thread to hand the request to and back.
Response send(const Request& request, int timeoutMs)
{
    const QUrl& url = request.url;
    const bool tls = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    std::unique_ptr<QTcpSocket> socket;
    if (tls) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        QList<QSslCertificate> installation;
        QString error;
        // With an unusable certificate file no connection is attempted, and the caller gets the
        // reason as a transport failure.
        if (!installationAuthorities(installation, error)) {
            Response refused;
            refused.transportFailure = true;
            refused.errorText = error;
            return refused;
        }
        // Adds to the authorities of the default configuration instead of replacing them.
        ssl.addCaCertificates(extraAuthorities() + installation);
        auto* s = new QSslSocket;
        s->setSslConfiguration(ssl);
        socket.reset(s);
    } else {
        socket.reset(new QTcpSocket);
    }

    Answer answer;
    bool finished = false;
    bool timedOut = false;
    QEventLoop loop;
    auto finish = [&] {
        finished = true;
        loop.quit();
    };
    const QByteArray message = requestHead(request) + request.body;
    // The request goes once the connection (and its TLS handshake) is up.
    auto envia = [&] { socket->write(message); };
    // For TLS the request must wait for encrypted; connected is emitted before the handshake, when
    // the server's certificate has not been checked yet.
    if (tls)
        QObject::connect(static_cast<QSslSocket*>(socket.get()), &QSslSocket::encrypted, &loop, envia);
    else
        QObject::connect(socket.get(), &QTcpSocket::connected, &loop, envia);
    QObject::connect(socket.get(), &QTcpSocket::readyRead, &loop, [&] {
        answer.data += socket->readAll();
        if (answer.complete())
            finish();
    });
    // The last bytes may still be buffered when the connection closes, so they are taken before
    // the wait ends. Whether they make a whole answer is decided after the loop.
    QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, [&] {
        if (socket->bytesAvailable() > 0)
            answer.data += socket->readAll();
        finish();
    });
    // A close by the server is a normal end here and is left to the disconnected handler, which
    // collects the remaining bytes first.
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError)
            finish();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        finish();
    });
    timer.start(timeoutMs);
    const quint16 port = quint16(url.port(tls ? 443 : 80));
    if (tls)
        static_cast<QSslSocket*>(socket.get())->connectToHostEncrypted(url.host(), port);
    else
        socket->connectToHost(url.host(), port);
    {
        WaitCursor wait;
        // finished is tested as well as quit(), because quit() has no effect on a loop that is not
        // running yet, as when connecting fails at once.
        while (!finished)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    timer.stop();

    Response out;
    // After a timeout the bytes received so far are discarded, even if a status had been read.
    if (!timedOut && answer.complete()) {
        out.status = answer.status;
        out.body = answer.body;
    } else if (!timedOut && answer.bodyStart >= 0 && answer.length < 0 && !answer.chunked
               && socket->state() != QAbstractSocket::ConnectedState) {
        // No length given: the body is what came before the server closed the connection.
        out.status = answer.status;
        out.body = answer.data.mid(answer.bodyStart);
    }
    // Also reached when a body with a length or in chunks was cut short: neither branch above
    // accepts it, so its status is not reported.
    if (out.status == 0) {
        out.transportFailure = true;
        out.connectionRefused = socket->error() == QAbstractSocket::ConnectionRefusedError;
        out.errorText = timedOut ? QStringLiteral("Tempo de espera esgotado (%1 ms) em %2")
                                       .arg(timeoutMs)
                                       .arg(request.url.toString(QUrl::RemoveUserInfo))
                                 : socket->errorString();
    }
    // The handlers are cut before abort(), which can emit disconnected and would run them again
    // after the result has been made.
    QObject::disconnect(socket.get(), nullptr, &loop, nullptr);
    socket->abort();
    return out;
}

} // namespace HttpExchange
