#include "OrderDetailFixture.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DBEdit.h"
#include "widgets/WeekPlanner.h"

#include <QTabWidget>
#include <QTest>

// A planner's day: a new sausage programming with two products, saved from the
// detail form, is listed on the planner at its date.
TEST_F(OrderDetailTest, NewProgrammingWithTwoProductsIsListedOnThePlannerAtItsDate)
{
    // Collects what the item form complained about, since those messages arise inside nested
    // callbacks; it is reported once the detail form is done.
    QString failures;
    auto addProduct = [&](TF_ProgramacaoOrdemProducaoDetalhe& f, const QString& lote, const QString& produto,
                          const QString& quantidade) {
        TF_ProgramacaoOrdemProducaoDetalheItem* item = f.F_ProgramacaoOrdemProducaoDetalheItem;
        // The callback runs before addProduct returns, so the references to its parameters are
        // still valid when it types them.
        whenModal([&, item](QWidget* w) {
            ASSERT_EQ(w, item);
            typeInto(item->DBEdit1, lote);
            typeInto(item->DBEdit4, produto);
            typeInto(item->DBEdit12, quantidade);
            item->B_Grava->click();
            settle();
            // Still visible means the save was refused. The messages are kept and the closing
            // question is answered with No, so the item form does not stay open and block the
            // rest.
            if (item->isVisible()) {
                failures += dialogs->texts().join('\n') + errorsShown.join('\n');
                dialogs->answers = {Dialogs::No};
                item->close();
            }
        }, &f);
        f.b_addItem->click();
        settle();
    };
    insertOn(5, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        typeInto(f.DBEdit4, QStringLiteral("LINGUICAS DA SEMANA"));
        typeInto(f.DBEdit1, QStringLiteral("50"));
        addProduct(f, QStringLiteral("3"), QStringLiteral("4001"), QStringLiteral("800"));
        addProduct(f, QStringLiteral("3"), QStringLiteral("4002"), QStringLiteral("450"));
        EXPECT_EQ(f.Q_ItemTabelaPCP()->recordCount(), 2);
        f.PageControl1->setCurrentWidget(f.TabItens);
        settle();
        savePicture(&f, "order_detail_new_with_products");
        f.B_Grava->click();
        settle();
        EXPECT_FALSE(f.isVisible()) << dialogs->texts().join('\n').toStdString();
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
    // The new id is not known beforehand, so the highest one is taken as the programming just
    // saved.
    const QString id = scalar("select max(id_tabela_pcp)::text from vardo_pcp.tabela_pcp");
    EXPECT_EQ(scalar("select descricao || '/' || id_linha_producao || '/' || data_programacao::date from vardo_pcp.tabela_pcp "
                     "where id_tabela_pcp = " + id),
              QStringLiteral("LINGUICAS DA SEMANA/5/") + QDate::currentDate().toString(Qt::ISODate));
    // Ordered by item id to follow the order of entry, and cast to no decimals so that 800
    // compares as "800" whatever scale the column has.
    EXPECT_EQ(scalar("select string_agg(p.codigo_produto || ':' || i.quantidade_produzir::numeric(12,0), ' ' "
                     "order by i.id_item_tabela_pcp) from vardo_pcp.item_tabela_pcp i "
                     "join vardo_ven.produto p using (sequencial_produto) where i.id_tabela_pcp = " + id),
              "4001:800 4002:450");
    const int record = recordOf(id.toLongLong());
    // Stops the test when the programming is not listed, because the next line uses the number as
    // a record position.
    ASSERT_GE(record, 0) << "listed after saving";
    EXPECT_EQ(screen->MainTable->valueAt(record, screen->MainTable->fieldIndex("data_programacao")).toDate(),
              QDate::currentDate());
    EXPECT_EQ(screen->PageControl1->currentWidget(), screen->TabProgramada);
}
