#pragma once
#include "db/UpdateSql.h"

#include <QStringList>

// Statements of the inputs tabs of the order detail form.
namespace InsumosSql {

// The inputs of a programming (:id_tabela_pcp) as four groups: rows with no
// partial closing one by one, rows of partial closings (:id_tabela_pcp_encerramento,
// 0 = every closing) summed per closing with key 0; joint production without
// product and process.
QStringList insumos();
// Writes one input row back; a modify finds the row by its key and the flags it was read with.
db::UpdateSql insumosUpdateSql();
// The partial closings of a programming (:id_tabela_pcp) for the filter, after a
// first row of key 0 (:todos); :finalizada and :elaboracao describe the closing type.
QStringList tabelaPcpEncerramento();
// The codes of a programming's products (:id_tabela_pcp) that have no technical sheet.
QStringList verificaFichaTecnica();

} // namespace InsumosSql
