/*
 * Tests the list form: which buttons and menu items are enabled, how sorting rewrites the query,
 * what the keys do, and how printing and captions react. The tests build a fresh list on the
 * stack, show it, then call its handlers or send it keys. Whatever shapes the opening, such as
 * permissions, the adopted connection or a changed query, is put in place before show().
 * Permissions belong to the database session and the language to the shared data module, so
 * neither is tied to the life of one form.
 */
#include "FamilyScreens.h"
#include "FormTestSupport.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/SqlClauses.h"
#include "framework/TSpeedButton.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "session/LanguageDispatcher.h"
#include "widgets/DBGrid.h"

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>

using EntryGrid = FormTest;

namespace {
// The values come as text so that a test can pass null, which goes into the SQL as a bare word.
void setPermissions(const QString& insert, const QString& update, const QString& del)
{
    Data_Base().exec(QStringLiteral("select pkg_vardo.set_permissoes(%1, %2, %3)").arg(insert, update, del));
}
} // namespace

TEST_F(EntryGrid, ButtonsFollowPermissionsWhereNullOrTwoAllow)
{
    struct Case {
        const char* insert;
        const char* update;
        const char* del;
        bool novo, exclui;
    };
    // 1 denies, while null, 0 and 2 allow. In the third case insert is 1 and delete is 2, so only
    // B_Novo goes off; in the fourth insert is 0 and delete is 1, so only B_Exclui does.
    for (const Case& c : {Case{"null", "null", "null", true, true}, Case{"2", "2", "2", true, true},
                          Case{"1", "1", "2", false, true}, Case{"0", "1", "1", true, false}}) {
        // Set before the form is constructed, so that each pass has a new form that sees the new
        // values.
        setPermissions(c.insert, c.update, c.del);
        TF_FamiliaLista form;
        form.show();
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.insert, c.update, c.del).toStdString());
        EXPECT_EQ(form.B_Novo->isEnabled(), c.novo);
        EXPECT_EQ(form.Novo1->isEnabled(), c.novo);
        EXPECT_EQ(form.B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(form.Exclui1->isEnabled(), c.exclui);
        // Two of the cases deny updates and the button stays on, because the detail form can still
        // open the record with saving disabled.
        EXPECT_TRUE(form.B_Altera->isEnabled()) << "changing depends on the rows only";
        EXPECT_TRUE(form.B_Print->isEnabled());
        EXPECT_TRUE(listFormCreated());
    }
}

TEST_F(EntryGrid, OperatorIsDeniedEverythingFromTheSession)
{
    // The connection made for operador replaces the current one before the form exists. The test
    // does not call set_permissoes, so the three flags come from the session itself.
    PGconn* op = connectAs(QStringLiteral("operador"));
    Data_Base().adopt(op);
    TF_FamiliaLista form;
    form.show();
    EXPECT_TRUE(form.NO_Insert && form.NO_Update && form.NO_Delete);
    EXPECT_FALSE(form.B_Novo->isEnabled());
    EXPECT_FALSE(form.B_Exclui->isEnabled());
    EXPECT_TRUE(form.B_Altera->isEnabled());
}

TEST_F(EntryGrid, EmptyListDisablesRowButtonsButHiddenOnesKeepTheirState)
{
    TF_FamiliaLista form;
    // Index 3 lies right after the WHERE marker at index 2 and before the ORDER BY marker, so the
    // query stays valid. The condition is meant to match no family, and it has to go in before
    // show() opens the dataset.
    form.MainTable->sql.insert(3, QStringLiteral("where f.id_familia < 0"));
    form.B_Print->hide(); // a screen without a printed listing
    form.show();
    EXPECT_TRUE(form.B_Novo->isEnabled());
    // Changing and deleting act on the current row, and there is none. B_Novo needs no row and
    // stays on.
    EXPECT_FALSE(form.B_Altera->isEnabled());
    EXPECT_FALSE(form.Altera1->isEnabled());
    EXPECT_FALSE(form.B_Exclui->isEnabled());
    EXPECT_TRUE(form.B_Print->isEnabled()) << "hidden: untouched";
    EXPECT_TRUE(form.Imprime1->isEnabled()) << "its menu item copies the button";
}

TEST_F(EntryGrid, SortingTwiceLeavesOneOrderByAndKeepsTheWhereMarker)
{
    TF_FamiliaLista form;
    form.show();
    // Each call sorts by one column and must replace the earlier clause, including the order by
    // codigo_familia that the form starts with. Two clauses in one query would be invalid SQL.
    form.CliqueTitulo(form.cxGrid1, form.cxGrid1->columnByField(QStringLiteral("descricao")));
    form.CliqueTitulo(form.cxGrid1, form.cxGrid1->columnByField(QStringLiteral("peso_medio")));
    const QStringList sql = form.MainTable->sql;
    EXPECT_EQ(sql.filter(SqlClauses::orderByMarker).size(), 1);
    EXPECT_EQ(sql.filter(SqlClauses::whereMarker).size(), 1);
    // Ignoring case also catches the lower-case clause the form starts with; had it remained, the
    // size would be 3.
    EXPECT_EQ(sql.filter(QStringLiteral("ORDER BY"), Qt::CaseInsensitive).size(), 2); // the marker and the clause
    EXPECT_EQ(sql.last(), QStringLiteral("ORDER BY \"peso_medio\""));
    ASSERT_TRUE(form.MainTable->active());
    // Starts below any real weight, so the first row passes. Equal neighbours are fine, since only
    // a drop breaks the order.
    double previous = -1;
    for (int r = 0; r < form.MainTable->recordCount(); ++r) {
        const double peso = form.MainTable->valueAt(r, form.MainTable->fieldIndex("peso_medio")).toDouble();
        EXPECT_LE(previous, peso);
        previous = peso;
    }
}

TEST_F(EntryGrid, HeaderClickOfAViewTogglesTheDirection)
{
    TF_FamiliaLista form;
    form.show();
    // The column's sortOrder is read after the query has been sorted again, so the same column
    // object must survive that.
    widgets::GridColumn* peso = form.cxGrid1->columnByField(QStringLiteral("peso_medio"));
    form.CliqueTituloCxGrid(form.cxGrid1, peso);
    // Unlike CliqueTitulo, this handler writes the direction out, even when it is ascending.
    EXPECT_EQ(form.MainTable->sql.last(), QStringLiteral("ORDER BY \"peso_medio\" ASC"));
    EXPECT_EQ(peso->sortOrder, Qt::AscendingOrder);
    form.CliqueTituloCxGrid(form.cxGrid1, peso);
    EXPECT_EQ(form.MainTable->sql.last(), QStringLiteral("ORDER BY \"peso_medio\" DESC"));
    EXPECT_EQ(form.MainTable->sql.filter(SqlClauses::orderByMarker).size(), 1);
    // With DESC in force, the current record is expected to be the heaviest family, at 240.
    EXPECT_EQ(form.MainTable->asFloat(QStringLiteral("peso_medio")), 240.0);
}

TEST_F(EntryGrid, KeyboardShortcutsClickTheButtonsAndEnterWalksTheGrid)
{
    // Overrides the click handlers to log a name, so the keys can be checked without opening modal
    // forms that would hold up the test.
    struct Counting : TF_FamiliaLista {
        QStringList clicks;
        void B_NovoClick() override { clicks << "novo"; }
        void B_AlteraClick() override { clicks << "altera"; }
        void B_ExcluiClick() override { clicks << "exclui"; }
        void B_FiltroClick() override { clicks << "filtro"; }
        void B_PrintClick() override { clicks << "print"; }
    } form;
    form.show();
    // Qt runs window shortcuts only in the active window, so the keys must wait until the form
    // really is active.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The keys go to the inner view, which is given the focus, and not to the DBGrid object.
    QWidget* grid = form.cxGrid1->view();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Insert);
    QTest::keyClick(grid, Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(form.clicks, (QStringList{"novo", "altera", "exclui", "filtro", "print"}));

    // Column 3 is the last of four, so Return wraps round to column 0. With Alt the same key
    // pressed B_Altera earlier, so the two must be told apart.
    form.cxGrid1->setFocusedColumn(form.cxGrid1->column(3));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(form.cxGrid1->focusedColumn(), form.cxGrid1->column(0));

    QTest::keyClick(grid, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(EntryGrid, PrintingWithoutAGridDoesNothing)
{
    TF_FamiliaLista form;
    form.show();
    // Printing depends on this pointer and not on cxGrid1, which stays on the form. With null the
    // click must end without a message, a window or an error.
    form.Grid = nullptr;
    form.B_Print->click();
    settle();
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(errorsShown.isEmpty());
}

TEST_F(EntryGrid, EnglishShowsTheTranslatedButtons)
{
    TF_FamiliaLista form;
    form.show();
    savePicture(&form, QStringLiteral("list_form"));
    // As the captions show, 3 selects English, 2 Spanish and 1 Portuguese. Events are processed
    // after each switch, before the captions are read.
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(3);
    QApplication::processEvents();
    EXPECT_EQ(form.B_Novo->text(), QStringLiteral("&New"));
    EXPECT_EQ(form.B_Altera->text(), QStringLiteral("&Edit"));
    EXPECT_EQ(form.B_Exclui->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(form.B_Localiza->text(), QStringLiteral("&Find"));
    EXPECT_EQ(form.B_Filtro->text(), QStringLiteral("&Filter"));
    EXPECT_EQ(form.B_Print->text(), QStringLiteral("&Print"));
    EXPECT_EQ(form.B_Sair->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(form.Sair1->text(), QStringLiteral("E&xit"));
    // A text fetched by code, and not held by a widget, has to follow the language too.
    EXPECT_EQ(TF_EntryGrid5::IDS_0(), QStringLiteral("Report"));
    savePicture(&form, QStringLiteral("list_form_english"));
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(2);
    QApplication::processEvents();
    EXPECT_EQ(form.B_Novo->text(), QStringLiteral("&Nuevo"));
    EXPECT_EQ(form.B_Sair->text(), QStringLiteral("&Salir"));
    // The dispatcher is shared, so the test ends on language 1 and does not leave Spanish behind.
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
    QApplication::processEvents();
    EXPECT_EQ(form.B_Novo->text(), QStringLiteral("&Novo"));
}
