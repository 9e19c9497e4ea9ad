/*
 * Checks the mother order form from the scheduling screen: what it shows and locks, which
 * programmings it links or releases, and what the database holds afterwards. The form is modal, so
 * the steps to run inside it are handed to whenModal before the click that opens it, and the
 * checks after that click see the state left once the form has closed. The header being edited
 * lives in the screen's Q_TabelaMae, while the form's Q_OpRelacionadas lists the linked
 * programmings. Changes by another session are slipped in between reading and writing, to pin down
 * how stale data is refused.
 */
#include "SchedulingFixture.h"

#include "db/DataSet.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "scheduling/TF_ProgramacaoOrdemProducaoDetalheMae.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using Form = TF_ProgramacaoOrdemProducaoDetalheMae;

// Full dialog texts, compared literally, so a change of wording in the form has to be repeated
// here.
const QString kSemData = QStringLiteral("É necessário informar a data de programação!");
const QString kSemFamilia = QStringLiteral("É necessário informar a Família!");
const QString kExcluir = QStringLiteral("Deseja excluir o registro selecionado?");

// Keeps the order of the dataset, so comparing with a literal list checks the sorting as well as
// the content.
QList<qlonglong> ids(db::DataSet* q)
{
    QList<qlonglong> r;
    for (int i = 0; i < q->recordCount(); ++i)
        r << q->valueAt(i, q->fieldIndex(QStringLiteral("id_tabela_pcp"))).toLongLong();
    return r;
}

// Adds up one field over all loaded rows; an empty dataset gives 0, and so does a null value.
double soma(db::DataSet* q, const char* field)
{
    double total = 0;
    for (int i = 0; i < q->recordCount(); ++i)
        total += q->valueAt(i, q->fieldIndex(QString::fromLatin1(field))).toDouble();
    return total;
}

} // namespace

// Mother order 1 of the demo: line 1 (deboning, with stages), tomorrow,
// family 1, programmings 102 and 112.
class MotherOrder : public SchedulingTest {
protected:
    // Opens the mother order of the listing row (line 1) and runs `fn` on its form.
    void abreMae(qlonglong id, const std::function<void(Form&)>& fn, qlonglong linha = 1)
    {
        // The order matters: the line and the tab decide what is listed, and only then can the row
        // be located. The 1 asks for the mother order, not for a programming with the same id.
        openScreen();
        chooseLine(linha);
        screen->PageControl1->setCurrentWidget(screen->TabProgramada);
        settle();
        locate(id, 1);
        // Registered before the click on B_Altera, because that click does not return while the
        // form is open.
        whenModal([&](QWidget* w) {
            auto* f = qobject_cast<Form*>(w);
            ASSERT_TRUE(f);
            settle();
            fn(*f);
            // Closing here, after the checks of the caller, is what lets the click below return.
            f->close();
        }, screen);
        screen->B_Altera->click();
    }
    // Opens the link search, records the codes it offers and chooses `valor` (none: cancels).
    QList<qlonglong> vincula(Form& f, qlonglong valor, const std::function<void()>& antesDeEscolher = {})
    {
        QList<qlonglong> oferecidos;
        whenModal([&](QWidget*) {
            db::DataSet* q = F_PesquisaGlobal5->Query;
            // Stays -1 when the wanted code is not offered. The loop goes on after a match, so the
            // returned list holds all codes offered and not just those up to the chosen one.
            int escolhido = -1;
            for (int r = 0; r < q->recordCount(); ++r) {
                oferecidos << q->valueAt(r, 0).toLongLong();
                if (oferecidos.last() == valor)
                    escolhido = r;
            }
            // Runs when the search has already read its rows but nothing is chosen yet, the gap in
            // which another session can make the offered row stale.
            if (antesDeEscolher)
                antesDeEscolher();
            // Cancelling also closes the search, so a missing code shows up in the returned list
            // instead of leaving the dialog open.
            if (escolhido < 0) {
                F_PesquisaGlobal5->B_Cancela->click();
                return;
            }
            q->moveTo(escolhido);
            F_PesquisaGlobal5->B_OK->click();
        }, &f);
        f.btnAddOP->click();
        settle();
        return oferecidos;
    }
    // A programming of line 1 for tomorrow, family 1, in no mother order.
    void novaOpAmanha(qlonglong id)
    {
        // No mother order is given, so the column stays null and the programming can be offered
        // for linking. Line, family and tomorrow's date match mother order 1.
        exec(QStringLiteral("insert into vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
                            " descricao, id_familia, situacao, origem) values (%1, 1, 1, current_date + 1, 'DESOSSA EXTRA', 1, 'A', 'P')")
                 .arg(id));
    }
};

TEST_F(MotherOrder, ShowsItsProgrammingsAndTheirCombinedRowsWithFamilyAndDateLocked)
{
    abreMae(1, [&](Form& f) {
        EXPECT_EQ(f.windowTitle(), "Ordem de Produção Mãe");
        EXPECT_EQ(ids(f.Q_OpRelacionadas), (QList<qlonglong>{102, 112}));
        // The footer under the first column counts the linked programmings.
        EXPECT_EQ(f.grdOP->footerText(f.grdOP->column(0)), "2");
        EXPECT_FALSE(f.edtFamilia->isEnabled());
        EXPECT_FALSE(f.b_familia->isEnabled());
        EXPECT_FALSE(f.edtDataProgramacao->isEnabled());
        EXPECT_FALSE(f.edtLinha->isEnabled());
        EXPECT_FALSE(f.b_linha->isEnabled());
        EXPECT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tabMateriaPrima)));
        EXPECT_FALSE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tabEscala)));
        // Every product of both programmings, summed.
        EXPECT_DOUBLE_EQ(soma(f.Q_ItensOP, "quantidade_produzir"),
                         scalar("select sum(quantidade_produzir) from vardo_pcp.item_tabela_pcp where id_tabela_pcp in (102, 112)")
                             .toDouble());
        // The expected sum leaves out rows with a nonzero sobra or without id_procedencia, so the
        // raw material list has to leave them out too. A null sobra counts as 0.
        EXPECT_DOUBLE_EQ(soma(f.Q_MateriaPrima, "quantidade"),
                         scalar("select sum(quantidade) from vardo_pcp.ordem_producao where id_tabela_pcp in (102, 112)"
                                " and coalesce(sobra, 0) = 0 and id_procedencia is not null").toDouble());
        EXPECT_EQ(f.Q_MateriaPrima->fields()[f.Q_MateriaPrima->fieldIndex("quantidade")].displayFormat, ",0");
        EXPECT_EQ(f.Q_Insumos->fields()[f.Q_Insumos->fieldIndex("consumo_previsto")].displayFormat, ",0.00000");
        EXPECT_DOUBLE_EQ(soma(f.Q_Insumos, "consumo_previsto"),
                         scalar("select coalesce(sum(consumo_previsto), 0) from vardo_pcp.item_tabela_pcp_insumo"
                                " where id_tabela_pcp in (102, 112)").toDouble());
        // Line 1 works in stages: the lists group by process.
        EXPECT_TRUE(f.grdItensOP->isGroupRow(0));
        f.PageControl1->setCurrentWidget(f.tabItensProduzir);
        settle();
        savePicture(&f, QStringLiteral("scheduling_op_mae"));
        // Opened from the generic listing, nothing counts as produced.
        f.vTipo = QStringLiteral("G");
        f.atualizaGrids();
        EXPECT_DOUBLE_EQ(soma(f.Q_ItensOP, "quantidade_produzida"), 0);
    });
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(MotherOrder, ASlaughterLineShowsTheScheduleInPlaceOfTheRawMaterial)
{
    // The values are given by position, without column names, so this insert depends on the column
    // order of the table. No programming points to 50, which is why its family is still free to
    // edit.
    exec("insert into vardo_pcp.tabela_pcp_mae values (50, 1, 'OP MÃE DO ABATE', 3, current_date, 3, localtimestamp(0), 'PLANEJADOR')");
    abreMae(50, [&](Form& f) {
        EXPECT_FALSE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tabMateriaPrima)));
        EXPECT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tabEscala)));
        EXPECT_TRUE(f.Q_EscalaAbate->active());
        EXPECT_TRUE(f.edtFamilia->isEnabled()) << "nothing linked yet";
    }, 3);
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(MotherOrder, ANewMotherOrderNeedsDateAndFamilyAndItsFirstLinkStoresItsHeader)
{
    // Created before the screen opens; it is the one programming that fits the new mother order,
    // as the offered codes confirm at the end.
    novaOpAmanha(150);
    openScreen();
    chooseLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    QString idMae;
    QList<qlonglong> oferecidos;
    whenModal([&](QWidget* w) {
        auto& f = *qobject_cast<Form*>(w);
        settle();
        // Neither date nor family; then a date but no family: nothing is searched.
        f.btnAddOP->click();
        // The first click stopped at the missing date. With the date filled in, the second stops
        // at the missing family, so the two messages come in that order.
        screen->Q_TabelaMae->setValue("data_programacao", QDate::currentDate().addDays(1).startOfDay());
        f.btnAddOP->click();
        EXPECT_EQ(dialogs->texts(), (QStringList{kSemData, kSemFamilia}));
        // The demo starts with three mother orders; a fourth would mean that a refused click had
        // already stored the header.
        EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.tabela_pcp_mae"), "3") << "nothing stored yet";

        // What is typed is codigo_familia, not the key: code 10 is stored as id_familia 1, as the
        // final query shows.
        typeInto(f.edtFamilia, "10");
        typeInto(f.edtDescricao, "mae nova");
        EXPECT_EQ(screen->Q_TabelaMae->asString("descricao"), "MAE NOVA");
        EXPECT_EQ(screen->Q_TabelaMae->asString("descricao_familia"),
                  scalar("select descricao from vardo_pcp.familia where codigo_familia = 10"));
        // The number is already assigned while the header exists only in the form; it is kept here
        // to find the stored row after closing.
        idMae = screen->Q_TabelaMae->asString("id_tabela_pcp_mae");
        oferecidos = vincula(f, 150);
        EXPECT_EQ(ids(f.Q_OpRelacionadas), QList<qlonglong>{150});
        EXPECT_FALSE(f.edtFamilia->isEnabled()) << "family and date lock with the first link";
        EXPECT_FALSE(f.edtDataProgramacao->isEnabled());
        EXPECT_TRUE(screen->Q_TabelaMae->isEditing()) << "the header stays in editing";
        // The header is still in editing, so closing asks a question, and the answer has to be
        // queued before close is called.
        dialogs->answers = {Dialogs::No}; // leaving without saving again
        f.close();
    }, screen);
    screen->btnOPMae->click();
    EXPECT_EQ(oferecidos, QList<qlonglong>{150}) << "only line 1, tomorrow, family 1, without mother order";
    EXPECT_EQ(scalar("select descricao || '/' || id_linha_producao || '/' || id_familia || '/' || (data_programacao::date - current_date)"
                     " from vardo_pcp.tabela_pcp_mae where id_tabela_pcp_mae = " + idMae),
              "MAE NOVA/1/1/1");
    EXPECT_EQ(scalar("select id_tabela_pcp_mae::text from vardo_pcp.tabela_pcp where id_tabela_pcp = 150"), idMae);
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(MotherOrder, AHeaderThatCannotBeStoredLinksNothing)
{
    novaOpAmanha(150);
    // Another planner took the next mother order number meanwhile.
    openScreen();
    chooseLine(1);
    whenModal([&](QWidget* w) {
        auto& f = *qobject_cast<Form*>(w);
        settle();
        // Takes the very number the open form is holding, so storing its header collides with a
        // row that already exists.
        byOtherSession("insert into vardo_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, id_linha_producao) values ("
                       + screen->Q_TabelaMae->asString("id_tabela_pcp_mae") + ", 1, 2)");
        screen->Q_TabelaMae->setValue("data_programacao", QDate::currentDate().addDays(1).startOfDay());
        typeInto(f.edtFamilia, "10");
        bool buscou = false;
        // Would catch the link search if it opened, and close it so that the test does not hang;
        // buscou staying false proves that the failed header stopped the link before any search.
        whenModal([&](QWidget* s) { buscou = true; s->close(); }, &f);
        f.btnAddOP->click();
        settle();
        EXPECT_FALSE(buscou);
        EXPECT_TRUE(screen->Q_TabelaMae->isEditing()) << "the user may correct and try again";
        dialogs->answers = {Dialogs::No};
        f.close();
    }, screen);
    screen->btnOPMae->click();
    EXPECT_EQ(errorsShown.size(), 1);
    // The null is turned into a word, so an unlinked programming is told apart from one that is
    // not found.
    EXPECT_EQ(scalar("select coalesce(id_tabela_pcp_mae::text, 'nenhuma') from vardo_pcp.tabela_pcp where id_tabela_pcp = 150"),
              "nenhuma");
}

TEST_F(MotherOrder, ALinkRefusedWhenTheProgrammingChangedSinceTheSearch)
{
    novaOpAmanha(150);
    novaOpAmanha(151);
    abreMae(1, [&](Form& f) {
        // Another planner puts 150 into mother order 3; a terminal moves 151 to another day.
        vincula(f, 150, [&] { byOtherSession("update vardo_pcp.tabela_pcp set id_tabela_pcp_mae = 3 where id_tabela_pcp = 150"); });
        vincula(f, 151, [&] { byOtherSession("update vardo_pcp.tabela_pcp set data_programacao = current_date + 2 where id_tabela_pcp = 151"); });
        EXPECT_EQ(ids(f.Q_OpRelacionadas), (QList<qlonglong>{102, 112}));
        // Stops here on a different count, since the next lines index the first message.
        ASSERT_EQ(dialogs->shown.size(), 2);
        EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Information);
        EXPECT_EQ(dialogs->shown[0].text, "A OP 150 não pode ser incluída: foi alterada ou já pertence a outra OP Mãe.");
    });
    // 150 keeps mother order 3 from the other planner, and 151 stays without one, so neither
    // refused link overwrote anything.
    EXPECT_EQ(scalar("select string_agg(coalesce(id_tabela_pcp_mae::text, '-'), ',' order by id_tabela_pcp) from vardo_pcp.tabela_pcp"
                     " where id_tabela_pcp in (150, 151)"),
              "3,-");
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(MotherOrder, AReleasedProgrammingStaysAndCanBeLinkedAgain)
{
    abreMae(1, [&](Form& f) {
        f.Q_OpRelacionadas->locate("id_tabela_pcp", 112);
        // Answering No must leave both programmings linked; the same steps with Yes then release
        // 112.
        dialogs->answers = {Dialogs::No};
        f.btnExcluiOP->click();
        EXPECT_EQ(ids(f.Q_OpRelacionadas), (QList<qlonglong>{102, 112}));
        dialogs->answers = {Dialogs::Yes};
        // Located again so that the release hits 112 whatever row is current after the refused
        // attempt.
        f.Q_OpRelacionadas->locate("id_tabela_pcp", 112);
        f.btnExcluiOP->click();
        EXPECT_EQ(dialogs->texts(), (QStringList{kExcluir, kExcluir}));
        EXPECT_EQ(ids(f.Q_OpRelacionadas), QList<qlonglong>{102});
        EXPECT_EQ(scalar("select coalesce(id_tabela_pcp_mae::text, 'nenhuma') from vardo_pcp.tabela_pcp where id_tabela_pcp = 112"),
                  "nenhuma");
        // Once released, 112 has no mother order but still has the line, date and family of this
        // one, so the search offers it, and it alone.
        EXPECT_EQ(vincula(f, 112), QList<qlonglong>{112}) << "offered again";
        EXPECT_EQ(ids(f.Q_OpRelacionadas), (QList<qlonglong>{102, 112}));

        // Released by a terminal meanwhile: refused, the list catches up.
        byOtherSession("update vardo_pcp.tabela_pcp set id_tabela_pcp_mae = null where id_tabela_pcp = 102");
        // The form read its list before the other session acted, so 102 can still be found here
        // although its stored link is gone.
        f.Q_OpRelacionadas->locate("id_tabela_pcp", 102);
        dialogs->shown.clear();
        dialogs->answers = {Dialogs::Yes};
        f.btnExcluiOP->click();
        // The question comes first and the conflict shows only when the release is tried. The
        // message is followed by a reload, which leaves 112 alone in the list.
        EXPECT_EQ(dialogs->texts(), (QStringList{kExcluir, "O registro foi alterado ou excluído por outro usuário."}));
        EXPECT_EQ(ids(f.Q_OpRelacionadas), QList<qlonglong>{112});

        // Nothing left to release: no question.
        f.Q_OpRelacionadas->first();
        // Releases 112, the last one linked, which lifts the lock on the family.
        dialogs->answers = {Dialogs::Yes};
        f.btnExcluiOP->click();
        EXPECT_TRUE(f.edtFamilia->isEnabled()) << "free again without programmings";
        dialogs->shown.clear();
        f.btnExcluiOP->click();
        EXPECT_TRUE(dialogs->shown.isEmpty());
    });
    // Despite the wording of the question, releasing only clears the link: both programmings must
    // still exist.
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.tabela_pcp where id_tabela_pcp in (102, 112)"), "2");
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}
