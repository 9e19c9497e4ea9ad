// The "Mix Corte " tab: the programming's cut mixes, added through their
// dialog, changed in the list or deleted; each change regenerates the
// programming's products and raw materials in the same transaction.
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "framework/FormLayout.h"
#include "framework/TSpeedButton.h"
#include "framework/WaitCursor.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace

// Wires the tab: a changed or new row ends in AfterPost and a removed one in AfterDelete, and both
// lead to gravaAlteracaoMix, so the list has no separate save step.
void TF_ProgramacaoOrdemProducaoDetalhe::buildMixCorte()
{
    cxGridMixCorte->setReadOnly(false);
    for (const char* f : {"id_mix_corte", "descricao"})
        cxGridMixCorte->columnByField(QString::fromLatin1(f))->readOnly = true;
    cxGridMixCorte->columnByField(s("quantidade_programada"))->postOnChange = true;
    layout::onClick(this, SpeedButton4, &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton4Click);
    layout::onClick(this, SpeedButton6, &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton6Click);
    Q_MixCorte->AfterInsert = [this](db::DataSet&) { Q_MixCorteAfterInsert(); };
    Q_MixCorte->AfterPost = [this](db::DataSet&) { gravaAlteracaoMix(); };
    Q_MixCorte->AfterDelete = [this](db::DataSet&) { gravaAlteracaoMix(); };
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton4Click()
{
    if (editandoRegistro()) {
        // The mix rows hang on the stored programming.
        Grava();
        Altera();
    }
    {
        // The inner block destroys the dialog before the list is read again. The reread does not
        // look at the dialog's result, so the list also follows the database after a cancel.
        TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte dialogo(*this, this);
        dialogo.exec();
    }
    reabreMixCorte();
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton6Click()
{
    // Removing the row fires AfterDelete, which stores the deletion and regenerates the products.
    if (Q_MixCorte->active() && !Q_MixCorte->isEmpty())
        Q_MixCorte->remove();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_MixCorteAfterInsert()
{
    Q_MixCorte->setValue(s("id_item_tabela_pcp_mix"),
                         static_cast<qlonglong>(ProximoSequencial(s("VARDO_PCP.SQ_ITEM_TABELA_PCP_MIX"))));
    Q_MixCorte->setValue(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
}

// Leaves the transaction to its callers: both call it after the mixes are written and before their
// commit, so mixes and generated rows are stored or undone together.
void TF_ProgramacaoOrdemProducaoDetalhe::regeneraMix()
{
    Data_Base().exec(s("select pkg_tabela_pcp.atualizar_produtos_mix(:p_id_tabela_pcp)"),
                     {{s("p_id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}});
}

void TF_ProgramacaoOrdemProducaoDetalhe::gravaAlteracaoMix()
{
    if (gravandoMix_) {
        // gravaMixCorte owns the transaction and regenerates once at the end.
        Q_MixCorte->applyUpdates();
        Q_MixCorte->commitUpdates();
        return;
    }
    WaitCursor wait;
    try {
        db::Transaction transaction(Data_Base());
        Q_MixCorte->applyUpdates();
        regeneraMix();
        transaction.commit();
    } catch (...) {
        // The Transaction object is already destroyed when this handler runs, so a transaction
        // still open belongs to a caller, who also decides what to reread.
        if (!Data_Base().inTransaction())
            reabreMixCorte(); // the list shows what is stored
        throw;
    }
    // The cached changes are marked as stored after the database commit; done earlier, a failed
    // commit would leave the list believing they were saved.
    Q_MixCorte->commitUpdates();
    ReabreMantendoPosicao(qMateriaPrima);
    ReabreMantendoPosicao(qItemTabelaPCP);
}

// Runs the caller's writes as one unit. While gravandoMix_ is set, posts made by escreve send
// their rows but skip the regeneration: three posted mixes cause one regeneration here instead of
// three.
void TF_ProgramacaoOrdemProducaoDetalhe::gravaMixCorte(const std::function<void()>& escreve)
{
    WaitCursor wait;
    try {
        db::Transaction transaction(Data_Base());
        gravandoMix_ = true;
        // Clears the flag on normal exit and on an exception alike; left set, later edits in the
        // list would be sent without a transaction or regeneration.
        struct Fim {
            bool& flag;
            ~Fim() { flag = false; }
        } fim{gravandoMix_};
        escreve();
        regeneraMix();
        transaction.commit();
    } catch (...) {
        if (!Data_Base().inTransaction())
            reabreMixCorte();
        throw;
    }
    reabreMixCorte();
}

void TF_ProgramacaoOrdemProducaoDetalhe::reabreMixCorte()
{
    // Pending cached changes are dropped before closing, so the reopened list holds stored rows.
    // The two dependent lists follow because the regeneration may have changed them.
    Q_MixCorte->cancelUpdates();
    Q_MixCorte->close();
    Q_MixCorte->setParam(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
    Q_MixCorte->open();
    ReabreMantendoPosicao(qMateriaPrima);
    ReabreMantendoPosicao(qItemTabelaPCP);
}
