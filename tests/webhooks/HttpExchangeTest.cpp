// How an answer is read: by its length, in chunks, after an interim answer, or up
// to the server closing the connection when it gives no length.
#include "webhooks/HttpExchange.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

// Sends the same request to a small local server for four ways of framing an answer, and expects
// the same body from all of them. In the chunked case the body arrives as 7 and 8 bytes, 15
// together, which is the length the other cases announce. The interim case must yield 201, not the
// 100 that precedes it.
TEST(HttpExchangeTest, AnswersAreReadWhateverWayTheServerFramesThem)
{
    const struct {
        const char* nome;
        QByteArray resposta;
        // Set for the answer that has neither a length nor chunks, where closing is the one sign
        // that the body is complete.
        bool fecha;
        int status;
    } casos[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 15\r\n\r\n{\"status\":\"OK\"}", false, 200},
        {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7\r\n{\"statu\r\n8\r\ns\":\"OK\"}\r\n0\r\n\r\n", false, 200},
        {"interim", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 15\r\n\r\n{\"status\":\"OK\"}", false, 201},
        {"until closed", "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\n\r\n{\"status\":\"OK\"}", true, 200},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTcpServer servidor;
        ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
        QByteArray recebido;
        // The server lives on the test's own thread, so it can answer only if send() lets events
        // run while it waits.
        QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
            QTcpSocket* s = servidor.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [&, s] {
                // The request may arrive in several pieces, so they are gathered until the body
                // has come.
                recebido += s->readAll();
                if (!recebido.endsWith("{}"))
                    return; // the request's body is the last thing sent
                s->write(c.resposta);
                if (c.fecha)
                    s->disconnectFromHost();
            });
        });
        HttpExchange::Request pedido;
        pedido.method = "POST";
        pedido.url = QUrl(QStringLiteral("http://127.0.0.1:%1/webhooks/ordem-producao").arg(servidor.serverPort()));
        pedido.body = "{}";
        const HttpExchange::Response r = HttpExchange::send(pedido, 5000);
        EXPECT_FALSE(r.transportFailure) << r.errorText.toStdString();
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, QByteArray("{\"status\":\"OK\"}"));
        EXPECT_TRUE(recebido.startsWith("POST /webhooks/ordem-producao HTTP/1.1\r\n")) << recebido.constData();
    }
}
