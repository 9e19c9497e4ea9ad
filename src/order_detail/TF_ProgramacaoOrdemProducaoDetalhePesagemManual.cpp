// Manual carcass weighings of the raw materials tab: the list, add and delete
// through the manual weighing form, the new weighing's defaults and its checks.
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/FormLayout.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "items/ItemConfiguracoesApoio.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"

#include <QGroupBox>
#include <QMenu>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace

// Builds the weighings list. The popup actions and the buttons share their handlers, so a rule
// placed in a handler covers both ways in.
void TF_ProgramacaoOrdemProducaoDetalhe::buildPesagemManual()
{
    widgets::DBGrid* g = cxGridMaterialPrimaManualDBTV;
    for (const char* f : {"id_tabela_pcp", "numero_lote", "codigo_produto", "descricao_produto", "numero", "peso"})
        g->addColumn(QString::fromLatin1(f));
    g->setMinimumHeight(140);
    PopupMenu6 = new QMenu(this);
    PopupMenu6->setObjectName(s("PopupMenu6"));
    QAction* adiciona = nullptr;
    QAction* exclui = nullptr;
    layout::menuItem(PopupMenu6, adiciona, "Adiciona2");
    layout::menuItem(PopupMenu6, exclui, "Exclui2");
    usePopupMenu(g, PopupMenu6);
    layout::onTrigger(this, adiciona, &TF_ProgramacaoOrdemProducaoDetalhe::btnAdicionaMateriaPrimaManualClick);
    layout::onTrigger(this, exclui, &TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiMateriaPrimaManualClick);
    layout::onClick(this, btnAdicionaMateriaPrimaManual, &TF_ProgramacaoOrdemProducaoDetalhe::btnAdicionaMateriaPrimaManualClick);
    layout::onClick(this, btnExcluiMateriaPrimaManual, &TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiMateriaPrimaManualClick);
    qMateriaPrimaManual->AfterOpen = [this](db::DataSet&) { Q_MateriaPrimaManualAfterOpen(); };
    qMateriaPrimaManual->AfterInsert = [this](db::DataSet&) { Q_MateriaPrimaManualAfterInsert(); };
    qMateriaPrimaManual->BeforePost = [this](db::DataSet&) { Q_MateriaPrimaManualBeforePost(); };
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaManualAfterOpen()
{
    // The formats affect the display alone: weights get three decimals and grouped thousands, and
    // piece number 7 appears as 0007.
    qMateriaPrimaManual->setDisplayFormat(s("peso"), s(",0.000"));
    qMateriaPrimaManual->setDisplayFormat(s("numero"), s("0000"));
}

// Common gate for adding and deleting. It stores pending edits of the programming, refuses when
// production is closed, and makes sure the list is open before the weighing form works on it.
void TF_ProgramacaoOrdemProducaoDetalhe::preparaPesagemManual()
{
    if (editandoRegistro()) {
        // The weighings hang on the programming's stored rows.
        Grava();
        Altera();
    }
    // The closing date is read from the database instead of the loaded record, because another
    // terminal may have closed the production since this form was opened.
    const db::Result fechamento = Data_Base().exec(
        s("select data_fechamento from vardo_pcp.tabela_pcp where id_tabela_pcp = :id"),
        {{s("id"), MainTable->value(s("id_tabela_pcp"))}});
    if (fechamento.rowCount() > 0 && !fechamento.value(0, 0).isNull())
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Operação não permitida! Esta Ordem de Produção já está com a Produção "
                                                    "Encerrada. Por favor verifique."));
    HabilitaBotoes();
    if (!qMateriaPrimaManual->active())
        abrePesagemManual();
}

// The weighings are listed while their group is shown.
void TF_ProgramacaoOrdemProducaoDetalhe::abrePesagemManual()
{
    // isHidden looks at the group's own flag, so a group on a tab that is not current still counts
    // as shown and its weighings are loaded.
    if (grpMateriaPrimaManual->isHidden())
        return;
    qMateriaPrimaManual->close();
    qMateriaPrimaManual->setParam(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
    qMateriaPrimaManual->open();
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnAdicionaMateriaPrimaManualClick()
{
    // The popup action reaches this handler even when VerificaSituacao has disabled the button, so
    // the button's state is tested here as well.
    if (!btnAdicionaMateriaPrimaManual->isEnabled())
        return;
    preparaPesagemManual();
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual->NovoRegistro(qMateriaPrimaManual);
    ReabreMantendoPosicao(qMateriaPrima);
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiMateriaPrimaManualClick()
{
    if (!btnExcluiMateriaPrimaManual->isEnabled())
        return;
    preparaPesagemManual();
    if (qMateriaPrimaManual->active() && !qMateriaPrimaManual->isEmpty())
        F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual->ExcluiRegistro(qMateriaPrimaManual, true);
}

// Fills a new weighing before the user sees it: key from the sequence, database user, server date
// and the programming it belongs to.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaManualAfterInsert()
{
    db::DataSet& q = *qMateriaPrimaManual;
    TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual* f = F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;
    q.setValue(s("id_pesagem_desossa"), static_cast<qlonglong>(ProximoSequencial(s("VARDO_PEC.SQ_PESAGEM_DESOSSA"))));
    q.setValue(s("usuario"), UsuarioBanco());
    q.setValue(s("data_movimento"), DataServidor());
    // The quantity check in Q_MateriaPrimaManualBeforePost counts rows with this same value;
    // another value here would leave new weighings out of the count.
    q.setValue(s("forma_entrada"), s("M"));
    q.setValue(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
    f->desabilitaEdicao();
    // The last lot and product are proposed again for weighing in series. Setting a value from
    // code does not leave the field, so the exit handlers are called directly. FormShow clears
    // both values, so nothing carries over from another programming.
    if (!f->vLoteAnterior.isNull()) {
        q.setValue(s("numero_lote"), f->vLoteAnterior);
        f->edtLoteExit();
    }
    if (!f->vProdutoAnterior.isNull()) {
        q.setValue(s("codigo_produto"), f->vProdutoAnterior);
        f->edtProdutoExit();
    }
}

// Checks a weighing before it is posted and completes its references: product among the raw
// materials, number of pieces, and lot of the programming's company.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaManualBeforePost()
{
    db::DataSet& q = *qMateriaPrimaManual;
    const QString produto = q.asString(s("codigo_produto"));
    // Besides testing that the product exists, locate moves the raw materials list to its row. The
    // order, quantity and product key read below come from that row.
    if (!qMateriaPrima->active() || !qMateriaPrima->locate(s("codigo_produto"), produto))
        Dialogs::refuse(Dialogs::Icon::Error,
                        tr("Este produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!"));
    // An edited weighing is already in the stored count and adds no piece, so the limit applies to
    // inserts alone.
    if (q.state() == db::DataSet::State::Insert) {
        const QVariant idOrdemProducao = qMateriaPrima->value(s("id_ordem_producao"));
        // Terminals weigh the same row: counting under its lock keeps the total within the quantity.
        itemapoio::travaMateriaPrima(idOrdemProducao);
        const db::Result pesadas = Data_Base().exec(
            s("select /*Q_QtdePesada*/ count(*) from vardo_pec.pesagem_desossa pd"
              "  join vardo_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao"
              "  join vardo_ven.produto p on p.sequencial_produto = pd.sequencial_produto"
              " where op.id_tabela_pcp = :id_tabela_pcp and pd.forma_entrada = 'M' and p.codigo_produto = :codigo_produto"),
            {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}, {s("codigo_produto"), produto}});
        // The new piece is counted in advance: with a quantity of 10, nine stored weighings pass
        // (10 < 10 is false) and ten are refused (10 < 11). Decimals of the quantity are cut off,
        // so 10.8 also allows ten pieces.
        if (static_cast<qlonglong>(qMateriaPrima->asFloat(s("quantidade"))) < pesadas.value(0, 0).toLongLong() + 1)
            Dialogs::refuse(Dialogs::Icon::Error, tr("ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima ")
                                                      + produto + s("."));
        q.setValue(s("id_ordem_producao"), idOrdemProducao);
        q.setValue(s("sequencial_produto"), qMateriaPrima->value(s("sequencial_produto")));
    }
    // Lot numbers repeat across companies: the programming's company owns its lot.
    const db::Result lote = Data_Base().exec(
        s("select id_parametro_lote from vardo_pcp.parametro_lote"
          " where numero_lote::text = :numero_lote and codigo_empresa = :codigo_empresa order by id_parametro_lote limit 1"),
        {{s("numero_lote"), q.asString(s("numero_lote")).trimmed()}, {s("codigo_empresa"), MainTable->value(s("codigo_empresa"))}});
    // An unknown lot is not refused here: the reference becomes null, which also removes the
    // reference of a lot typed before. When several rows match, the lowest id is taken.
    q.setValue(s("id_parametro_lote"), lote.rowCount() > 0 ? lote.value(0, 0) : QVariant());
}
