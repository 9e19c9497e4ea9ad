#pragma once
#include "db/UpdateSql.h"

#include <QStringList>

// Statements of the order detail form's own queries (the products query has its
// own unit, ItemTabelaPcpSql).
namespace DetalheSql {

QStringList linha();              // :id_linha_producao
QStringList parametros();         // :codigo_empresa
QStringList parametroMateriais(); // :codigo_empresa
QStringList status();             // :id_tabela_pcp
QStringList lote();               // :numero_lote, :codigo_empresa, :operacao, :sobra
QStringList verificaItem();       // :id_tabela_pcp; newest item first
QStringList mixCorte();           // :id_tabela_pcp
QStringList fechamento();         // :id_tabela_pcp
QStringList escalaAbate();        // :data_abate, :codigo_empresa, :id_familia
QStringList permissaoUsuario();   // :usuario, :tipo_permissao ('A' grants every kind)
QStringList validaOvOp();         // :id_tabela_pcp; export items and their sales order (0: none)
QStringList materiaPrimaManual(); // :id_tabela_pcp; manual carcass weighings of its raw material rows
db::UpdateSql materiaPrimaManualUpdateSql();
db::UpdateSql mixCorteUpdateSql();

} // namespace DetalheSql
