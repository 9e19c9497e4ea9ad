#pragma once
#include <QObject>
#include <QString>

// Posts which products were reclassified by a document to the integration
// service (API "QuorvaneWebhooks", resource "Reclassificacao").
// Document types: "OP" reclassification order, "NF" inbound note, "FAT"
// shipping list, "EP" order whose weighed products are compositions.
class TReclassificacao : public QObject {
    Q_OBJECT
public:
    explicit TReclassificacao(QObject* owner = nullptr);

    // Never raises: the result is "OK", the service's answer or the failure's text.
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& ATipoReclassificacao, const QString& AJsonRetorno);
};
