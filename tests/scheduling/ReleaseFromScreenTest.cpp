/*
 * Drives the release button of the scheduling screen from tick to database. Rows are ticked in the
 * industrialised grid, the question and the login are answered from code, and the outcome is read
 * from the dialogs, the stored rows and the release log. The release helper expects openIndustrial
 * and tick to have run, since the button works on the ticked rows.
 */
#include "SchedulingFixture.h"
#include "TestCluster.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {
using Permissao = TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao;
}

// The hamburger line's industrialised grid: 603 is typed in, 602 and 608 are released.
class ReleaseFromScreenTest : public SchedulingTest {
protected:
    // Clicks the screen's release button, answering the question Yes and the login as `usuario`.
    void release(const QString& usuario)
    {
        dialogs->answers = {Dialogs::Yes};
        logins = 0;
        // Installed before the click, because the click opens the login modally and waits for it.
        // A failed ASSERT in here leaves only the lambda, not the test.
        whenModal([&](QWidget* w) {
            auto* d = qobject_cast<Permissao*>(w);
            ASSERT_NE(d, nullptr);
            ++logins;
            d->Edit1->setText(usuario);
            d->Edit2->setText(TestCluster::demoPassword());
            d->SpeedButton2->click();
        }, screen);
        screen->btnLiberarOP->click();
    }
    QString logs(qlonglong id)
    {
        // With no log rows string_agg gives null, which reads as an empty text; a release followed
        // by an undo would read "1,0".
        return scalar(QStringLiteral("select string_agg(liberado::text, ',' order by id_tabela_pcp_liberacao) "
                                     "from vardo_pcp.tabela_pcp_liberacao where id_tabela_pcp = %1 and usuario = 'PLANEJADOR'")
                          .arg(id));
    }
    int logins = 0;
};

TEST_F(ReleaseFromScreenTest, ReleasesTheTickedProgrammingsInTheButtonsStateAfterOneQuestion)
{
    openIndustrial();
    tick(603);
    tick(608);
    ASSERT_EQ(screen->btnLiberarOP->text(), "&Liberar OP");
    release(QStringLiteral("PLANEJADOR"));
    EXPECT_EQ(logins, 1);
    // 608 is ticked but already released, so it counts in neither number: 1 of 1, not 1 of 2.
    EXPECT_EQ(dialogs->texts(), (QStringList{"Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para "
                                             "iniciar os processos de produção?",
                                             "Ordens de Produção liberadas: 1 de 1."}))
        << "the record form asks nothing of its own";
    EXPECT_EQ(stored(603, "liberado"), "1");
    EXPECT_EQ(logs(603), "1");
    EXPECT_EQ(stored(608, "liberado"), "1");
    EXPECT_TRUE(logs(608).isEmpty()) << "a released row is skipped, not toggled";
    EXPECT_EQ(listed(603, "liberado").toInt(), 1);
    EXPECT_EQ(listed(603, "selecionado").toInt(), 0);
    EXPECT_TRUE(screen->OPsSelecionadas.isEmpty());
    EXPECT_FALSE(screen->MainTable->updatesPending());
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(ReleaseFromScreenTest, UndoingNeedsTheUndoPermissionHereToo)
{
    openIndustrial();
    tick(608);
    ASSERT_EQ(screen->btnLiberarOP->text(), "&Desfazer Liberação");
    release(QStringLiteral("PLANEJADOR"));
    EXPECT_EQ(dialogs->texts().last(), QString::fromUtf8("Usuário sem permissão para Desabilitar a Programação!"));
    EXPECT_EQ(stored(608, "liberado"), "1");

    // Cleared so that last() cannot return the refusal. 608 is not ticked again: the refused
    // attempt must leave it selected.
    dialogs->shown.clear();
    release(QStringLiteral("SUPERVISOR"));
    EXPECT_EQ(dialogs->texts().last(), QString::fromUtf8("Liberações desfeitas: 1 de 1."));
    EXPECT_EQ(stored(608, "liberado"), "0");
    // The undo is logged under PLANEJADOR although the login typed was SUPERVISOR's.
    EXPECT_EQ(logs(608), "0");
}

// The record form's product query still holds the programming opened last;
// each ticked programming is checked on its own products.
TEST_F(ReleaseFromScreenTest, EachProgrammingIsCheckedOnItsOwnProducts)
{
    // Both rows must start unreleased, or 608 would be skipped and the total would be 1.
    exec("update vardo_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = 608");
    exec("update vardo_pcp.item_tabela_pcp set id_ordem_venda = 3 where id_tabela_pcp = 603"); // lot control per order, by unit
    openIndustrial();
    locate(608);
    // Opening and closing 608 leaves its products loaded; checked against those, 603 would wrongly
    // pass.
    whenModal([&](QWidget* w) {
        dialogs->answers = {Dialogs::No};
        w->close();
    }, screen);
    screen->B_Altera->click();
    dialogs->shown.clear();

    tick(608);
    tick(603);
    release(QStringLiteral("PLANEJADOR"));
    EXPECT_TRUE(dialogs->texts().contains("Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG"))
        << dialogs->texts().join("\n").toStdString();
    // One refusal does not hold back the other row: 608 is released, and 603 is named as not done.
    EXPECT_EQ(dialogs->texts().last(), QString::fromUtf8("Ordens de Produção liberadas: 1 de 2.\nNão realizadas:\n603"));
    EXPECT_EQ(stored(603, "liberado"), "0");
    EXPECT_EQ(stored(608, "liberado"), "1");
}
