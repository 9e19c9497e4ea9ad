#pragma once
#include "db/UpdateSql.h"

#include <QStringList>

// Statement of the programming's products (Q_ItemTabelaPCP) and the statements
// that write one cached item row back. Shared by the order detail form and the
// tests of the item form, which edits the same rows.
// Parameters: id_tabela_pcp, id_linha_producao, tipo_ordem ('P' or 'G'),
// codigo_empresa (0 = every sales order's company).
QStringList itemTabelaPcpSql();
db::UpdateSql itemTabelaPcpUpdateSql();
