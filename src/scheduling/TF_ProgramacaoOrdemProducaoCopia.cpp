// Copying programmings from the scheduling screen: the source is the planner's
// selected programming, or on industrialised lines every ticked one.
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "scheduling/TF_ProgramacaoOrdemProducaoCopiar.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/NumericEdit.h"
#include "widgets/WeekPlanner.h"

#include <QLabel>
#include <QTabWidget>
#include <memory>

namespace {
// Opens the copy dialog with its source already chosen and reloads the grid once the dialog is
// accepted. The visibility of the industrialised tab decides the mode. When it is visible, the
// ticked programmings are written to a stored list under key 11, which the dialog reads back
// through SQL with the same number. Otherwise the planner's selected programming goes straight
// into the dialog's source field.
constexpr int kChaveOrigens = 11;
}

void TF_ProgramacaoOrdemProducao::b_copiarClick()
{
    db::DataSet* t = MainTable;
    if (!t->active() || t->isEmpty())
        return;
    auto valor = [t](int record, const char* field) { return t->valueAt(record, t->fieldIndex(QString::fromLatin1(field))); };
    const bool marcadas = PageControl1->isTabVisible(PageControl1->indexOf(TabIndustrializados));
    int origem = -1;
    if (!marcadas) {
        // The planner item's key, never its text: a mother order is not a programming,
        // and an undated programming of the generic view has no item.
        origem = DBPlanner2->selectedRecord();
        // The code below counts on refuse not returning, since origem may still be -1 here.
        if (origem < 0 || origem >= t->recordCount() || !DBPlanner2->itemOfRecord(origem)
            || valor(origem, "tabela_mae").toInt() != 0 || valor(origem, "id_tabela_pcp").toLongLong() == 0)
            Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! \r\rSelecione uma OP Válida..."));
    }

    std::unique_ptr<TF_ProgramacaoOrdemProducaoCopiar> dialogo(new TF_ProgramacaoOrdemProducaoCopiar(*this, this));
    if (marcadas) {
        dialogo->usarOrigensMarcadas();
        QList<qlonglong> ids;
        for (int record = 0; record < t->recordCount(); ++record)
            if (valor(record, "selecionado").toInt() == 1 && valor(record, "tabela_mae").toInt() == 0
                && !ids.contains(valor(record, "id_tabela_pcp").toLongLong()))
                ids << valor(record, "id_tabela_pcp").toLongLong();
        // The old list is cleared and the new one written in one transaction, committed before
        // exec so that the dialog finds it complete. With nothing ticked the list ends up empty,
        // and the dialog refuses when confirmed.
        db::Transaction transaction(Data_Base());
        LimpaClausulaIn(kChaveOrigens);
        for (const qlonglong id : ids)
            InsereClausulaIn(kChaveOrigens, id);
        transaction.commit();
        dialogo->lbDescricaoOrdem->setText(t->asString(QStringLiteral("descricao")));
    } else {
        dialogo->EdOrdemOrigem->setValue(valor(origem, "id_tabela_pcp").toDouble());
        dialogo->lbDescricaoOrdem->setText(valor(origem, "descricao").toString());
    }
    if (dialogo->exec() == QDialog::Accepted)
        reabreMainTable();
}
