#pragma once
#include "webhooks/JsonValue.h"

#include <QString>
#include <functional>

class TConexao;

// What the order and reclassification posters share.
namespace PostingSupport {

// Runs a posting; any failure becomes the result text instead of an exception.
QString guarded(const std::function<QString()>& posting);

// A document number typed by the caller, read as a number (0 when it is not one).
qlonglong numeroDocumento(const QString& texto);

// {"documento", "operacao", "id_integracao", "dados"}, in that order.
JsonValue envelope(const QString& documento, const QString& operacao, const QString& idIntegracao,
                   const JsonValue& dados);

// Publishes a connection as the module-wide Conexao while a posting runs.
class ConexaoAtiva {
public:
    explicit ConexaoAtiva(TConexao* conexao);
    ~ConexaoAtiva();
    ConexaoAtiva(const ConexaoAtiva&) = delete;
    ConexaoAtiva& operator=(const ConexaoAtiva&) = delete;

private:
    TConexao* anterior_;
};

} // namespace PostingSupport
