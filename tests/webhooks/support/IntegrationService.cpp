/*
 * Accepts loopback connections, gathers the bytes of each until a full HTTP request is there,
 * records it and sends one scripted reply. Either listen call builds the server whose new
 * connections reach accept(), which gives each socket a buffer and passes its data to readFrom().
 * Replies come from the queue in order, then from defaultAnswer once the queue is empty. The work
 * is driven by signals, so the thread that owns the object has to run an event loop.
 */
#include "IntegrationService.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

IntegrationService::IntegrationService(QObject* parent) : QObject(parent) {}

IntegrationService::~IntegrationService() { close(); }

bool IntegrationService::listenHttp(quint16 port)
{
    // Drops an earlier server first, since server_ is about to be overwritten.
    close();
    server_ = new QTcpServer(this);
    tls_ = false;
    connect(server_, &QTcpServer::pendingConnectionAvailable, this, &IntegrationService::accept);
    return server_->listen(QHostAddress::LocalHost, port);
}

bool IntegrationService::listenHttps(const QSslCertificate& certificate, const QSslKey& key, quint16 port)
{
    close();
    auto* ssl = new QSslServer(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(certificate);
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone); // clients are not asked for certificates
    ssl->setSslConfiguration(config);
    server_ = ssl;
    tls_ = true;
    connect(server_, &QTcpServer::pendingConnectionAvailable, this, &IntegrationService::accept);
    return server_->listen(QHostAddress::LocalHost, port);
}

void IntegrationService::close()
{
    if (!server_)
        return;
    server_->close();
    // keys() is a copy: abort() emits disconnected, whose handler removes the socket from buffers_
    // during this loop.
    for (QTcpSocket* s : buffers_.keys())
        s->abort();
    buffers_.clear();
    // The accepted sockets are children of the server and are deleted with it, so buffers_ must
    // not hold them any longer.
    delete server_;
    server_ = nullptr;
}

quint16 IntegrationService::port() const { return server_ ? server_->serverPort() : 0; }

QString IntegrationService::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http")).arg(port());
}

void IntegrationService::accept()
{
    while (server_ && server_->hasPendingConnections()) {
        QTcpSocket* socket = server_->nextPendingConnection();
        buffers_.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers_.remove(socket);
            socket->deleteLater();
        });
        // Bytes that came in before readyRead was connected would raise no new signal, so they are
        // read here.
        readFrom(socket);
    }
}

void IntegrationService::readFrom(QTcpSocket* socket)
{
    if (!buffers_.contains(socket))
        return;
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    Received request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A request without this header counts as having no body.
    const int length = request.headers.value("content-length", "0").toInt();
    // With headerEnd at 60 and a length of 20, the request is complete at 84 bytes, the blank line
    // taking 4.
    if (buffer.size() < headerEnd + 4 + length)
        return; // the body is still arriving
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.clear();
    received << request;
    emit requestReceived(request);

    const Answer answer = answers_.isEmpty() ? defaultAnswer : answers_.dequeue();
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
    reply += "Content-Type: application/json; charset=UTF-8\r\n";
    reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += answer.body;
    socket->write(reply);
    // Closes only after the pending reply has been written.
    socket->disconnectFromHost();
}
