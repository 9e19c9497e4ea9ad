// Dates printed on an item's labels: expiry date, slaughter date and the
// traceability code built from them.
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/ItemFormHost.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBEdit.h"

#include "widgets/DBSpinEdit.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QWidget>

using itemapoio::defineValor;
using itemapoio::numero;

// The expiry date is a base date plus dias_validade days, worked out for display and not written
// to the item. The base is data_abate when calcula_validade_sobre is "A"; for other values, the
// empty one included, it is data_etiqueta. A base of 25/02/2023 with 10 days shows 07/03/2023, as
// addDays carries over the month end.
void TF_ProgramacaoOrdemProducaoDetalheItem::exibeDataValidade()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    const bool sobreAbate = item.asString(QStringLiteral("calcula_validade_sobre")) == QLatin1String("A");
    const QDateTime base = item.value(sobreAbate ? QStringLiteral("data_abate") : QStringLiteral("data_etiqueta")).toDateTime();
    const QVariant dias = item.value(QStringLiteral("dias_validade"));
    // Null days hide the date, but zero days do not: the base date itself is then shown.
    const bool exibe = base.isValid() && !dias.isNull();
    for (QWidget* w : {static_cast<QWidget*>(lbNomeDataValidade), static_cast<QWidget*>(lbDataValidade),
                       static_cast<QWidget*>(lblDiasValidade), static_cast<QWidget*>(spnDiasValidade)})
        if (w)
            w->setVisible(exibe);
    // The text is cleared along with hiding, so a date from an earlier row cannot reappear with
    // the label.
    if (lbDataValidade)
        lbDataValidade->setText(exibe ? base.date().addDays(dias.toLongLong()).toString(QStringLiteral("dd/MM/yyyy"))
                                      : QString());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBDateTimeEdit3Exit()
{
    // The spin edit is bound to dias_validade and already shows it.
    const QString base = host.Q_ItemTabelaPCP()->asString(QStringLiteral("calcula_validade_sobre"));
    // An empty setting is handled like "E" because exibeDataValidade uses data_etiqueta for both.
    // With "A" the label date has no part in the expiry date, so there is nothing to refresh.
    if (base.isEmpty() || base == QLatin1String("E"))
        exibeDataValidade();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBDateTimeEdit4Exit()
{
    // The traceability code depends on the slaughter date whatever the expiry setting is, so it is
    // refreshed before that setting is looked at.
    atualizaRastreabilidade();
    if (host.Q_ItemTabelaPCP()->asString(QStringLiteral("calcula_validade_sobre")) == QLatin1String("A"))
        exibeDataValidade();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::spnDiasValidadeExit() { exibeDataValidade(); }

// Takes the lot from the order with the lowest id_ordem_producao that has one; the inner join
// drops orders without a slaughter lot. Lot 7 comes back as "07". With no such order the result is
// an empty string, which calculaRastreabilidade passes on as null.
QString TF_ProgramacaoOrdemProducaoDetalheItem::numeroLoteAbateOP(double idTabelaPcp)
{
    const db::Result r = Data_Base().exec(
        QStringLiteral(" SELECT lpad(l.numero_lote::text, 2, '0') numero_lote \n"
                       "   FROM vardo_pcp.ordem_producao op\n"
                       "   JOIN vardo_pec.lote_abate l ON l.id_lote_abate = op.id_lote_abate\n"
                       "  WHERE op.id_tabela_pcp = :id_tabela_pcp\n"
                       "  ORDER BY op.id_ordem_producao\n"
                       "  LIMIT 1"),
        {{QStringLiteral("id_tabela_pcp"), idTabelaPcp}});
    return r.rowCount() ? r.value(0, 0).toString() : QString();
}

// The code is put together by Q_Rastreabilidade, not here; this method supplies its four
// parameters and hands back the result. Storing it is left to atualizaRastreabilidade, which may
// still ask the user first.
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::calculaRastreabilidade()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    const QString lote = numeroLoteAbateOP(numero(item.value(QStringLiteral("id_tabela_pcp"))));
    Q_Rastreabilidade->close();
    Q_Rastreabilidade->setParam(QStringLiteral("codigo_empresa"), item.value(QStringLiteral("codigo_empresa")));
    Q_Rastreabilidade->setParam(QStringLiteral("sif"), item.value(QStringLiteral("sif")));
    Q_Rastreabilidade->setParam(QStringLiteral("data_abate"), item.value(QStringLiteral("data_abate")));
    Q_Rastreabilidade->setParam(QStringLiteral("numero_lote"), lote.isEmpty() ? QVariant() : QVariant(lote));
    Q_Rastreabilidade->open();
    // The value is copied out before the query is closed, since the current row is gone
    // afterwards.
    const QVariant codigo = Q_Rastreabilidade->value(QStringLiteral("rastreabilidade"));
    Q_Rastreabilidade->close();
    return codigo;
}

void TF_ProgramacaoOrdemProducaoDetalheItem::atualizaRastreabilidade()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // Without a slaughter date there can be no code, so the old one is removed without a question.
    if (item.isNull(QStringLiteral("data_abate"))) {
        defineValor(item, QStringLiteral("rastreabilidade"), QVariant());
        return;
    }
    const QVariant codigo = calculaRastreabilidade();
    // The question is reached only when the item has a code and DBEdit18 is enabled or absent.
    // Blanks count as no code, because the text is trimmed. The new code is not compared with the
    // old one, so the question also comes when both are equal.
    const bool semCodigo = item.asString(QStringLiteral("rastreabilidade")).trimmed().isEmpty();
    // A code the user can still edit is replaced only when the user agrees.
    if (semCodigo || (DBEdit18 && !DBEdit18->isEnabled()) ||
        Dialogs::confirm(tr("Deseja atualizar o campo Rastreabilidade?")))
        defineValor(item, QStringLiteral("rastreabilidade"), codigo);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::carregaDataAbateOP()
{
    Q_DataAbateLote->close();
    Q_DataAbateLote->setParam(QStringLiteral("id_tabela_pcp"),
                              host.Q_ItemTabelaPCP()->value(QStringLiteral("id_tabela_pcp")));
    Q_DataAbateLote->open();
}

// Works on what carregaDataAbateOP left open, so that call must come first; with a closed or empty
// query nothing happens. When the orders have several slaughter dates, the date of the first row
// is taken, as the count is tested only for being below 1.
void TF_ProgramacaoOrdemProducaoDetalheItem::aplicaDataAbateOP()
{
    if (!Q_DataAbateLote->active() || Q_DataAbateLote->isEmpty())
        return;
    Q_DataAbateLote->first();
    if (numero(Q_DataAbateLote->value(QStringLiteral("quantidade_datas_diferentes"))) < 1 ||
        !(cbIMPRIME_RASTREABILIDADE && cbIMPRIME_RASTREABILIDADE->isChecked()))
        return;
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (!item.isEditing())
        item.edit();
    if (item.asString(QStringLiteral("situacao")) == QLatin1String("C"))
        return;
    // The date goes in before the code is refreshed, because atualizaRastreabilidade reads
    // data_abate back from the item.
    defineValor(item, QStringLiteral("data_abate"), Q_DataAbateLote->value(QStringLiteral("data_abate")));
    atualizaRastreabilidade();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::cbIMPRIME_RASTREABILIDADEClick()
{
    // Clicks that arrive while the form is not on screen must not put the item into edit state or
    // change its dates.
    if (!isVisible())
        return;
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (!item.isEditing())
        item.edit();
    const bool imprime = cbIMPRIME_RASTREABILIDADE->isChecked();
    item.setValue(QStringLiteral("imprime_rastreabilidade"), imprime ? 1 : 0);
    if (imprime) {
        carregaDataAbateOP();
        aplicaDataAbateOP();
    } else {
        // Clearing happens without a question, and ticking the box again fetches the date anew
        // from the orders.
        item.setValue(QStringLiteral("data_abate"), QVariant());
        item.setValue(QStringLiteral("rastreabilidade"), QVariant());
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBCheckDataAbateProducaoClick()
{
    // The panel is locked only when the box is ticked and operacao is "R"; a ticked box under
    // another operation leaves the date open for entry.
    const bool fixa = DBCheckDataAbateProducao && DBCheckDataAbateProducao->isChecked() &&
                      programacao().asString(QStringLiteral("operacao")) == QLatin1String("R");
    if (pnlDataAbate) {
        pnlDataAbate->setEnabled(!fixa);
        pnlDataAbate->setBackgroundRole(fixa ? QPalette::Button : QPalette::Base);
    }
}
