// The raw materials and leftovers tabs: the lists, add, alter and delete
// through the raw material form, and the regeneration of the raw materials from
// the products' technical sheets.
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "framework/FormLayout.h"
#include "framework/TSpeedButton.h"
#include "framework/WaitCursor.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "order_detail/InsumosSql.h"
#include "screens_api/SchedulingContext.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"

#include <QFrame>
#include <QGroupBox>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Only the presence of a row counts, never its content, which is why the callers select a constant
// with limit 1.
bool existe(const QString& sql, const db::Params& params) { return Data_Base().exec(sql, params).rowCount() > 0; }

} // namespace

// Gives the raw materials grid and the leftovers grid the same columns, then connects the buttons
// of both tabs.
void TF_ProgramacaoOrdemProducaoDetalhe::buildMateriaPrima()
{
    struct Coluna {
        const char* campo;
        int largura;
    };
    // A column added or resized in this list changes in both grids at once. Each entry pairs a
    // field name with its width; the title is left empty.
    for (widgets::DBGrid* g : {cxGrid3DBTableView1, grdSobras}) {
        for (const Coluna& c : {Coluna{"descricao_processo", 120}, Coluna{"codigo_produto", 70}, Coluna{"descricao_produto", 220},
                                Coluna{"quantidade", 80}, Coluna{"codigo_unidade_medida", 45},
                                Coluna{"ignora_pesagem_conferencia", 100}, Coluna{"ignora_leitura_etiqueta", 95},
                                Coluna{"descricao_lote", 150}, Coluna{"descricao_procedencia", 150}, Coluna{"data_abate", 90},
                                Coluna{"placa", 75}, Coluna{"observacao_reduzida", 200}, Coluna{"id_recepcao_produto", 105},
                                Coluna{"nome_fornecedor", 180}, Coluna{"pecuarista_grid", 180}})
            g->addColumn(QString::fromLatin1(c.campo), {}, c.largura);
        g->setColumnsFillWidth(false); // fifteen columns: the list scrolls sideways
        g->columnByField(s("descricao_processo"))->visible = false; // for grouping only
        // These two fields are shown as check boxes instead of their stored values.
        for (const char* f : {"ignora_pesagem_conferencia", "ignora_leitura_etiqueta"})
            g->columnByField(QString::fromLatin1(f))->kind = widgets::GridColumn::CheckBox;
    }
    // A double click on a leftover opens it for alteration, as btnAlteraSobra does.
    grdSobras->OnDblClick = [this](widgets::DBGrid&) { guarded([this] { grdSobrasDblClick(); }); };
    layout::onClick(this, b_addMateria, &TF_ProgramacaoOrdemProducaoDetalhe::b_addMateriaClick);
    layout::onClick(this, b_modificaMateria, &TF_ProgramacaoOrdemProducaoDetalhe::b_modificaMateriaClick);
    layout::onClick(this, b_excluiMateria, &TF_ProgramacaoOrdemProducaoDetalhe::b_excluiMateriaClick);
    layout::onClick(this, btnAdicionaSobra, &TF_ProgramacaoOrdemProducaoDetalhe::btnAdicionaSobraClick);
    layout::onClick(this, btnAlteraSobra, &TF_ProgramacaoOrdemProducaoDetalhe::btnAlteraSobraClick);
    layout::onClick(this, btnExcluiSobra, &TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiSobraClick);
    layout::onClick(this, B_AtualizaMateriaPrima, &TF_ProgramacaoOrdemProducaoDetalhe::B_AtualizaMateriaPrimaClick);
}

// Repeats the number format, the manual weighing and the group expansion for newly opened rows,
// since the list is closed and opened again after changes.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaAfterOpen()
{
    qMateriaPrima->setDisplayFormat(s("quantidade"), s(",0"));
    abrePesagemManual();
    expandeGrupos();
}

// ---- routines the raw material form shares -------------------------------------------------------

bool TF_ProgramacaoOrdemProducaoDetalhe::existePesagemDesossa(qlonglong idOrdemProducao)
{
    // The word after the 1 is only a column alias; the test is whether any deboning weighing
    // points to this raw material.
    return existe(s(" SELECT 1 entrada_desossa FROM vardo_pec.pesagem_desossa WHERE id_ordem_producao = :id LIMIT 1"),
                  {{s("id"), idOrdemProducao}});
}

bool TF_ProgramacaoOrdemProducaoDetalhe::PossuiLoteOrdemProducao(double idOrdemProducao)
{
    return existe(s("select 1 from vardo_pcp.ordem_producao_lote where id_ordem_producao = :id limit 1"),
                  {{s("id"), static_cast<qlonglong>(idOrdemProducao)}});
}

// Active means a history row with situacao 'A', a start and no end. The inner joins also require a
// raw material with a product, so a programming without raw materials is never reported as active.
bool TF_ProgramacaoOrdemProducaoDetalhe::ativaNoControleProducao(double idTabelaPcp)
{
    return existe(s("select 1 from vardo_pcp.historico_horas_tabela_pcp h"
                    "  join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp"
                    "  join vardo_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp"
                    "  join vardo_ven.produto p on p.sequencial_produto = o.sequencial_produto"
                    " where h.id_tabela_pcp = :id and h.situacao = 'A' and h.data_inicio is not null and h.data_fim is null"
                    " limit 1"),
                  {{s("id"), static_cast<qlonglong>(idTabelaPcp)}});
}

// Shared by the deletion and the regeneration. It queries only when localiza_materia_prima_desossa
// is 1 and origem is "P"; with either different, it returns and active production does not block
// the operation.
void TF_ProgramacaoOrdemProducaoDetalhe::recusaAtivaNoControleProducao()
{
    if (scheduling_.parametrosPlanejamento().value(s("localiza_materia_prima_desossa")).toInt() != 1
        || MainTable->asString(s("origem")) != QLatin1String("P"))
        return;
    if (ativaNoControleProducao(MainTable->asFloat(s("id_tabela_pcp"))))
        Dialogs::refuse(Dialogs::Icon::Error, tr("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
}

// ---- add, alter, delete ------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::abreFormMateria(bool novo, bool sobra)
{
    if (novo && editandoRegistro()) {
        // The programming row must exist before its raw materials.
        Grava();
        // Grava stores the new or changed programming and Altera puts it back in editing, so the
        // user continues where they were after the raw material form closes.
        Altera();
    }
    // Altering needs a current row, so a closed or empty list ends here, before the form is
    // touched.
    if (!novo && (!qMateriaPrima->active() || qMateriaPrima->isEmpty()))
        return;
    HabilitaBotoes();
    TF_ProgramacaoOrdemProducaoDetalheMateria* f = F_ProgramacaoOrdemProducaoDetalheMateria;
    // Set on every call and before the form opens: the same form object serves raw materials and
    // leftovers, and would otherwise keep the kind used last time.
    f->vSobra = sobra;
    if (novo)
        f->NovoRegistro(qMateriaPrima);
    else
        f->AlteraRegistro(qMateriaPrima);
    // The list is read again whatever the user did in the form, and the position is kept so that
    // the same row stays selected.
    ReabreMantendoPosicao(qMateriaPrima);
    // A dated row wrote its slaughter data into the items.
    ReabreMantendoPosicao(qItemTabelaPCP);
}

// In these one-line handlers, the first argument tells a new row from an alteration and the second
// tells a leftover from a raw material: (true, false) adds a raw material, (false, true) alters a
// leftover.
void TF_ProgramacaoOrdemProducaoDetalhe::b_addMateriaClick() { abreFormMateria(true, false); }
void TF_ProgramacaoOrdemProducaoDetalhe::b_modificaMateriaClick() { abreFormMateria(false, false); }
void TF_ProgramacaoOrdemProducaoDetalhe::btnAdicionaSobraClick() { abreFormMateria(true, true); }
void TF_ProgramacaoOrdemProducaoDetalhe::btnAlteraSobraClick() { abreFormMateria(false, true); }
void TF_ProgramacaoOrdemProducaoDetalhe::grdSobrasDblClick() { abreFormMateria(false, true); }
// Deletion has no leftover flag: both buttons delete the current row of qMateriaPrima.
void TF_ProgramacaoOrdemProducaoDetalhe::b_excluiMateriaClick() { excluiMateria(); }
void TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiSobraClick() { excluiMateria(); }

void TF_ProgramacaoOrdemProducaoDetalhe::excluiMateria()
{
    if (qItemTabelaPCP->active() && !qItemTabelaPCP->isEmpty() && habilitadoUE)
        Dialogs::message({tr("Necessário excluir os Itens"), Dialogs::Icon::Warning, Dialogs::Ok, Dialogs::Ok, tr("Excluir!")});
    HabilitaBotoes();
    if (!qMateriaPrima->active() || qMateriaPrima->isEmpty())
        return;
    // The links of the row itself, whatever row the raw material form last showed.
    const db::Params chave{{s("id"), qMateriaPrima->value(s("id_ordem_producao"))}};
    // Linked lots, and then linked terminals, must be removed by the user first; nothing is
    // deleted in cascade here. Both checks use the key read from the current row.
    if (existe(s("select 1 from vardo_pcp.ordem_producao_lote where id_ordem_producao = :id limit 1"), chave))
        Dialogs::refuse(Dialogs::Icon::Warning, tr("É Necessário excluir os Lotes Vinculados a Matéria-Prima"), s(" "));
    if (existe(s("select 1 from vardo_pcp.ordem_producao_terminal where id_ordem_producao = :id limit 1"), chave))
        Dialogs::refuse(Dialogs::Icon::Warning, tr("É Necessário excluir os Terminais Vinculados a Matéria-Prima"), s(" "));
    F_ProgramacaoOrdemProducaoDetalheMateria->ExcluiRegistro(qMateriaPrima, true);
    ReabreMantendoPosicao(qMateriaPrima);
}

// Deboning weighings block the deletion under any settings, while active production blocks it only
// under the conditions of recusaAtivaNoControleProducao.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaBeforeDelete()
{
    if (existePesagemDesossa(qMateriaPrima->asInteger(s("id_ordem_producao"))))
        Dialogs::refuse(Dialogs::Icon::Warning,
                        tr("Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!"));
    recusaAtivaNoControleProducao();
}

// ---- regeneration from the technical sheets -----------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::B_AtualizaMateriaPrimaClick()
{
    // isHidden() reports only a panel that was itself hidden; it stays false when just a parent is
    // not showing.
    if (pnlAtualizaMateriaPrima->isHidden())
        return;
    // Moving the focus makes DBEdit6 go through its leaving event before the question appears and
    // the data is used.
    if (DBEdit6->hasFocus())
        DBEdit4->setFocus(Qt::OtherFocusReason);
    if (!Dialogs::confirm(tr("Deseja Atualizar as Matérias-Primas?")))
        return;
    recusaAtivaNoControleProducao();
    // The query lists products without a technical sheet. A single one stops the whole
    // regeneration, so the raw materials are never rebuilt from only part of the products.
    const db::Result semFicha = Data_Base().exec(
        InsumosSql::verificaFichaTecnica(),
        {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}});
    if (semFicha.rowCount() > 0) {
        QStringList codigos;
        for (int row = 0; row < semFicha.rowCount(); ++row)
            codigos << semFicha.value(row, 0).toString();
        // The codes from the first column are joined in one message: products 101 and 205 appear
        // as "101, 205" on their own line.
        Dialogs::warning(tr("Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) \r") + codigos.join(s(", "))
                         + s("\r") + tr(" não possuem Ficha Técnica."));
        return;
    }
    atualizaMateriaPrima();
}

// Expects the caller to have done the confirmation and the checks; it runs the database routine,
// reads the list again and brings the new total into the programming.
void TF_ProgramacaoOrdemProducaoDetalhe::atualizaMateriaPrima()
{
    WaitCursor wait;
    // Settles a row still being edited before the routine replaces the rows underneath the data
    // set.
    qMateriaPrima->checkBrowseMode();
    {
        // The routine replaces the rows as a whole: on failure the previous ones stay.
        db::Transaction transaction(Data_Base());
        // The function is selected for its effect and its result is ignored. If it throws, commit
        // is not reached.
        Data_Base().exec(s("select pkg_tabela_pcp.calc_ficha_tecnica_mat_prima(:id_tabela_pcp)"),
                         {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}});
        transaction.commit();
    }
    // A plain close and open, without restoring the position, since the row that was selected may
    // no longer exist.
    qMateriaPrima->close();
    qMateriaPrima->open();
    // The total is read from the current row's qtde_total, not summed here, and an empty list
    // gives 0. It changes only a programming in editing, and the value stays pending until that
    // record is saved.
    if (editandoRegistro())
        MainTable->setValue(s("quantidade"), qMateriaPrima->isEmpty() ? QVariant(0) : qMateriaPrima->value(s("qtde_total")));
}
