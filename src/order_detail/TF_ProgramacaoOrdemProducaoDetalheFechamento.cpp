// The closing tab ("Fe&chamento"): programmed against produced, the products
// moved by hand with the family's yield rows, the consumed raw material; and
// closing or reopening the form's programming through the scheduling screen.
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ConsumoInsumosOrdemProducao.h"
#include "order_detail/FechamentoSql.h"
#include "screens_api/SchedulingContext.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"

#include <QGroupBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

const QSize kBotao(150, TSpeedButton::defaultSize().height());

// Reruns a query only if it is open, so that refreshing never opens one the form has not loaded
// yet.
void reabre(db::DataSet* q)
{
    if (q->active()) {
        q->close();
        q->open();
    }
}

// Returns the new column so that the caller can set it further. Hidden columns are still added,
// because the grid can be grouped by them.
widgets::GridColumn* coluna(widgets::DBGrid* g, const char* field, bool visivel = true)
{
    widgets::GridColumn* c = g->addColumn(s(field));
    c->visible = visivel;
    return c;
}

void soma(widgets::GridColumn* c)
{
    c->footer.kind = widgets::GridSummary::Sum;
    c->footer.format = s("#,0.000");
}

} // namespace

void TF_ProgramacaoOrdemProducaoDetalhe::criaConsultasFechamento()
{
    // Creates the queries without opening them; AbreConsultasFechamento sets their parameters and
    // runs them. buildFechamento binds grids to these data sets, so this has to come first.
    Q_FechamentoAutomatico = sessionQuery(this, "Q_FechamentoAutomatico", FechamentoSql::automatico());
    Q_FechamentoAutomatico->AfterOpen = [](db::DataSet& q) { q.setDisplayFormat(s("quantidade_produzida"), s(",0.000")); };
    Q_FechamentoManual = sessionQuery(this, "Q_FechamentoManual", FechamentoSql::manual());
    Upd_FechamentoManual = FechamentoSql::updFechamentoManual();
    // Posted rows of the manual list are written through the update object. The cache holds a row
    // only briefly, since AfterPost applies it right away.
    Q_FechamentoManual->cachedUpdates = true;
    Q_FechamentoManual->updateObject = &Upd_FechamentoManual;
    Q_FechamentoManual->AfterOpen = [](db::DataSet& q) {
        q.setDisplayFormat(s("quantidade_produzida"), s(",0.000"));
        q.setDisplayFormat(s("pecas_produzidas"), s(",0"));
    };
    // The checks run before the row is posted, so a refused row does not reach the update in
    // AfterPost.
    Q_FechamentoManual->BeforePost = [this](db::DataSet&) { Q_FechamentoManualBeforePost(); };
    // Applies the row to the database first and then clears it from the cache. In the other order
    // the pending change would be dropped before it was written.
    Q_FechamentoManual->AfterPost = [](db::DataSet& q) {
        q.applyUpdates();
        q.commitUpdates();
    };
    Q_PesadaSaidaDesossa = sessionQuery(this, "Q_PesadaSaidaDesossa", FechamentoSql::pesadaSaidaDesossa());
    Q_MPConsumida = sessionQuery(this, "Q_MPConsumida", FechamentoSql::mpConsumida());
    Q_TurnoProducao = sessionQuery(this, "Q_TurnoProducao",
                                   {s("select id_turno_producao, descricao from vardo_pcp.turno_producao order by id_turno_producao")});
}

void TF_ProgramacaoOrdemProducaoDetalhe::buildFechamento()
{
    const layout::Controls on(TabFechamento);
    on.button(b_EncerrarFechamento, "b_EncerrarFechamento", Glyph::End, {140, kBotao.height()});
    on.button(SpeedButton2, "SpeedButton2", Glyph::Inputs, kBotao);
    on.make(pgcFechamento, "pgcFechamento");
    const layout::Controls itens(layout::Controls::page(pgcFechamento, tsItensProduzidos, "tsItensProduzidos"));
    itens.make(splFechamento, "splFechamento")->setOrientation(Qt::Vertical);
    layout::Controls(splFechamento).make(gbManual, "gbManual");
    layout::Controls(splFechamento).make(gbAutomatico, "gbAutomatico");
    splFechamento->addWidget(gbManual);
    splFechamento->addWidget(gbAutomatico);
    tsItensProduzidos->setLayout(layout::flush(layout::column({splFechamento})));

    widgets::DBGrid* m = layout::Controls(gbManual).make(cxGridFechamentoManual, "cxGridFechamentoManual");
    m->setDataSet(Q_FechamentoManual);
    // The product's identification comes from the query and is never typed; only quantities,
    // pieces and the shift are entered.
    for (const char* f : {"codigo_produto", "descricao_produto", "unidade_medida"})
        coluna(m, f)->readOnly = true;
    // A changed value is posted at once, so each edit passes through Q_FechamentoManualBeforePost
    // and is stored without leaving the row.
    for (const char* f : {"quantidade_produzida", "pecas_produzidas"})
        coluna(m, f)->postOnChange = true;
    coluna(m, "tipo", false);
    // Hidden, but needed: AbreConsultasFechamento groups the grid by this column on lines with
    // production stages.
    coluna(m, "descricao_processo", false);
    // The cell stores the shift's key and shows its description. Whether the column is visible is
    // decided later, from the production line.
    widgets::GridColumn* turno = coluna(m, "id_turno_producao");
    turno->kind = widgets::GridColumn::Lookup;
    turno->lookupList = Q_TurnoProducao;
    turno->lookupKeyField = s("id_turno_producao");
    turno->lookupListField = s("descricao");
    turno->postOnChange = true;
    m->setColumnsFillWidth(true);
    m->OnCustomDrawCell = [this](const widgets::GridCell& c, widgets::CellStyle& st) { cxTableViewFechamentoManualCustomDrawCell(c, st); };
    // Adds a rule per cell to the read-only flags of the columns, since the answer depends on the
    // row's type and on the closing.
    m->OnCellEditable = [this](int record, const widgets::GridColumn& c) { return manualEditavel(record, c); };
    gbManual->setLayout(layout::column({m}));

    widgets::DBGrid* a = layout::Controls(gbAutomatico).make(cxTableViewFechamentoAutomatico, "cxTableViewFechamentoAutomatico");
    a->setDataSet(Q_FechamentoAutomatico);
    for (const char* f : {"codigo_produto", "descricao_produto", "unidade_medida", "data_producao_etiqueta"})
        coluna(a, f);
    for (const char* f : {"programado", "quantidade_produzida", "quantidade_produzir"})
        soma(coluna(a, f));
    coluna(a, "descricao_processo", false);
    a->setReadOnly(true);
    a->setFooterVisible(true);
    a->setColumnsFillWidth(true);
    gbAutomatico->setLayout(layout::column({a}));

    const layout::Controls mp(layout::Controls::page(pgcFechamento, tsMPConsumida, "tsMPConsumida"));
    widgets::DBGrid* c = mp.make(cxTableViewMPConsumida, "cxTableViewMPConsumida");
    c->setDataSet(Q_MPConsumida);
    for (const char* f : {"codigo_produto", "descricao_produto", "codigo_unidade_medida"})
        coluna(c, f);
    soma(coluna(c, "quantidade"));
    coluna(c, "processo", false);
    c->setReadOnly(true);
    c->setFooterVisible(true);
    c->setColumnsFillWidth(true);
    tsMPConsumida->setLayout(layout::column({c}));

    TabFechamento->setLayout(layout::column({layout::row({b_EncerrarFechamento, SpeedButton2, layout::stretch()}, 2), pgcFechamento}));
}

// Sets the texts apart from building the tab, so they can be applied again. The grids and their
// columns must exist by then.
void TF_ProgramacaoOrdemProducaoDetalhe::retranslateFechamento()
{
    SpeedButton2->setCaption(tr("Consumo Insumos"), tr("Fechar/Reabri Consumo de Insumos"));
    pgcFechamento->setTabText(pgcFechamento->indexOf(tsItensProduzidos), tr("Itens Produzidos"));
    pgcFechamento->setTabText(pgcFechamento->indexOf(tsMPConsumida), tr("Matéria-Prima Consumida"));
    gbManual->setTitle(tr("Manual"));
    gbAutomatico->setTitle(tr("Automático"));
    // The columns are refreshed once per grid, after all its captions are set.
    auto titulos = [](widgets::DBGrid* g, std::initializer_list<std::pair<const char*, QString>> l) {
        for (const auto& [f, t] : l)
            g->setColumnCaption(s(f), t);
        g->refreshColumns();
    };
    titulos(cxGridFechamentoManual, {{"codigo_produto", tr("Código")}, {"descricao_produto", tr("Descrição")},
                                     {"unidade_medida", tr("Und")}, {"quantidade_produzida", tr("Quantidade Produzida")},
                                     {"pecas_produzidas", tr("Peças Produzidas")}, {"descricao_processo", tr("Processo")},
                                     {"id_turno_producao", tr("Turno Produção")}});
    titulos(cxTableViewFechamentoAutomatico,
            {{"codigo_produto", tr("Produto")}, {"descricao_produto", tr("Descrição")}, {"unidade_medida", tr("Und")},
             {"data_producao_etiqueta", tr("Data Etiqueta / Produção")}, {"programado", tr("Programado")},
             {"quantidade_produzida", tr("Produzido")}, {"quantidade_produzir", tr("A Produzir")},
             {"descricao_processo", tr("Processo")}});
    titulos(cxTableViewMPConsumida, {{"codigo_produto", tr("Produto")}, {"descricao_produto", tr("Descrição")},
                                     {"codigo_unidade_medida", tr("Und")}, {"quantidade", tr("Consumido")},
                                     {"processo", tr("Processo")}});
}

void TF_ProgramacaoOrdemProducaoDetalhe::AbreConsultasFechamento()
{
    const QVariant id = MainTable->value(s("id_tabela_pcp"));
    // A programming without a family passes 0 instead of null to the queries.
    const QVariant familia = MainTable->isNull(s("codigo_familia")) ? QVariant(0) : MainTable->value(s("codigo_familia"));
    // Each query is closed before its parameters change, so the rows on screen always belong to
    // the current programming.
    auto abre = [](db::DataSet* q, std::initializer_list<std::pair<const char*, QVariant>> params) {
        q->close();
        for (const auto& [nome, valor] : params)
            q->setParam(s(nome), valor);
        q->open();
    };
    abre(Q_FechamentoAutomatico, {{"id_tabela_pcp", id}});
    abre(Q_MPConsumida, {{"id_tabela_pcp", id}});
    // This query must run before the manual one, which takes its peso_saida as a parameter.
    // Without a row the weight passed is 0.
    abre(Q_PesadaSaidaDesossa, {{"id_tabela_pcp", id}, {"codigo_familia", familia}});
    const QVariant pesoSaida = Q_PesadaSaidaDesossa->isEmpty() ? QVariant(0) : Q_PesadaSaidaDesossa->value(s("peso_saida"));
    abre(Q_FechamentoManual, {{"id_tabela_pcp", id}, {"codigo_familia", familia}, {"peso_saida", pesoSaida}});
    // The shift list does not depend on the programming, so it is loaded once and kept open.
    if (!Q_TurnoProducao->active())
        Q_TurnoProducao->open();

    // Both groups are shown again first, because an earlier call may have hidden one of them.
    gbManual->show();
    gbAutomatico->show();
    // The manual list gets 150 and the automatic one the rest, with 150 as its minimum. A height
    // of 500 gives 150 and 350, and a height of 200 gives 150 and 150.
    splFechamento->setSizes({150, qMax(150, splFechamento->height() - 150)});
    pgcFechamento->setCurrentWidget(tsItensProduzidos);
    // Manual is hidden when only the automatic list has rows. An empty automatic list is hidden in
    // any case, so with both empty the manual group stays and the tab is never blank.
    if (!Q_FechamentoAutomatico->isEmpty() && Q_FechamentoManual->isEmpty())
        gbManual->hide();
    else if (Q_FechamentoAutomatico->isEmpty())
        gbAutomatico->hide();

    db::DataSet& linha = scheduling_.linha();
    // A closed or empty line data set reads as 0, so the optional features stay off.
    auto flag = [&linha](const char* f) { return linha.active() && !linha.isEmpty() && linha.value(s(f)).toInt() == 1; };
    const bool etapas = flag("possui_etapas_producao");
    for (widgets::DBGrid* g : {cxGridFechamentoManual, cxTableViewFechamentoAutomatico, cxTableViewMPConsumida}) {
        g->setGroupPanelVisible(etapas);
        // Consumed raw material is grouped by process on every line. The other two grids are
        // grouped only where the line has production stages, and an empty list removes a grouping
        // left from before.
        const bool agrupa = etapas || g == cxTableViewMPConsumida;
        g->groupBy(agrupa ? QStringList{g == cxTableViewMPConsumida ? s("processo") : s("descricao_processo")} : QStringList{});
        if (agrupa)
            g->expandAll();
    }
    cxGridFechamentoManual->columnByField(s("id_turno_producao"))->visible = flag("utiliza_turno_producao");
    cxGridFechamentoManual->refreshColumns();
}

// A settled programming's production is no longer typed.
bool TF_ProgramacaoOrdemProducaoDetalhe::manualEditavel(int record, const widgets::GridColumn& c) const
{
    // MainTable must hold the current closing stamp for this to work, which is why B_FecharClick
    // rereads it after closing or reopening.
    if (!MainTable->isNull(s("data_fechamento")))
        return false;
    // Other columns, such as the shift, may be edited on every row of an open programming.
    // Quantity and pieces are typed only on rows of type 'M'.
    if (c.fieldName != QLatin1String("quantidade_produzida") && c.fieldName != QLatin1String("pecas_produzidas"))
        return true;
    db::DataSet* q = Q_FechamentoManual;
    return q->valueAt(record, q->fieldIndex(s("tipo"))).toString() == QLatin1String("M");
}

void TF_ProgramacaoOrdemProducaoDetalhe::cxTableViewFechamentoManualCustomDrawCell(const widgets::GridCell& cell,
                                                                                   widgets::CellStyle& style)
{
    // Selection colours win over the type colours, as blue or green text would be hard to read on
    // the dark background.
    if (cell.selected) {
        style.foreground = Qt::white;
        style.background = QColor(10, 36, 106);
        return;
    }
    db::DataSet* q = Q_FechamentoManual;
    // Rows of type 'M', whose quantities can be typed, are blue; all others are dark green.
    const bool item = q->valueAt(cell.record, q->fieldIndex(s("tipo"))).toString() == QLatin1String("M");
    style.foreground = item ? QColor(Qt::blue) : QColor(Qt::darkGreen);
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_FechamentoManualBeforePost()
{
    db::DataSet* q = Q_FechamentoManual;
    // The edit is cancelled before the message, so the row returns to its stored values and the
    // grid is not left with an entry that cannot be posted. The refusal then stops the post.
    auto recusa = [this, q](const QString& texto) {
        q->cancel();
        cxGridFechamentoManual->setFocus();
        Dialogs::refuse(Dialogs::Icon::Warning, texto);
    };
    // The product's own production entries, compared product with product.
    if (Data_Base()
            .execPrepared(FechamentoSql::pesagemDoProduto(),
                          {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))},
                           {s("sequencial_produto"), q->value(s("sequencial_produto"))}})
            .rowCount()
        > 0)
        recusa(tr("\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!"));
    // An empty field counts as 0. Ten pieces with no quantity are refused, while clearing both
    // fields is accepted.
    if (q->value(s("pecas_produzidas")).toDouble() != 0 && q->value(s("quantidade_produzida")).toDouble() == 0)
        recusa(tr("Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!"));
    // The shift is required only where the line uses shifts, the same flag that makes its column
    // visible.
    db::DataSet& linha = scheduling_.linha();
    if (linha.active() && !linha.isEmpty() && linha.value(s("utiliza_turno_producao")).toInt() == 1
        && q->isNull(s("id_turno_producao")))
        recusa(tr("É obrigatório informar o Turno de Produção!"));
}

// Stamps another operation stored on the programming come into the form's record
// as stored values: the record stays in step and no update of them is left pending.
void TF_ProgramacaoOrdemProducaoDetalhe::releCarimbos(const QStringList& colunas)
{
    // Column names cannot be bound as parameters and go into the statement as text, so callers
    // must pass fixed names, as the ones here do.
    const db::Result r = Data_Base().exec(s("select ") + colunas.join(s(", ")) + s(" from vardo_pcp.tabela_pcp where id_tabela_pcp = :id"),
                                          {{s("id"), MainTable->value(s("id_tabela_pcp"))}});
    // If the programming is gone, the form's record is left as it is.
    if (r.rowCount() == 0)
        return;
    for (const QString& c : colunas)
        MainTable->setStoredValue(c, r.value(0, c));
}

void TF_ProgramacaoOrdemProducaoDetalhe::B_FecharClick()
{
    const QString chave = MainTable->asString(s("id_tabela_pcp"));
    const QString legenda = B_Fechar->text();
    // The start of the caption decides between closing and reopening, so the rest of it may vary.
    // With any other caption only the status is refreshed.
    if (legenda.startsWith(tr("&Fechar"))) {
        if (Dialogs::confirm(tr("Deseja Fechar a Ordem de Produção ") + chave + tr(" ?"))) {
            // An error while closing is shown and the method goes on, so the stamps are still
            // reread and the form shows what was really stored. In the reopening branch an error
            // leaves the method.
            try {
                scheduling_.FecharReabrirOP(s("F"), B_Fechar);
            } catch (const AppError& e) {
                Dialogs::error(tr("Erro: ") + e.message());
            }
            // Without this the form's record would keep the old closing date, and manualEditavel
            // would decide on it.
            releCarimbos({s("data_fechamento"), s("usuario_fechamento")});
            reabre(Q_Insumos);
        }
    } else if (legenda.startsWith(tr("&Reabrir"))) {
        if (Dialogs::confirm(tr("Deseja Reabrir a Ordem de Produção ") + chave + tr(" ?"))) {
            scheduling_.FecharReabrirOP(s("R"), B_Fechar);
            releCarimbos({s("data_fechamento"), s("usuario_fechamento")});
            reabre(Q_Insumos);
        }
    }
    reabre(Q_Status);
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton2Click()
{
    const QString chave = MainTable->asString(s("id_tabela_pcp"));
    // The checks use the stored state, not the form's record, as another session may have closed
    // the programming meanwhile.
    const db::Result r = Data_Base().execPrepared(
        {s("select situacao, data_fechamento, data_encerramento from vardo_pcp.tabela_pcp where id_tabela_pcp = :id_tabela_pcp")},
        {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}});
    if (r.rowCount() == 0)
        Dialogs::refuse(Dialogs::Icon::Information, tr("O registro foi alterado ou excluído por outro usuário."));
    db::DataSet& linha = scheduling_.linha();
    const bool parcial = linha.active() && !linha.isEmpty() && linha.value(s("permite_fechar_op_elaboracao")).toInt() == 1;
    // A line with partial closings may handle its inputs before production has ended; the partial
    // closing required further down takes the place of this check.
    if (!parcial && r.isNullAt(0, r.columnIndex(s("data_encerramento"))))
        Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! A Ordem de Produção >> ") + chave + tr(" << ainda não foi Encerrada!"));
    if (!r.isNullAt(0, r.columnIndex(s("data_fechamento"))))
        Dialogs::refuse(Dialogs::Icon::Information, tr("Operação não permitida! A Ordem de Produção >> ") + chave + tr(" << está fechada."));
    QDate data = r.value(0, s("data_encerramento")).toDate();
    // Stays 0 when the line has no partial closings, and the date is then that of the production's
    // ending.
    double encerramento = 0;
    if (parcial) {
        // Both values describe the newest partial closing: with keys 7 and 9 the result is 9 and
        // the date stored with 9, even if 7 has a later date. An aggregate returns one row even
        // over nothing, so the null key is what shows that no closing exists.
        const db::Result e = Data_Base().execPrepared(
            {s("select max(id_tabela_pcp_encerramento) id, (array_agg(data_encerramento order by id_tabela_pcp_encerramento desc))[1] data"),
             s("  from vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp = :id_tabela_pcp")},
            {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}});
        if (e.rowCount() == 0 || e.value(0, 0).isNull())
            Dialogs::refuse(Dialogs::Icon::Information, tr("Atenção! A Ordem de Produção >> ") + chave + tr(" << ainda nao foi encerrada."));
        encerramento = e.value(0, 0).toDouble();
        data = e.value(0, 1).toDate();
    }
    {
        // The inner block destroys the consumption screen before the stamp is read again below.
        std::unique_ptr<TF_ConsumoInsumosOrdemProducao> consumo(new TF_ConsumoInsumosOrdemProducao);
        consumo->ExibeConsumoDentroOP(MainTable->value(s("id_tabela_pcp")).toDouble(), MainTable->value(s("id_linha_producao")).toInt(),
                                      encerramento, data, data);
    }
    // The consumption screen works on the stored programming, so its finishing date is brought
    // into the form's record without leaving a pending change there.
    releCarimbos({s("data_finalizacao_consumo")});
    reabre(Q_Status);
}
