/*
 * Drives the switches for a programming's input and output through clicks on the listing, and
 * checks that refusals leave nothing behind. A test first arranges rows in the database, opens the
 * line, ticks a row and clicks its ativa_entrada or ativa_saida cell. The outcome is then compared
 * in several places: the messages shown, the stored column, the listed value and the open history
 * period. Changes made by another session between the tick and the click show that the decision
 * rests on the database's present state and not on what the listing read earlier.
 */
#include "SchedulingFixture.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ControleProducaoMotivo.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"

#include <QComboBox>
#include <QTabWidget>

// The hamburger line: 602 takes input only, 608 is released and stopped,
// 601 gives output.
class ActivationTest : public SchedulingTest {
protected:
    // Has to run before click(), because grid is null until it is taken from the opened screen.
    // Rows changed before this call are part of what the listing first reads; rows changed after
    // it stand for another planner's work.
    void openLine6()
    {
        openIndustrial();
        grid = screen->cxGrid2DBBandedTableView1;
    }
    // The record number is looked up again at each click, so a listing that was reread or
    // reordered in between cannot send the click to another row.
    void click(qlonglong id, const char* field) { clickCell(grid, recordOf(id), QString::fromLatin1(field)); }
    // The reason is coalesced because in SQL a null operand would make the whole concatenation
    // null: an activation without a reason reads "E:" or "S:", a stop reads "P:" and its reason.
    // The result is empty when no period is open, which the refusal tests rely on.
    QString historico(qlonglong id) // open period: state and reason
    {
        return scalar(QStringLiteral("select situacao || ':' || coalesce(observacao, '') from vardo_pcp.historico_horas_tabela_pcp "
                                     "where id_tabela_pcp = %1 and data_fim is null").arg(id));
    }
    widgets::DBGrid* grid = nullptr;
};

TEST_F(ActivationTest, AnUntickedOrUnreleasedRowIsRefusedAndTheBoxKeepsTheStoredState)
{
    // 603 loses its release before the listing is opened, so the refusal further down is caused by
    // the release alone once the row is ticked.
    exec("update vardo_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = 603");
    openLine6();
    click(608, "ativa_entrada");
    EXPECT_EQ(dialogs->texts(), QStringList{"Atenção! Está OP não esta selecionada. Por favor, verifique!"});
    // The tick gets 603 past the check that just refused 608, so that the release check is the one
    // that answers.
    click(603, "selecionado");
    click(603, "ativa_entrada");
    EXPECT_EQ(dialogs->texts().last(), QString::fromUtf8("Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!"));
    // The clicked cell is a box that could have flipped on screen, so the listed value is checked
    // as well as the stored one.
    EXPECT_EQ(listed(608, "ativa_entrada").toInt(), 0);
    EXPECT_EQ(stored(608, "ativa_entrada"), "0");
    EXPECT_EQ(stored(603, "ativa_entrada"), "0");
}

TEST_F(ActivationTest, DeactivatingTheInputAsksTheReasonAndCancellingChangesNothing)
{
    openLine6();
    click(602, "selecionado");
    // The handler is set up before the click, since it is that click which brings up the reason
    // dialog it has to answer. Leaving through B_Sair must keep the input on, both stored and
    // listed.
    whenModal([&](QWidget* w) { qobject_cast<TF_ControleProducaoMotivo*>(w)->B_Sair->click(); }, screen);
    click(602, "ativa_entrada");
    EXPECT_EQ(stored(602, "ativa_entrada"), "1");
    EXPECT_EQ(listed(602, "ativa_entrada").toInt(), 1);

    // The row is ticked again before the second attempt, because an unticked row would be refused
    // before any reason is asked.
    click(602, "selecionado");
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_ControleProducaoMotivo*>(w);
        // The entry at index 2 must be the reason that the history shows below; reordering the
        // combo box breaks this pairing.
        d->ComboBox1->setCurrentIndex(2);
        d->B_Confirmar2->click();
    }, screen);
    click(602, "ativa_entrada");
    EXPECT_EQ(stored(602, "ativa_entrada"), "0");
    EXPECT_EQ(listed(602, "ativa_entrada").toInt(), 0);
    EXPECT_EQ(historico(602), "P:Parada para Manutenção");
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

// The suite's routine switches a side over: the second of two planners
// activating the same input must not switch it off again.
TEST_F(ActivationTest, TwoPlannersActivatingTheSameInputLeaveItActive)
{
    openLine6();
    click(608, "selecionado");
    // The other planner switches the input on after this screen has read it as off. If the click
    // simply called the routine again, the stored value would go from 1 back to 0.
    byOtherSession("select pkg_historico_horas_tabela_pcp.ativa_desativa(608, null, 'E')");
    click(608, "ativa_entrada");
    EXPECT_EQ(stored(608, "ativa_entrada"), "1");
    EXPECT_EQ(historico(608), "E:");
    EXPECT_EQ(listed(608, "ativa_entrada").toInt(), 1);
    // Closed periods count too. One row in total means that the click neither ended the other
    // planner's period nor opened a second one, which the open period alone would not reveal.
    EXPECT_EQ(scalar("select count(*) from vardo_pcp.historico_horas_tabela_pcp where id_tabela_pcp = 608"), "1");
}

TEST_F(ActivationTest, AProgrammingEndedMeanwhileIsNotActivated)
{
    openLine6();
    click(608, "selecionado");
    // Ended only after the tick, so the listing still shows 608 as running when its box is clicked
    // and the refusal has to come from the stored row.
    byOtherSession("update vardo_pcp.tabela_pcp set data_encerramento = localtimestamp(0), situacao = 'C' where id_tabela_pcp = 608");
    click(608, "ativa_entrada");
    EXPECT_TRUE(dialogs->texts().last().contains(
        "ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção 608 pois ela já foi encerrada. Por favor verifique."))
        << dialogs->texts().join("\n").toStdString();
    EXPECT_EQ(stored(608, "ativa_entrada"), "0");
    EXPECT_TRUE(historico(608).isEmpty());
    // Checked for an ended programming, a running one and a number that does not exist; the last
    // one must give false as well.
    EXPECT_TRUE(screen->OPEncerrada(608));
    EXPECT_FALSE(screen->OPEncerrada(602));
    EXPECT_FALSE(screen->OPEncerrada(999999));
}

TEST_F(ActivationTest, TheOutputIsNotActivatedWhileAnotherProgrammingOfTheLineGivesOutput)
{
    openLine6();
    click(608, "selecionado");
    click(608, "ativa_saida");
    // The message names the programming that holds the output back, here 601, which gives output
    // in the starting data.
    EXPECT_EQ(dialogs->texts().last(), QString::fromUtf8("Não é possível ativar a OP pois existem OPs não finalizadas: 601."));
    EXPECT_EQ(stored(608, "ativa_saida"), "0");
    EXPECT_EQ(listed(608, "ativa_saida").toInt(), 0);

    // With 601's output cleared, the same clicks on the same open screen succeed. The check
    // therefore cannot rest on the values listed when the screen was opened.
    exec("update vardo_pcp.tabela_pcp set ativa_saida = 0 where id_tabela_pcp = 601");
    click(608, "selecionado");
    click(608, "ativa_saida");
    EXPECT_EQ(stored(608, "ativa_saida"), "1");
    EXPECT_EQ(historico(608), "S:");
}

TEST_F(ActivationTest, AnotherProgrammingRunningOnTheSameRawMaterialOfTheDayRefusesTheInput)
{
    // 608 takes the raw material 601 is running on today; the rule holds for production origin.
    exec("update vardo_pcp.tabela_pcp set origem = 'P' where id_tabela_pcp = 601");
    // Copies 601's raw material rows to 608 with the same company, date and product, since the
    // rule compares the product and the day. Only the number, the programming and the quantity
    // differ.
    exec("insert into vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, sequencial_produto, quantidade) "
         "select nextval('vardo_pcp.sq_ordem_producao'), 608, codigo_empresa, data, sequencial_produto, 100 "
         "from vardo_pcp.ordem_producao where id_tabela_pcp = 601");
    openLine6();
    click(608, "selecionado");
    click(608, "ativa_entrada");
    ASSERT_FALSE(dialogs->texts().isEmpty());
    const QString materia = scalar("select p.descricao from vardo_ven.produto p join vardo_pcp.ordem_producao o "
                                   "on o.sequencial_produto = p.sequencial_produto where o.id_tabela_pcp = 601");
    // The expected text is built from the stored descriptions, so it follows the demo data; only
    // the fixed wording and the number 601 are written out here.
    EXPECT_EQ(dialogs->texts().last(), "Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima \rO.P: 601 - "
                                           + scalar("select descricao from vardo_pcp.tabela_pcp where id_tabela_pcp = 601")
                                           + ", Matéria-Prima: " + materia);
    EXPECT_EQ(dialogs->shown.last().icon, Dialogs::Icon::Warning);
    EXPECT_EQ(stored(608, "ativa_entrada"), "0");
    EXPECT_EQ(listed(608, "ativa_entrada").toInt(), 0);
    EXPECT_TRUE(historico(608).isEmpty());
}

TEST_F(ActivationTest, ANextProcessWeighingItsInputAutomaticallyNeedsARunningProgramming)
{
    // The process after the hamburger's last one weighs its input automatically.
    exec("update vardo_pcp.linha_producao_processo set pesagem_entrada = 'A' where id_linha_producao = 6 and sequencia = 5");
    // Without this the click would already be refused because 601 gives output, and the check on
    // the next process would not be reached.
    exec("update vardo_pcp.tabela_pcp set ativa_saida = 0 where id_tabela_pcp = 601");
    openLine6();
    click(608, "selecionado");
    click(608, "ativa_saida");
    ASSERT_FALSE(dialogs->texts().isEmpty());
    // Only the start is compared: the message goes on with the process, which this test does not
    // pin down.
    EXPECT_TRUE(dialogs->texts().last().startsWith("Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: "))
        << dialogs->texts().join("\n").toStdString();
    EXPECT_EQ(stored(608, "ativa_saida"), "0");
    EXPECT_EQ(listed(608, "ativa_saida").toInt(), 0);
    EXPECT_TRUE(historico(608).isEmpty());
}

// 608's hamburgers are consumed automatically by the programming of the same
// line and process whose input runs that day: activating 608's output needs
// exactly one such programming taking them as raw material, and links them.
TEST_F(ActivationTest, AnAutomaticDestinationNeedsExactlyOneProgrammingTakingTheProducts)
{
    // 601 keeps neither its input nor an output that would hold 608's back.
    exec("select pkg_historico_horas_tabela_pcp.ativa_desativa(601, 'teste', 'E')");
    // The call above switches the input side only ('E'), so the output side has to be cleared on
    // its own.
    exec("update vardo_pcp.tabela_pcp set ativa_saida = 0 where id_tabela_pcp = 601");
    exec("update vardo_pcp.item_tabela_pcp set gera_consumo_auto_op_destino = 1, id_linha_producao_destino = 6, "
         "id_processo_destino = 8 where id_tabela_pcp = 608");
    const QString linha = scalar("select descricao from vardo_pcp.linha_producao where id_linha_producao = 6");
    const QString processo = scalar("select descricao from vardo_pcp.processo where id_processo = 8");
    // Formatted as day, month and year because the refusals quote 608's programming date in that
    // form.
    const QString dia = scalar("select to_char(data_programacao, 'DD/MM/YYYY') from vardo_pcp.tabela_pcp where id_tabela_pcp = 608");
    const QString onLine = "Linha de Produção: " + linha + " e Processo: " + processo + " na Data de Programação: " + dia + "!";
    const QString produto = scalar("select codigo_produto || ' - ' || descricao from vardo_ven.produto where sequencial_produto = 32");
    openLine6();
    // Ticks and clicks together, because each attempt needs a ticked row and the loop makes
    // several of them on one screen.
    auto activate = [&] {
        click(608, "selecionado");
        click(608, "ativa_saida");
    };

    // One step of the other planner's work and the refusal that the next activation must then
    // show.
    struct Case {
        const char* setUp; // by the other planner
        QString refusal;
    };
    // The cases build on each other and must stay in this order. The first stops 602, leaving no
    // running input; the second moves 603 to 608's date and starts 602 and 603, giving two; the
    // third stops 603, so that 602 is the only one left but lacks the product.
    const Case refused[] = {
        {"select pkg_historico_horas_tabela_pcp.ativa_desativa(602, 'teste', 'E')", "Atenção! É preciso existir OP com Entrada ativada para a " + onLine},
        {"update vardo_pcp.tabela_pcp set data_programacao = (select data_programacao from vardo_pcp.tabela_pcp where id_tabela_pcp = 608) "
         "where id_tabela_pcp = 603; "
         "select pkg_historico_horas_tabela_pcp.ativa_desativa(602, null, 'E'), pkg_historico_horas_tabela_pcp.ativa_desativa(603, null, 'E')",
         "Atenção! Existe mais de uma OP com Entrada ativada para a " + onLine},
        {"select pkg_historico_horas_tabela_pcp.ativa_desativa(603, 'teste', 'E')",
         "Atenção! O Produto " + produto + " não está cadastrado como Matéria-Prima na OP 602 da Linha de Produção " + linha
             + " e Processo " + processo},
    };
    for (const Case& c : refused) {
        byOtherSession(c.setUp);
        activate();
        ASSERT_FALSE(dialogs->texts().isEmpty());
        EXPECT_EQ(dialogs->texts().last(), c.refusal);
        EXPECT_EQ(stored(608, "ativa_saida"), "0");
        EXPECT_EQ(listed(608, "ativa_saida").toInt(), 0);
        // A refusal must not leave a link behind: no item of 608 may point to a raw material order
        // yet.
        EXPECT_EQ(scalar("select count(*) from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 608 and id_ordem_producao_processo is not null"), "0");
    }

    // Supplies the one condition still missing after the last case: 602 now takes product 32, the
    // one named in the refusal, on its own programming date.
    exec("insert into vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, sequencial_produto, quantidade) "
         "select nextval('vardo_pcp.sq_ordem_producao'), 602, codigo_empresa, data_programacao, 32, 100 "
         "from vardo_pcp.tabela_pcp where id_tabela_pcp = 602");
    // Earlier refusals are still in the list, so success is shown by its size not growing.
    const int shown = int(dialogs->texts().size());
    activate();
    EXPECT_EQ(dialogs->texts().size(), shown) << dialogs->texts().join("\n").toStdString();
    EXPECT_EQ(stored(608, "ativa_saida"), "1");
    // Compares each item's link with 602's order for product 32 and collapses the answers. An item
    // linked elsewhere would add "false"; string_agg skips nulls, so "true" means that at least
    // one item is linked and none to another order.
    EXPECT_EQ(scalar("select string_agg(distinct (i.id_ordem_producao_processo = o.id_ordem_producao)::text, ',') "
                     "from vardo_pcp.item_tabela_pcp i, vardo_pcp.ordem_producao o "
                     "where i.id_tabela_pcp = 608 and o.id_tabela_pcp = 602 and o.sequencial_produto = 32"),
              "true");
}
