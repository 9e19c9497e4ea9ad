#pragma once
#include <QString>

// Statements of the reclassification document; both take :id_reclassificacao and :tipo.
namespace ReclassificacaoSql {

QString documento(); // codigo_empresa, data, documento
QString itens();     // the "itens" rows, origin different from destination

} // namespace ReclassificacaoSql
