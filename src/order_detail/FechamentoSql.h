#pragma once
#include "db/UpdateSql.h"

#include <QStringList>

// The closing tab's lists of a programming (:id_tabela_pcp).
namespace FechamentoSql {

// Q_FechamentoAutomatico: programmed against produced, per item of products moved automatically.
QStringList automatico();
// Q_FechamentoManual (:codigo_familia, :peso_saida): items moved by hand ('M') and the
// family's yield rows ('R' standard, 'D' complementary).
QStringList manual();
// Writes the typed quantity, pieces and shift of an item row, guarded by what was read.
db::UpdateSql updFechamentoManual();
// Q_PesadaSaidaDesossa (:codigo_familia): weighed output of products without a yield group.
QStringList pesadaSaidaDesossa();
// Q_MPConsumida: raw material weighed per process, product and unit.
QStringList mpConsumida();
// A production entry of the row's product (:sequencial_produto) in the programming, not cancelled.
QStringList pesagemDoProduto();

} // namespace FechamentoSql
