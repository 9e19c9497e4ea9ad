#pragma once
#include "db/UpdateSql.h"

#include <QStringList>

// The raw material query of the order detail form: the programming's raw
// material rows (leftovers or not) with what the lists and the raw material
// form show of them, and the statements that write one row back.
QStringList materiaPrimaSql(); // :id_tabela_pcp, :id_linha_producao, :sobra
db::UpdateSql materiaPrimaUpdateSql();
