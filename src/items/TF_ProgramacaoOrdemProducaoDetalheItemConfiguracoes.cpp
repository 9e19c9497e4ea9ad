/*
 * Turns SQL texts into the queries behind an item's settings and connects them, with their
 * handlers, to the controls of the form. Control runs through ligaConfiguracoes: it builds the
 * queries, hands their pointers to combos, texts and grids, then attaches clicks, exits and search
 * keys. The queries come first because the controls bind to the objects they produce. No query is
 * opened here; opening waits for a key, as when carregaFichaTecnica sets id_ficha_tecnica and
 * opens the sheet queries.
 */
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "db/DataSet.h"
#include "framework/FormParts.h"
#include "items/ItemConfiguracoesApoio.h"
#include "widgets/TeclaPesquisa.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBLookupComboBox.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/DBSpinEdit.h"
#include "widgets/DBText.h"
#include "widgets/TreeList.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Joins the languages of the product's produto_pcp rows with its own label language, so a product
// without such rows still offers one. A language found in both places appears once. The order by
// description also decides which language padroesItemNovo falls back on.
const char* const sqlIdioma = R"(select i.id_idioma, i.descricao
  from vardo_pcp.idioma i
 where i.id_idioma in (select pp.id_idioma from vardo_ven.produto_pcp pp
                        where pp.sequencial_produto = :sequencial_produto
                       union
                       select p.id_idioma_etiqueta from vardo_ven.produto p
                        where p.sequencial_produto = :sequencial_produto)
 order by i.descricao)";

// The casts fix the argument types, so PostgreSQL can resolve the function even when a parameter
// arrives as null. The text mixes :name parameters with the :: operator, and parameter replacement
// has to tell the two apart.
const char* const sqlRastreabilidade =
    "SELECT pkg_parametros.FORMATA_COD_RASTREABILIDADE(:codigo_empresa::numeric, :sif::numeric, "
    ":data_abate::timestamp, :numero_lote::varchar) rastreabilidade";

// Gives one row per slaughter date, with the count of different dates repeated on each. The count
// ignores orders without a date, but the grouping keeps a row for them: dates 1, 1, 2 and none
// give three rows, each with the count 2.
const char* const sqlDataAbateLote = R"(select op.data_abate,
       (select count(distinct o2.data_abate) from vardo_pcp.ordem_producao o2
         where o2.id_tabela_pcp = :id_tabela_pcp) quantidade_datas_diferentes
  from vardo_pcp.ordem_producao op
 where op.id_tabela_pcp = :id_tabela_pcp
 group by op.data_abate
 order by op.data_abate)";

// The left join keeps a sheet that has no colour. The colour's description needs its alias, since
// f.* already brings a descricao, the one shown as the sheet's own. A type other than P or C
// leaves descricao_tipo null.
const char* const sqlFichaTecnica = R"(select f.*,
       case f.tipo when 'P' then 'Produto Acabado' when 'C' then 'Componente' end descricao_tipo,
       c.descricao descricao_cor
  from vardo_pcp.ficha_tecnica f
  left join vardo_pcp.cor c on c.id_cor = f.id_cor
 where f.id_ficha_tecnica = :id_ficha_tecnica)";

// The items of one sheet as a tree walked from the items without parent; an
// item met again on its own path (a broken parent chain) is not followed.
QString sqlItensFicha(const QString& colunaNivel, const QString& ordem)
{
    // %1 receives the level columns and %2 the order; both are spliced in as SQL text, so callers
    // pass fixed strings and not user input. The order has to start with the level, because the
    // tree builders look for a parent among nodes already created. A missing parent becomes 0,
    // which marks a top item. The description comes from the component sheet for C, from the
    // material for M, and otherwise from the item itself, with the material's name as fallback.
    return QStringLiteral(R"(with recursive arvore as (
  select fi.*, 1 as nivel, array[fi.id_ficha_tecnica_item] caminho
    from vardo_pcp.ficha_tecnica_item fi
   where fi.id_ficha_tecnica = :id_ficha_tecnica and fi.id_ficha_tecnica_item_pai is null
  union all
  select f2.*, a.nivel + 1, a.caminho || f2.id_ficha_tecnica_item
    from vardo_pcp.ficha_tecnica_item f2
    join arvore a on f2.id_ficha_tecnica_item_pai = a.id_ficha_tecnica_item
   where f2.id_ficha_tecnica = :id_ficha_tecnica
     and f2.id_ficha_tecnica_item <> all (a.caminho))
select a.id_ficha_tecnica_item, a.id_ficha_tecnica, coalesce(a.id_ficha_tecnica_item_pai, 0) id_ficha_tecnica_item_pai,
       a.especie tipo, coalesce(a.id_ficha_tecnica_componente, 0) id_ficha_tecnica_componente, %1,
       case a.especie when 'C' then fc.descricao when 'M' then m.nome else coalesce(a.descricao, m.nome) end descricao_item,
       case a.especie when 'C' then 'Componente' when 'M' then 'Matéria-Prima' else 'Grupo' end descricao_tipo,
       a.quantidade, a.consumo_real, coalesce(a.codigo_unidade_medida, '?') codigo_unidade_medida,
       coalesce(u.descricao, '?') descricao_unidade, cor.descricao descricao_cor, pr.descricao descricao_processo,
       f.codigo_unidade_medida unidade_ficha, f.fator, a.sequencia
  from arvore a
  join vardo_pcp.ficha_tecnica f on f.id_ficha_tecnica = a.id_ficha_tecnica
  left join vardo_pcp.ficha_tecnica fc on fc.id_ficha_tecnica = a.id_ficha_tecnica_componente
  left join vardo_mat.material m on m.codigo_material = a.codigo_material
  left join vardo_mat.unidade_medida u on u.codigo_unidade_medida = a.codigo_unidade_medida
  left join vardo_pcp.cor cor on cor.id_cor = a.id_cor
  left join vardo_pcp.processo pr on pr.id_processo = a.id_processo
 order by %2)")
        .arg(colunaNivel, ordem);
}

// The left join keeps a process step whose id has no match in processo; it then shows without a
// description.
const char* const sqlProcessoFicha = R"(select fp.id_processo, p.descricao descricao_processo, fp.ordem
  from vardo_pcp.ficha_tecnica_processo fp
  left join vardo_pcp.processo p on p.id_processo = fp.id_processo
 where fp.id_ficha_tecnica = :id_ficha_tecnica
 order by fp.ordem)";

// Here fator belongs to each alternative unit, whereas the header query brings the factor of the
// sheet itself.
const char* const sqlUnidadeFicha = R"(select fu.codigo_unidade_medida, u.descricao descricao_unidade, fu.fator
  from vardo_pcp.ficha_tecnica_unidade fu
  left join vardo_mat.unidade_medida u on u.codigo_unidade_medida = fu.codigo_unidade_medida
 where fu.id_ficha_tecnica = :id_ficha_tecnica
 order by fu.codigo_unidade_medida)";

// Lists active lines other than the current one, limited to permitted companies and to lines
// assigned to the user. Lines of the session's company sort first, as 0 comes before 1. A null
// :id_linha_producao would make the <> comparison null and leave the list empty, so the parameter
// has to be filled before opening.
const char* const sqlLinhaProducaoDestino = R"(select l.id_linha_producao, l.codigo_empresa, l.descricao,
       l.codigo_almoxarifado_producao, e.uf, e.sif
  from vardo_pcp.linha_producao l
  join vardo_fis.empresa e on e.codigo_empresa = l.codigo_empresa
 where l.ativa = 1
   and l.codigo_empresa in (select ep.codigo_empresa from vardo.empresas_permitidas ep)
   and l.id_linha_producao in (select u.id_linha_producao from vardo_pcp.usuario_linha_producao u
                                where u.usuario = vardo.usuario())
   and l.id_linha_producao <> :id_linha_producao
 order by case when l.codigo_empresa = pkg_vardo.get_empresa() then 0 else 1 end, l.descricao)";

// Anything but A in the weighing columns, null included, is described as Manual. The rows follow
// the sequence of the processes in the line.
const char* const sqlProcessoDestino = R"(select lpp.id_linha_producao_processo, lpp.id_linha_producao, lpp.id_processo,
       p.descricao descricao_processo, lpp.sequencia,
       lpp.pesagem_entrada, case when lpp.pesagem_entrada = 'A' then 'Automática' else 'Manual' end descricao_pesagem_entrada,
       lpp.pesagem_saida, case when lpp.pesagem_saida = 'A' then 'Automática' else 'Manual' end descricao_pesagem_saida,
       lpp.agrupar, lpp.imprimir_etiqueta
  from vardo_pcp.linha_producao_processo lpp
  join vardo_pcp.processo p on p.id_processo = lpp.id_processo
 where lpp.id_linha_producao = :id_linha_producao
 order by lpp.sequencia)";

} // namespace

// Expects the form's controls to be in place, and tests those it touches directly for null, so an
// absent one is skipped. It is meant to run once: connect does not replace earlier connections, so
// a second call would make one click run its handler twice.
void TF_ProgramacaoOrdemProducaoDetalheItem::ligaConfiguracoes()
{
    // sessionQuery takes the SQL as a list of lines, hence the split at the line breaks of the raw
    // strings.
    const auto consulta = [this](const char* nome, const QString& sql) {
        return sessionQuery(this, nome, sql.split(u'\n'));
    };
    Q_Idioma = consulta("Q_Idioma", QString::fromUtf8(sqlIdioma));
    Q_Rastreabilidade = consulta("Q_Rastreabilidade", QString::fromUtf8(sqlRastreabilidade));
    Q_DataAbateLote = consulta("Q_DataAbateLote", QString::fromUtf8(sqlDataAbateLote));
    qryFichaTecnica = consulta("qryFichaTecnica", QString::fromUtf8(sqlFichaTecnica));
    // Here the level is the plain depth in the sheet, 1 for an item without parent. create_menu
    // copies it into the nodes, and it becomes the offset when a component is expanded.
    Q_Item = consulta("Q_Item", sqlItensFicha(QStringLiteral("a.nivel \"level\""),
                                              QStringLiteral("a.nivel, a.especie, a.sequencia")));
    // Adds level#2, the depth in the whole tree and not just in the component's own sheet. For a
    // component at level 2, parametro_level is 2 and its top items get 1 + 2 = 3.
    Q_ItemComponente = consulta("Q_ItemComponente",
                                sqlItensFicha(QStringLiteral("a.nivel \"level\", a.nivel + :parametro_level \"level#2\""),
                                              QStringLiteral("a.nivel, a.especie, a.sequencia")));
    Q_Processo = consulta("Q_Processo", QString::fromUtf8(sqlProcessoFicha));
    Q_Unidade = consulta("Q_Unidade", QString::fromUtf8(sqlUnidadeFicha));
    Q_LinhaProducaoDestino = consulta("Q_LinhaProducaoDestino", QString::fromUtf8(sqlLinhaProducaoDestino));
    Q_ProcessoDestino = consulta("Q_ProcessoDestino", QString::fromUtf8(sqlProcessoDestino));

    // Set in AfterOpen so that the four decimals are applied at each opening; the sheet queries
    // are closed and reopened whenever a product's sheet is loaded. Q_ItemComponente needs no
    // format, since its rows go only into the tree.
    const auto fatorQuatroCasas = [](db::DataSet& q) { q.setDisplayFormat(QStringLiteral("fator"), QStringLiteral(",0.0000")); };
    qryFichaTecnica->AfterOpen = fatorQuatroCasas;
    Q_Item->AfterOpen = fatorQuatroCasas;
    Q_Unidade->AfterOpen = fatorQuatroCasas;

    // Controls showing these queries.
    if (cmbLinhaProducaoDestino)
        cmbLinhaProducaoDestino->setListSource(Q_LinhaProducaoDestino, QStringLiteral("id_linha_producao"),
                                               QStringLiteral("descricao"));
    // The key is id_processo, not id_linha_producao_processo, so the combo identifies the process
    // itself and not its place in the line.
    if (cmbProcessoDestino)
        cmbProcessoDestino->setListSource(Q_ProcessoDestino, QStringLiteral("id_processo"),
                                          QStringLiteral("descricao_processo"));
    const auto liga = [](widgets::DBText* t, db::DataSet* q, const char* campo) {
        if (t)
            t->bind(q, QString::fromLatin1(campo));
    };
    liga(txtFichaTecnica, qryFichaTecnica, "id_ficha_tecnica");
    liga(txtTipoFicha, qryFichaTecnica, "descricao_tipo");
    liga(txtDescricaoFicha, qryFichaTecnica, "descricao");
    liga(txtUnidadeMedida, qryFichaTecnica, "codigo_unidade_medida");
    liga(txtFatorFicha, qryFichaTecnica, "fator");
    if (grdProcesso) {
        grdProcesso->setDataSet(Q_Processo);
        grdProcesso->addColumn(QStringLiteral("id_processo"), tr("Processo"), 80);
        grdProcesso->addColumn(QStringLiteral("descricao_processo"), tr("Descrição"), 300);
        grdProcesso->addColumn(QStringLiteral("ordem"), tr("Ordem"), 60);
    }
    if (grdConversao) {
        grdConversao->setDataSet(Q_Unidade);
        grdConversao->addColumn(QStringLiteral("codigo_unidade_medida"), tr("Unidade"), 80);
        grdConversao->addColumn(QStringLiteral("descricao_unidade"), tr("Descrição"), 300);
        grdConversao->addColumn(QStringLiteral("fator"), tr("Fator"), 100);
    }
    if (TreeList1) {
        // The column order has to match the text create_node assembles: description, quantity,
        // real consumption, unit, colour.
        TreeList1->setColumns({tr("Item"), tr("Consumo Previsto"), tr("Consumo Real"), tr("Und"), tr("Cor")});
        // The same character joins the fields in create_node; changing one without the other would
        // put the whole text into a single column.
        TreeList1->setColumnSeparator(QStringLiteral(";"));
        TreeList1->setRowHeight(16);
    }

    // Handlers.
    const auto clique = [this](QAbstractButton* b, void (TF_ProgramacaoOrdemProducaoDetalheItem::*h)()) {
        // The handler runs inside guarded because it may throw Abort to stop half-way, and an
        // exception must not travel out through Qt's signal delivery.
        if (b)
            connect(b, &QAbstractButton::clicked, this, [this, h] { guarded([this, h] { (this->*h)(); }); });
    };
    // Generic in the control type because edits, date edits and the spin edit share only the
    // OnExit member. The handler is called without guarded, so an Abort thrown in it reaches the
    // widget that raised OnExit. Assigning replaces an earlier handler, unlike connect.
    const auto saida = [this](auto* control, void (TF_ProgramacaoOrdemProducaoDetalheItem::*h)()) {
        if (control)
            control->OnExit = [this, h](QObject*) { (this->*h)(); };
    };
    using F = TF_ProgramacaoOrdemProducaoDetalheItem;
    clique(b_layoutP, &F::b_layoutPClick);
    saida(DBEdit3, &F::DBEdit3Exit);
    clique(btnLayoutEtiquetaSecundaria, &F::btnLayoutEtiquetaSecundariaClick);
    saida(edtLayoutEtiquetaSecundaria, &F::edtLayoutEtiquetaSecundariaExit);
    clique(btnLayoutEtiquetaInterna, &F::btnLayoutEtiquetaInternaClick);
    saida(edtLayoutEtiquetaInterna, &F::edtLayoutEtiquetaInternaExit);
    clique(BtnEtiquetaInternaSecundaria, &F::BtnEtiquetaInternaSecundariaClick);
    saida(EdtLayoutEtiquetaInternaSecundaria, &F::EdtLayoutEtiquetaInternaSecundariaExit);
    clique(b_layout_reprocesso, &F::b_layout_reprocessoClick);
    saida(DBEdit19, &F::DBEdit19Exit);
    clique(btnLayoutEtiquetaPallet, &F::btnLayoutEtiquetaPalletClick);
    saida(edtLayoutEtiquetaPallet, &F::edtLayoutEtiquetaPalletExit);
    clique(b_idioma, &F::b_idiomaClick);
    saida(DBEdit2, &F::DBEdit2Exit);
    saida(AdrockDBDateTimeEdit3, &F::AdrockDBDateTimeEdit3Exit);
    saida(AdrockDBDateTimeEdit4, &F::AdrockDBDateTimeEdit4Exit);
    saida(spnDiasValidade, &F::spnDiasValidadeExit);
    clique(B_Camara, &F::B_CamaraClick);
    saida(DBEdit_Camara, &F::DBEdit_CamaraExit);
    clique(B_Endereco, &F::B_EnderecoClick);
    saida(DBEdit_Endereco, &F::DBEdit_EnderecoExit);
    // Uses the clicked signal, which Qt emits for user clicks but not for setChecked, so setting
    // the box from code does not run the handler.
    clique(chkModificarTara, &F::chkModificarTaraClick);
    if (cbIMPRIME_RASTREABILIDADE)
        cbIMPRIME_RASTREABILIDADE->OnClick = [this](QObject*) { cbIMPRIME_RASTREABILIDADEClick(); };
    if (DBCheckDataAbateProducao)
        DBCheckDataAbateProducao->OnClick = [this](QObject*) { DBCheckDataAbateProducaoClick(); };
    if (DBchkEtiquetaPallet)
        DBchkEtiquetaPallet->OnClick = [this](QObject*) { DBchkEtiquetaPalletClick(); };
    if (cxDBRdUnidadePallet)
        cxDBRdUnidadePallet->OnClick = [this](QObject*) { cxDBRdUnidadePalletClick(); };
    if (ckbGeraConsumoAutomaticoOutraOP)
        ckbGeraConsumoAutomaticoOutraOP->OnClick = [this](QObject*) { ckbGeraConsumoAutomaticoOutraOPClick(); };
    if (cmbLinhaProducaoDestino)
        cmbLinhaProducaoDestino->OnCloseUp = [this](QObject*) { cmbLinhaProducaoDestinoCloseUp(); };

    // F3 opens the search of each look-up edit.
    widgets::ligaTeclaPesquisa(DBEdit3, b_layoutP);
    widgets::ligaTeclaPesquisa(edtLayoutEtiquetaSecundaria, btnLayoutEtiquetaSecundaria);
    widgets::ligaTeclaPesquisa(edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna);
    widgets::ligaTeclaPesquisa(EdtLayoutEtiquetaInternaSecundaria, BtnEtiquetaInternaSecundaria);
    widgets::ligaTeclaPesquisa(DBEdit19, b_layout_reprocesso);
    widgets::ligaTeclaPesquisa(edtLayoutEtiquetaPallet, btnLayoutEtiquetaPallet);
    widgets::ligaTeclaPesquisa(DBEdit2, b_idioma);
    widgets::ligaTeclaPesquisa(DBEdit_Camara, B_Camara);
    widgets::ligaTeclaPesquisa(DBEdit_Endereco, B_Endereco);
}
