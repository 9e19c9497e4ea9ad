/*
 * Copies programmings through the copy dialog and checks which sources it accepts, what it asks
 * and how many rows come out. The source is the item selected in the planner or, on an
 * industrialised line, the ticked rows. Each test opens one of these views, works the dialog in a
 * callback given to copy(), and compares the number of programmings before and after. Where the
 * dialog refuses, it must stay open with nothing written; where it copies, it closes by itself.
 */
#include "SchedulingFixture.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "scheduling/TF_ProgramacaoOrdemProducaoCopiar.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DateEdit.h"
#include "widgets/NumericEdit.h"
#include "widgets/WeekPlanner.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {
using Copiar = TF_ProgramacaoOrdemProducaoCopiar;
// The placeholder takes the description of a planner source, its number if it has no description,
// or the list of numbers for ticked rows.
const QString kConfirma = QStringLiteral("Deseja copiar a(s) ordem(ns) de produção %1 ?");
const QString kNenhuma = QStringLiteral("Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!");
} // namespace

class CopyTest : public SchedulingTest {
protected:
    // The deboning line's planner with a programming selected in it.
    void openPlanner(qlonglong selecionada, qlonglong linha = demo::linhaDesossaTraseiro)
    {
        openScreen();
        chooseLine(linha);
        screen->PageControl1->setCurrentWidget(screen->TabProgramada);
        settle();
        // Zero opens the planner without selecting anything.
        if (selecionada)
            selectInPlanner(selecionada);
    }
    // Selects with a real mouse click, as a user would. mae = 1 looks for a mother order instead
    // of a programming, since both can have the same number. The ASSERTs leave only this helper,
    // not the calling test.
    void selectInPlanner(qlonglong id, int mae = 0)
    {
        widgets::WeekPlanner* p = screen->DBPlanner2;
        locate(id, mae);
        const int record = screen->MainTable->recNo();
        ASSERT_TRUE(p->itemOfRecord(record));
        // The item's column is scrolled into view before its rectangle is taken; otherwise the
        // centre could lie outside the viewport and the click would miss it.
        p->setFirstVisibleColumn(p->itemOfRecord(record)->column);
        settle();
        const QPoint centro = p->itemRect(*p->itemOfRecord(record)).center();
        QTest::mouseClick(p->viewport(), Qt::LeftButton, {}, centro);
        settle();
        ASSERT_EQ(p->selectedRecord(), record);
    }
    // Clicks Copiar and works the dialog; a dialog left open is cancelled.
    void copy(const std::function<void(Copiar&)>& work)
    {
        // Stays false if the modal window is not the copy dialog or none appears, which fails the
        // check at the end even though the work was skipped.
        bool aberto = false;
        whenModal([&](QWidget* w) {
            auto* d = qobject_cast<Copiar*>(w);
            aberto = d != nullptr;
            if (!d)
                return;
            // The dialog is made the active window first, so that typed input and changes of focus
            // in the callback reach its fields.
            QApplication::setActiveWindow(d);
            d->activateWindow();
            settle();
            work(*d);
            if (d->isVisible())
                d->SpeedButton1->click();
        }, screen);
        screen->b_copiar->click();
        settle();
        EXPECT_TRUE(aberto);
    }
    int programacoes() { return scalar(QStringLiteral("select count(*) from vardo_pcp.tabela_pcp")).toInt(); }
    // Reads the numbers through the program's own connection, not through scalar(). They are
    // ordered, so the text is the same whatever the order of ticking, for example "602,608".
    QString inClause()
    {
        const db::Result r = Data_Base().exec(QStringLiteral("select string_agg(numero::bigint::text, ',' order by numero) "
                                                             "from vardo.clausula_in where chave = 11"));
        return r.value(0, 0).toString();
    }
};

TEST_F(CopyTest, PlannerSourceIsTheSelectedProgrammingAndNeverAMotherOrder)
{
    // Refused before any dialog opens: the generic view's programmings have no planner item.
    openScreen();
    chooseLine(demo::linhaDesossaTraseiro);
    screen->PageControl1->setCurrentWidget(screen->TabGenerica);
    settle();
    // The dataset stands on a programming, but the planner has no selected item for it. A current
    // record alone must not count as a source.
    locate(108);
    screen->b_copiar->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Atenção! \r\rSelecione uma OP Válida..."});

    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    // The 1 as second argument picks the mother order numbered 1, for which the button must be
    // disabled.
    selectInPlanner(1, 1);
    EXPECT_FALSE(screen->b_copiar->isEnabled()) << "a mother order is not a programming";

    dialogs->shown.clear();
    selectInPlanner(demo::opTraseiroChina);
    const int antes = programacoes();
    copy([&](Copiar& d) {
        EXPECT_EQ(d.EdOrdemOrigem->value(), double(demo::opTraseiroChina));
        EXPECT_TRUE(d.EdOrdemOrigem->isVisible());
        EXPECT_EQ(d.EdLinhaProducao->value(), double(demo::linhaDesossaTraseiro));
        EXPECT_EQ(d.lbDescricaoLinha->text(), "DESOSSA TRASEIRO");
        EXPECT_TRUE(d.cbxCopiarMateriaPrima->isChecked());
        EXPECT_FALSE(d.edtQuantidade->isVisible());
        savePicture(&d, QStringLiteral("scheduling_copiar"));
        d.AdrockDateTimeEdit3->setDate(QDate::currentDate().addDays(6));
        d.SpeedButton2->click();
        EXPECT_FALSE(d.isVisible());
    });
    // value(0) gives an empty string for an empty list, so a missing question fails the comparison
    // instead of stopping the program.
    EXPECT_EQ(dialogs->texts().value(0), kConfirma.arg("DESOSSA TRASEIRO EXPORTAÇÃO CHINA"));
    EXPECT_EQ(programacoes(), antes + 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from vardo_pcp.tabela_pcp where data_programacao = current_date + 6 "
                                    "and id_linha_producao = 1 and descricao = 'DESOSSA TRASEIRO EXPORTAÇÃO CHINA'")),
              "1");
}

TEST_F(CopyTest, TickedProgrammingsOfAnIndustrialisedLineAreTheSources)
{
    openIndustrial();
    // Nothing is ticked yet, so confirming is refused and the dialog stays open until copy()
    // cancels it.
    copy([&](Copiar& d) {
        EXPECT_TRUE(d.EdOrdemOrigem->isHidden());
        EXPECT_TRUE(d.b_ordem->isHidden());
        d.SpeedButton2->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(dialogs->texts(), QStringList{kNenhuma});

    dialogs->shown.clear();
    // Ticked in descending order on purpose of the check below: the confirmation must still list
    // 602 before 608.
    tick(608);
    tick(602);
    const int antes = programacoes();
    copy([&](Copiar& d) {
        EXPECT_EQ(inClause(), "602,608") << "exactly the ticked rows";
        d.SpeedButton2->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(dialogs->texts().value(0), kConfirma.arg("602,608"));
    EXPECT_EQ(programacoes(), antes + 2);
}

TEST_F(CopyTest, UnknownOrUndescribedSources)
{
    // Emptied before the planner is opened, so the dialog has no description to put into its
    // question and must use the number.
    exec(QStringLiteral("update vardo_pcp.tabela_pcp set descricao = null where id_tabela_pcp = 102"));
    openPlanner(demo::opTraseiroChina);
    const int antes = programacoes();
    copy([&](Copiar& d) {
        // A number that does not exist is refused like an empty selection, without the question
        // being asked first.
        typeInto(d.EdOrdemOrigem, QStringLiteral("987654"));
        d.SpeedButton2->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dialogs->texts(), QStringList{kNenhuma});

        dialogs->shown.clear();
        typeInto(d.EdOrdemOrigem, QStringLiteral("102"));
        d.SpeedButton2->click();
        EXPECT_FALSE(d.isVisible()) << "a source without a description is still copied";
    });
    EXPECT_EQ(dialogs->texts().value(0), kConfirma.arg("102"));
    EXPECT_EQ(programacoes(), antes + 1);
}

TEST_F(CopyTest, DateLimits)
{
    exec(QStringLiteral("update vardo.config_vardo set estoque_on_line = 1"));
    openPlanner(demo::opTraseiroChina);
    copy([&](Copiar& d) {
        // This line produces on its programming date: the production date follows it.
        EXPECT_FALSE(d.AdrockDateTimeEdit1->isEnabled());
        typeInto(d.AdrockDateTimeEdit3, QDate::currentDate().addDays(4).toString("dd/MM/yyyy"));
        EXPECT_EQ(d.AdrockDateTimeEdit1->date(), QDate::currentDate().addDays(4));
    });
    delete screen;
    openPlanner(demo::opEmbutidosCalabresa, demo::linhaEmbutidos);
    // Days 7 to 10 of next month exist in every month, so the arithmetic on days never crosses a
    // month's end and the dates are all in the future.
    const QDate mes = QDate::currentDate().addMonths(1);
    auto dia = [&](int d) { return QDate(mes.year(), mes.month(), d); };
    // The limit follows from the programming date set below: day 10 minus 3 days gives day 7.
    const QString retroativa = QStringLiteral("Operação não permitida!\r\nInforme uma data de produção maior ou igual a %1 "
                                              "(data de programação menos 3 dias)")
                                   .arg(dia(7).toString("dd/MM/yyyy"));
    const int antes = programacoes();
    copy([&](Copiar& d) {
        EXPECT_TRUE(d.AdrockDateTimeEdit1->isEnabled());
        d.AdrockDateTimeEdit3->setDate(dia(10));

        // abate = 0 stands for an empty slaughter date, which the loop turns into a null QDate.
        struct Caso {
            int producao, abate;
            QString recusa;
        };
        // Day 6 is below the limit of day 7, so it is refused on its own. With slaughter on day 8
        // it breaks both rules, and the message expected is the one about slaughter: that check
        // comes before the limit.
        const QList<Caso> casos{
            {6, 0, retroativa},
            {6, 8, "Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."},
        };
        for (const Caso& c : casos) {
            dialogs->shown.clear();
            d.AdrockDateTimeEdit1->setDate(dia(c.producao));
            d.AdrockDateTimeEdit2->setDate(c.abate ? dia(c.abate) : QDate());
            d.SpeedButton2->click();
            ASSERT_TRUE(d.isVisible()) << c.producao;
            // The first dialog is the copy question and the second the refusal, so the dates are
            // checked only after the question.
            ASSERT_EQ(dialogs->shown.size(), 2);
            EXPECT_EQ(dialogs->shown[1].text, c.recusa);
        }
        EXPECT_EQ(dialogs->shown[1].title, "Atenção");
        EXPECT_EQ(programacoes(), antes);

        dialogs->shown.clear();
        // Both limits at once: day 7 is exactly the earliest production date and equal to the
        // slaughter date. Either comparison made strict would refuse it.
        d.AdrockDateTimeEdit1->setDate(dia(7));
        d.AdrockDateTimeEdit2->setDate(dia(7));
        d.SpeedButton2->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(programacoes(), antes + 1);
    // The production dates of all copied items are collapsed into one text; a second date among
    // them would appear after a comma.
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(distinct i.data_producao::date::text, ',') from vardo_pcp.item_tabela_pcp i "
                                    "join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp "
                                    "where t.id_linha_producao = 5 and t.data_programacao = '%1'")
                         .arg(dia(10).toString("yyyy-MM-dd"))),
              dia(7).toString("yyyy-MM-dd"));
}

TEST_F(CopyTest, RepeatedProductAsksAndOnlyOneCopyUnlessSeveralAreAsked)
{
    // Repeats the first item of 102 under a new number. Going through JSON copies every column
    // without naming them, so only the key has to be replaced.
    exec(QStringLiteral("with x as (select * from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 102 order by id_item_tabela_pcp limit 1) "
                        "insert into vardo_pcp.item_tabela_pcp select (jsonb_populate_record(null::vardo_pcp.item_tabela_pcp, "
                        "to_jsonb(x) || jsonb_build_object('id_item_tabela_pcp', nextval('vardo_pcp.sq_item_tabela_pcp')))).* from x"));
    const QString produto = scalar(QStringLiteral(
        "select p.codigo_produto || ' - ' || p.descricao from vardo_ven.produto p where p.sequencial_produto = "
        "(select sequencial_produto from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 102 order by id_item_tabela_pcp limit 1)"));
    const QString pergunta = QStringLiteral("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a "
                                            "existência de mais de um item do mesmo.\rAbaixo segue relação dos produtos: \r   ")
                             + produto + QStringLiteral("\n\rDeseja Continuar ?");
    openPlanner(demo::opTraseiroChina);
    const int antes = programacoes();
    copy([&](Copiar& d) {
        // Yes to the copy question, then No to the warning about repeated products: the dialog
        // stays open and nothing is copied.
        dialogs->answers = {Dialogs::Yes, Dialogs::No};
        d.SpeedButton2->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dialogs->texts().value(1), pergunta);
        EXPECT_EQ(programacoes(), antes);

        // Three copies typed, then "several copies" unticked: one copy.
        d.chkCopiarMaisDeUmaOP->click();
        EXPECT_TRUE(d.edtQuantidade->isVisible());
        d.edtQuantidade->setValue(3);
        d.chkCopiarMaisDeUmaOP->click();
        EXPECT_FALSE(d.edtQuantidade->isVisible());
        dialogs->answers = {Dialogs::Yes, Dialogs::Yes};
        d.SpeedButton2->click();
        EXPECT_FALSE(d.isVisible());
    });
    // One copy, not three: the quantity typed earlier does not count once the box is unticked.
    EXPECT_EQ(programacoes(), antes + 1);

    copy([&](Copiar& d) {
        d.chkCopiarMaisDeUmaOP->click();
        d.edtQuantidade->setValue(2);
        dialogs->answers = {Dialogs::Yes, Dialogs::Yes};
        d.SpeedButton2->click();
    });
    // One copy from the first dialog plus two from this one.
    EXPECT_EQ(programacoes(), antes + 3);
}

TEST_F(CopyTest, ProductsOutsideTheYieldFamily)
{
    // The programming now belongs to the forequarter family, its products to the hindquarter one.
    exec(QStringLiteral("update vardo.config_vardo set utiliza_rendimento = 1"));
    exec(QStringLiteral("update vardo_pcp.tabela_pcp set id_familia = 2 where id_tabela_pcp = 102"));
    openPlanner(demo::opTraseiroChina);
    const int antes = programacoes();
    copy([&](Copiar& d) {
        d.SpeedButton2->click();
        EXPECT_TRUE(d.isVisible());
        // The question comes first and the error second. With no product that fits the family
        // there is nothing to continue with, so no choice is offered.
        ASSERT_EQ(dialogs->shown.size(), 2);
        EXPECT_TRUE(dialogs->shown[1].text.startsWith("ATENÇÃO: Esta Ordem de Produção não pode ser copiada"));
        EXPECT_EQ(dialogs->shown[1].icon, Dialogs::Icon::Error);

        // Changed while the dialog is open: one product may now belong to several families. As
        // something can be copied, the same click leads to a question about the products left out
        // instead of an error.
        exec(QStringLiteral("update vardo_ven.produto set pertence_varias_familias = 1 where sequencial_produto = "
                            "(select min(sequencial_produto) from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 102)"));
        dialogs->shown.clear();
        dialogs->answers = {Dialogs::Yes, Dialogs::No};
        d.SpeedButton2->click();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(dialogs->shown.size(), 2);
        EXPECT_TRUE(dialogs->shown[1].text.startsWith("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)!"));
        EXPECT_EQ(dialogs->shown[1].icon, Dialogs::Icon::Confirmation);
    });
    EXPECT_EQ(programacoes(), antes);
}

TEST_F(CopyTest, ProcedureErrorKeepsTheDialogOpenAndTheListing)
{
    openPlanner(demo::opTraseiroChina);
    const int antes = programacoes();
    const QList<qlonglong> listagem = listedIds();
    copy([&](Copiar& d) {
        // The line is switched off after the dialog has opened, so the dialog's own checks have
        // already seen it as active and the failure comes up during the copy.
        byOtherSession(QStringLiteral("update vardo_pcp.linha_producao set ativa = 0 where id_linha_producao = 1"));
        d.SpeedButton2->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(errorsShown.size(), 1);
    });
    EXPECT_EQ(programacoes(), antes);
    // The listing must hold the same rows in the same order as before, as a failed copy is no
    // reason to change it.
    EXPECT_EQ(listedIds(), listagem);
}

TEST_F(CopyTest, LineOfTheCopiesIsLookedUpAmongTheUsersActiveLines)
{
    openPlanner(demo::opTraseiroChina);
    copy([&](Copiar& d) {
        typeInto(d.EdLinhaProducao, QStringLiteral("10"));
        EXPECT_EQ(dialogs->texts(), QStringList{"Linha de Produção não  existe  ou está  desativada"});
        EXPECT_TRUE(d.EdLinhaProducao->isNull());

        QList<qlonglong> oferecidas;
        // A second handler inside the callback, with the copy dialog as its parent, because the
        // search window opens on top of that dialog.
        whenModal([&](QWidget*) {
            db::DataSet* q = F_PesquisaGlobal5->Query;
            for (int r = 0; r < q->recordCount(); ++r)
                oferecidas << q->valueAt(r, 0).toLongLong();
            // Finds the line through the name of the first column, the same column the offered
            // numbers were read from.
            q->locate(q->fields().at(0).name, demo::linhaEmbutidos);
            F_PesquisaGlobal5->B_OK->click();
        }, &d);
        d.b_linha->click();
        settle();
        std::sort(oferecidas.begin(), oferecidas.end());
        EXPECT_EQ(oferecidas, (QList<qlonglong>{1, 2, 3, 4, 5, 6, 7, 8, 11})) << "active lines of the company";
        EXPECT_EQ(d.EdLinhaProducao->value(), double(demo::linhaEmbutidos));
        EXPECT_EQ(d.lbDescricaoLinha->text(), "EMBUTIDOS");
        EXPECT_TRUE(d.AdrockDateTimeEdit1->isEnabled()) << "this line produces on any date";
    });
}
