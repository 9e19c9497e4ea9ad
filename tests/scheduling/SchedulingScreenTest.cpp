/*
 * Checks what the scheduling screen lists, enables and stores for a chosen line, tab and filter. A
 * test opens the screen, picks a line or tab, and then reads MainTable, whose parameters tell the
 * active view and whose current row decides which buttons are enabled. Changes of line, tab and
 * language are settled before anything is read, either here or inside the fixture's helpers. The
 * ids in the expectations belong to the demo rows, apart from those a test inserts itself.
 */
#include "SchedulingFixture.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TSpeedButton.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "scheduling/TF_ProgramacaoOrdemProducaoDetalheMae.h"
#include "session/DataModuleLibrary.h"
#include "session/LanguageDispatcher.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBLookupComboBox.h"
#include "widgets/DateEdit.h"
#include "widgets/WeekPlanner.h"

#include <QDate>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
// Reads by row number, so the dataset's cursor stays put; a null value comes out as 0.
QList<qlonglong> column(db::DataSet* ds, const char* field)
{
    QList<qlonglong> v;
    for (int r = 0; r < ds->recordCount(); ++r)
        v << ds->valueAt(r, ds->fieldIndex(field)).toLongLong();
    return v;
}
// Tells whether the tab is offered at all, not whether it is the current one.
bool tabShown(QTabWidget* tabs, QWidget* tab) { return tabs->isTabVisible(tabs->indexOf(tab)); }
} // namespace

TEST_F(SchedulingTest, LineSelectorOffersTheUsersActiveLinesCurrentCompanyFirst)
{
    openScreen();
    const QList<qlonglong> linhas = column(screen->Q_Empresa, "id_linha_producao");
    // Lists are compared in order, so this covers the sorting as well as the choice of lines.
    EXPECT_EQ(linhas, (QList<qlonglong>{3, 8, 2, 1, 5, 7, 6, 11, 4, 9})) << "company 1 by name, then company 2; line 10 inactive";
    EXPECT_EQ(screen->DBLookupComboBox1->count(), 10);
    EXPECT_EQ(screen->DBLookupComboBox1->currentText(), "ABATE E MIÚDOS");
    EXPECT_EQ(screen->linhaSelecionada(), 3);
    // Company 1 uses generic orders and production to order.
    EXPECT_TRUE(tabShown(screen->PageControl1, screen->TabGenerica));
    EXPECT_EQ(screen->PageControl1->currentWidget(), screen->TabGenerica);
    EXPECT_TRUE(tabShown(screen->PageControl1, screen->TabProducaoEncomenda));
    EXPECT_EQ(screen->windowTitle(), "Programação de Produção");
    EXPECT_EQ(screen->objectName(), "F_ProgramacaoOrdemProducao");
}

TEST_F(SchedulingTest, OperatorSeesTwoLinesAndCannotCreate)
{
    // The session has to be swapped before the screen opens, because the lines offered depend on
    // the connected user.
    Data_Base().adopt(connectAs(QStringLiteral("operador")));
    openScreen();
    EXPECT_EQ(column(screen->Q_Empresa, "id_linha_producao"), (QList<qlonglong>{5, 6}));
    EXPECT_FALSE(screen->B_Novo->isEnabled());
}

TEST_F(SchedulingTest, UserWithoutLinesGetsAnEmptySelectorAndTheListingOfAllLines)
{
    Data_Base().adopt(connectAs(QStringLiteral("semlinha")));
    openScreen();
    EXPECT_EQ(screen->DBLookupComboBox1->count(), 0);
    // A line parameter of 0 means no restriction here: the set below must gather at least eight
    // different lines, which a filter on one line could not give.
    EXPECT_EQ(screen->MainTable->param("id_linha_producao").toLongLong(), 0);
    // Without a line the company's parameters are unknown: no generic tab, the planner shows every line.
    EXPECT_EQ(screen->PageControl1->currentWidget(), screen->TabProgramada);
    QSet<qlonglong> linhas;
    for (int r = 0; r < screen->MainTable->recordCount(); ++r)
        linhas << screen->MainTable->valueAt(r, screen->MainTable->fieldIndex("id_linha_producao")).toLongLong();
    EXPECT_GE(linhas.size(), 8);
    EXPECT_TRUE(errorsShown.isEmpty());
}

TEST_F(SchedulingTest, GenericViewNeverShowsDatedProgrammingsAndPutsMotherOrdersFirst)
{
    openScreen();
    chooseLine(1);
    ASSERT_EQ(screen->MainTable->param("tipo").toString(), "G");
    struct Case { QRadioButton* radio; QList<qlonglong> programacoes; };
    // The check after the loop reads the listing left by the last case, so reordering the cases
    // changes what it looks at.
    for (const Case& c : {Case{screen->RadioButton2, {109}}, Case{screen->RadioButton3, {110}}, Case{screen->RadioButton1, {108}}}) {
        c.radio->click();
        settle();
        db::DataSet* t = screen->MainTable;
        QList<qlonglong> programacoes;
        // Turns true at the first programming, and from then on a mother order is a failure:
        // mother, mother, 109 passes, while mother, 109, mother does not. The continue keeps
        // mother orders out of the check for an empty date.
        bool programacaoVista = false;
        for (int r = 0; r < t->recordCount(); ++r) {
            const bool mae = t->valueAt(r, t->fieldIndex("tabela_mae")).toInt() == 1;
            if (mae) {
                EXPECT_FALSE(programacaoVista) << "mother orders come first";
                continue;
            }
            programacaoVista = true;
            EXPECT_TRUE(t->valueAt(r, t->fieldIndex("data_programacao")).isNull());
            programacoes << t->valueAt(r, t->fieldIndex("id_tabela_pcp")).toLongLong();
        }
        EXPECT_EQ(programacoes, c.programacoes);
    }
    EXPECT_EQ(screen->cxGrid1DBTableView1->displayText(0, screen->cxGrid1DBTableView1->columnByField("descricao")).toStdString(),
              "OP MÃE - TRASEIRO AMANHÃ (EXPORTAÇÃO + MI)");
}

TEST_F(SchedulingTest, ProgrammedViewKeepsItsMonthWindowAndNumbersEachDayMothersFirst)
{
    exec(QStringLiteral("insert into vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, "
                        "descricao, prioridade, situacao, origem) values "
                        "(9001, 1, 1, current_date - 40, 'FORA DA JANELA', 50, 'A', 'P'), "
                        "(9002, 1, 1, current_date + 30, 'ULTIMO DIA DA JANELA', 51, 'A', 'P')"));
    openScreen();
    chooseLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    db::DataSet* t = screen->MainTable;
    ASSERT_EQ(t->param("tipo").toString(), "P");
    const QList<qlonglong> ids = listedIds();
    EXPECT_FALSE(ids.contains(9001));
    EXPECT_EQ(listed(9002, "descricao").toString(), "ULTIMO DIA DA JANELA") << "a month after the base date is inside";
    EXPECT_FALSE(ids.contains(108)) << "generic programmings have no date";
    // Day by day: positions from 0, the mother order at the top of its day.
    QMap<QDate, int> next;
    for (int r = 0; r < t->recordCount(); ++r) {
        const QDate day = t->valueAt(r, t->fieldIndex("data_programacao")).toDate();
        // A day not met before starts at 0 in the map, and the increment prepares the position for
        // its next row. Three rows of one day must therefore carry 0, 1, 2, and the first row of
        // another day 0 again. EXPECT_EQ evaluates its arguments once, so the counter moves one
        // step per row.
        EXPECT_EQ(t->valueAt(r, t->fieldIndex("campo_resource")).toInt(), next[day]++) << day.toString().toStdString();
    }
    locate(1, 1);
    EXPECT_EQ(t->value("campo_resource").toInt(), 0);
    // The first nine characters are just the heading with the number; the rest of the text is left
    // unchecked, unlike for 102 below.
    EXPECT_EQ(t->asString("numero_descricao_op").left(9), "OP Mãe: 1");
    locate(102);
    EXPECT_EQ(t->asString("numero_descricao_op"), "OP: 102\r\nProcesso: Desossa\r\n\r\nDESOSSA TRASEIRO EXPORTAÇÃO CHINA");
}

TEST_F(SchedulingTest, LineTypeSwitchesTheModeTabsAndButtons)
{
    openScreen();
    struct Case { qlonglong linha; bool industrializado; bool turno; };
    for (const Case c : {Case{6, true, true}, Case{1, false, false}, Case{11, true, false}, Case{5, false, false}}) {
        SCOPED_TRACE(c.linha);
        chooseLine(c.linha);
        screen->PageControl1->setCurrentWidget(c.industrializado ? screen->TabIndustrializados : screen->TabProgramada);
        settle();
        QTabWidget* tabs = screen->PageControl1;
        EXPECT_EQ(tabShown(tabs, screen->TabIndustrializados), c.industrializado);
        EXPECT_EQ(tabShown(tabs, screen->TabProgramada), !c.industrializado);
        EXPECT_EQ(tabs->currentWidget(), c.industrializado ? screen->TabIndustrializados : screen->TabProgramada);
        // isHidden looks at the button's own state, whereas isVisible would also depend on its
        // parents being shown. The casts give the braced list the single element type it needs.
        for (QWidget* b : {static_cast<QWidget*>(screen->B_Encerrar), static_cast<QWidget*>(screen->B_Insumos),
                           static_cast<QWidget*>(screen->b_fechar), static_cast<QWidget*>(screen->btnLiberarOP)})
            EXPECT_EQ(!b->isHidden(), c.industrializado) << b->objectName().toStdString();
        EXPECT_EQ(screen->DBPlanner2->active(), !c.industrializado);
        if (c.industrializado) {
            EXPECT_EQ(screen->cxGrid2DBBandedTableView1->band(screen->bandaTurno()).visible, c.turno);
        }
    }
}

TEST_F(SchedulingTest, MotherOrderRowDisablesCopyPrintInputsEndCloseAndRelease)
{
    openScreen();
    chooseLine(6);
    screen->PageControl1->setCurrentWidget(screen->TabIndustrializados);
    settle();
    const QList<TSpeedButton*> botoes{screen->b_copiar, screen->B_Print, screen->B_Insumos, screen->B_Encerrar, screen->b_fechar,
                                      screen->btnLiberarOP};
    // locate does not settle, so the buttons have to follow the cursor at once. The same list is
    // checked again on programming 601, which shows that the row disabled them and not the line or
    // the user.
    locate(2, 1);
    for (TSpeedButton* b : botoes)
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    locate(601);
    for (TSpeedButton* b : botoes)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(screen->btnLiberarOP->text(), "&Desfazer Liberação") << "601 is released";
}

TEST_F(SchedulingTest, LaterOperationsAreInPlaceWithTheirCaptions)
{
    openScreen();
    // The ampersand marking the shortcut letter is part of text(), so the expected captions
    // include it.
    EXPECT_EQ(screen->b_copiar->text(), "C&opiar");
    EXPECT_EQ(screen->b_copiar->toolTip(), "Copiar uma O.P.");
    EXPECT_EQ(screen->btnOPMae->text(), "N&ova OP Mãe");
    EXPECT_EQ(screen->B_Encerrar->toolTip(), "Encerrar/Reativar Produção");
    EXPECT_EQ(screen->B_Insumos->toolTip(), "Finalizar o Consumo de Insumos");
    EXPECT_EQ(screen->b_fechar->toolTip(), "Fechar Ordem de Produção");
    EXPECT_EQ(screen->SpeedButton1->text(), "&Gerar Consumo");
    EXPECT_TRUE(screen->SpeedButton1->isEnabled()) << "the demo suite generates theoretical consumption";
}

TEST_F(SchedulingTest, NewMotherOrderIsStoredOnTheLineAndListedFirst)
{
    openScreen();
    chooseLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    const QDate dia = QDate::currentDate().addDays(2);
    // Prepared before btnOPMae is clicked, since that click opens the form modally and returns
    // only once the form is closed.
    whenModal([&](QWidget* w) {
        auto* form = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheMae*>(w);
        ASSERT_TRUE(form);
        auto* descricao = form->edtDescricao;
        descricao->setFocus();
        QTest::keyClicks(descricao, QStringLiteral("OP MAE DE TESTE"));
        // click() called from code moves no focus, so the typed text is handed to the record
        // explicitly before it is saved.
        descricao->updateRecord();
        // The form edits the screen's own Q_TabelaMae, so the date can be set there without going
        // through a date field.
        screen->Q_TabelaMae->setValue("data_programacao", dia.startOfDay());
        form->B_Grava->click();
    }, screen);
    screen->btnOPMae->click();
    // The highest number is taken to be the order just created.
    const QString id = scalar("select max(id_tabela_pcp_mae)::text from vardo_pcp.tabela_pcp_mae");
    // In SQL a null part makes the whole concatenation null, so the match also proves that all
    // three columns were filled.
    EXPECT_EQ(scalar("select descricao || '/' || id_linha_producao || '/' || usuario_criacao from vardo_pcp.tabela_pcp_mae "
                     "where id_tabela_pcp_mae = " + id),
              "OP MAE DE TESTE/1/PLANEJADOR");
    db::DataSet* t = screen->MainTable;
    bool achou = false;
    // Only the first row of that day matters, hence the break. achou keeps the test from passing
    // when the day is not listed at all.
    for (int r = 0; r < t->recordCount(); ++r)
        if (t->valueAt(r, t->fieldIndex("data_programacao")).toDate() == dia) {
            EXPECT_EQ(t->valueAt(r, t->fieldIndex("tabela_mae")).toInt(), 1) << "first of its day";
            achou = true;
            break;
        }
    EXPECT_TRUE(achou);
}

TEST_F(SchedulingTest, DeletingAMotherOrderLetsItsProgrammingsGo)
{
    openScreen();
    chooseLine(1);
    locate(1, 1);
    dialogs->answers = {Dialogs::Yes};
    screen->B_Exclui->click();
    ASSERT_EQ(dialogs->texts(), QStringList{"Deseja excluir a OP Mãe 1?"});
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.tabela_pcp_mae where id_tabela_pcp_mae = 1"), "0");
    // Both programmings must still exist with their link emptied. Had they been deleted along with
    // the mother order, or kept their link, the count would be below 2.
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.tabela_pcp where id_tabela_pcp in (102, 112) and id_tabela_pcp_mae is null"), "2");
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(SchedulingTest, TheScreenSpeaksTheSessionLanguage)
{
    openScreen();
    // The screen is already open, so its texts must change in place. By the texts expected, 3 is
    // English, 2 Spanish and 1 Portuguese; going back to 1 shows that the first texts are
    // restored.
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(3);
    settle();
    EXPECT_EQ(screen->windowTitle(), "Production Scheduling");
    EXPECT_EQ(screen->PageControl1->tabText(screen->PageControl1->indexOf(screen->TabProgramada)), "Scheduled");
    EXPECT_EQ(screen->btnOPMae->text(), "N&ew Mother PO");
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(2);
    settle();
    EXPECT_EQ(screen->RadioButton2->text(), "Concluida");
    EXPECT_EQ(screen->b_copiar->toolTip(), "Copiar una O.P.");
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
    settle();
    EXPECT_EQ(screen->windowTitle(), "Programação de Produção");
}

TEST_F(SchedulingTest, DeletingAProgrammingAsksAndRemovesItFromTheDatabaseAndThePlanner)
{
    openScreen();
    chooseLine(9);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    locate(902);
    // The refusal comes first, while the row is still there to be kept; the same row is then
    // deleted with Yes.
    dialogs->answers = {Dialogs::No};
    screen->B_Exclui->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Deseja excluir registro?"});
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.tabela_pcp where id_tabela_pcp = 902"), "1");
    // Located again so that the second click does not depend on where the refusal left the cursor.
    locate(902);
    dialogs->answers = {Dialogs::Yes};
    screen->B_Exclui->click();
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.tabela_pcp where id_tabela_pcp = 902"), "0");
    EXPECT_EQ(recordOf(902), -1);
    // A planner item holds a record index into MainTable, not an id. After a deletion the indexes
    // shift, so each is translated back to its id through the reloaded table.
    for (const auto& item : screen->DBPlanner2->items())
        EXPECT_NE(screen->MainTable->valueAt(item.record, screen->MainTable->fieldIndex("id_tabela_pcp")).toLongLong(), 902);
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}
