/*
 * Drives the filter dialog of a list form against a real database and checks the SQL it builds,
 * the rows that come back and the criteria that stay. A test shows a TF_ListaTeste, may put
 * criteria into the form's Q_Criterio_Filtro2 with keep(), and calls runFilter(), which presses
 * Filtro, works the modal dialog and closes it. The filter rewrites the part of MainTable->sql
 * between the WHERE and ORDER BY marker lines. When the criteria cannot be used, the statement,
 * its rows and the kept criteria must stay as they were.
 */
#include "FormTestSupport.h"
#include "ListScreen.h"

#include "db/DataSet.h"
#include "framework/SqlClauses.h"
#include "framework/TF_FiltroGlobal2.h"
#include "framework/TSpeedButton.h"
#include "widgets/DBGrid.h"
#include "widgets/DBNavigator.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>

using Filtro = FormTest;

namespace {
// One row of the criteria table, as text. `conector` (E or OU) joins the row to the one before it,
// and `valor2` matters for ENTRE, the one operator with two values.
struct Criterio {
    QString conector, campo, operador, valor1, valor2;
};

// Criteria the list form keeps, as a previous run would have left them.
void keep(TF_EntryGrid5& form, const QList<Criterio>& criteria)
{
    // Rows are added after those already there, so calling this twice on one form adds up the
    // criteria.
    db::DataSet& q = *form.Q_Criterio_Filtro2;
    for (const Criterio& c : criteria) {
        q.append();
        q.setValue(QStringLiteral("conector"), c.conector);
        q.setValue(QStringLiteral("campo"), c.campo);
        q.setValue(QStringLiteral("operador"), c.operador);
        q.setValue(QStringLiteral("valor1"), c.valor1);
        q.setValue(QStringLiteral("valor2"), c.valor2);
        q.post();
    }
}

// Reads the criteria by row number, so the dataset's current record does not matter. Values are
// trimmed, which means a value of blanks comes back empty.
QList<Criterio> kept(TF_EntryGrid5& form)
{
    QList<Criterio> out;
    db::DataSet& q = *form.Q_Criterio_Filtro2;
    for (int r = 0; r < q.recordCount(); ++r) {
        auto v = [&](const char* f) { return q.valueAt(r, q.fieldIndex(QString::fromLatin1(f))).toString().trimmed(); };
        out << Criterio{v("conector"), v("campo"), v("operador"), v("valor1"), v("valor2")};
    }
    return out;
}

// Presses Filtro; in the dialog runs `fill` and then OK (or Cancel).
void runFilter(TF_EntryGrid5& form, const std::function<void(TF_FiltroGlobal2&)>& fill = {}, bool ok = true)
{
    // The click below does not return until the dialog has closed, so the handler must be
    // registered first. Once runFilter() returns, the query and the kept criteria can be checked
    // directly.
    whenModal(
        [&](QWidget* w) {
            auto* dialog = qobject_cast<TF_FiltroGlobal2*>(w);
            ASSERT_NE(dialog, nullptr);
            if (fill)
                fill(*dialog);
            (ok ? dialog->B_OK : dialog->B_Cancela)->click();
        },
        &form);
    form.B_Filtro->click();
}

// Gives the values in the order of the result, so comparing the list checks the sorting as well as
// the selection.
QStringList column(db::DataSet& ds, const char* field)
{
    QStringList out;
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.valueAt(r, ds.fieldIndex(QString::fromLatin1(field))).toString();
    return out;
}

// The families with a statement that has its own WHERE part between the markers.
QStringList familiasDaEmpresa()
{
    // The lines between the two markers are what the filter replaces. The test picks lines out by
    // index: 0 is the select list and 1 the from clause.
    return {QStringLiteral("select f.codigo_familia, f.descricao, f.peso_medio, f.tipo_processo"),
            QStringLiteral("  from vardo_pcp.familia f"), QStringLiteral("/* Clausula WHERE */"),
            QStringLiteral("where f.codigo_empresa = :empresa"), QStringLiteral("/* Clausula ORDER BY */"),
            QStringLiteral("order by f.codigo_familia desc")};
}
} // namespace

TEST_F(Filtro, NoCriterionDropsTheWherePartAndKeepsOrderByAndParameters)
{
    TF_ListaTeste form(QStringLiteral("Famílias"), familiasDaEmpresa());
    // The statement cannot run without :empresa, so the value is set before the form is shown and
    // its rows are counted.
    form.MainTable->setParam(QStringLiteral("empresa"), 1);
    form.show();
    ASSERT_EQ(form.MainTable->recordCount(), 7);
    runFilter(form);
    EXPECT_TRUE(dialogs->shown.isEmpty());
    // With no criteria, both the WHERE marker and the statement's own condition go. The count
    // rises from 7 to 8 because the family outside company 1 is no longer held back.
    EXPECT_EQ(form.MainTable->sql,
              (QStringList{familiasDaEmpresa()[0], familiasDaEmpresa()[1], SqlClauses::orderByMarker,
                           QStringLiteral("order by f.codigo_familia desc")}));
    EXPECT_EQ(form.MainTable->recordCount(), 8) << "unfiltered";
    EXPECT_EQ(column(*form.MainTable, "codigo_familia").first(), QStringLiteral("99"));
    // The parameter keeps its value although the statement no longer mentions it.
    EXPECT_EQ(form.MainTable->param(QStringLiteral("empresa")), QVariant(1));
}

TEST_F(Filtro, EqualThenOrNullTypedThroughThePanels)
{
    // The sample families all have a process type, so this row gives IS NULL something to find.
    exec(QStringLiteral("insert into vardo_pcp.familia (id_familia, codigo_familia, descricao, tipo_processo, "
                        "codigo_empresa) values (50, 70, 'SEM PROCESSO', null, 1)"));
    TF_ListaTeste form(QStringLiteral("Famílias"), familiasSql());
    form.show();
    runFilter(form, [](TF_FiltroGlobal2& d) {
        // Panels follow row position, not a particular criterion: paineis[0] shows whichever row
        // is at the top. That is why `first` and `second` show other data after an insert.
        const auto& first = d.paineis[0];
        const auto& second = d.paineis[1];
        EXPECT_FALSE(first.frame->isEnabled()) << "no criterion, no panel to type in";
        // The navigator inserts ahead of the current criterion: the second one goes in first.
        d.DBNavigator1->button(widgets::DBNavigator::Insert)->click();
        EXPECT_EQ(first.DBComboBox3->currentText(), QStringLiteral("E"));
        EXPECT_EQ(first.DBComboBox1->currentText(), QStringLiteral("codigo_familia")) << "the first column";
        first.DBComboBox3->setCurrentText(QStringLiteral("OU"));
        first.DBComboBox1->setCurrentText(QStringLiteral("tipo_processo"));
        first.DBEdit1->setText(QStringLiteral("X"));
        // QLineEdit sends editingFinished on Enter or loss of focus but not from setText, so the
        // test emits it to have the typed value taken over.
        emit first.DBEdit1->editingFinished();
        first.DBComboBox2->setCurrentText(QStringLiteral("NULO"));
        EXPECT_TRUE(first.DBEdit1->text().isEmpty()) << "NULO clears the values";
        EXPECT_TRUE(first.DBEdit1->isReadOnly());
        EXPECT_TRUE(first.DBEdit2->isReadOnly()) << "only ENTRE takes a second value";
        d.DBNavigator1->button(widgets::DBNavigator::Insert)->click();
        // The second insert pushed the NULO row down to the second panel and left a fresh row in
        // the first.
        EXPECT_EQ(second.DBComboBox2->currentText(), QStringLiteral("NULO"));
        first.DBEdit1->setText(QStringLiteral("10"));
        emit first.DBEdit1->editingFinished();
        // A new criterion starts as IGUAL on the first column, so typing the value 10 is enough to
        // complete it.
        EXPECT_EQ(first.DBComboBox2->currentText(), QStringLiteral("IGUAL"));
    });
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(QLatin1Char('\n')).toStdString();
    const QStringList sql = form.MainTable->sql;
    EXPECT_EQ(sql.mid(2, 4), (QStringList{SqlClauses::whereMarker, QStringLiteral("WHERE "),
                                          QStringLiteral("  \"codigo_familia\" = :filtro_criterio_1"),
                                          QStringLiteral("OR  \"tipo_processo\" IS NULL")}));
    EXPECT_EQ(sql.mid(6), (QStringList{SqlClauses::orderByMarker, QStringLiteral("order by f.codigo_familia")}));
    EXPECT_EQ(column(*form.MainTable, "codigo_familia"), (QStringList{"10", "70"}));
    const QList<Criterio> criteria = kept(form);
    ASSERT_EQ(criteria.size(), 2);
    EXPECT_EQ(criteria[1].conector, QStringLiteral("OU"));
    EXPECT_EQ(criteria[1].operador, QStringLiteral("NULO"));
}

TEST_F(Filtro, OperatorsBindTypedValues)
{
    // Family 99 loses its description to show that a text comparison does not match a null.
    exec(QStringLiteral("update vardo_pcp.familia set descricao = null where codigo_familia = 99"));
    struct Case {
        Criterio criterio;
        QStringList codes;
    };
    // Three blanks count as an empty text, so CONTENDO finds each family that has a description
    // and misses 99. ENTRE includes both ends, 10 and 30. DENTRO splits at the commas and ignores
    // the blank before 10's neighbour 40. "105,5" is read with a decimal comma: the weights 110
    // (family 10) and 240 (family 40) pass, 100 (family 99) does not.
    const Case cases[] = {
        {{"E", "descricao", "CONTENDO", "   ", ""}, {"10", "11", "20", "30", "40", "50", "60"}},
        {{"E", "codigo_familia", "ENTRE", "10", "30"}, {"10", "11", "20", "30"}},
        {{"E", "codigo_familia", "DENTRO", "10, 40,60", ""}, {"10", "40", "60"}},
        {{"E", "descricao", "INICIADO", "DESOSSA", ""}, {"10", "11", "20"}},
        {{"E", "descricao", "FINALIZADO", "BOVINO", ""}, {"10", "20", "40"}},
        {{"E", "peso_medio", "MAIOR IGUAL", "105,5", ""}, {"10", "40"}},
        {{"E", "tipo_processo", "DIFERENTE", "D", ""}, {"30", "40", "50", "60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterio.operador.toStdString());
        // A new form for each case starts without criteria, so those of the previous case do not
        // narrow the result.
        TF_ListaTeste form(QStringLiteral("Famílias"), familiasSql());
        form.show();
        keep(form, {c.criterio});
        runFilter(form);
        EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(column(*form.MainTable, "codigo_familia"), c.codes);
        dialogs->shown.clear();
    }
}

TEST_F(Filtro, QuotesAndSqlInAValueAreMatchedLiterally)
{
    const QString tricky = QStringLiteral("O'Brien \"A\"; drop table vardo_pcp.familia; --");
    // Dollar quoting puts the text into the test's own insert unchanged, with no quotes to double.
    exec(QStringLiteral("insert into vardo_pcp.familia (id_familia, codigo_familia, descricao, codigo_empresa) "
                        "values (50, 70, $q$%1$q$, 1)").arg(tricky));
    TF_ListaTeste form(QStringLiteral("Famílias"), familiasSql());
    form.show();
    keep(form, {{"E", "descricao", "IGUAL", tricky, ""}});
    runFilter(form);
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_EQ(column(*form.MainTable, "codigo_familia"), QStringList{QStringLiteral("70")});
    EXPECT_FALSE(form.MainTable->sql.join(QLatin1Char('\n')).contains(QStringLiteral("Brien")))
        << "the value travels as a parameter";

    // Next run, from the kept criteria: a value that tries to end the text.
    runFilter(form, [](TF_FiltroGlobal2& d) {
        // Edits the dialog's own criteria table directly, bypassing the panels. The row is there
        // because the dialog loads what the previous run kept.
        d.Q_Criterio->moveTo(0);
        d.Q_Criterio->edit();
        d.Q_Criterio->setValue(QStringLiteral("valor1"), QStringLiteral("x' or '1'='1"));
        d.Q_Criterio->post();
    });
    EXPECT_EQ(form.MainTable->recordCount(), 0) << "no row matches the text itself";
    // The eight sample families and the inserted one are still there, so nothing inside either
    // value ran as SQL.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from vardo_pcp.familia")), QStringLiteral("9"));
}

TEST_F(Filtro, ColumnsOutsideTheMainQueryAreRefusedAndChangeNothing)
{
    TF_ListaTeste form(QStringLiteral("Famílias"), familiasSql());
    form.show();
    const QStringList before = form.MainTable->sql;
    // The first name tries to close the quoted identifier and add a condition. The second is a
    // real column of the table but not one the query returns, and that is enough to refuse it.
    for (const char* campo : {"codigo_familia\" = 1 or \"descricao", "id_familia"}) {
        dialogs->shown.clear();
        // keep() appends, so the criteria are reopened to begin the second pass without the row of
        // the first.
        form.Q_Criterio_Filtro2->close();
        form.Q_Criterio_Filtro2->open();
        keep(form, {{"E", QString::fromUtf8(campo), "IGUAL", "1", ""}});
        runFilter(form);
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Erro no Critério de Seleção!")}) << campo;
        EXPECT_EQ(form.MainTable->sql, before);
        EXPECT_EQ(form.MainTable->recordCount(), 8);
    }
}

TEST_F(Filtro, OwnWhereWithoutMarkerFailsTheTestAndKeepsEverything)
{
    // The statement has a condition of its own but no marker to say where it begins, so adding the
    // criteria gives a statement that cannot run. f.ativo = 1 leaves out the deactivated family,
    // hence 7 rows.
    const QStringList sql{QStringLiteral("select f.codigo_familia, f.descricao from vardo_pcp.familia f"),
                          QStringLiteral("where f.ativo = 1")};
    TF_ListaTeste form(QStringLiteral("Famílias"), sql);
    form.show();
    keep(form, {{"E", "descricao", "IGUAL", "EMBUTIDOS", ""}});
    const QList<Criterio> before = kept(form);
    runFilter(form, [](TF_FiltroGlobal2& d) {
        // Sets neither connector nor operator: the defaults of a new row fill them.
        d.Q_Criterio->append();
        d.Q_Criterio->setValue(QStringLiteral("campo"), QStringLiteral("codigo_familia"));
        d.Q_Criterio->setValue(QStringLiteral("valor1"), QStringLiteral("10"));
        d.Q_Criterio->post();
    });
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Erro no Critério de Seleção!")});
    EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Error);
    EXPECT_TRUE(errorsShown.isEmpty()) << "no criterion error reaches the error dialog";
    // After the failed attempt the old statement must be back and open again with its rows, not
    // merely restored as text.
    EXPECT_EQ(form.MainTable->sql, sql);
    EXPECT_TRUE(form.MainTable->active());
    EXPECT_EQ(form.MainTable->recordCount(), 7);
    // The dialog held two criteria when OK was pressed. One is still kept, so the added row was
    // not carried over to the form.
    EXPECT_EQ(kept(form).size(), before.size()) << "criteria kept as they were";
}

TEST_F(Filtro, TitleSortSurvivesFiltering)
{
    TF_ListaTeste form(QStringLiteral("Famílias"), familiasSql());
    form.show();
    // The sort is chosen before the filter runs, so the filter has to work on a statement whose
    // ORDER BY has already been rewritten.
    form.CliqueTitulo(form.cxGrid1, form.cxGrid1->columnByField(QStringLiteral("descricao")));
    keep(form, {{"E", "tipo_processo", "IGUAL", "D", ""}});
    runFilter(form);
    EXPECT_EQ(form.MainTable->sql.last(), QStringLiteral("ORDER BY \"descricao\""));
    // A second marker would show that the ORDER BY part was added again and not kept in its place.
    EXPECT_EQ(form.MainTable->sql.count(SqlClauses::orderByMarker), 1);
    EXPECT_EQ(column(*form.MainTable, "descricao"),
              (QStringList{"DESOSSA DIANTEIRO BOVINO", "DESOSSA TRASEIRO BOVINO", "DESOSSA TRASEIRO SUL",
                           "FAMÍLIA DESATIVADA"}));
}

TEST_F(Filtro, CancelKeepsTheCriteriaAndTheQuery)
{
    TF_ListaTeste form(QStringLiteral("Famílias"), familiasSql());
    form.show();
    keep(form, {{"E", "tipo_processo", "IGUAL", "D", ""}});
    runFilter(form);
    const QStringList filtered = form.MainTable->sql;
    ASSERT_EQ(form.MainTable->recordCount(), 4);
    runFilter(
        form,
        [](TF_FiltroGlobal2& d) {
            EXPECT_EQ(d.paineis[0].DBEdit1->text(), QStringLiteral("D")) << "the dialog reopens with the last criteria";
            // The new value reaches the dialog's criterion through editingFinished, so Cancel has
            // a real change to throw away and not just text in a control.
            d.paineis[0].DBEdit1->setText(QStringLiteral("M"));
            emit d.paineis[0].DBEdit1->editingFinished();
        },
        false);
    ASSERT_EQ(kept(form).size(), 1);
    EXPECT_EQ(kept(form)[0].valor1, QStringLiteral("D"));
    EXPECT_EQ(form.MainTable->sql, filtered);
    EXPECT_EQ(form.MainTable->recordCount(), 4);
}

TEST_F(Filtro, BadDateStopsWithItsMessageAndAGoodOneFilters)
{
    // The two markers are adjacent because the statement has no condition of its own. The filter
    // puts its WHERE part between them.
    const QStringList sql{QStringLiteral("select t.id_tabela_pcp, t.data_programacao from vardo_pcp.tabela_pcp t"),
                          QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                          QStringLiteral("order by 1")};
    TF_ListaTeste form(QStringLiteral("Programações"), sql);
    form.show();
    const int all = form.MainTable->recordCount();
    // The text has the right form but names a day that does not exist, so a check of the pattern
    // alone would accept it.
    keep(form, {{"E", "data_programacao", "MAIOR", "31/02/2024", ""}});
    runFilter(form);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Data Inválida!\nFormato válido : DD/MM/AAAA")});
    EXPECT_EQ(form.MainTable->sql, sql);
    EXPECT_EQ(form.MainTable->recordCount(), all);
    // The refused value stays with the criteria, so the next run of the dialog opens on it and can
    // correct it.
    EXPECT_EQ(kept(form)[0].valor1, QStringLiteral("31/02/2024"));

    dialogs->shown.clear();
    // One day after the earliest date makes sure that MAIOR drops at least one row. If the
    // earliest is 05/03/2024, the limit is 06/03/2024 and the rows of 5 March are left out, which
    // the EXPECT_LT at the end relies on.
    const QString since = scalar(QStringLiteral("select to_char(min(data_programacao) + interval '1 day', "
                                                "'DD/MM/YYYY') from vardo_pcp.tabela_pcp"));
    runFilter(form, [&](TF_FiltroGlobal2& d) {
        d.paineis[0].DBEdit1->setText(since);
        emit d.paineis[0].DBEdit1->editingFinished();
    });
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(QLatin1Char('\n')).toStdString();
    // The expected count comes from the database with the same limit, so the test does not depend
    // on how many rows the sample data has.
    const QString expected = scalar(QStringLiteral("select count(*) from vardo_pcp.tabela_pcp where data_programacao > "
                                                   "to_date('%1', 'DD/MM/YYYY')").arg(since));
    EXPECT_EQ(QString::number(form.MainTable->recordCount()), expected);
    EXPECT_LT(form.MainTable->recordCount(), all);
}

TEST_F(Filtro, NavigatorInsertsAheadOfTheCurrentCriterionAndDeletesWithoutAsking)
{
    TF_ListaTeste form(QStringLiteral("Famílias"), familiasSql());
    form.show();
    keep(form, {{"E", "tipo_processo", "IGUAL", "D", ""},
                {"OU", "tipo_processo", "IGUAL", "M", ""},
                {"E", "descricao", "CONTENDO", "SUL", ""}});
    runFilter(form, [](TF_FiltroGlobal2& d) {
        using widgets::DBNavigator;
        // Goes through the buttons from First to Cancel. isVisibleTo asks whether a button would
        // show inside the navigator, apart from whether the dialog itself is on screen.
        for (int b = DBNavigator::First; b <= DBNavigator::Cancel; ++b)
            EXPECT_EQ(d.DBNavigator1->button(DBNavigator::Button(b))->isVisibleTo(d.DBNavigator1),
                      b == DBNavigator::Insert || b == DBNavigator::Delete);
        auto enter = [](QWidget* control) { // the user clicks into a panel
            // Entering a panel makes its criterion the current one, which decides where Insert and
            // Delete act. Sending the event directly avoids depending on real window focus.
            QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(control, &in);
        };
        // With the second criterion current, the new row goes between D and M, giving D, new, M,
        // SUL.
        enter(d.paineis[1].DBEdit1);
        d.DBNavigator1->button(DBNavigator::Insert)->click();
        EXPECT_EQ(d.paineis[2].DBEdit1->text(), QStringLiteral("M")) << "the rows after it move down";
        d.paineis[1].DBComboBox3->setCurrentText(QStringLiteral("OU"));
        d.paineis[1].DBComboBox1->setCurrentText(QStringLiteral("codigo_familia"));
        d.paineis[1].DBEdit1->setText(QStringLiteral("60"));
        emit d.paineis[1].DBEdit1->editingFinished();
        // Panel 3 now holds the SUL criterion. Deleting it leaves three rows, so the fourth panel
        // is disabled and the third stays in use.
        enter(d.paineis[3].DBEdit1);
        d.DBNavigator1->button(DBNavigator::Delete)->click();
        EXPECT_FALSE(d.paineis[3].frame->isEnabled());
        EXPECT_TRUE(d.paineis[2].frame->isEnabled());
    });
    EXPECT_TRUE(dialogs->shown.isEmpty()) << "deleting asks nothing";
    const QList<Criterio> criteria = kept(form);
    ASSERT_EQ(criteria.size(), 3);
    EXPECT_EQ(criteria[1].campo, QStringLiteral("codigo_familia"));
    EXPECT_EQ(criteria[1].operador, QStringLiteral("IGUAL"));
    EXPECT_EQ(criteria[2].valor1, QStringLiteral("M"));
    // The criteria left are D or code 60 or M. Process D gives 10, 11, 20 and 99, the inserted
    // criterion gives 60, and M gives 30.
    EXPECT_EQ(column(*form.MainTable, "codigo_familia"), (QStringList{"10", "11", "20", "30", "60", "99"}));
}
