#pragma once
#include "webhooks/JsonValue.h"

#include <QObject>
#include <QString>

namespace db { class Database; }

// Client of the integration registry (vardo_mat.integracao_api / _recurso /
// _log) and of the integration service it names. It works on a database session
// of its own, opened with the login of the shared session and kept between
// postings, so its log rows are committed whatever happens to the caller's
// transaction.
class TConexao : public QObject {
    Q_OBJECT
public:
    explicit TConexao(QObject* owner = nullptr);
    ~TConexao() override;

    db::Database* Conexao; // the integration session (kept, not owned)

    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);
    static QString RetornaOperacao(const QString& AOperacao);
    static int CodigoOperacao(const QString& AOperacao);
    static QString RetornaErroJson(const QString& AMensagem);

    // Sends AJson to the API's URL + "/" + AServico and returns the answer
    // (or "OK" in the "N" return mode); raises after logging on failure.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const JsonValue& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);

    void GravaLogIntegracao(const QString& AServico, int AOperacao, const QString& AErro,
                            const QString& ANomeApi, const QString& APrefixo, const QString& ARetorno,
                            const QString& AEnvio, const QString& AChave, int AStatusCode);

    double ProximoValorSequencia(const QString& ASequencia);

private:
    void ConexaoAfterConnect();
};

// Set by the posters while they run.
extern TConexao* Conexao;
