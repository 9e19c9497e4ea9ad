#include "webhooks/HttpExchange.h"

#include "framework/WaitCursor.h"
#include "session/InstallationSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkRequest>
#include <QPointer>
#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>

namespace HttpExchange {

namespace {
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
    certificates = QSslCertificate::fromPath(file, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    if (certificates.isEmpty()) {
        error = QCoreApplication::translate("HttpExchange", "Certificado da autoridade da integração não encontrado ou inválido: %1 (%2)")
                    .arg(file, InstallationSettings::file());
        return false;
    }
    return true;
}

namespace {
// Cookies the service may set are not sent back: each request stands alone.
class SemCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// One client for the application's lifetime: its worker thread and proxy look-up
// are made once, not for every posting.
QNetworkAccessManager& manager()
{
    static QPointer<QNetworkAccessManager> m;
    if (!m) {
        m = new QNetworkAccessManager(QCoreApplication::instance());
        m->setCookieJar(new SemCookies(m));
    }
    return *m;
}
} // namespace

int tempoLimite()
{
    bool ok = false;
    const int segundos = InstallationSettings::open()->value(QStringLiteral("Integracao/TempoLimite")).toInt(&ok);
    return ok && segundos > 0 ? segundos * 1000 : 30000;
}

void addTrustedCertificates(const QList<QSslCertificate>& certificates) { extraAuthorities() << certificates; }

Response send(const Request& request, int timeoutMs)
{
    QNetworkRequest req(request.url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=UTF-8"));
    req.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    req.setRawHeader("Authorization",
                     "Basic " + (request.user + u':' + request.password).toUtf8().toBase64());
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect is an answer of its own (a pending integration), not something to follow.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (request.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        QList<QSslCertificate> installation;
        QString error;
        if (!installationAuthorities(installation, error)) {
            Response refused;
            refused.transportFailure = true;
            refused.errorText = error;
            return refused;
        }
        ssl.addCaCertificates(extraAuthorities() + installation);
        req.setSslConfiguration(ssl);
    }

    QNetworkReply* reply = manager().sendCustomRequest(req, request.method, request.body);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    timer.start(timeoutMs);
    if (!reply->isFinished()) {
        WaitCursor wait;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    timer.stop();

    Response out;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    out.status = status.isValid() ? status.toInt() : 0;
    out.body = reply->readAll();
    if (out.status == 0) {
        out.transportFailure = true;
        out.connectionRefused = reply->error() == QNetworkReply::ConnectionRefusedError;
        out.errorText = timedOut ? QStringLiteral("Tempo de espera esgotado (%1 ms) em %2")
                                       .arg(timeoutMs)
                                       .arg(request.url.toString(QUrl::RemoveUserInfo))
                                 : reply->errorString();
    }
    delete reply;
    return out;
}

} // namespace HttpExchange
