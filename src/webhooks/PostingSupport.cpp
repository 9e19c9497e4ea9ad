/*
 * Turns posting failures into result text, builds the JSON envelope and swaps the module-wide
 * connection for the length of a scope.
 */
#include "webhooks/PostingSupport.h"

#include "webhooks/TConexao.h"

#include <exception>

namespace PostingSupport {

QString guarded(const std::function<QString()>& posting)
{
    try {
        return posting();
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido ao enviar a integração.");
    }
}

qlonglong numeroDocumento(const QString& texto)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

JsonValue envelope(const QString& documento, const QString& operacao, const QString& idIntegracao,
                   const JsonValue& dados)
{
    // An id that numberText refuses goes through numeroDocumento, so refused text such as OP42 is
    // sent as 0.
    JsonValue id;
    if (!JsonValue::numberText(idIntegracao, id))
        id = JsonValue::number(numeroDocumento(idIntegracao));
    JsonValue env = JsonValue::object();
    env.insert(QStringLiteral("documento"), JsonValue::string(documento));
    env.insert(QStringLiteral("operacao"), JsonValue::string(operacao));
    env.insert(QStringLiteral("id_integracao"), id);
    env.insert(QStringLiteral("dados"), dados);
    return env;
}

// The previous pointer comes back on destruction, so nested scopes work as long as they end in
// reverse order.
ConexaoAtiva::ConexaoAtiva(TConexao* conexao) : anterior_(::Conexao) { ::Conexao = conexao; }
ConexaoAtiva::~ConexaoAtiva() { ::Conexao = anterior_; }

} // namespace PostingSupport
