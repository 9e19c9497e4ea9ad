#pragma once
#include <QObject>
#include <QString>

class JsonValue;
namespace db { class Database; }

// Posts what a production order produced and consumed to the integration
// service (API "QuorvaneWebhooks", resource "OrdemProducao", document "OP").
class TOrdem_Producao : public QObject {
    Q_OBJECT
public:
    explicit TOrdem_Producao(QObject* owner = nullptr);

    // Never raises: the result is "OK", the service's answer or the failure's text.
    QString Post_Ordem_Producao(const QString& AId_tabela_pcp, const QString& AOperacao,
                                const QString& AJsonRetorno);

private:
    JsonValue dados(db::Database& conexao, qlonglong idTabelaPcp, const QString& AId_tabela_pcp);
};
