/*
 * Works through the external processing tab of order 801: the contractor, the shipment invoices
 * sent to it and the return invoices that come back. A shipment needs a contractor, a return needs
 * a shipment, and what depends on a record keeps it from being changed or deleted. Invoices are
 * picked through the shared search form, driven by escolhe, and the link tables are then read with
 * SQL to see what was stored. Each test opens the form itself, after SetUp has cleared the order's
 * release flag.
 */
#include "OrderDetailFixture.h"

#include "db/DataSet.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/GridColumn.h"

#include <QPushButton>
#include <QTabWidget>

namespace {
using Form = TF_ProgramacaoOrdemProducaoDetalhe;
const QString kSemRemessa = QStringLiteral("É Necessário Informar as Notas de Remessa!");
} // namespace

// The external processing tab of the demo's jerked-beef programming at Santa Rita.
class ExternalProcessing : public OrderDetailTest {
protected:
    // Opens the search with `abre`, records the first column of the rows it offers and chooses `valor`.
    QStringList escolhe(const QString& valor, Form& f, const std::function<void()>& abre)
    {
        // Returns what the search offered, so one call both makes the choice and lets the test
        // check the filter. The list comes back even when valor was not among the rows and the
        // search was cancelled.
        QStringList oferecidos;
        whenModal([&](QWidget*) {
            db::DataSet* q = F_PesquisaGlobal5->Query;
            // -1 stands for not found. The loop does not stop at a match because it still has to
            // record the remaining rows.
            int escolhido = -1;
            for (int r = 0; r < q->recordCount(); ++r) {
                oferecidos << q->valueAt(r, 0).toString();
                if (oferecidos.last() == valor)
                    escolhido = r;
            }
            // The search is modal, so it must be closed on this path too or abre would not return.
            if (escolhido < 0) {
                F_PesquisaGlobal5->B_Cancela->click();
                return;
            }
            q->moveTo(escolhido);
            F_PesquisaGlobal5->B_OK->click();
        }, &f);
        abre();
        settle();
        // Sorted as text, so the tests do not depend on the order in which the query returns its
        // rows.
        oferecidos.sort();
        return oferecidos;
    }
    void SetUp() override
    {
        OrderDetailTest::SetUp();
        // The tests edit this order, and a released one would open read-only.
        exec("update vardo_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = 801");
    }
    void documento(widgets::DBGrid* grid, const char* field)
    {
        widgets::GridColumn* c = grid->columnByField(field);
        // Calls the column's button handler directly with the current record, which opens the
        // search without needing a click at the right spot in the grid.
        c->OnButtonClick(*grid, *c, grid->dataSet()->recNo());
    }
    QString links(const char* table, const char* column)
    {
        // The column is placed in the SQL as it stands, so an expression such as
        // "sequencial_nota_entrada || tipo_retorno" works as well as a name. With no rows
        // string_agg yields null, which the tests compare as an empty string.
        return scalar(QStringLiteral("select string_agg(%2::text, ',' order by %2) from vardo_pcp.%1 where id_tabela_pcp = 801")
                          .arg(table, column));
    }
};

TEST_F(ExternalProcessing, ShipmentsNeedTheContractorLinkAnInvoiceOnceAndLockTheContractorWhileTheyExist)
{
    // Starts from an order with no invoices and no contractor; the links of either kind would lock
    // the contractor edit.
    exec("delete from vardo_pcp.tabela_pcp_ret_beneficiamento where id_tabela_pcp = 801;"
         "delete from vardo_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = 801;"
         "update vardo_pcp.tabela_pcp set id_entidade_terceira = null where id_tabela_pcp = 801");
    alter(demo::opCharqueExterno, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabBeneficiamento);
        settle();
        EXPECT_TRUE(f.btnEntidadeTerceira->isEnabled());
        f.SpeedButton1->click();
        settle();
        EXPECT_EQ(dialogs->texts(), QStringList{"É Necessário informar a entidade de terceiro!"});
        // The refused click must not leave an empty shipment row behind.
        EXPECT_EQ(f.Q_Remessa->recordCount(), 0);

        dialogs->shown.clear();
        typeInto(f.edtEntidadeTerceira, "999");
        EXPECT_EQ(dialogs->texts(), QStringList{"Entidade não cadastrada como Fornecedor ou Cliente!"});
        dialogs->shown.clear();
        // Unlike the unknown 999, a 0 is accepted without a message.
        typeInto(f.edtEntidadeTerceira, "0");
        EXPECT_TRUE(dialogs->texts().isEmpty());
        const QStringList entidades = escolhe("107", f, [&] { f.btnEntidadeTerceira->click(); });
        EXPECT_TRUE(entidades.contains("107") && entidades.contains("101") && !entidades.contains("102")
                    && !entidades.contains("111"))
            << entidades.join(',').toStdString(); // customers or suppliers, active
        EXPECT_EQ(f.MainTable->asString("nome_fantasia"), "CHARQUEADA SANTA RITA LTDA");

        f.SpeedButton1->click();
        settle();
        ASSERT_EQ(f.Q_Remessa->state(), db::DataSet::State::Insert);
        EXPECT_EQ(escolhe("88002", f, [&] { documento(f.cxGridDBTableView2, "nota_saida"); }),
                  QStringList({"88001", "88002"})); // authorised, of the contractor, external processing
        // The link is already in the table although the test has not posted the row: choosing the
        // invoice stores it.
        EXPECT_EQ(links("tabela_pcp_rem_beneficiamento", "sequencial_nota_saida"), "88002");
        EXPECT_EQ(scalar("select count(*) from vardo_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = 801 "
                         "and data_criacao::date = current_date and usuario = 'PLANEJADOR'"),
                  "1");
        EXPECT_EQ(f.Q_Remessa->asString("razao_social"), "CHARQUEADA SANTA RITA LTDA");
        EXPECT_EQ(f.Q_RemessaItens->recordCount(), 1);
        EXPECT_FALSE(f.btnEntidadeTerceira->isEnabled());
        EXPECT_TRUE(f.edtEntidadeTerceira->isReadOnly());

        // The same invoice again.
        f.Q_Remessa->checkBrowseMode();
        dialogs->shown.clear();
        f.SpeedButton1->click();
        settle();
        escolhe("88002", f, [&] { documento(f.cxGridDBTableView2, "nota_saida"); });
        // The search lets 88002 be chosen again; the refusal comes after the choice. The new row
        // is then cancelled, and the table still holds the invoice once.
        EXPECT_EQ(dialogs->texts(), QStringList{"Atenção! Esta nota já esta lançada para esta O.P!"});
        f.Q_Remessa->cancel();
        EXPECT_EQ(links("tabela_pcp_rem_beneficiamento", "sequencial_nota_saida"), "88002");

        // Without returns the last shipment goes, and the contractor is free again.
        f.Q_Remessa->first();
        f.SpeedButton3->click();
        settle();
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
        // With the last shipment gone, the contractor button and edit are open again.
        EXPECT_EQ(links("tabela_pcp_rem_beneficiamento", "sequencial_nota_saida"), "");
        EXPECT_TRUE(f.btnEntidadeTerceira->isEnabled());
        EXPECT_FALSE(f.edtEntidadeTerceira->isReadOnly());
    });
}

TEST_F(ExternalProcessing, AReturnTakesAnInvoiceNoProgrammingHasAndItsUntypedItemsBecomeRawMaterial)
{
    alter(demo::opCharqueExterno, [&](Form& f) {
        ASSERT_EQ(f.Q_Remessa->recordCount(), 1);
        EXPECT_FALSE(f.btnEntidadeTerceira->isEnabled());
        f.SpeedButton5->click();
        settle();
        ASSERT_EQ(f.Q_Retorno->state(), db::DataSet::State::Insert);
        // The search leaves out invoices that are already linked, so the single free one is
        // offered.
        EXPECT_EQ(escolhe("77002", f, [&] { documento(f.cxGrid5DBTableView1, "nota_entrada"); }),
                  QStringList{"77002"}); // 77001 is already this programming's
        // The first post fails for want of a return type and leaves the row in editing, so the
        // type can be filled in and the same row posted again.
        f.guarded([&] { f.Q_Retorno->post(); });
        EXPECT_EQ(dialogs->texts(), QStringList{"É necessario informar o Tipo de Retorno"});
        ASSERT_TRUE(f.Q_Retorno->isEditing());
        f.Q_Retorno->setValue("tipo_retorno", "A");
        f.guarded([&] { f.Q_Retorno->post(); });
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
        // Each entry is the invoice number followed by its return type, so 77002A is the row just
        // posted and 77001A the one that was there before.
        EXPECT_EQ(links("tabela_pcp_ret_beneficiamento", "sequencial_nota_entrada || tipo_retorno"), "77001A,77002A");
        // Item 5 had no type before the post and now has MP. The items that already had one keep
        // it, as with 4IS and 6SV.
        EXPECT_EQ(scalar("select string_agg(id_item_nota || tipo_retorno_producao_externa, ',' order by id_item_nota) "
                         "from vardo_nfe.item_nota where sequencial_nota_entrada in (77001, 77002)"),
                  "3MP,4IS,5MP,6SV");

        // A returned item's cost type is stored as soon as it is chosen.
        ASSERT_TRUE(f.Q_RetornoItens->locate("id_item_nota", 5));
        f.Q_RetornoItens->edit();
        f.Q_RetornoItens->setValue("tipo_retorno_producao_externa", "EB");
        f.guarded([&] { f.Q_RetornoItens->post(); });
        EXPECT_EQ(scalar("select tipo_retorno_producao_externa from vardo_nfe.item_nota where id_item_nota = 5"), "EB");
        f.PageControl1->setCurrentWidget(f.TabBeneficiamento);
        settle();
        savePicture(&f, "order_detail_external_processing");

        // The shipment the returns came back from stays.
        f.SpeedButton3->click();
        settle();
        // Two returns are linked and 88001 is the only shipment, so deleting it would leave
        // returns without a shipment. The refusal arrives in errorsShown, not among the dialogs.
        EXPECT_EQ(errorsShown, QStringList{"Não é possível excluir a última nota de remessa enquanto houver notas de "
                                           "retorno na O.P."});
        EXPECT_EQ(links("tabela_pcp_rem_beneficiamento", "sequencial_nota_saida"), "88001");
    });
}

TEST_F(ExternalProcessing, AReturnInvoiceAnotherPlannerLinkedMeanwhileIsRefusedWhenPosted)
{
    // Without a shipment the return button must refuse at once and not begin a row. The form is
    // then closed, the shipment inserted by SQL, and the form opened again so that it reads the
    // new link.
    exec("delete from vardo_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = 801");
    alter(demo::opCharqueExterno, [&](Form& f) {
        f.SpeedButton5->click();
        settle();
        EXPECT_EQ(dialogs->texts(), QStringList{kSemRemessa});
        EXPECT_FALSE(f.Q_Retorno->isEditing());
    });
    exec("insert into vardo_pcp.tabela_pcp_rem_beneficiamento values (nextval('vardo_pcp.sq_tabela_pcp_rem_benef'), 801, 88001, "
         "'PLANEJADOR', localtimestamp(0))");
    alter(demo::opCharqueExterno, [&](Form& f) {
        f.SpeedButton5->click();
        settle();
        escolhe("77002", f, [&] { documento(f.cxGrid5DBTableView1, "nota_entrada"); });
        // Runs after the invoice was chosen and before the post, so the search's filter cannot
        // catch it. Only a check made while posting can see that order 101 now holds 77002.
        byOtherSession("insert into vardo_pcp.tabela_pcp_ret_beneficiamento values "
                       "(nextval('vardo_pcp.sq_tabela_pcp_ret_benef'), 101, 77002, 'A', 'SUPERVISOR', localtimestamp(0))");
        f.Q_Retorno->setValue("tipo_retorno", "A");
        f.guarded([&] { f.Q_Retorno->post(); });
        EXPECT_EQ(errorsShown, QStringList{"A nota de entrada 77002 já está vinculada à O.P. 101."});
        EXPECT_EQ(links("tabela_pcp_ret_beneficiamento", "sequencial_nota_entrada"), "77001");
        // The refusal has to cover the items as well: item 5 keeps its null type, where a
        // successful post would have made it MP.
        EXPECT_EQ(scalar("select tipo_retorno_producao_externa is null from vardo_nfe.item_nota where id_item_nota = 5"), "t");
    });
}
