// External processing tab: the contractor, the invoices shipped to it and the
// invoices it returned, each linked to the programming as soon as it is posted.
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/Glyphs.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "schema/ProgramacaoTravada.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBText.h"
#include "widgets/FieldColour.h"
#include "widgets/GridColumn.h"
#include "widgets/TeclaPesquisa.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Decodes as UTF-8 because the search statements below carry accented column titles such as
// "Código", which a Latin-1 conversion would garble.
QString s(const char* text) { return QString::fromUtf8(text); }
// Cuts a statement into the list of lines the queries take. Fragments can then be joined with +,
// each starting on a line of its own, as in the base columns followed by kColunasSaida; a fragment
// that ends a column list in the middle has to carry its own comma.
QStringList lines(const char* text) { return s(text).split(u'\n'); }

constexpr int kOperadorContendo = 3;
constexpr int kColunaNome = 2;
const QString kTitulo = QStringLiteral("Programação da Produção");

// Display columns of an outgoing invoice `ns`, as the shipments list shows them.
const char* kColunasSaida = R"(coalesce(me.codigo, mc.codigo) codigo, ns.especie, ns.serie, ns.nota_saida, ns.situacao,
       ns.sequencial_categoria_pedido, ns.codigo_cliente, c.razao_social, ns.data_emissao, ns.data_saida,
       (case ns.situacao when 'G' then :gerada when 'I' then :autorizada when 'C' then :cancelada
                         when 'R' then :denegada else :divergente end)::varchar descricao_situacao,
       substr(vardo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo, c.id_entidade id_entidade_cliente)";
// Written for the alias ns, which the surrounding statement must supply. The joins are left joins,
// so an invoice without an electronic record or a customer is still listed. The document model
// comes from the electronic record and, failing that, from the order category, which is why the
// model table is joined twice.
const char* kJuncoesSaida = R"(  left join vardo_nfe.nota_fiscal nf on nf.sequencial_nota_saida = ns.sequencial_nota_saida
  left join vardo_fis.modelo_documento_efd me on me.id_modelo_documento_efd = nf.id_modelo_documento_efd
  left join vardo_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
  left join vardo_fis.modelo_documento_efd mc on mc.id_modelo_documento_efd = cp.id_modelo_documento_efd
  left join vardo_fin.cliente c on c.codigo_cliente = ns.codigo_cliente)";

// Display columns of an incoming invoice `ne`, as the returns list shows them.
const char* kColunasEntrada = R"(me.codigo, ne.especie, ne.serie, ne.nota_entrada, ne.situacao, ne.sequencial_categoria_entrada,
       ne.codigo_fornecedor, f.razao_social, ne.data_emissao, ne.data_entrada,
       (case ne.situacao when 'A' then :aberta when 'C' then :cancelada when 'R' then :denegada
                         when 'D' then :divergente when 'V' then :advertencia else :fechada end)::varchar descricao_situacao,
       substr(vardo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo)";
// Expects the alias ne from the surrounding statement and, like the outgoing joins, keeps an
// invoice whose electronic record or supplier is not found.
const char* kJuncoesEntrada = R"(  left join vardo_nfe.nota_fiscal nf on nf.sequencial_nota_entrada = ne.sequencial_nota_entrada
  left join vardo_fis.modelo_documento_efd me on me.id_modelo_documento_efd = nf.id_modelo_documento_efd
  left join vardo_mat.fornecedor f on f.codigo_fornecedor = ne.codigo_fornecedor)";

// Builds the three statements for a link table from its column list. With key id and columns id
// and usuario, the update reads "set id = :ID,usuario = :USUARIO where id = :OLD_ID". Only the
// columns passed in are written, so the invoice columns a query joins for display must stay out of
// the list.
db::UpdateSql linkUpdate(const char* tabela, const char* chave, const QStringList& colunas)
{
    QStringList valores, sets;
    for (const QString& c : colunas) {
        valores << u':' + c.toUpper();
        sets << c + QStringLiteral(" = :") + c.toUpper();
    }
    // The row is found by the OLD_ value of the key because the key is also among the columns
    // being set.
    const QString onde = QStringLiteral(" where %1 = :OLD_%2").arg(s(chave), s(chave).toUpper());
    db::UpdateSql u;
    u.insertSql << QStringLiteral("insert into %1 (%2) values (%3)").arg(s(tabela), colunas.join(u','), valores.join(u','));
    u.modifySql << QStringLiteral("update %1 set %2").arg(s(tabela), sets.join(u',')) + onde;
    u.deleteSql << QStringLiteral("delete from %1").arg(s(tabela)) + onde;
    return u;
}

} // namespace

// Creates the queries, their update statements and their events. It has to run before
// buildBeneficiamento, which hands these query pointers to the grids and drop-downs.
void TF_ProgramacaoOrdemProducaoDetalhe::criaConsultasBeneficiamento()
{
    // The link rows come joined with their invoice's display columns, in the same fragments the
    // document button uses to fill a newly chosen invoice, so a new row and a reopened one show
    // the same fields. Links to invoices of another company are filtered out.
    Q_Remessa = sessionQuery(this, "Q_Remessa", lines(R"(select r.id_tabela_pcp_rem_benefi, r.id_tabela_pcp, r.sequencial_nota_saida,
       r.usuario, r.data_criacao, )") + lines(kColunasSaida) + lines(R"(
  from vardo_pcp.tabela_pcp_rem_beneficiamento r
  join vardo_mat.nota_saida ns on ns.sequencial_nota_saida = r.sequencial_nota_saida)") + lines(kJuncoesSaida) +
                                                           lines(R"( where r.id_tabela_pcp = :id_tabela_pcp
   and ns.codigo_empresa = :codigo_empresa
 order by r.sequencial_nota_saida)"));
    Upd_Remessa = linkUpdate("vardo_pcp.tabela_pcp_rem_beneficiamento", "id_tabela_pcp_rem_benefi",
                             {s("id_tabela_pcp_rem_benefi"), s("id_tabela_pcp"), s("sequencial_nota_saida"), s("usuario"),
                              s("data_criacao")});
    // Posting only fills the cache. GravaRemessa applies it, for new and changed links as well as
    // for deletions.
    Q_Remessa->cachedUpdates = true;
    Q_Remessa->updateObject = &Upd_Remessa;

    Q_Retorno = sessionQuery(this, "Q_Retorno", lines(R"(select r.id_tabela_pcp_ret_benefi, r.id_tabela_pcp, r.sequencial_nota_entrada,
       r.tipo_retorno, r.usuario, r.data_criacao, )") + lines(kColunasEntrada) + lines(R"(
  from vardo_pcp.tabela_pcp_ret_beneficiamento r
  join vardo_mat.nota_entrada ne on ne.sequencial_nota_entrada = r.sequencial_nota_entrada)") +
                                                           lines(kJuncoesEntrada) + lines(R"( where r.id_tabela_pcp = :id_tabela_pcp
   and ne.codigo_empresa = :codigo_empresa
 order by r.sequencial_nota_entrada)"));
    Upd_Retorno = linkUpdate("vardo_pcp.tabela_pcp_ret_beneficiamento", "id_tabela_pcp_ret_benefi",
                             {s("id_tabela_pcp_ret_benefi"), s("id_tabela_pcp"), s("sequencial_nota_entrada"),
                              s("tipo_retorno"), s("usuario"), s("data_criacao")});
    Q_Retorno->cachedUpdates = true;
    Q_Retorno->updateObject = &Upd_Retorno;

    // The items are reached through the link table, so a shipment's items appear only once its
    // link is stored. That is why Q_RemessaAfterPost saves before it loads them.
    Q_RemessaItens = sessionQuery(this, "Q_RemessaItens", lines(R"(select i.codigo_material, m.nome, i.quantidade, i.unidade_medida, i.cfop,
       r.id_tabela_pcp, i.sequencial_nota_saida, i.id_item_nota
  from vardo_pcp.tabela_pcp_rem_beneficiamento r
  join vardo_nfe.item_nota i on i.sequencial_nota_saida = r.sequencial_nota_saida
  left join vardo_mat.material m on m.codigo_material = i.codigo_material
 where r.id_tabela_pcp = :id_tabela_pcp
   and r.sequencial_nota_saida = :sequencial_nota_saida
 order by i.sequencial_nota_saida, i.numero_item, i.id_item_nota)"));
    // Has the same shape as the shipment items, plus the cost type, the one item field edited on
    // this tab. id_item_nota has to stay in the select because the update below finds the row by
    // it.
    Q_RetornoItens = sessionQuery(this, "Q_RetornoItens", lines(R"(select i.codigo_material, m.nome, i.quantidade, i.unidade_medida, i.cfop,
       r.id_tabela_pcp, i.sequencial_nota_entrada, i.id_item_nota, i.tipo_retorno_producao_externa
  from vardo_pcp.tabela_pcp_ret_beneficiamento r
  join vardo_nfe.item_nota i on i.sequencial_nota_entrada = r.sequencial_nota_entrada
  left join vardo_mat.material m on m.codigo_material = i.codigo_material
 where r.id_tabela_pcp = :id_tabela_pcp
   and r.sequencial_nota_entrada = :sequencial_nota_entrada
 order by i.sequencial_nota_entrada, i.numero_item, i.id_item_nota)"));
    // Only an update is defined, and it sets a single column. It changes the invoice item itself,
    // not a copy kept by the programming.
    Upd_RetornoItens.modifySql = lines(R"(update vardo_nfe.item_nota
   set tipo_retorno_producao_externa = :TIPO_RETORNO_PRODUCAO_EXTERNA
 where id_item_nota = :OLD_ID_ITEM_NOTA)");
    Q_RetornoItens->cachedUpdates = true;
    Q_RetornoItens->updateObject = &Upd_RetornoItens;

    Q_TipoRetorno = sessionQuery(this, "Q_TipoRetorno", lines(R"(select 'A'::varchar codigo, :aplicado::varchar descricao
union all select 'I', :nao_aplicado)"));
    Q_TipoCusto = sessionQuery(this, "Q_TipoCusto", lines(R"(select 'MP'::varchar codigo, :materia_prima::varchar descricao
union all select 'SV', :servico
union all select 'IS', :insumos
union all select 'EB', :embalagem)"));

    Q_Remessa->AfterOpen = [this](db::DataSet&) { Q_RemessaAfterOpen(); };
    Q_Remessa->AfterInsert = [this](db::DataSet&) { Q_RemessaAfterInsert(); };
    Q_Remessa->BeforePost = [this](db::DataSet&) { Q_RemessaBeforePost(); };
    Q_Remessa->AfterPost = [this](db::DataSet&) { Q_RemessaAfterPost(); };
    // Master and detail are kept together by hand: each move to another shipment reloads its
    // items, and the AfterOpen handler does the same for the row the list opens on. The returns
    // work the same way.
    Q_Remessa->AfterScroll = [this](db::DataSet&) { AbreItensRemessa(); };
    Q_Retorno->AfterOpen = [this](db::DataSet&) { Q_RetornoAfterOpen(); };
    Q_Retorno->AfterInsert = [this](db::DataSet&) { Q_RetornoAfterInsert(); };
    Q_Retorno->BeforePost = [this](db::DataSet&) { Q_RetornoBeforePost(); };
    Q_Retorno->AfterPost = [this](db::DataSet&) { Q_RetornoAfterPost(); };
    Q_Retorno->AfterScroll = [this](db::DataSet&) { AbreItensRetorno(); };
    Q_RetornoItens->AfterPost = [this](db::DataSet&) { Q_RetornoItensAfterPost(); };
    for (db::DataSet* q : {Q_RemessaItens, Q_RetornoItens})
        q->AfterOpen = [](db::DataSet& itens) { itens.setDisplayFormat(QStringLiteral("quantidade"), QStringLiteral(",0.00")); };
}

// Builds the shipments above and the returns below, each with its links grid, its items grid and
// its add and delete buttons. Captions are added later by retranslateBeneficiamento, which depends
// on the column order chosen here.
void TF_ProgramacaoOrdemProducaoDetalhe::buildBeneficiamento()
{
    using layout::Controls;
    const Controls pagina(TabBeneficiamento, MainTable);
    pagina.make(grpRemessa, "grpRemessa");
    pagina.make(grpRetorno, "grpRetorno");

    const Controls remessa = pagina.on(grpRemessa);
    remessa.label(lblEntidadeTerceira, "lblEntidadeTerceira");
    remessa.bound(edtEntidadeTerceira, "edtEntidadeTerceira", "codigo_entidade_terc", layout::fixed(90));
    remessa.search(btnEntidadeTerceira, "btnEntidadeTerceira");
    remessa.bound(txtEntidadeTerceira, "txtEntidadeTerceira", "nome_fantasia", layout::atLeast(240));
    const Controls remessas = remessa.reading(Q_Remessa);
    remessas.make(cxGridDBTableView2, "cxGridDBTableView2");
    remessa.reading(Q_RemessaItens).make(cxGridDBTableView2Itens, "cxGridDBTableView2Itens");
    remessa.button(SpeedButton1, "SpeedButton1", Glyph::New, {120, TSpeedButton::defaultSize().height()});
    remessa.button(SpeedButton3, "SpeedButton3", Glyph::Delete, {120, TSpeedButton::defaultSize().height()});

    const Controls retorno = pagina.on(grpRetorno);
    retorno.reading(Q_Retorno).make(cxGrid5DBTableView1, "cxGrid5DBTableView1");
    retorno.reading(Q_RetornoItens).make(cxGrid5DBTableView1Itens, "cxGrid5DBTableView1Itens");
    retorno.button(SpeedButton5, "SpeedButton5", Glyph::New, {120, TSpeedButton::defaultSize().height()});
    retorno.button(SpeedButton7, "SpeedButton7", Glyph::Delete, {120, TSpeedButton::defaultSize().height()});

    // Each column starts read-only, so lista has to run after this to open the two that take
    // input. The order of the field names is also the order in which retranslateBeneficiamento
    // hands out the captions.
    auto grade = [](widgets::DBGrid* g, db::DataSet* ds, std::initializer_list<const char*> campos) {
        g->setDataSet(ds);
        for (const char* c : campos)
            g->addColumn(s(c))->readOnly = true;
        g->setColumnsFillWidth(true);
    };
    grade(cxGridDBTableView2, Q_Remessa,
          {"codigo", "especie", "serie", "nota_saida", "descricao_situacao", "modo", "sequencial_categoria_pedido",
           "codigo_cliente", "razao_social", "data_emissao"});
    grade(cxGridDBTableView2Itens, Q_RemessaItens, {"codigo_material", "nome", "quantidade", "unidade_medida", "cfop"});
    grade(cxGrid5DBTableView1, Q_Retorno,
          {"codigo", "especie", "serie", "nota_entrada", "descricao_situacao", "modo", "sequencial_categoria_entrada",
           "codigo_fornecedor", "razao_social", "data_emissao", "data_entrada", "tipo_retorno"});
    grade(cxGrid5DBTableView1Itens, Q_RetornoItens,
          {"codigo_material", "nome", "quantidade", "unidade_medida", "cfop", "tipo_retorno_producao_externa"});
    // Only the shipment items are locked as a whole; the items of the returns need their cost type
    // editable.
    cxGridDBTableView2Itens->setReadOnly(true);

    // Turns the invoice number into a button column. The number is not typed: the handler searches
    // for the invoice and fills the row. The member pointer is captured by value, so it stays
    // valid after this method ends.
    auto documento = [this](widgets::DBGrid* g, const char* campo, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        widgets::GridColumn* c = g->columnByField(s(campo));
        c->kind = widgets::GridColumn::Button;
        c->OnButtonClick = [this, handler](widgets::DBGrid&, widgets::GridColumn&, int) {
            guarded([this, handler] { (this->*handler)(); });
        };
    };
    documento(cxGridDBTableView2, "nota_saida", &TF_ProgramacaoOrdemProducaoDetalhe::cxGridDBTableView2DocumentoPropertiesButtonClick);
    documento(cxGrid5DBTableView1, "nota_entrada", &TF_ProgramacaoOrdemProducaoDetalhe::cxGrid5DBTableView1DocumentoPropertiesButtonClick);
    // Opens a column for editing with a drop-down that stores codigo and shows descricao.
    auto lista = [](widgets::DBGrid* g, const char* campo, db::DataSet* valores) {
        widgets::GridColumn* c = g->columnByField(s(campo));
        c->kind = widgets::GridColumn::Lookup;
        c->readOnly = false;
        c->lookupList = valores;
        c->lookupKeyField = QStringLiteral("codigo");
        c->lookupListField = QStringLiteral("descricao");
        // Choosing a value posts the row at once. For a new return this is the step that completes
        // it, because picking the invoice leaves the row in edit and Q_RetornoBeforePost insists
        // on a return type.
        c->postOnChange = true;
    };
    lista(cxGrid5DBTableView1, "tipo_retorno", Q_TipoRetorno);
    lista(cxGrid5DBTableView1Itens, "tipo_retorno_producao_externa", Q_TipoCusto);
    for (widgets::DBGrid* g : {cxGridDBTableView2, cxGrid5DBTableView1, cxGrid5DBTableView1Itens})
        g->refreshColumns();

    auto* contratante = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(lblEntidadeTerceira), static_cast<QWidget*>(edtEntidadeTerceira),
                       static_cast<QWidget*>(btnEntidadeTerceira), static_cast<QWidget*>(txtEntidadeTerceira)})
        contratante->addWidget(w);
    contratante->addStretch();
    grpRemessa->setLayout(layout::column(
        {contratante, layout::row({layout::column({cxGridDBTableView2, cxGridDBTableView2Itens}),
                                   layout::column({SpeedButton1, SpeedButton3, layout::stretch()})})}));
    grpRetorno->setLayout(layout::row({layout::column({cxGrid5DBTableView1, cxGrid5DBTableView1Itens}),
                                       layout::column({SpeedButton5, SpeedButton7, layout::stretch()})}));
    auto* divisor = new QSplitter(Qt::Vertical, TabBeneficiamento);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    divisor->addWidget(grpRemessa);
    divisor->addWidget(grpRetorno);
    TabBeneficiamento->setLayout(layout::column({divisor}));

    // Leaving the field validates the code and fills in the name; the search button ends in the
    // same routine, so both ways are checked alike.
    edtEntidadeTerceira->OnExit = [this](QObject*) { edtEntidadeTerceiraExit(); };
    layout::onClick(this, btnEntidadeTerceira, &TF_ProgramacaoOrdemProducaoDetalhe::btnEntidadeTerceiraClick);
    widgets::ligaTeclaPesquisa(edtEntidadeTerceira, btnEntidadeTerceira);
    layout::onClick(this, SpeedButton1, &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton1Click);
    layout::onClick(this, SpeedButton3, &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton3Click);
    layout::onClick(this, SpeedButton5, &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton5Click);
    layout::onClick(this, SpeedButton7, &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton7Click);
}

void TF_ProgramacaoOrdemProducaoDetalhe::retranslateBeneficiamento()
{
    grpRemessa->setTitle(tr("Remessa"));
    grpRetorno->setTitle(tr("Retorno"));
    lblEntidadeTerceira->setText(tr("Entidade Terceira"));
    for (TSpeedButton* b : {SpeedButton1, SpeedButton5})
        b->setCaption(tr("Inclui Item"));
    for (TSpeedButton* b : {SpeedButton3, SpeedButton7})
        b->setCaption(tr("Exclui Item"));
    // Captions go by position, unlike in the inputs tab, where they go by field name. In the
    // shipments grid the fourth caption, "Documento", lands on nota_saida; a column added in the
    // middle of the list in buildBeneficiamento needs its caption in the same place here.
    auto titulos = [](widgets::DBGrid* g, std::initializer_list<QString> captions) {
        int i = 0;
        for (const QString& c : captions)
            g->column(i++)->caption = c;
        g->refreshColumns();
    };
    titulos(cxGridDBTableView2, {tr("Mod."), tr("Esp."), tr("Série"), tr("Documento"), tr("Situação"), tr("Modo"),
                                 tr("Categoria"), tr("Destinatário"), tr("Razão Social"), tr("Emissão")});
    titulos(cxGrid5DBTableView1, {tr("Mod."), tr("Esp."), tr("Série"), tr("Documento"), tr("Situação"), tr("Modo"),
                                  tr("Categoria"), tr("Remetente"), tr("Razão Social"), tr("Emissão"), tr("Entrada"),
                                  tr("Tipo Retorno")});
    for (widgets::DBGrid* g : {cxGridDBTableView2Itens, cxGrid5DBTableView1Itens})
        titulos(g, {tr("Cód. Material"), tr("Descrição"), tr("Quantidade"), tr("Und."), QStringLiteral("CFOP")});
    // The two items grids share their first five columns. The cost type is the sixth and exists
    // only for the returns, so it is set apart and the grid is refreshed once more.
    cxGrid5DBTableView1Itens->column(5)->caption = tr("Tipo Custo");
    cxGrid5DBTableView1Itens->refreshColumns();
}

// Both link lists and the look-up lists of their drop-downs, at show.
void TF_ProgramacaoOrdemProducaoDetalhe::AbreBeneficiamento()
{
    // Closed and reopened at each show so that the descriptions follow the current language. Both
    // lists are ready before the returns that refer to their codes are opened.
    Q_TipoRetorno->close();
    Q_TipoRetorno->setParam(s("aplicado"), tr("Aplicado"));
    Q_TipoRetorno->setParam(s("nao_aplicado"), tr("Não Aplicado"));
    Q_TipoRetorno->open();
    Q_TipoCusto->close();
    Q_TipoCusto->setParam(s("materia_prima"), tr("Matéria-Prima"));
    Q_TipoCusto->setParam(s("servico"), tr("Serviço"));
    Q_TipoCusto->setParam(s("insumos"), tr("Insumos"));
    Q_TipoCusto->setParam(s("embalagem"), tr("Embalagem"));
    Q_TipoCusto->open();
    // The status texts are parameters of the queries, so they must be set before opening. The
    // document buttons later reuse these same parameters to read a chosen invoice.
    for (db::DataSet* q : {Q_Remessa, Q_Retorno}) {
        q->close();
        q->setParam(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
        q->setParam(s("codigo_empresa"), MainTable->value(s("codigo_empresa")));
        q->setParam(s("cancelada"), tr("Cancelada"));
        q->setParam(s("denegada"), tr("Denegada"));
        q->setParam(s("divergente"), tr("Divergente"));
    }
    // Each list has its own fallback. A shipment whose situacao is not G, I, C or R shows as
    // "Divergente", while a return that is not A, C, R, D or V shows as "Fechada"; a null situacao
    // falls into the same branches.
    Q_Remessa->setParam(s("gerada"), tr("Gerada"));
    Q_Remessa->setParam(s("autorizada"), tr("Autorizada"));
    Q_Retorno->setParam(s("aberta"), tr("Aberta"));
    Q_Retorno->setParam(s("advertencia"), tr("Advertencia"));
    Q_Retorno->setParam(s("fechada"), tr("Fechada"));
    // Opening sets off the AfterOpen handlers, which load the items of the first row and decide
    // whether the contractor can still be changed.
    Q_Remessa->open();
    Q_Retorno->open();
}

void TF_ProgramacaoOrdemProducaoDetalhe::B_GravaClick()
{
    // A link still being edited is settled before the programming is saved. If its BeforePost
    // check refuses it, the exception leaves this method and the save in the base class does not
    // start.
    for (db::DataSet* q : {Q_Remessa, Q_Retorno})
        if (q->active())
            q->checkBrowseMode();
    TF_DetailGrid5::B_GravaClick();
}

// ---- contractor ------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::btnEntidadeTerceiraClick()
{
    // Offers active entities that are registered as a customer or as a supplier.
    const QString sql = s(R"(select distinct e.codigo_entidade "Código", e.nome "Nome"
  from vardo_ven.entidade e
 where e.ativa = 1
   and (exists (select 1 from vardo_fin.cliente c where c.id_entidade = e.id_entidade)
        or exists (select 1 from vardo_mat.fornecedor f where f.id_entidade = e.id_entidade)))");
    QVariant escolhida;
    // The 1 matches the position of "Código" in the select, just as the 4 does in the two invoice
    // searches, so the column order and this number have to change together.
    F_PesquisaGlobal5->Open(sql, db::Params{}, 1, escolhida, s("Nome"), pgWordSearch, kOperadorContendo, kColunaNome);
    // Closing the search without a choice leaves the record as it was and does not even put it
    // into edit.
    if (escolhida.isNull())
        return;
    if (!editandoRegistro())
        MainTable->edit();
    MainTable->setValue(s("codigo_entidade_terc"), escolhida);
    edtEntidadeTerceira->reset();
    // Runs the check of the field's exit, which also brings the entity's name into the record.
    edtEntidadeTerceiraExit();
}

void TF_ProgramacaoOrdemProducaoDetalhe::edtEntidadeTerceiraExit()
{
    // Outside an edit there is nothing to write to, and an empty code, which reads as 0, is
    // allowed here; the demand for a contractor comes when a shipment is added.
    if (!editandoRegistro() || MainTable->asInteger(s("codigo_entidade_terc")) == 0)
        return;
    QVariant nome;
    BuscaValor(s("VARDO_VEN.ENTIDADE"), s("NOME"), s("CODIGO_ENTIDADE"), nome, MainTable->value(s("codigo_entidade_terc")));
    // An unknown code returns the user to the field, and Abort stops whatever was to follow,
    // including the rest of a caller such as the search button.
    if (nome.isNull()) {
        Dialogs::warning(tr("Entidade não cadastrada como Fornecedor ou Cliente!"));
        edtEntidadeTerceira->setFocus();
        throw Abort{};
    }
    MainTable->setValue(s("nome_fantasia"), nome);
}

// Once a shipment exists the contractor is fixed.
void TF_ProgramacaoOrdemProducaoDetalhe::TravaEntidadeTerceira()
{
    // Shipments are searched by the contractor's entity, so changing it afterwards would leave
    // links to another party's invoices. The state is computed afresh on each open and after each
    // stored post, and it frees the field again once the list is empty.
    const bool livre = !Q_Remessa->active() || Q_Remessa->isEmpty();
    btnEntidadeTerceira->setEnabled(livre);
    edtEntidadeTerceira->setReadOnly(!livre);
    widgets::setFieldColour(edtEntidadeTerceira, livre ? widgets::FieldColour::Window : widgets::FieldColour::Menu);
}

// Posts the programming when it is being edited (the scheduling screen stores it) and edits it again.
void TF_ProgramacaoOrdemProducaoDetalhe::GravaRegistroBeneficiamento()
{
    if (!editandoRegistro())
        return;
    // The link rows carry the programming's key, so a new or changed programming has to be stored
    // before a shipment or a return is added to it. Editing resumes right away so that the user
    // can continue on the form.
    MainTable->post();
    MainTable->edit();
}

// ---- shipments -------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton1Click()
{
    // The programming is stored first, then any unfinished shipment is settled, and only then is a
    // new row opened. A refusal at one of these steps leaves the lists without a half-made row.
    GravaRegistroBeneficiamento();
    Q_Remessa->checkBrowseMode();
    // An unfinished return is settled too, and it goes back into edit when checkBrowseMode returns
    // true.
    if (Q_Retorno->checkBrowseMode())
        Q_Retorno->edit();
    Q_Remessa->append();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RemessaAfterInsert()
{
    // The invoice search needs the contractor, so without one the new row is cancelled before the
    // message. refuse must not return here, as the lines below would write to a row that no longer
    // exists.
    if (MainTable->asInteger(s("codigo_entidade_terc")) == 0) {
        Q_Remessa->cancel();
        Dialogs::refuse(Dialogs::Icon::Warning, tr("É Necessário informar a entidade de terceiro!"));
    }
    Q_Remessa->setValue(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
    // The key has to be known before the post, because the duplicate check in Q_RemessaBeforePost
    // uses it to leave the row itself out.
    Q_Remessa->setValue(s("id_tabela_pcp_rem_benefi"), ProximoSequencial(s("VARDO_PCP.SQ_TABELA_PCP_REM_BENEF")));
    Q_Remessa->setValue(s("data_criacao"), DataServidor());
    Q_Remessa->setValue(s("usuario"), UsuarioBanco());
}

void TF_ProgramacaoOrdemProducaoDetalhe::cxGridDBTableView2DocumentoPropertiesButtonClick()
{
    // Offers invoices in situacao I, issued by the programming's company to the contractor's
    // entity, whose category is marked for external processing. The order's category takes
    // precedence and the invoice's own is used only when there is no order or it has none.
    const QString sql = s(R"(select ns.nota_saida "Nota Saída", ns.data_emissao "Data Emissão", c.razao_social "Razão Social",
       ns.sequencial_nota_saida "Código"
  from vardo_mat.nota_saida ns
  join vardo_fin.cliente c on c.codigo_cliente = ns.codigo_cliente
  left join vardo_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido
  join vardo_ven.categoria_pedido cp
    on cp.sequencial_categoria_pedido = coalesce(p.sequencial_categoria_pedido, ns.sequencial_categoria_pedido)
 where ns.situacao = 'I'
   and c.id_entidade = :id_entidade_terceira
   and cp.beneficiamento_externo = 1
   and ns.codigo_empresa = :codigo_empresa)");
    QVariant escolhida;
    F_PesquisaGlobal5->Open(sql,
                            {{s("id_entidade_terceira"), MainTable->value(s("id_entidade_terceira"))},
                             {s("codigo_empresa"), MainTable->value(s("codigo_empresa"))}},
                            4, escolhida, {}, pgWordSearch, kOperadorContendo, 1);
    if (escolhida.isNull())
        return;
    if (!Q_Remessa->isEditing())
        Q_Remessa->edit();
    Q_Remessa->setValue(s("sequencial_nota_saida"), escolhida);
    // Starts from the parameters of the open query because kColunasSaida also needs the status
    // texts, such as :gerada and :cancelada, that AbreBeneficiamento placed there.
    db::Params p = Q_Remessa->params;
    p.set(s("sequencial_nota_saida"), escolhida);
    const db::Result nota = Data_Base().exec(QStringLiteral("select ") + s(kColunasSaida) +
                                                 QStringLiteral("\n  from vardo_mat.nota_saida ns\n") + s(kJuncoesSaida) +
                                                 QStringLiteral("\n where ns.sequencial_nota_saida = :sequencial_nota_saida"),
                                             p);
    // Copies by column name, so each column of kColunasSaida must also be a field of Q_Remessa.
    // None of them belongs to the link table, so the key, user and creation date set at insert are
    // kept. The left joins ensure that missing related records do not cost the invoice its row.
    for (int c = 0; c < nota.columnCount(); ++c)
        Q_Remessa->setValue(nota.columnName(c), nota.value(0, c));
    // Posting at once runs the duplicate check and stores the link, so the shipment is saved as
    // soon as it is chosen. The row then returns to edit.
    Q_Remessa->post();
    Q_Remessa->edit();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RemessaBeforePost()
{
    if (Q_Remessa->isNull(s("sequencial_nota_saida")))
        Dialogs::refuse({tr("É necessario informar a Nota de Saída."), Dialogs::Icon::Error, Dialogs::Ok, Dialogs::Ok,
                         tr("Programação da Produção")});
    // The duplicate query is needed only when the row is new or its invoice was replaced; a post
    // that leaves the invoice alone skips it.
    const bool inserindo = Q_Remessa->state() == db::DataSet::State::Insert;
    if (!inserindo && !Q_Remessa->fieldModified(s("sequencial_nota_saida")))
        return;
    // Looks for another link of the same invoice within this programming. If link 28 already holds
    // invoice 900, posting link 31 with invoice 900 is refused, while link 31 posted again does
    // not clash with itself. Links in other programmings are not considered.
    const db::Result r = Data_Base().exec(
        s("select 1 from vardo_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = :id_tabela_pcp "
          "and sequencial_nota_saida = :sequencial_nota_saida and id_tabela_pcp_rem_benefi <> :id"),
        {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))},
         {s("sequencial_nota_saida"), Q_Remessa->value(s("sequencial_nota_saida"))},
         {s("id"), Q_Remessa->value(s("id_tabela_pcp_rem_benefi"))}});
    if (r.rowCount() > 0)
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Atenção! Esta nota já esta lançada para esta O.P!"));
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RemessaAfterPost()
{
    // Storing comes first because the items query goes through the stored link row. A failure here
    // leaves by exception, so the contractor is not locked for a shipment that was not saved.
    GravaRemessa();
    TravaEntidadeTerceira();
    AbreItensRemessa();
}

void TF_ProgramacaoOrdemProducaoDetalhe::GravaRemessa()
{
    // Used after a post and inside the deletion. On failure the cached change is dropped, so the
    // list does not go on showing a link the database refused, and the exception reaches the
    // caller.
    try {
        Q_Remessa->applyUpdates();
    } catch (...) {
        Q_Remessa->cancelUpdates();
        throw;
    }
    Q_Remessa->commitUpdates();
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton3Click()
{
    if (!Q_Remessa->active() || Q_Remessa->isEmpty())
        return;
    Q_Remessa->checkBrowseMode();
    // Read before the deletion, since the check below needs the key of the row that is about to
    // go.
    const QVariant id = Q_Remessa->value(s("id_tabela_pcp_rem_benefi"));
    // The returns came back from what was shipped: the last shipment stays while they exist.
    schema::operaProgramacao(
        Data_Base(), MainTable->asInteger(s("id_tabela_pcp")),
        [&](const schema::ProgramacaoTravada& t) {
            // One query counts the other shipments and the returns of the programming while it is
            // held by operaProgramacao. With shipment 31 alone and two returns the counts are 0
            // and 2, and the deletion is refused; with shipment 32 also there they are 1 and 2,
            // and it goes ahead.
            const db::Result r = Data_Base().exec(
                s("select (select count(*) from vardo_pcp.tabela_pcp_rem_beneficiamento "
                  "          where id_tabela_pcp = :id_tabela_pcp and id_tabela_pcp_rem_benefi <> :id) outras, "
                  "       (select count(*) from vardo_pcp.tabela_pcp_ret_beneficiamento where id_tabela_pcp = :id_tabela_pcp) retornos"),
                {{s("id_tabela_pcp"), t.id()}, {s("id"), id}});
            if (r.value(0, 0).toLongLong() == 0 && r.value(0, 1).toLongLong() > 0)
                throw schema::OperacaoRecusada(
                    tr("Não é possível excluir a última nota de remessa enquanto houver notas de retorno na O.P."));
        },
        [&](schema::ProgramacaoTravada&) {
            // The row is removed only in this second step, after the check has passed, so a
            // refusal leaves the list untouched.
            Q_Remessa->remove();
            GravaRemessa();
        });
    // Reopening runs Q_RemessaAfterOpen, which loads the items of the new current row and releases
    // the contractor when no shipment is left.
    Q_Remessa->close();
    Q_Remessa->open();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RemessaAfterOpen()
{
    AbreItensRemessa();
    TravaEntidadeTerceira();
}

void TF_ProgramacaoOrdemProducaoDetalhe::AbreItensRemessa()
{
    Q_RemessaItens->close();
    Q_RemessaItens->setParam(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
    // Without a current shipment the parameter is null, which equals nothing in SQL, so the items
    // list comes back empty instead of keeping the items of the previous row.
    Q_RemessaItens->setParam(s("sequencial_nota_saida"), Q_Remessa->active() && !Q_Remessa->isEmpty()
                                                             ? Q_Remessa->value(s("sequencial_nota_saida"))
                                                             : QVariant());
    Q_RemessaItens->open();
}

// ---- returns ---------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton5Click()
{
    // Follows the same order as adding a shipment: the programming is stored first, then the
    // pending shipment is settled so that the test below counts rows that are really there.
    GravaRegistroBeneficiamento();
    Q_Remessa->checkBrowseMode();
    if (Q_Remessa->isEmpty())
        Dialogs::refuse(Dialogs::Icon::Warning, tr("É Necessário Informar as Notas de Remessa!"));
    // Settling an unfinished return runs its checks, so one without an invoice or a return type
    // has to be completed before another can be added.
    Q_Retorno->checkBrowseMode();
    Q_Retorno->append();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoAfterInsert()
{
    // Sets the link, key and authorship but not tipo_retorno, which stays empty so that
    // Q_RetornoBeforePost makes the planner choose it.
    Q_Retorno->setValue(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
    Q_Retorno->setValue(s("id_tabela_pcp_ret_benefi"), ProximoSequencial(s("VARDO_PCP.SQ_TABELA_PCP_RET_BENEF")));
    Q_Retorno->setValue(s("data_criacao"), DataServidor());
    Q_Retorno->setValue(s("usuario"), UsuarioBanco());
}

void TF_ProgramacaoOrdemProducaoDetalhe::cxGrid5DBTableView1DocumentoPropertiesButtonClick()
{
    if (Q_Remessa->checkBrowseMode())
        Q_Remessa->edit();
    // The return is searched for by the entity of the shipment under the cursor, so there must be
    // a shipment and its customer must be tied to an entity.
    if (Q_Remessa->isEmpty() || Q_Remessa->isNull(s("id_entidade_cliente")))
        Dialogs::refuse(Dialogs::Icon::Warning, tr("É Necessário Informar as Notas de Remessa!"));
    // The customer of the shipment and the supplier of the return are matched through the entity
    // they share. Only invoices in situacao F, of the same company and with an electronic record
    // qualify, and those already linked to any programming are left out; GravaRetorno repeats that
    // last test when storing, because the search result may have aged by then.
    const QString sql = s(R"(select ne.nota_entrada "Nota Entrada", ne.data_emissao "Data Emissão", f.razao_social "Razão Social",
       ne.sequencial_nota_entrada "Código"
  from vardo_mat.nota_entrada ne
  join vardo_mat.fornecedor f on f.codigo_fornecedor = ne.codigo_fornecedor
 where ne.situacao = 'F'
   and ne.codigo_empresa = :codigo_empresa
   and f.id_entidade = :id_entidade
   and exists (select 1 from vardo_nfe.nota_fiscal nf where nf.sequencial_nota_entrada = ne.sequencial_nota_entrada)
   and not exists (select 1 from vardo_pcp.tabela_pcp_ret_beneficiamento r
                    where r.sequencial_nota_entrada = ne.sequencial_nota_entrada))");
    QVariant escolhida;
    F_PesquisaGlobal5->Open(sql,
                            {{s("codigo_empresa"), MainTable->value(s("codigo_empresa"))},
                             {s("id_entidade"), Q_Remessa->value(s("id_entidade_cliente"))}},
                            4, escolhida, {}, pgWordSearch, kOperadorContendo, 1);
    if (!Q_Retorno->isEditing())
        Q_Retorno->edit();
    if (escolhida.isNull())
        return;
    Q_Retorno->setValue(s("sequencial_nota_entrada"), escolhida);
    // The query's own parameters bring along the status texts that kColunasEntrada refers to, such
    // as :aberta and :fechada.
    db::Params p = Q_Retorno->params;
    p.set(s("sequencial_nota_entrada"), escolhida);
    const db::Result nota = Data_Base().exec(QStringLiteral("select ") + s(kColunasEntrada) +
                                                 QStringLiteral("\n  from vardo_mat.nota_entrada ne\n") + s(kJuncoesEntrada) +
                                                 QStringLiteral("\n where ne.sequencial_nota_entrada = :sequencial_nota_entrada"),
                                             p);
    // Fills the display fields by column name, as for a shipment, but does not post: a new return
    // still lacks its type, and the post would be refused. Choosing tipo_retorno in the grid posts
    // the row.
    for (int c = 0; c < nota.columnCount(); ++c)
        Q_Retorno->setValue(nota.columnName(c), nota.value(0, c));
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoBeforePost()
{
    // Serves as a template: each check copies it and adds only its own text, so both messages
    // share icon, button and title.
    const Dialogs::Request erro{{}, Dialogs::Icon::Error, Dialogs::Ok, Dialogs::Ok, tr("Programação da Produção")};
    if (Q_Retorno->isNull(s("sequencial_nota_entrada"))) {
        Dialogs::Request r = erro;
        r.text = tr("É necessario informar a Nota de Entrada.");
        Dialogs::refuse(r);
    }
    // A null and an empty type are refused alike. The type is tested after the invoice, so a row
    // lacking both reports the invoice first.
    if (Q_Retorno->asString(s("tipo_retorno")).isEmpty()) {
        Dialogs::Request r = erro;
        r.text = tr("É necessario informar o Tipo de Retorno");
        Dialogs::refuse(r);
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoAfterPost()
{
    // GravaRetorno may fill in missing cost types on the invoice items, so the items are loaded
    // after it to show the stored values.
    GravaRetorno();
    AbreItensRetorno();
}

// Stores the returns' changes with the programming locked: an incoming invoice
// belongs to one programming only, whatever another planner linked meanwhile.
// Items of the programming's returns without a cost type become raw material.
void TF_ProgramacaoOrdemProducaoDetalhe::GravaRetorno()
{
    try {
        schema::operaProgramacao(
            Data_Base(), MainTable->asInteger(s("id_tabela_pcp")),
            [&](const schema::ProgramacaoTravada&) {
                // With no current row there is no invoice to check, and the second step goes on to
                // apply whatever is cached.
                if (!Q_Retorno->active() || Q_Retorno->isEmpty())
                    return;
                const QVariant nota = Q_Retorno->value(s("sequencial_nota_entrada"));
                // Holding the programming does not stop a planner working on another one. Locking
                // the invoice row makes two programmings that claim the same invoice take turns,
                // so the query that follows sees the link of whichever came first.
                Data_Base().exec(s("select 1 from vardo_mat.nota_entrada where sequencial_nota_entrada = :nota for update"),
                                 {{s("nota"), nota}});
                // Searches all programmings and skips only this link's own key. If invoice 500 is
                // already linked to programming 15, the message names 15 and the exception keeps
                // the second step from running.
                const db::Result r = Data_Base().exec(
                    s("select id_tabela_pcp from vardo_pcp.tabela_pcp_ret_beneficiamento "
                      " where sequencial_nota_entrada = :nota and id_tabela_pcp_ret_benefi <> :id"),
                    {{s("nota"), nota}, {s("id"), Q_Retorno->value(s("id_tabela_pcp_ret_benefi"))}});
                if (r.rowCount() > 0)
                    throw schema::OperacaoRecusada(tr("A nota de entrada %1 já está vinculada à O.P. %2.")
                                                       .arg(Q_Retorno->asString(s("nota_entrada")), r.value(0, 0).toString()));
            },
            [&](schema::ProgramacaoTravada& t) {
                // The new link must be written before the item update, whose subquery finds the
                // invoices through the link table.
                Q_Retorno->applyUpdates();
                // Only items with a null cost type are filled, so a type the planner has chosen,
                // such as SV, survives later posts. The update covers the items of all returns
                // linked to the programming, not just those of the current one.
                Data_Base().exec(s("update vardo_nfe.item_nota set tipo_retorno_producao_externa = 'MP' "
                                   " where tipo_retorno_producao_externa is null "
                                   "   and sequencial_nota_entrada in (select r.sequencial_nota_entrada "
                                   "         from vardo_pcp.tabela_pcp_ret_beneficiamento r where r.id_tabela_pcp = :id)"),
                                 {{s("id"), t.id()}});
            });
    } catch (...) {
        // Drops the cached change whether the check refused it or the database did, so the row is
        // not shown as linked.
        Q_Retorno->cancelUpdates();
        throw;
    }
    // Comes after operaProgramacao has returned, so the cache is marked as stored only when both
    // steps went through.
    Q_Retorno->commitUpdates();
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton7Click()
{
    if (!Q_Retorno->active() || Q_Retorno->isEmpty())
        return;
    Q_Retorno->checkBrowseMode();
    // The deletion is applied directly and not through GravaRetorno, whose invoice check looks at
    // the current row; after the removal that is a different row or none.
    Q_Retorno->remove();
    try {
        Q_Retorno->applyUpdates();
    } catch (...) {
        Q_Retorno->cancelUpdates();
        throw;
    }
    Q_Retorno->commitUpdates();
    // Loads the items of the return that is now current, or empties the items list when none is
    // left.
    AbreItensRetorno();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoAfterOpen() { AbreItensRetorno(); }

void TF_ProgramacaoOrdemProducaoDetalhe::AbreItensRetorno()
{
    Q_RetornoItens->close();
    Q_RetornoItens->setParam(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
    // As with the shipments, a null invoice gives an empty items list.
    Q_RetornoItens->setParam(s("sequencial_nota_entrada"), Q_Retorno->active() && !Q_Retorno->isEmpty()
                                                               ? Q_Retorno->value(s("sequencial_nota_entrada"))
                                                               : QVariant());
    Q_RetornoItens->open();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoItensAfterPost()
{
    // The cost type column posts on each change, so every choice in the drop-down is written to
    // the invoice item right here. If that fails, the cached value is dropped and the grid goes
    // back to the stored one.
    try {
        Q_RetornoItens->applyUpdates();
    } catch (...) {
        Q_RetornoItens->cancelUpdates();
        throw;
    }
    Q_RetornoItens->commitUpdates();
}
