/*
 * Runs the computation of theoretical consumption from the screen's button and checks what it
 * writes, what it spares and how it fails. The inputs of two of today's programmings are first
 * marked with known values; each test then runs gera() with an answer to the question and compares
 * summaries taken before and after. The whole run has to be one transaction, closed again on
 * success as well as on error.
 */
#include "SchedulingFixture.h"
#include "TestCluster.h"

#include "db/Database.h"
#include "framework/TSpeedButton.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DateEdit.h"

#include <QTabWidget>

namespace {
const QString kPergunta = QStringLiteral("Deseja gerar o Consumo Teórico?");
const QString kSucesso = QStringLiteral("Consumo Teórico gerado com sucesso!");
} // namespace

// Today's sausage (501) and hamburger (601) programmings of company 1, their
// sheet-made inputs marked so that a recomputation shows.
class ConsumoTeorico : public SchedulingTest {
protected:
    // The theoretical -1 marks a row that has not been recomputed, and the real 7 is a known value
    // that must survive where the consumption is finalised.
    void SetUp() override
    {
        SchedulingTest::SetUp();
        exec("update vardo_pcp.item_tabela_pcp_insumo set consumo_teorico = -1, consumo_real = 7"
             " where id_tabela_pcp in (501, 601) and origem = 'A'");
    }
    // The inputs of a programming as they stand: count / theoretical / real.
    QString insumos(int id)
    {
        // Two marked inputs would read "2/-2/14". The sums are coalesced so that a programming
        // without such inputs reads "0/0/0" and not null.
        return scalar(QStringLiteral("select count(*) || '/' || coalesce(sum(consumo_teorico), 0) || '/' || coalesce(sum(consumo_real), 0)"
                                     " from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = %1 and origem = 'A'")
                          .arg(id));
    }
    void gera(Dialogs::Button resposta)
    {
        openScreen();
        chooseLine(5);
        screen->PageControl1->setCurrentWidget(screen->TabProgramada);
        screen->cxDatePeriodo->setDate(QDate::currentDate());
        settle();
        dialogs->answers = {resposta};
        screen->SpeedButton1->click();
        settle();
    }
};

TEST_F(ConsumoTeorico, RecomputesTheDayButLeavesAFinalisedConsumptionAlone)
{
    exec("update vardo_pcp.tabela_pcp set data_encerramento = localtimestamp(0), data_finalizacao_consumo = localtimestamp(0)"
         " where id_tabela_pcp = 601");
    const QString finalizada = insumos(601);
    // The first part of the summary is the count. With no inputs, the check for leftover -1 values
    // would pass without proving anything.
    ASSERT_NE(insumos(501).section('/', 0, 0), "0") << "the sausage programming has sheet-made inputs";
    gera(Dialogs::Yes);
    EXPECT_EQ(dialogs->texts(), (QStringList{kPergunta, kSucesso}));
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 501 and consumo_teorico = -1"),
              "0");
    EXPECT_EQ(insumos(601), finalizada) << "its real consumption stays";
    EXPECT_FALSE(Data_Base().inTransaction());
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(ConsumoTeorico, AnErrorRollsBackEveryProgrammingOfTheRun)
{
    // 501 is recomputed first; 601 then fails.
    TestCluster::superuserExec(dbName, QStringLiteral(
        "create function vardo_pcp.falha_insumo() returns trigger language plpgsql as $$ begin"
        " if new.id_tabela_pcp = 601 then raise exception 'falha de teste'; end if; return new; end $$; "
        "create trigger falha before insert or update on vardo_pcp.item_tabela_pcp_insumo for each row"
        " execute function vardo_pcp.falha_insumo()"));
    // Still the marked values, so a recomputation of 501 that stayed in spite of the failure on
    // 601 would show as a difference.
    const QString antes = insumos(501);
    gera(Dialogs::Yes);
    EXPECT_EQ(dialogs->texts(), QStringList{kPergunta}) << "no success";
    ASSERT_EQ(errorsShown.size(), 1);
    EXPECT_EQ(insumos(501), antes) << "nothing of the run stays";
    EXPECT_FALSE(Data_Base().inTransaction());
}

TEST_F(ConsumoTeorico, RunsNothingWhenNotConfirmedOrWithoutALine)
{
    const QString antes = insumos(501);
    gera(Dialogs::No);
    EXPECT_EQ(dialogs->texts(), QStringList{kPergunta});
    EXPECT_EQ(insumos(501), antes);
    delete screen;
    screen = nullptr;

    exec("delete from vardo_pcp.usuario_linha_producao");
    dialogs->shown.clear();
    openScreen();
    ASSERT_TRUE(screen->SpeedButton1->isEnabled());
    // A Yes is queued so that a question asked by mistake would be confirmed and start the run;
    // the refusal has to come before any question.
    dialogs->answers = {Dialogs::Yes};
    screen->SpeedButton1->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Selecione uma linha de produção."});
    EXPECT_EQ(insumos(501), antes);
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}
