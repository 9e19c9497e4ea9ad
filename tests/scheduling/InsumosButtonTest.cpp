// "Insumos" on the scheduling screen opens the consumption review of the current
// programming, once it has ended, and decides from the programming as stored.
#include "SchedulingFixture.h"

#include "framework/TSpeedButton.h"
#include "inputs/TF_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

namespace {
constexpr qlonglong opHamburguerDeHoje = 601; // line 6, today, not ended
} // namespace

class InsumosButtonTest : public SchedulingTest {
protected:
    // Presses "Insumos" on the programming; returns the programming the review showed (0: none).
    double pressOn(qlonglong id)
    {
        locate(id);
        double shown = 0;
        whenModal([&](QWidget* w) {
            if (auto* d = qobject_cast<TF_ConsumoInsumosOrdemProducaoDetalhe*>(w))
                shown = d->vIdTabelaPCP;
            w->close();
        });
        dialogs->shown.clear();
        screen->B_Insumos->click();
        settle();
        return shown;
    }
};

TEST_F(InsumosButtonTest, AnEndedProgrammingOpensItsReviewAndTheOthersAreRefused)
{
    openIndustrial(3);
    EXPECT_EQ(pressOn(demo::opHamburguerEncerrada), double(demo::opHamburguerEncerrada));
    EXPECT_TRUE(dialogs->texts().isEmpty());

    EXPECT_EQ(pressOn(opHamburguerDeHoje), 0.0);
    EXPECT_EQ(dialogs->texts(), QStringList{"Atenção! A Ordem de Produção >> 601 << ainda não foi Encerrada!"});

    tick(demo::opHamburguerEncerrada);
    tick(opHamburguerDeHoje);
    EXPECT_EQ(pressOn(demo::opHamburguerEncerrada), 0.0);
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!"});
}

TEST_F(InsumosButtonTest, AClosingCommittedByAnotherSessionAfterTheListingWasReadIsRefused)
{
    openIndustrial(3);
    byOtherSession(QStringLiteral("update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0), "
                                  "usuario_fechamento = 'OUTRO' where id_tabela_pcp = %1")
                       .arg(demo::opHamburguerEncerrada));
    EXPECT_EQ(pressOn(demo::opHamburguerEncerrada), 0.0);
    EXPECT_EQ(dialogs->texts(), QStringList{"Operação não permitida! A Ordem de Produção >> 604 << está fechada."});
}
