#pragma once
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

// One HTTP(S) request sent and waited for on the calling thread, with a timeout.
// HTTPS always verifies the server's certificate chain and host name.
namespace HttpExchange {

struct Request {
    QByteArray method;   // "POST", "PUT", "DELETE"
    QUrl url;
    QByteArray body;
    QString user;        // basic authentication, sent with the first request
    QString password;    // used for the Authorization header only
};

struct Response {
    int status = 0;              // HTTP status; 0 when no answer arrived
    QByteArray body;
    bool transportFailure = false; // no HTTP answer: refused, TLS failure, timeout, ...
    bool connectionRefused = false;
    QString errorText;           // the client's description of a transport failure
};

// How long an answer is waited for: [Integracao] TempoLimite (seconds) in the
// installation settings, 30 s when not set.
int tempoLimite();

Response send(const Request& request, int timeoutMs = tempoLimite());

// Certificate authorities trusted besides the system's and the installation's
// ([Integracao] CertificadoCA in the installation settings).
void addTrustedCertificates(const QList<QSslCertificate>& certificates);

} // namespace HttpExchange
