#pragma once
#include <QStringList>

namespace db { struct UpdateSql; }

// Statements of the consumption review of inputs.
namespace ConsumoInsumosSql {

QStringList linhas();            // lines controlling inputs the user may see, plus "< Todas > "
QStringList ordensProducao();    // ended orders and partial closings of a period
QStringList insumos();           // requisition inputs of an order or partial closing
db::UpdateSql atualizaInsumo();  // writes a reviewed input back, guarded by what was read
QStringList contaContabil();     // an account's cost-object data for the company or its branches
QStringList buscaContaGrupo();   // validity of an active account for the company or its branches
QStringList insumosSemEstoque(); // inputs the session's closing found without stock

// Searches.
QStringList pesquisaAlmoxarifado();        // warehouses of the company of :id_linha_producao
QStringList pesquisaObjetoCustoUsuario();  // active cost objects of the user's employee record
QStringList pesquisaObjetoCustoConta();    // the same, restricted to the objects of :codigo_conta_contabil

// Finalising: checks.
QStringList dataEncerramento();       // earliest ending of the order and its partial closings
QStringList consumoSubstitutos();     // real consumption of the order's substitutes of a material
QStringList objetoCustoPermitido();   // cost object allowed for the user (and the account)

} // namespace ConsumoInsumosSql
