#pragma once
#include <QString>

// Statements of the order document; all take :id_tabela_pcp.
namespace OrdemProducaoSql {

QString ordem();               // the order row (with tipo_processo, removed before sending)
QString materiaPrima();        // "materia_prima"
QString insumosGerais();       // "insumos_gerais"
QString produtos();            // "produtos" (with sequencial_produto, removed before sending)
QString insumosProduto();      // "insumos_produto" of one product: also :sequencial_produto
QString consumoConsolidado();  // "consumo_consolidado"

} // namespace OrdemProducaoSql
