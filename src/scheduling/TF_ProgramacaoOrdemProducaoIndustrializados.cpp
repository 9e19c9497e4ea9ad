// The industrialised orders grid of the scheduling screen: ticking rows, the
// two selection lists, select all / none, the shift boxes and row painting.
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "core/Cleanup.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/FormLayout.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "schema/ProgramacaoTravada.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Builds the industrialised grid and keeps its ticks, the selection lists and the stored shifts in
// step. buildIndustrializados must run first, as it creates the columns and connects them: a tick
// goes to selecaoChanged, and a shift box to turnoChanged, which writes the value to each ticked
// programming through gravaTurno. OPsSelecionadas and LegendasLiberacao are parallel lists, where
// the same index means the same programming, so they must change together. Rows with a nonzero
// tabela_mae are mother orders, which celulaEditavel and SelecionarOP leave out.
const QStringList kTurnos{QStringLiteral("turno1"), QStringLiteral("turno2"), QStringLiteral("turno3"), QStringLiteral("turno4")};
// The boxes that lock once a programming is ended and that pintaCelula paints yellow; a new
// editable box of this kind has to be added here to get both.
const QStringList kCaixasEditaveis{QStringLiteral("ativa_entrada"), QStringLiteral("ativa_saida"), QStringLiteral("turno1"),
                                   QStringLiteral("turno2"), QStringLiteral("turno3"), QStringLiteral("turno4")};
} // namespace

void TF_ProgramacaoOrdemProducao::buildIndustrializados()
{
    layout::Controls::page(PageControl1, TabIndustrializados, "TabIndustrializados");
    const layout::Controls on(TabIndustrializados);
    QLabel* label = on.label("Label_Periodo");
    on.make(edtDataInicio, "edtDataInicio", layout::atMost(130));
    on.make(edtDataFinal, "edtDataFinal", layout::atMost(130));
    label->setBuddy(edtDataInicio);

    widgets::DBGrid* g = on.make(cxGrid2DBBandedTableView1, "cxGrid2DBBandedTableView1");
    const int semBanda = g->addBand(QString());
    const int ativacao = g->addBand(QString());
    const int situacao = g->addBand(QString());
    bandaTurno_ = g->addBand(QString());
    const int insumos = g->addBand(QString());
    const int controle = g->addBand(QString());
    // Columns are read-only unless the caller says otherwise. The name joins the view's name and
    // the field in capitals, so turno1 becomes cxGrid2DBBandedTableView1TURNO1.
    auto add = [g](const char* field, int band, int width, bool readOnly = true) {
        widgets::GridColumn* c = g->addColumn(QString::fromLatin1(field), QString(), width);
        c->name = QStringLiteral("cxGrid2DBBandedTableView1") + QString::fromLatin1(field).toUpper();
        c->band = band;
        c->readOnly = readOnly;
        return c;
    };
    // The boxes hold 1 and 0, the values the rest of the code compares with and stores.
    auto caixa = [&](const char* field, int band, int width, bool readOnly) {
        widgets::GridColumn* c = add(field, band, width, readOnly);
        c->kind = widgets::GridColumn::CheckBox;
        c->checkedValue = 1;
        c->uncheckedValue = 0;
        c->alignment = Qt::AlignCenter;
        return c;
    };
    widgets::GridColumn* selecao = caixa("selecionado", semBanda, 26, false);
    selecao->caption = QStringLiteral("");
    // A tick is posted to its row at once, unlike the activation and shift boxes, whose handlers
    // do the writing.
    selecao->postOnChange = true;
    selecao->OnEditValueChanged = [this](widgets::DBGrid&, widgets::GridColumn&, int record) {
        selecaoChanged(record);
        MainTableAfterScroll();
    };
    add("id_tabela_pcp_mae", semBanda, 60)->visible = false;
    add("id_tabela_pcp", semBanda, 60);
    add("data_programacao", semBanda, 90)->displayFormat = QStringLiteral("dd/mm/yyyy");
    add("descricao", semBanda, 280);
    add("processo", semBanda, 120)->visible = false;
    // An activation box is not posted by the grid: the side of every ticked
    // programming is switched under its own lock (ativaLadoChanged).
    caixa("ativa_entrada", ativacao, 36, false)->OnEditValueChanged = [this](widgets::DBGrid&, widgets::GridColumn&, int record) {
        ativaEntradaChanged(record);
        MainTableAfterScroll();
    };
    caixa("ativa_saida", ativacao, 36, false)->OnEditValueChanged = [this](widgets::DBGrid&, widgets::GridColumn&, int record) {
        ativaSaidaChanged(record);
        MainTableAfterScroll();
    };
    add("situacao_tabela_pcp", situacao, 110);
    // A shift box is not posted by the grid: its value goes to the ticked
    // programmings, each written under its own lock (turnoChanged).
    for (const QString& turno : kTurnos) {
        // The temporary from toLatin1 lasts until the call returns, and add has copied the name
        // into strings by then. The handler keeps its own copy of turno, as it runs long after
        // this loop.
        widgets::GridColumn* c = caixa(turno.toLatin1().constData(), bandaTurno_, 36, false);
        c->OnEditValueChanged = [this, turno](widgets::DBGrid&, widgets::GridColumn&, int record) {
            turnoChanged(turno, record);
            MainTableAfterScroll();
        };
    }
    add("desc_possui_insumos", insumos, 60);
    caixa("situacao_encerrado", controle, 70, true);
    caixa("situacao_insumos", controle, 60, true);
    caixa("situacao_fechamento", controle, 60, true);
    add("liberado", controle, 20)->visible = false;
    add("tabela_mae", controle, 20)->visible = false;
    g->setColumnsFillWidth(true);
    // Both grouping fields were added above as invisible columns.
    g->groupBy({QStringLiteral("id_tabela_pcp_mae"), QStringLiteral("processo")});
    g->OnCustomDrawCell = [this](const widgets::GridCell& cell, widgets::CellStyle& style) { pintaCelula(cell, style); };
    g->OnCellEditable = [this](int record, const widgets::GridColumn& c) { return celulaEditavel(record, c.fieldName); };
    g->OnDblClick = [this](widgets::DBGrid&) {
        // A double click does what the change button does, and nothing while that button is
        // disabled.
        if (B_Altera->isEnabled())
            B_Altera->click();
    };
    // Attached last, when the columns, the grouping and the handlers are in place.
    g->setDataSet(MainTable);

    on.button(b_SelecionarTodos, "b_SelecionarTodos", Glyph::SelectAll, QSize(32, 28));
    on.button(b_DesmarcarTodos, "b_DesmarcarTodos", Glyph::SelectNone, QSize(32, 28));
    connect(b_SelecionarTodos, &QToolButton::clicked, this, [this] { guarded([this] { SelecionarOP(1); }); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { guarded([this] { SelecionarOP(0); }); });
    TabIndustrializados->setLayout(layout::column({
        layout::row({label, edtDataInicio, edtDataFinal, layout::stretch()}),
        layout::stretching(g),
        layout::row({b_SelecionarTodos, b_DesmarcarTodos, layout::stretch()}),
    }));
}

// Shows as many shift boxes as the shift table asks for: all four are hidden first, then those
// found are shown, so an empty table leaves none visible.
void TF_ProgramacaoOrdemProducao::AjustaQntdTurnos()
{
    widgets::DBGrid* g = cxGrid2DBBandedTableView1;
    for (const QString& turno : kTurnos)
        g->columnByField(turno)->visible = false;
    const db::Result r = Data_Base().exec(QStringList{QStringLiteral("SELECT T.ID_TURNO_PRODUCAO "),
                                                      QStringLiteral("  FROM VARDO_PCP.TURNO_PRODUCAO T "),
                                                      QStringLiteral(" ORDER BY 1 ASC ")});
    for (int i = 0; i < r.rowCount(); ++i) {
        const int numero = r.value(i, 0).toInt();
        // The id serves as the column number and must lie within 1 to 4 to index kTurnos. Ids 1, 2
        // and 5 show turno1 and turno2, and 5 is passed over.
        if (numero >= 1 && numero <= 4)
            g->columnByField(kTurnos[numero - 1])->visible = true;
    }
    g->refreshColumns();
}

bool TF_ProgramacaoOrdemProducao::celulaEditavel(int record, const QString& field) const
{
    auto valor = [&](const char* f) { return MainTable->valueAt(record, MainTable->fieldIndex(QString::fromLatin1(f))); };
    // A mother order is not a programming: it is neither ticked nor stored here.
    if (valor("tabela_mae").toInt() != 0)
        return false;
    // An ended programming keeps its activation sides and shifts; the date is tested as text, so
    // null counts as not ended.
    if (kCaixasEditaveis.contains(field, Qt::CaseInsensitive))
        return valor("data_encerramento").toString().isEmpty();
    // The selection box gets here even for an ended programming, and it has to, because
    // b_fecharClick accepts only ended ones.
    return true;
}

// The steps run from weakest to strongest, each overwriting the colours set before it. A selected
// cell therefore ends up white on dark blue whether it was orange, grey or yellow, while the font
// set for an editable box remains.
void TF_ProgramacaoOrdemProducao::pintaCelula(const widgets::GridCell& cell, widgets::CellStyle& style)
{
    auto valor = [&](const char* f) { return MainTable->valueAt(cell.record, MainTable->fieldIndex(QString::fromLatin1(f))); };
    const bool mae = valor("tabela_mae").toInt() != 0;
    if (!mae && cell.column && kCaixasEditaveis.contains(cell.column->fieldName, Qt::CaseInsensitive)) {
        style.background = QColor(255, 255, 187);
        style.foreground = QColor(Qt::black);
        QFont f(QStringLiteral("Verdana"));
        f.setPointSize(8);
        style.font = f;
    }
    // A null liberado would also read as 0, hence the separate null test: only a stored 0 turns
    // the row grey. Grey also replaces the black text set just above for the editable boxes.
    if (mae)
        style.foreground = QColor(255, 143, 32);
    else if (!valor("liberado").isNull() && valor("liberado").toInt() == 0)
        style.foreground = QColor(128, 128, 128);
    if (cell.selected) {
        style.foreground = QColor(Qt::white);
        style.background = QColor(10, 36, 106);
    }
}

// Returns record numbers in listing order, one for each ticked programming. If records 3 and 5
// both carry id 70, only 3 is returned, so b_fecharClick handles that programming once. The
// numbers hold only until the listing is read again.
QList<int> TF_ProgramacaoOrdemProducao::programacoesMarcadas() const
{
    const db::DataSet* t = MainTable;
    const int selecionado = t->fieldIndex(QStringLiteral("selecionado"));
    const int tabelaMae = t->fieldIndex(QStringLiteral("tabela_mae"));
    const int idTabelaPcp = t->fieldIndex(QStringLiteral("id_tabela_pcp"));
    QList<int> records;
    QSet<qlonglong> ids;
    for (int record = 0; record < t->recordCount(); ++record)
        if (t->valueAt(record, selecionado).toInt() == 1 && t->valueAt(record, tabelaMae).toInt() == 0
            && !ids.contains(t->valueAt(record, idTabelaPcp).toLongLong())) {
            ids.insert(t->valueAt(record, idTabelaPcp).toLongLong());
            records << record;
        }
    return records;
}

// Called after the tick has reached the row, so the new value of selecionado tells whether to add
// the programming to the lists or to take it out.
void TF_ProgramacaoOrdemProducao::selecaoChanged(int record)
{
    auto valor = [&](const char* f) { return MainTable->valueAt(record, MainTable->fieldIndex(QString::fromLatin1(f))); };
    const qlonglong id = valor("id_tabela_pcp").toLongLong();
    if (valor("selecionado").toInt() == 1) {
        OPsSelecionadas << id;
        // The caption is fixed at the moment of ticking; a null liberado reads as 0 and gives
        // "&Liberar OP".
        LegendasLiberacao << (valor("liberado").toInt() != 0 ? tr("&Desfazer Liberação") : tr("&Liberar OP"));
    } else if (const int at = OPsSelecionadas.indexOf(id); at >= 0) {
        // Both lists lose the same index, otherwise the later captions would belong to other
        // programmings. An id that is not listed changes nothing.
        OPsSelecionadas.removeAt(at);
        LegendasLiberacao.removeAt(at);
    }
    // The programming ticked first decides the caption. Tick 10 with liberado 0 and then 11 with
    // liberado 1, and the button says "&Liberar OP"; untick 10 and it says "&Desfazer Liberação".
    if (!OPsSelecionadas.isEmpty())
        btnLiberarOP->setText(LegendasLiberacao.first());
    else {
        OPsSelecionadas = {};
        LegendasLiberacao = {};
    }
}

// Ticks every programming with 1 and unticks them with 0, editing and posting row by row; mother
// rows are passed over.
void TF_ProgramacaoOrdemProducao::SelecionarOP(int vSituacao)
{
    // Emptied before filling, so that selecting all on top of earlier ticks does not list an id
    // twice.
    if (vSituacao == 1) {
        OPsSelecionadas = {};
        LegendasLiberacao = {};
    }
    widgets::DBGrid* g = cxGrid2DBBandedTableView1;
    if (!MainTable->active() || MainTable->isEmpty())
        return;
    MainTable->first();
    g->expandAll();
    // Counted after expandAll, so the rows of groups that were collapsed are included.
    const int linhas = g->rowCount();
    g->beginUpdate();
    // The destructor runs on every way out of the loop, exceptions included, so each beginUpdate
    // gets its endUpdate. With 0 it also empties both lists there, once the rows have been gone
    // through.
    struct Done {
        TF_ProgramacaoOrdemProducao* form;
        widgets::DBGrid* grid;
        int situacao;
        ~Done()
        {
            if (situacao == 0) {
                form->OPsSelecionadas = {};
                form->LegendasLiberacao = {};
            }
            grid->endUpdate();
        }
    } done{this, g, vSituacao};
    // Only the industrialised tab fills the lists; from another tab the rows are ticked and
    // nothing more.
    const bool industrializados = PageControl1->currentWidget() == TabIndustrializados;
    qlonglong anterior = 0;
    for (int row = 0; row < linhas; ++row) {
        // A group row stands for its group's first programming.
        const int record = g->recordOfRow(row);
        // A grid row without a record of its own in the listing is skipped before the cursor is
        // moved.
        if (record < 0 || record >= MainTable->recordCount())
            continue;
        MainTable->moveTo(record);
        if (MainTable->value(QStringLiteral("tabela_mae")).toInt() != 0)
            continue;
        const qlonglong id = MainTable->value(QStringLiteral("id_tabela_pcp")).toLongLong();
        MainTable->edit();
        MainTable->setValue(QStringLiteral("selecionado"), vSituacao);
        // A group row and the row below it can give the same id one after the other, so rows
        // giving 70, 70 and 71 add 70 and 71 once each. Only the id handled just before is
        // compared, which relies on equal ids lying together.
        if (industrializados && vSituacao == 1 && id != anterior) {
            OPsSelecionadas << id;
            LegendasLiberacao << (MainTable->value(QStringLiteral("liberado")).toInt() != 0 ? tr("&Desfazer Liberação")
                                                                                            : tr("&Liberar OP"));
        }
        anterior = id;
        MainTable->post();
    }
}

// The clicked box only supplies the value: it goes to each ticked programming that is not ended,
// whether or not the clicked row is among them.
void TF_ProgramacaoOrdemProducao::turnoChanged(const QString& coluna, int record)
{
    // Read before the cancel below, which drops the edit that holds it; anything other than 0 is
    // stored as 1.
    const int v = MainTable->valueAt(record, MainTable->fieldIndex(coluna)).toInt() != 0 ? 1 : 0;
    // The clicked row itself keeps its value unless it is ticked (then the loop sets it).
    MainTable->cancel();
    widgets::DBGrid* g = cxGrid2DBBandedTableView1;
    bool recusada = false;
    // Two ways back are kept, the bookmark for the exact row and the id in case the bookmark is no
    // longer valid.
    const qint64 marca = MainTable->bookmark();
    const qlonglong atual = MainTable->isEmpty() ? 0 : MainTable->value(QStringLiteral("id_tabela_pcp")).toLongLong();
    g->beginUpdate();
    // The grid and the cursor come back also when a row fails.
    withCleanup(
        [&] {
            for (int row = 0; row < MainTable->recordCount(); ++row) {
                MainTable->moveTo(row);
                if (MainTable->value(QStringLiteral("selecionado")).toInt() != 1
                    || !MainTable->asString(QStringLiteral("data_encerramento")).isEmpty())
                    continue;
                // One refused programming does not stop the others; it is remembered and reported
                // after the loop.
                if (!gravaTurno(coluna, v))
                    recusada = true;
            }
        },
        [&] {
            g->endUpdate();
            g->expandAll();
            // A row that failed halfway may still be in edit, and that has to be dropped before
            // the cursor moves.
            if (MainTable->isEditing())
                MainTable->cancel();
            // The id comes first as a fallback; a valid bookmark then overrides it, since several
            // rows can share one id. An id of 0 stands for an empty listing.
            if (atual != 0)
                MainTable->locate(QStringLiteral("id_tabela_pcp"), atual);
            if (MainTable->bookmarkValid(marca))
                MainTable->gotoBookmark(marca);
        });
    if (recusada) {
        // Some programming was ended or removed meanwhile: show what is stored now.
        reabreMainTable();
        // Thrown only after the listing is read again, so the user sees the message over current
        // values.
        throw schema::OperacaoRecusada(schema::registroAlterado());
    }
}

// One ticked programming takes a shift: the row is checked as every post checks
// it, then the programming and its items are written under its lock, unless it
// was ended meanwhile (false; the row keeps what was read).
bool TF_ProgramacaoOrdemProducao::gravaTurno(const QString& coluna, int valor)
{
    // Works on the row turnoChanged has moved to. The row is posted first and the database written
    // after, so each way out must either keep or undo the posted values.
    const qlonglong id = MainTable->value(QStringLiteral("id_tabela_pcp")).toLongLong();
    MainTable->edit();
    MainTable->setValue(coluna, valor);
    {
        // Lowers the flag even when the post throws, so that it covers this one post and no later
        // one.
        struct Restore {
            bool& flag;
            ~Restore() { flag = false; }
        } restore{gravacaoPeloChamador_};
        gravacaoPeloChamador_ = true;
        MainTable->post();
    }
    try {
        // The first callback throws when the programming was ended since the listing was read. The
        // update repeats that condition in its where clause.
        schema::operaProgramacao(
            Data_Base(), id,
            [](const schema::ProgramacaoTravada& p) {
                if (p.encerrada())
                    throw schema::OperacaoRecusada(schema::registroAlterado());
            },
            [&](schema::ProgramacaoTravada& p) {
                // The column is one of the four shift columns of the grid.
                p.atualiza({QStringLiteral("update vardo_pcp.tabela_pcp set %1 = :valor").arg(coluna),
                            QStringLiteral(" where id_tabela_pcp = :id_tabela_pcp and data_encerramento is null")},
                           {{QStringLiteral("valor"), valor}});
                // The items are written in the same callback as the programming, so both happen
                // under one lock and a failure here also reaches the handlers below.
                F_ProgramacaoOrdemProducaoDetalhe->AtualizaTurnoItens(coluna.toUpper(), valor, id);
            });
    } catch (const schema::OperacaoRecusada&) {
        // The post above has already changed the row, so the values read earlier are put back
        // before false is returned; turnoChanged then reads the listing again.
        MainTable->cancelUpdates();
        return false;
    } catch (...) {
        MainTable->cancelUpdates();
        throw;
    }
    // Reached only after the database write succeeded; from here on the row's new value counts as
    // stored.
    MainTable->commitUpdates();
    return true;
}
