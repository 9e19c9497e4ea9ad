#pragma once
#include "core/Dialogs.h"

#include <QString>
#include <QVariant>

class QAbstractButton;
class QWidget;
namespace db { class DataSet; class Params; }

// Small pieces the item form's settings and save checks share.
namespace itemapoio {

// Writes a value into the row, putting it into edit state first when the value changes.
void defineValor(db::DataSet& ds, const QString& campo, const QVariant& valor);

double numero(const QVariant& v); // null and blank count as 0
bool vazio(const QVariant& v);    // null, blank text or 0
bool semData(const QVariant& v);  // null or not a date

// Shows the message (title empty: the icon's own) and stops the handler silently.
[[noreturn]] void recusa(Dialogs::Icon icon, const QString& text, const QString& title = {});
// The same, giving the focus to a control first when it can take it.
[[noreturn]] void recusa(Dialogs::Icon icon, const QString& text, QWidget* foco, const QString& title = {});
void foca(QWidget* w);

// Numbers inside messages: without trailing zeros ("40", "40.5").
QString textoNumero(double v);

// The search dialog on a statement (word search); null when the user cancelled.
// `operador` is the default operator, `coluna` the default column (1-based).
constexpr int opIniciado = 1;
constexpr int opContendo = 3;
QVariant pesquisa(const QString& sql, const db::Params& valores, int operador, int coluna);
// Reopens a query with new parameter values.
void reabre(db::DataSet* ds, const db::Params& valores);
// A field of the current row of an open, non-empty query; null (0) otherwise.
QVariant campoDe(db::DataSet* ds, const char* campo);
double valorDe(db::DataSet* ds, const char* campo);

// The lot type a programming's operation takes: "PR" production, "RP" reprocess, "RC" reclassification.
QString tipoLote(const QString& operacao);

// Locks a raw material row for this transaction: its links and manual weighings are
// written under it, so two sessions never both miss each other's rows.
void travaMateriaPrima(const QVariant& idOrdemProducao);

// Three-decimal rounding used for quantity comparisons: half to even.
double arredonda3(double x);

} // namespace itemapoio
