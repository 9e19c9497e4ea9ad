/*
 * Tests the detail form through the list that owns it: adding, changing, deleting and consulting a
 * family, with the result checked in the dataset, on screen and by direct queries. A test usually
 * registers a callback with whenModal and then clicks a button on the list. The callback plays the
 * user while the form is open and must close it, so that the click can return and the checks after
 * it run. List and form work on the same dataset, MainTable, so its state, its pending updates and
 * the transaction are checked after saves, refusals and failures.
 */
#include "FamilyScreens.h"
#include "FormTestSupport.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TSpeedButton.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBMemo.h"

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>

namespace {

class DetailGrid : public FormTest {
protected:
    // form is only borrowed: the list builds it in its constructor, so it exists as soon as the
    // list does.
    void SetUp() override
    {
        FormTest::SetUp();
        list = new TF_FamiliaLista;
        list->show();
        form = list->F_Detalhe;
    }
    // The list goes before the base class tears down its own part. form needs no delete, since it
    // was created with the list as its parent.
    void TearDown() override
    {
        delete list;
        FormTest::TearDown();
    }
    // Reads the stored value by query and not through MainTable, so an edit that is only pending
    // does not show up here.
    QString descricao(int id)
    {
        return scalar(QStringLiteral("select descricao from vardo_pcp.familia where id_familia = %1").arg(id));
    }
    int familias() { return scalar(QStringLiteral("select count(*) from vardo_pcp.familia")).toInt(); }
    // Selecting everything first makes the typed keys replace the old text instead of adding to
    // it.
    void typeInto(widgets::DBEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Opens one family for changing and runs whileOpen inside the form. The callback is registered
    // before the click, because the click comes back only after the form has closed. A failed
    // ASSERT_TRUE leaves just this helper, so the calling test goes on with its next line.
    void alterFamily(int id, const std::function<void()>& whileOpen)
    {
        ASSERT_TRUE(list->MainTable->locate(QStringLiteral("id_familia"), id));
        whenModal([&](QWidget*) { whileOpen(); });
        list->B_Altera->click();
    }

    TF_FamiliaLista* list = nullptr;
    TF_FamiliaDetalhe* form = nullptr;
};

} // namespace

TEST_F(DetailGrid, NewRecordIsSavedInATransactionAndTheListShowsIt)
{
    // Counted first, so that the later check holds for whatever number of families the test data
    // has.
    const int before = familias();
    whenModal([&](QWidget* w) {
        EXPECT_EQ(w, form);
        EXPECT_EQ(list->MainTable->state(), db::DataSet::State::Insert);
        EXPECT_EQ(QApplication::focusWidget(), form->DBEdit_Codigo) << "FirstTabField takes the focus";
        typeInto(form->DBEdit_Codigo, QStringLiteral("77"));
        typeInto(form->DBEdit_Descricao, QStringLiteral("FAMÍLIA NOVA"));
        form->B_Grava->click();
    });
    list->B_Novo->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(familias(), before + 1);
    EXPECT_EQ(scalar("select descricao from vardo_pcp.familia where codigo_familia = 77"), QStringLiteral("FAMÍLIA NOVA"));
    EXPECT_FALSE(Data_Base().inTransaction());
    // The list has closed and reopened its query by now, so finding code 77 shows that the row
    // came back from the database.
    EXPECT_TRUE(list->MainTable->locate(QStringLiteral("codigo_familia"), 77));
}

TEST_F(DetailGrid, FailedSaveRollsBackAndReturnsToEditStateWithTheTypedValues)
{
    const int before = familias();
    whenModal([&](QWidget*) {
        typeInto(form->DBEdit_Descricao, QStringLiteral("SEM CÓDIGO")); // codigo_familia is required
        form->B_Grava->click();
        EXPECT_EQ(errorsShown.size(), 1);
        EXPECT_TRUE(form->isVisible());
        // The record started in Insert, but the failed save leaves it in Edit, so the user can
        // correct the same row and save again.
        EXPECT_EQ(list->MainTable->state(), db::DataSet::State::Edit);
        EXPECT_EQ(list->MainTable->asString(QStringLiteral("descricao")), QStringLiteral("SEM CÓDIGO"));
        EXPECT_FALSE(Data_Base().inTransaction());

        // "Novo" saves first: the failed save inserts no second record.
        const int rows = list->MainTable->recordCount();
        // Together with rows, this shows that the failed save stops B_Novo early: no row is added
        // and the form is not shown a second time.
        const int shows = form->formShowCount;
        form->B_Novo->click();
        EXPECT_EQ(errorsShown.size(), 2);
        EXPECT_EQ(list->MainTable->recordCount(), rows);
        EXPECT_EQ(form->formShowCount, shows);

        // The answer has to be waiting before the click, since the question is asked inside it. No
        // drops the unsaved row, which is why the count and the pending updates are back where
        // they started after the form closes.
        dialogs->answers = {Dialogs::No};
        form->B_Sair->click();
    });
    list->B_Novo->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(familias(), before);
    EXPECT_FALSE(list->MainTable->updatesPending());
}

// The three answers are spread over two visits to family 1: Cancel and No in the first, Yes in the
// second.
TEST_F(DetailGrid, ClosingAChangedRecordAsksCancelKeepsNoDiscardsYesSaves)
{
    alterFamily(1, [&] {
        typeInto(form->DBEdit_Descricao, QStringLiteral("ALTERADA"));
        dialogs->answers = {Dialogs::Cancel};
        // Escape asks the same question as B_Sair. Cancel leaves the form open with the typed
        // text, so a second Escape can ask again.
        QTest::keyClick(form->DBEdit_Descricao, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->DBEdit_Descricao->text(), QStringLiteral("ALTERADA"));
        dialogs->answers = {Dialogs::No};
        QTest::keyClick(form->DBEdit_Descricao, Qt::Key_Escape);
    });
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(descricao(1), QStringLiteral("DESOSSA TRASEIRO BOVINO"));
    // The list's own copy is checked as well as the stored row, since a discarded edit must not
    // linger on screen.
    EXPECT_EQ(list->MainTable->asString(QStringLiteral("descricao")), QStringLiteral("DESOSSA TRASEIRO BOVINO"));

    alterFamily(1, [&] {
        typeInto(form->DBEdit_Descricao, QStringLiteral("ALTERADA"));
        dialogs->answers = {Dialogs::Yes};
        form->B_Sair->click();
    });
    EXPECT_EQ(descricao(1), QStringLiteral("ALTERADA"));
    // One question for each attempt to close: Cancel, No and Yes make 3.
    EXPECT_EQ(dialogs->shown.size(), 3);
}

TEST_F(DetailGrid, ExitHandlerThatRefusesStopsTheSaveBeforeAnythingIsPosted)
{
    // Plays the part of a screen's own field check. It reads the dataset and not the editor, so
    // the typed text must have reached the record before OnExit runs. Abort ends the save without
    // a message of its own, so the warning is all the user sees.
    form->DBEdit_Descricao->OnExit = [&](QObject*) {
        if (list->MainTable->asString(QStringLiteral("descricao")) == QLatin1String("X")) {
            Dialogs::warning(QStringLiteral("Descrição curta demais"));
            throw Abort{};
        }
    };
    alterFamily(2, [&] {
        typeInto(form->DBEdit_Descricao, QStringLiteral("X"));
        form->B_Grava->click();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(list->MainTable->state(), db::DataSet::State::Edit);
        EXPECT_FALSE(list->MainTable->updatesPending());
        // Focus stays on the field that refused. The corrected text then passes the same handler,
        // and the second save closes the form.
        EXPECT_EQ(QApplication::focusWidget(), form->DBEdit_Descricao);
        typeInto(form->DBEdit_Descricao, QStringLiteral("DIANTEIRO"));
        form->B_Grava->click();
    });
    EXPECT_EQ(dialogs->texts(), QStringList{"Descrição curta demais"});
    EXPECT_EQ(descricao(2), QStringLiteral("DIANTEIRO"));
}

TEST_F(DetailGrid, DeleteWithAndWithoutAsking)
{
    // The rows are put in by SQL behind the list's back, so the refresh that follows is needed
    // before locate can find them.
    exec("insert into vardo_pcp.familia (id_familia, codigo_familia, descricao) values (100, 100, 'A'), (101, 101, 'B')");
    list->MainTable->refresh();
    // One call of ExcluiRegistro with its expected result. In these cases answer counts only when
    // ask is true; with ask false, retorno decides.
    struct Case {
        int id;
        bool ask;
        int retorno;
        Dialogs::Button answer;
        bool deleted;
        int questions;
    };
    // The order matters: family 100 survives the first two cases and is deleted by the third, so
    // the fourth needs 101. Without asking, 7 keeps the row and 6 deletes it, even though the
    // queued answers say the opposite.
    for (const Case& c : {Case{100, false, 7, Dialogs::Yes, false, 0}, Case{100, true, 0, Dialogs::No, false, 1},
                          Case{100, false, 6, Dialogs::No, true, 0}, Case{101, true, 0, Dialogs::Yes, true, 1}}) {
        // Gives each case its own number in a failure message: 1007, 1000, 1006 and 1010.
        SCOPED_TRACE(c.id * 10 + c.retorno);
        dialogs->shown.clear();
        dialogs->answers = {c.answer};
        ASSERT_TRUE(list->MainTable->locate(QStringLiteral("id_familia"), c.id));
        // A writable copy for each case, so the case itself stays unchanged whatever the call does
        // with its argument.
        int retorno = c.retorno;
        form->ExcluiRegistro(list->MainTable, c.ask, retorno);
        EXPECT_EQ(dialogs->shown.size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(dialogs->texts().first(), QStringLiteral("Deseja excluir registro?"));
        }
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from vardo_pcp.familia where id_familia = %1").arg(c.id)),
                  c.deleted ? "0" : "1");
        EXPECT_FALSE(list->MainTable->updatesPending());
        EXPECT_FALSE(Data_Base().inTransaction());
    }
}

TEST_F(DetailGrid, FailedDeleteRollsBackAndDiscardsTheCachedUpdates)
{
    // A family used by a production order cannot go.
    const QString used = scalar("select min(id_familia) from vardo_pcp.tabela_pcp where id_familia is not null");
    // Without a production order that has a family, the failure below could not happen, so the
    // test stops here.
    ASSERT_FALSE(used.isEmpty());
    ASSERT_TRUE(list->MainTable->locate(QStringLiteral("id_familia"), used.toLongLong()));
    const int rows = list->MainTable->recordCount();
    // The error has to reach the caller, with the rollback already done when it arrives.
    EXPECT_ANY_THROW(form->ExcluiRegistro(list->MainTable, false));
    // With cached updates a row can leave the dataset before the database refuses the delete; an
    // equal count shows that it is back.
    EXPECT_EQ(list->MainTable->recordCount(), rows);
    EXPECT_FALSE(list->MainTable->updatesPending());
    EXPECT_FALSE(Data_Base().inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from vardo_pcp.familia where id_familia = %1").arg(used)), "1");
}

TEST_F(DetailGrid, ReadOnlySwitchWhenTheSessionDeniesChangesAndItsRestore)
{
    // The arguments stand for insert, update and delete, and 1 denies, so only changing is blocked
    // here. Even so, the form must turn off B_Novo as well.
    Data_Base().exec(QStringLiteral("select pkg_vardo.set_permissoes(0, 1, 0)"));
    // Enabled by hand, so the disabled state found in the callback must come from opening the
    // record.
    form->B_Novo->setEnabled(true);
    alterFamily(1, [&] {
        EXPECT_FALSE(form->B_Grava->isEnabled());
        EXPECT_FALSE(form->B_Novo->isEnabled());
        EXPECT_FALSE(form->Grava1->isEnabled());
        EXPECT_FALSE(form->Novo1->isEnabled());
        EXPECT_FALSE(form->Adiciona1->isEnabled());
        EXPECT_TRUE(form->B_Sair->isEnabled());
        EXPECT_TRUE(form->Sair1->isEnabled());
        EXPECT_TRUE(form->DBGrid_Lotes->readOnly());
        typeInto(form->DBEdit_Descricao, QStringLiteral("NÃO GRAVA"));
        form->B_Sair->click(); // no question when changes are denied
    });
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_EQ(descricao(1), QStringLiteral("DESOSSA TRASEIRO BOVINO"));
    EXPECT_FALSE(list->MainTable->isEditing());

    // Lifting the denial and reusing the same form checks that the read-only switch is undone and
    // does not stick.
    Data_Base().exec(QStringLiteral("select pkg_vardo.set_permissoes(0, 0, 0)"));
    const int shows = form->formShowCount;
    whenModal([&](QWidget*) {
        EXPECT_TRUE(form->B_Grava->isEnabled());
        EXPECT_TRUE(form->B_Novo->isEnabled());
        EXPECT_TRUE(form->Grava1->isEnabled());
        EXPECT_TRUE(form->Adiciona1->isEnabled());
        EXPECT_FALSE(form->DBGrid_Lotes->readOnly());
        dialogs->answers = {Dialogs::No}; // the new record is dropped
        form->B_Sair->click();
    });
    list->B_Novo->click();
    EXPECT_EQ(form->formShowCount, shows + 1) << "the show handler is back";
}

TEST_F(DetailGrid, ConsultModeDisablesSavingAndNewWithoutTouchingTheRecord)
{
    ASSERT_TRUE(list->MainTable->locate(QStringLiteral("id_familia"), 3));
    // No list button is involved: ConsultaRegistro opens the form itself and leaves the dataset in
    // Browse, so closing has nothing to save.
    whenModal([&](QWidget*) {
        EXPECT_FALSE(form->B_Grava->isEnabled());
        EXPECT_FALSE(form->B_Novo->isEnabled());
        EXPECT_FALSE(form->Grava1->isEnabled());
        EXPECT_FALSE(form->Novo1->isEnabled());
        EXPECT_EQ(list->MainTable->state(), db::DataSet::State::Browse);
        EXPECT_EQ(form->DBEdit_Descricao->text(), QStringLiteral("MIÚDOS BOVINOS"));
        form->B_Sair->click();
    });
    form->ConsultaRegistro(list->MainTable);
    // The switches last only for the consultation. The same form object serves later edits, so
    // they must be on again once the call returns.
    EXPECT_TRUE(form->B_Grava->isEnabled());
    EXPECT_TRUE(form->Grava1->isEnabled());
    EXPECT_TRUE(form->B_Novo->isEnabled());
    EXPECT_TRUE(form->Novo1->isEnabled());
    EXPECT_FALSE(list->MainTable->updatesPending());
}

TEST_F(DetailGrid, EnterKeepsLineBreaksInTheMemoAndMovesOnElsewhere)
{
    alterFamily(5, [&] {
        savePicture(form, QStringLiteral("record_form"));
        form->DBEdit_Codigo->setFocus();
        QTest::keyClick(form->DBEdit_Codigo, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), form->DBEdit_Descricao);
        // The memo takes Return as text, so the focus must not move. The added line break changes
        // the record, hence the answer No prepared before leaving.
        form->DBMemo_Observacao->setFocus();
        QTest::keyClick(form->DBMemo_Observacao, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), form->DBMemo_Observacao);
        dialogs->answers = {Dialogs::No};
        form->B_Sair->click();
    });
}
