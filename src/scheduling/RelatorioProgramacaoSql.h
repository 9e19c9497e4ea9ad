#pragma once
#include <QStringList>

// Statements of the programming printout, each for one programming (:ID_TABELA_PCP).
namespace RelatorioProgramacaoSql {

// The programming with its company, line and family (one row).
QStringList relatorio();
// Raw material received for the programming, summed per lot and origin.
QStringList desossa();
// Products to produce that have a lot, a label layout and a product line, with
// their destination, sales order and box estimate as printed.
QStringList itemProducao();

} // namespace RelatorioProgramacaoSql
