#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QQueue>
#include <QSslCertificate>
#include <QSslKey>

class QTcpServer;
class QTcpSocket;

// Stand-in for the integration service: a small HTTP/1.1 server on the loopback
// address, plain or TLS, that records every request and answers with scripted
// replies (by default a standard {"status":"OK","message":...} answer).
class IntegrationService : public QObject {
    Q_OBJECT
public:
    struct Received {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Answer {
        int status = 200;
        QByteArray body;
    };

    explicit IntegrationService(QObject* parent = nullptr);
    ~IntegrationService() override;

    bool listenHttp(quint16 port = 0);
    bool listenHttps(const QSslCertificate& certificate, const QSslKey& key, quint16 port = 0);
    void close();
    quint16 port() const;
    QString baseUrl() const; // "http(s)://127.0.0.1:<port>"

    void enqueue(const Answer& answer) { answers_.enqueue(answer); }
    Answer defaultAnswer{200, QByteArrayLiteral("{\"status\":\"OK\",\"message\":\"Documento recebido\"}")};

    QList<Received> received;

signals:
    void requestReceived(const IntegrationService::Received& request);

private:
    void accept();
    void readFrom(QTcpSocket* socket);
    QTcpServer* server_ = nullptr;
    bool tls_ = false;
    QQueue<Answer> answers_;
    QMap<QTcpSocket*, QByteArray> buffers_;
};
