// The item's identification fields: lot, product, sales order, customer order and process.
#include "ItemFormFixture.h"

#include "db/DataSet.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "widgets/DBEdit.h"
#include "widgets/DBRadioGroup.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTest>

namespace {
constexpr qlonglong kLinhaDesossa = 1;
const QString kExpedida = QStringLiteral("Operação não Permitida!\r\nOrdem de Venda Expedida.");

// Empties an edit and leaves it, as a user giving up a refused value does.
void apaga(widgets::DBEdit* edit)
{
    // Selecting the whole text first lets a single Delete empty the field. The Tab then takes the
    // focus away, so the edit's exit handling runs on the empty value and the refused code is no
    // longer in the field when the form is closed.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Tab);
}
} // namespace

// The test tells a change of product from a repeated entry by wiping what the product filled in
// and watching whether it comes back. Typing 1009 over 1009 leaves both fields empty; picking 1009
// in the search fills them again with 1 and 1.05.
TEST_F(ItemFormTest, ProductPickedAgainCountsAsAChangeTypedAgainDoesNot)
{
    // Product 1009 has exactly one open sales order (1): a change of product fills it in.
    novaProgramacao(kLinhaDesossa);
    incluiItem([&] {
        digita(form->DBEdit1, QStringLiteral("1"));
        digita(form->DBEdit4, QStringLiteral("1009"));
        EXPECT_EQ(valor("id_ordem_venda"), "1");
        // The two values are cleared directly in the dataset, not through the edits, so no exit
        // handler reacts to the clearing. Whatever appears in them afterwards was put there by the
        // product field.
        host->item->setValue("id_ordem_venda", QVariant());
        host->item->setValue("tara_primaria", QVariant());
        digita(form->DBEdit4, QStringLiteral("1009"));
        EXPECT_EQ(valor("id_ordem_venda"), "") << "the same code typed again is no change";
        EXPECT_EQ(valor("tara_primaria"), "");
        // The search button is clicked inside the callback because the dialog it opens blocks. The
        // helper has to prepare its answer before that click.
        escolheNaPesquisa(QStringLiteral("1009"), [&] { form->b_produto->click(); });
        EXPECT_EQ(valor("codigo_produto"), "1009");
        EXPECT_EQ(valor("id_ordem_venda"), "1") << "picked in the search, the same product counts as a change";
        EXPECT_EQ(valor("tara_primaria"), "1.05");
    });
}

TEST_F(ItemFormTest, ProductFillsWeightLimitsFromTheRegistryOrTheWeightPercentage)
{
    // Company 1 plans with a 5 % weight variation; product 1003 weighs 10 kg gross with no limits,
    // product 1002 has its own limits 19.5 / 20.5.
    admin(QStringLiteral("update vardo_ven.produto set peso_bruto = 10, limite_peso_minimo = null, "
                         "limite_peso_maximo = null where sequencial_produto = 3"));
    novaProgramacao(kLinhaDesossa);
    struct Caso {
        QString produto, minimo, maximo;
    };
    // For 1003 the limits are derived from the gross weight: 10 kg less 5 % is 9.5 and 10 kg plus
    // 5 % is 10.5. Product 1002 keeps its registered 19.5 and 20.5, although the same 5 % is shown
    // in the percentage field.
    for (const Caso& caso : {Caso{"1003", "9.5", "10.5"}, Caso{"1002", "19.5", "20.5"}})
        incluiItem([&] {
            digita(form->DBEdit4, caso.produto);
            EXPECT_EQ(valor("percentual_variacao_embalagem"), "5");
            EXPECT_EQ(valor("limite_minimo_peso"), caso.minimo) << caso.produto.toStdString();
            EXPECT_EQ(valor("limite_maximo_peso"), caso.maximo) << caso.produto.toStdString();
        });
}

TEST_F(ItemFormTest, ProductWithOneOpenSalesOrderFillsItNoneOrSeveralLeaveIt)
{
    // 1009: only order 1; 1001: orders 1 and 5 open (4 is expedited); 1003: none.
    novaProgramacao(kLinhaDesossa);
    struct Caso {
        QString produto, ordem, descricao;
    };
    // With two open orders for 1001 the choice would be ambiguous, so the field stays empty just
    // as it does for 1003 with none. Nothing is saved between the cases, so each new item starts
    // without a product or an order copied from the previous one.
    for (const Caso& caso : {Caso{"1009", "1", "OV 0001 - SUPERMERCADOS BOM PREÇO - CORTES"}, Caso{"1001", "", ""},
                             Caso{"1003", "", ""}})
        incluiItem([&] {
            digita(form->DBEdit4, caso.produto);
            EXPECT_EQ(valor("id_ordem_venda"), caso.ordem) << caso.produto.toStdString();
            EXPECT_EQ(valor("descricao_ordem_venda"), caso.descricao) << caso.produto.toStdString();
            // The unit can be chosen exactly when no order was filled in: for 1009 the expected
            // order is "1", so the radio group must be disabled, while 1001 and 1003 leave it
            // enabled.
            EXPECT_EQ(form->AdrockDBRadioGroup2->isEnabled(), caso.ordem.isEmpty()) << "a sales order gives the unit";
        });
}

TEST_F(ItemFormTest, CustomerOrderSetsTheRemainingQuantityOnceAndKeepsTheUsersChange)
{
    // Customer order 5004 asks 120 boxes of product 5002 (made to order).
    novaProgramacao(kLinhaDesossa);
    incluiItem([&] {
        digita(form->DBEdit4, QStringLiteral("5002"));
        // A failed ASSERT returns from the lambda, not from the test. The fixture still closes the
        // form afterwards, so the modal call can end.
        ASSERT_TRUE(form->pnlPedido->isVisible());
        digita(form->edtPedido, QStringLiteral("5004"));
        EXPECT_EQ(valor("quantidade_produzir"), "120");
        EXPECT_EQ(valor("tipo_unidade_medida"), "U");
        EXPECT_EQ(valor("razao_social_cliente").isEmpty(), false);
        EXPECT_FALSE(form->AdrockDBRadioGroup2->isEnabled());
        // The quantity moves away from the 120 proposed by the order. Without this step, a second
        // entry that overwrote the field with 120 again would go unnoticed.
        digita(form->DBEdit12, QStringLiteral("80"));
        digita(form->edtPedido, QStringLiteral("5004"));
        EXPECT_EQ(valor("quantidade_produzir"), "80") << "entering the same order again keeps the user's quantity";
        EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join('\n').toStdString();
    });
}

TEST_F(ItemFormTest, CustomerOrderAlreadyProgrammedOrUnknownIsReported)
{
    novaProgramacao(kLinhaDesossa);
    // This stored item takes the full 120 boxes of order 5004, so 120 - 120 = 0 remain when the
    // order is entered for another item.
    itemGravado(idTabelaPcp, 33, QStringLiteral("sequencial_pedido = 5004, quantidade_produzir = 120, tipo_unidade_medida = 'U'"));
    struct Caso {
        QString pedido, mensagem;
    };
    // One order exists but is used up, the other does not exist. The messages differ, but the
    // result is the same: no customer name is filled in and the unit can still be chosen.
    for (const Caso& caso :
         {Caso{"5004", "ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique."},
          Caso{"5999", "ATENÇÃO! Pedido não localizado. Por favor verifique."}})
        incluiItem([&] {
            digita(form->DBEdit4, QStringLiteral("5002"));
            // The list is emptied after the product is typed, so the comparison below covers just
            // the messages raised by the customer order and also fails if the order raises more
            // than one.
            dialogs->shown.clear();
            digita(form->edtPedido, caso.pedido);
            EXPECT_EQ(dialogs->texts(), QStringList{caso.mensagem});
            EXPECT_EQ(valor("razao_social_cliente"), "");
            EXPECT_TRUE(form->AdrockDBRadioGroup2->isEnabled());
        });
    // The function adds up what is already programmed, not what is left: 120 for order 5004,
    // although nothing more may be produced for it.
    EXPECT_EQ(form->QuantidadeProduzirEncomenda(5004, 0, 33), 120);
    EXPECT_EQ(form->QuantidadeProduzirEncomenda(5002, 0, 33), 0) << "no item programmed for it";
}

TEST_F(ItemFormTest, ExpeditedSalesOrderIsRefusedForANewItemAndAsAReplacement)
{
    novaProgramacao(kLinhaDesossa);
    incluiItem([&] {
        digita(form->DBEdit1, QStringLiteral("1"));
        digita(form->DBEdit4, QStringLiteral("1001"));
        dialogs->shown.clear();
        digita(form->DBEdit17, QStringLiteral("4"));
        EXPECT_EQ(dialogs->texts(), QStringList{kExpedida});
        EXPECT_EQ(QApplication::focusWidget(), form->DBEdit17) << "the user stays on the sales order";
        // The refused number must leave the edit before the fixture closes the form, because the
        // focus was held there by the refusal.
        apaga(form->DBEdit17);
    });
    // Both items are written before the form is opened, since storing an item reopens the host's
    // queries. One carries an open order and the other the expedited one, which separates
    // replacing an order from keeping it.
    const qlonglong comOrdem = itemGravado(idTabelaPcp, 1, QStringLiteral("id_ordem_venda = 1"));
    const qlonglong jaExpedida = itemGravado(idTabelaPcp, 1, QStringLiteral("id_ordem_venda = 4"));
    alteraItem(comOrdem, [&] {
        dialogs->shown.clear();
        digita(form->DBEdit17, QStringLiteral("4"));
        EXPECT_EQ(dialogs->texts(), QStringList{kExpedida});
        apaga(form->DBEdit17);
    });
    alteraItem(jaExpedida, [&] {
        dialogs->shown.clear();
        // The number typed is the one the item already has. The rule refuses a move to an
        // expedited order, so the same entry that failed for the item with order 1 passes here
        // without a message.
        digita(form->DBEdit17, QStringLiteral("4"));
        EXPECT_TRUE(dialogs->shown.isEmpty()) << "an item that already had it keeps it";
        EXPECT_EQ(valor("descricao_ordem_venda"), "OV 0004 - DCO ALIMENTOS (EXPEDIDA)");
    });
}

TEST_F(ItemFormTest, LotNumberResolvesToTheLotParameterOfTheOperation)
{
    struct Caso {
        QString operacao, numero, id, descricao;
    };
    // Lot 50 belongs to operation R: under P it resolves to nothing and under R to parameter 3. A
    // number that is not found leaves the key at "0", not empty, and the description blank.
    for (const Caso& caso : {Caso{"P", "1", "1", "PRODUÇÃO NORMAL"}, Caso{"P", "90", "0", ""} /* leftover lot */,
                             Caso{"P", "50", "0", ""}, Caso{"R", "50", "3", "REPROCESSO"}}) {
        // The operation is a column of the programming, so a programming is created per case. The
        // row is inserted with P and the extra assignment then sets the operation of the case.
        novaProgramacao(kLinhaDesossa, QStringLiteral("operacao = '%1'").arg(caso.operacao));
        incluiItem([&] {
            digita(form->DBEdit1, caso.numero);
            EXPECT_EQ(valor("id_parametro_lote"), caso.id) << caso.operacao.toStdString() << caso.numero.toStdString();
            EXPECT_EQ(valor("descricao_lote"), caso.descricao);
        });
    }
}

TEST_F(ItemFormTest, ProcessOfTheLineIsDescribedAnotherIsReported)
{
    novaProgramacao(kLinhaDesossa);
    incluiItem([&] {
        ASSERT_TRUE(form->pnlProcesso->isVisible()) << "the line works in stages";
        escolheNaPesquisa(QStringLiteral("2"), [&] { form->btnProcesso->click(); });
        EXPECT_EQ(valor("id_processo"), "2");
        EXPECT_EQ(valor("descricao_processo"), "DESOSSA");
        // The key typed by the user stays in the item even though the process is rejected; the
        // description is what gets cleared. A maintainer should not read a filled id_processo as
        // proof of a valid process.
        digita(form->edtProcesso, QStringLiteral("11")); // a sausage process, not of this line
        EXPECT_EQ(valor("id_processo"), "11");
        // The messages are not cleared inside this test, so the comparison also shows that picking
        // process 2 in the search raised none.
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("ATENÇÃO! Processo não localizado. Por favor verifique.")});
        EXPECT_EQ(valor("descricao_processo"), "");
    });
}

// The programming's sales order holds for every item: the field shows it in the
// menu colour and takes no typing; without one it is a white field to type in.
TEST_F(ItemFormTest, SalesOrderFieldFollowsTheProgrammingsOrder)
{
    const QColor menu(0xF0, 0xF0, 0xF0);
    for (const bool comOrdem : {false, true}) {
        novaProgramacao(kLinhaDesossa, comOrdem ? QStringLiteral("id_ordem_venda = 1") : QString());
        // The item is stored without a sales order of its own. What makes the field read-only in
        // the second pass can therefore come just from the programming.
        const qlonglong item = itemGravado(idTabelaPcp, 1);
        alteraItem(item, [&] {
            // The field is locked by being read-only, not by being disabled, so it stays enabled
            // in both passes. The search button beside it has no such state and is disabled
            // instead.
            EXPECT_TRUE(form->DBEdit17->isEnabled()) << comOrdem;
            EXPECT_EQ(form->DBEdit17->isReadOnly(), comOrdem);
            EXPECT_EQ(form->DBEdit17->palette().color(QPalette::Base), comOrdem ? menu : QColor(Qt::white));
            EXPECT_EQ(form->b_contrato->isEnabled(), !comOrdem);
        });
    }
}
