#pragma once
#include <QStringList>

// Statements of the mother order form: its linked programmings and the views
// that combine the rows of all of them (:id_tabela_pcp_mae).
namespace ProgramacaoMaeSql {

QStringList opRelacionadas();
// Raw material rows that have an origin (:sobra 0) or leftover rows (:sobra 1),
// summed over the programmings, with the number of carcass weighings of each.
QStringList materiaPrima();
// The programmings' products, summed (:tipo_ordem as in the detail form).
QStringList itensOp();
// The stored inputs of the programmings' products, summed per process and material.
QStringList insumos();
// Family by code (:codigo_familia) of the process type (:tipo_processo; any unless 'D' or 'M').
QStringList familia();
// The family search; its column names are those the dialog shows.
QString pesquisaFamilia();
// The link search: programmings of the line, company, family and date that have no mother order.
QString pesquisaOp();

// Takes the programming into the mother order: only while it still has none and
// still matches the mother order's line, company, family and date.
QStringList vinculaOp();
// Releases the programming, only while it is still in this mother order.
QStringList liberaOp();
// Locks the mother order row with what a link must match.
QStringList travaMae();

} // namespace ProgramacaoMaeSql
