#pragma once
#include <QStringList>

// Statements of production for customer orders: what is left to program, what
// is in production and what can be released for shipping, and the production
// of one order.
namespace EncomendaSql {

QStringList aProgramar();
QStringList emProducao();
QStringList liberarExpedicao();
QStringList producaoEncomenda();
// The programmings of the line and family, dated today or later, a made-to-order item may go to.
QString pesquisaProgramacao();
QStringList geraItem();
// Shipping release of one order, under the lock of its row.
QStringList travaPedido();
QStringList liberaPedido();
QStringList concluiItensPedido();

} // namespace EncomendaSql
