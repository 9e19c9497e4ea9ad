// The header of a programming is saved only over the row as it was read.
#include "OrderDetailFixture.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DBEdit.h"

#include <QTest>

TEST_F(OrderDetailTest, SavingAHeaderAnotherSessionChangedIsRefusedAndShowsTheStoredRow)
{
    alter(102, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        typeInto(f.DBEdit4, QStringLiteral("DESCRIÇÃO DO PLANEJADOR"), false);
        typeInto(f.DBEdit2, QStringLiteral("200"), false);
        // A terminal pauses the programming and another planner changes its quantity meanwhile.
        byOtherSession("update vardo_pcp.tabela_pcp set situacao = 'P', quantidade = 175 where id_tabela_pcp = 102");
        f.B_Grava->click();
        settle();
        EXPECT_EQ(errorsShown, QStringList{"O registro foi alterado ou excluído por outro usuário."});
        EXPECT_TRUE(f.isVisible()) << "the planner sees the stored row and decides again";
        EXPECT_EQ(screen->MainTable->value("situacao").toString(), "P");
        EXPECT_DOUBLE_EQ(screen->MainTable->value("quantidade").toDouble(), 175);
        EXPECT_EQ(f.DBEdit4->text(), "DESOSSA TRASEIRO EXPORTAÇÃO CHINA");
        EXPECT_EQ(screen->MainTable->value("id_tabela_pcp").toLongLong(), 102) << "still on the same programming";

        // Saved again from the stored row, the planner's change goes in and keeps the others'.
        errorsShown.clear();
        typeInto(f.DBEdit4, QStringLiteral("DESCRIÇÃO DO PLANEJADOR"), false);
        f.B_Grava->click();
        settle();
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(stored(102, "descricao"), "DESCRIÇÃO DO PLANEJADOR");
    EXPECT_EQ(stored(102, "quantidade"), "175");
    EXPECT_EQ(stored(102, "situacao"), "P");
}
