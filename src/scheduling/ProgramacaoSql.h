#pragma once
#include <QStringList>

namespace db { struct UpdateSql; }

// Statements of the production scheduling screen.
namespace ProgramacaoSql {

// Lines a user may use, with their company's planning parameters;
// the current company's lines first.
QStringList empresa();
// Planning parameters of a company (:CODIGO_EMPRESA).
QStringList parametros();
// The user's right to end production.
QStringList funcionario();
// Programmings and mother orders of a line (:ID_LINHA_PRODUCAO, 0 = all) for
// the generic view (:TIPO 'G', :SITUACAO) or the programmed view (:TIPO 'P',
// :DATA_BASE one month either side; industrialised rows :DATA_INICIO..:DATA_FINAL).
QStringList listagem();
// Writes a listing row back to VARDO_PCP.TABELA_PCP, only over the row as it was read.
void updListagem(db::UpdateSql& upd);
// One mother order (:ID_TABELA_PCP_MAE) and its update statements.
QStringList tabelaMae();
void updTabelaMae(db::UpdateSql& upd);
// Locks a mother order (:id_tabela_pcp_mae) and tells whether programmings are linked to it.
QStringList travaTabelaMae();
// Moves a mother order (:id_tabela_pcp_mae) to :data_programacao when it still
// has the date it was read with (:data_anterior).
QStringList moveTabelaMae();

} // namespace ProgramacaoSql
