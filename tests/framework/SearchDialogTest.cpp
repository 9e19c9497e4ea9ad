/*
 * Exercises the single-choice and multiple-choice search dialogs against the rows of
 * vardo_pcp.familia. Open() blocks until its dialog closes, so each test first queues the user's
 * actions with whenModal(), then calls Open() and checks what it returned. The queued actions must
 * end with the dialog closed, or Open() would never come back. Expected codes and counts rest on
 * the family rows present in the test database.
 */
#include "FormTestSupport.h"

#include "db/DataSet.h"
#include "framework/SqlClauses.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TF_PesquisaMultiplaSelecao5.h"
#include "framework/TSpeedButton.h"
#include "widgets/DBGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace {

// The quoted aliases are the names by which the tests pick search columns, grid columns and result
// columns. The statement ends inside its where clause, so a test can append a further condition
// with "and".
const QString familias = QStringLiteral(
    "select codigo_familia \"Código\", descricao \"Descrição\", peso_medio \"Peso\" from vardo_pcp.familia where ativo = 1");

class SearchDialog : public FormTest {
protected:
    TF_PesquisaGlobal5& dialog() { return *F_PesquisaGlobal5; }

    // Enter in the search text starts the search. When a single row is found the single-choice
    // dialog closes itself, so actions queued after such a search would find it gone. Taking the
    // base type lets both dialogs share this helper.
    void search(TF_PesquisaBase5& d, const QString& column, const QString& op, const QString& text)
    {
        d.ComboBox1->setCurrentText(column);
        d.ComboBox2->setCurrentText(op);
        d.Word_Search->setFocus();
        d.Word_Search->setText(text);
        QTest::keyClick(d.Word_Search, Qt::Key_Return);
    }
};

} // namespace

TEST_F(SearchDialog, OneRowFoundClosesTheDialogWithItsResultColumn)
{
    QVariant result;
    whenModal([&](QWidget* w) {
        EXPECT_EQ(w, &dialog());
        EXPECT_EQ(QApplication::focusWidget(), dialog().Word_Search);
        EXPECT_EQ(dialog().ComboBox1->currentText(), QStringLiteral("Descrição"));
        EXPECT_EQ(dialog().ComboBox2->currentText(), QStringLiteral("Contendo"));
        savePicture(w, QStringLiteral("search_dialog"));
        // Upper case: "abc"-style text finds a row whose column holds it in any case.
        search(dialog(), QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("iúdos"));
    });
    // No button is pressed: the only match, family 30, closes the dialog and its "Código" value
    // becomes the result.
    dialog().Open(familias, 1, result, QStringLiteral("Código"), pgWordSearch, 3, 2);
    EXPECT_EQ(result.toLongLong(), 30);
    EXPECT_FALSE(dialog().Query->active());
}

TEST_F(SearchDialog, SearchingAndSortingTwiceLeaveOneClauseEach)
{
    QVariant result;
    QStringList sql;
    whenModal([&](QWidget*) {
        search(dialog(), QStringLiteral("Descrição"), QStringLiteral("Iniciado"), QStringLiteral("desossa"));
        // Both searches find 3 rows, so the counts alone cannot tell whether the second condition
        // replaced the first; the clause counts after Open() do.
        EXPECT_EQ(dialog().Query->recordCount(), 3);
        search(dialog(), QStringLiteral("Peso"), QStringLiteral(">="), QStringLiteral("100"));
        EXPECT_EQ(dialog().Query->recordCount(), 3);
        EXPECT_TRUE(dialog().DBGrid1->view()->hasFocus()) << "Enter in the search text moves to the grid";
        dialog().DBGrid1TitleClick(dialog().DBGrid1->columnByField(QStringLiteral("Descrição")));
        dialog().DBGrid1TitleClick(dialog().DBGrid1->columnByField(QStringLiteral("Peso")));
        sql = dialog().Query->sql;
        // Sorted by weight, the current row is the one weighing 105. Enter then chooses that row,
        // which is why its description is the expected result.
        EXPECT_EQ(dialog().Query->asFloat(QStringLiteral("Peso")), 105.0);
        QTest::keyClick(dialog().DBGrid1->view(), Qt::Key_Return); // Enter in the grid chooses the row
    });
    // With no result column named, the 2 selects the second column of the statement, the
    // description.
    dialog().Open(familias, 2, result, {}, pgWordSearch, 1, 1);
    // The pattern is case-sensitive and tied to the start of a line, so it counts the clause the
    // dialog adds and not the lower-case "where" inside the statement itself.
    EXPECT_EQ(sql.filter(QRegularExpression(QStringLiteral("^WHERE "))).size(), 1);
    EXPECT_EQ(sql.filter(SqlClauses::whereMarker).size(), 1);
    EXPECT_EQ(sql.filter(QStringLiteral("ORDER BY \"")).size(), 1);
    EXPECT_EQ(sql.last(), QStringLiteral("ORDER BY \"Peso\""));
    EXPECT_EQ(result.toString(), QStringLiteral("DESOSSA TRASEIRO SUL"));
}

TEST_F(SearchDialog, CancelInAnyWayReturnsNull)
{
    for (int how = 0; how < 3; ++how) {
        // Starts as a non-null value, so a null afterwards proves that Open() cleared it and did
        // not merely leave it alone.
        QVariant result = 5;
        whenModal([&](QWidget* w) {
            if (how == 0)
                dialog().B_Cancela->click();
            else if (how == 1)
                QTest::keyClick(dialog().Word_Search, Qt::Key_Escape);
            else
                w->close();
        });
        dialog().Open(familias, 1, result);
        EXPECT_TRUE(result.isNull()) << how;
    }
}

TEST_F(SearchDialog, TextNotValidForTheColumnKeepsTheDialogOpenWithAClearMessage)
{
    QVariant result;
    whenModal([&](QWidget*) {
        // The text is no number, so it cannot be compared with a weight. The user gets one warning
        // box, and the empty errorsShown proves that no exception reached the handler guard.
        search(dialog(), QStringLiteral("Peso"), QStringLiteral("<"), QStringLiteral("abc'; drop table x"));
        EXPECT_TRUE(dialog().isVisible());
        EXPECT_EQ(dialogs->shown.size(), 1);
        EXPECT_TRUE(errorsShown.isEmpty());
        // Blanks only: "Contendo" then matches every row.
        search(dialog(), QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("   "));
        // All 7 active families, which also shows that the dialog still works after the refused
        // search.
        EXPECT_EQ(dialog().Query->recordCount(), 7);
        dialog().B_Cancela->click();
    });
    dialog().Open(familias, 1, result);
    // Still one message: neither the blank search nor the cancel added another.
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown.first().icon, Dialogs::Icon::Warning);
    EXPECT_FALSE(dialogs->texts().first().isEmpty());
}

TEST_F(SearchDialog, SingleStyleShowsOnlyTheList)
{
    QVariant result;
    whenModal([&](QWidget*) {
        EXPECT_FALSE(dialog().Panel1->isVisible());
        EXPECT_FALSE(dialog().B_Localiza->isVisible());
        EXPECT_EQ(dialog().Tag, 0);
        EXPECT_TRUE(dialog().DBGrid1->view()->hasFocus());
        // Moves off the first row, so that the result, 60, can only come from the current row at
        // the time of OK.
        dialog().Query->last();
        dialog().B_OK->click();
    });
    dialog().Open(familias, 1, result, QStringLiteral("Código"), pgSingle);
    EXPECT_EQ(result.toLongLong(), 60);
}

TEST_F(SearchDialog, MultiSelectReturnsTheSelectedRowsAnEmptyListOrNothing)
{
    // One dialog serves three openings in a row, so a selection surviving from an earlier one
    // would show up. OK returns a list, even an empty one, while cancelling returns no value at
    // all.
    TF_PesquisaMultiplaSelecao5 multi;
    whenModal([&](QWidget*) {
        multi.B_SelecionarTudo->click();
        multi.B_OK->click();
    });
    auto all = multi.Open(familias, 1, QStringLiteral("Código"));
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(*all, (QStringList{"10", "11", "20", "30", "40", "50", "60"}));

    whenModal([&](QWidget*) {
        // Everything is selected before the search, so that the search has a selection to clear;
        // the OK that follows then yields the empty list.
        multi.B_SelecionarTudo->click();
        search(multi, QStringLiteral("Descrição"), QStringLiteral("Iniciado"), QStringLiteral("desossa"));
        EXPECT_TRUE(multi.DBGrid1->selectedRecords().isEmpty()) << "a search clears the selection";
        multi.B_OK->click();
    });
    auto none = multi.Open(familias, 1, QStringLiteral("Código"));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty());

    whenModal([&](QWidget*) { multi.B_Cancela->click(); });
    EXPECT_FALSE(multi.Open(familias, 1).has_value());
}

TEST_F(SearchDialog, MultiSelectBindsTheStatementsValuesAcrossASearch)
{
    TF_PesquisaMultiplaSelecao5 multi;
    // The statement carries a named placeholder, whose value is handed to Open() separately and
    // has to be bound again whenever a search changes the statement.
    const QString pesados = familias + QStringLiteral(" and peso_medio >= :peso");
    whenModal([&](QWidget*) {
        EXPECT_EQ(multi.QueryConsulta->recordCount(),
                  scalar(QStringLiteral("select count(*) from vardo_pcp.familia where ativo = 1 and peso_medio >= 100")).toInt());
        // A search reopens the statement with the same values.
        search(multi, QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("TRASEIRO"));
        multi.B_SelecionarTudo->click();
        multi.B_OK->click();
    });
    const auto escolhidos = multi.Open(pesados, {{QStringLiteral("peso"), 100}}, 1, QStringLiteral("Código"));
    ASSERT_TRUE(escolhidos.has_value());
    // The expected codes are computed by the database in ascending order, so the dialog must
    // return them in that order too. string_agg gives null when no row matches; coalesce turns
    // that into the empty text that joining an empty list gives.
    EXPECT_EQ(escolhidos->join(','),
              scalar(QStringLiteral("select coalesce(string_agg(codigo_familia::text, ',' order by codigo_familia), '') "
                                    "from vardo_pcp.familia where ativo = 1 and peso_medio >= 100 and descricao like '%TRASEIRO%'")));
}
