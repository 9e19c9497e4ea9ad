/*
 * Shared helpers for reading loosely typed field values, changing dataset rows, stopping a handler
 * with a message and locking a row. The readers turn null or blank into a plain default, so
 * callers can compare values without testing for null first.
 */
#include "items/ItemConfiguracoesApoio.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "session/DataModuleLibrary.h"

#include <QDateTime>
#include <QWidget>
#include <cfenv>
#include <cmath>

namespace itemapoio {

void defineValor(db::DataSet& ds, const QString& campo, const QVariant& valor)
{
    const QVariant atual = ds.value(campo);
    // Null and 0 count as different, so replacing null with 0 is written. Replacing 10 with 10
    // returns here and does not put the row into edit state.
    if (atual.isNull() == valor.isNull() && (valor.isNull() || atual == valor))
        return;
    if (!ds.isEditing())
        ds.edit();
    ds.setValue(campo, valor);
}

double numero(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
        return 0;
    return v.toDouble();
}

bool vazio(const QVariant& v)
{
    if (v.isNull())
        return true;
    // Text is compared, not converted: " 0 " is empty but "0.00" is not, while a numeric 0.00 is
    // caught by the last line.
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().isEmpty() || v.toString().trimmed() == QLatin1String("0");
    return v.toDouble() == 0;
}

bool semData(const QVariant& v) { return !v.toDateTime().isValid(); }

void foca(QWidget* w)
{
    // A control on a hidden page is not visible either, so the focus stays where it was.
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

void recusa(Dialogs::Icon icon, const QString& text, const QString& title) { Dialogs::refuse(icon, text, title); }

void recusa(Dialogs::Icon icon, const QString& text, QWidget* foco, const QString& title)
{
    foca(foco); // the message box gives the focus back to it
    Dialogs::refuse(icon, text, title);
}

QVariant pesquisa(const QString& sql, const db::Params& valores, int operador, int coluna)
{
    QVariant escolha;
    F_PesquisaGlobal5->Open(sql, valores, 1, escolha, {}, pgWordSearch, operador, coluna);
    return escolha;
}

void reabre(db::DataSet* ds, const db::Params& valores)
{
    ds->close();
    // Parameters not listed in valores are not touched here.
    for (const auto& p : valores.items())
        ds->setParam(p.name, p.value);
    ds->open();
}

QVariant campoDe(db::DataSet* ds, const char* campo)
{
    return ds && ds->active() && !ds->isEmpty() ? ds->value(QLatin1String(campo)) : QVariant();
}

double valorDe(db::DataSet* ds, const char* campo) { return numero(campoDe(ds, campo)); }

// Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3".
QString textoNumero(double v) { return QString::number(v, 'g', 15); }

double arredonda3(double x)
{
    // nearbyint follows the rounding mode, which is to-nearest-even unless changed.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // Ties go to the even thousandth: 0.0625 becomes 62.5, then 62, giving 0.062, while 0.1875
    // becomes 187.5, then 188, giving 0.188.
    const double r = std::nearbyint(x * 1000.0) / 1000.0;
    // The rounding mode belongs to the whole thread, so the caller's is put back.
    std::fesetround(modo);
    return r;
}

void travaMateriaPrima(const QVariant& idOrdemProducao)
{
    // The lock lasts until the transaction ends, so one must already be open on the shared
    // session; otherwise it is released as soon as the statement completes.
    Data_Base().exec(QStringLiteral("select 1 from vardo_pcp.ordem_producao where id_ordem_producao = :id for update"),
                     {{QStringLiteral("id"), idOrdemProducao}});
}

QString tipoLote(const QString& operacao)
{
    if (operacao == QLatin1String("P"))
        return QStringLiteral("PR");
    if (operacao == QLatin1String("R"))
        return QStringLiteral("RP");
    // Every operation other than an exact "P" or "R" ends here, blank included.
    return QStringLiteral("RC");
}

} // namespace itemapoio
