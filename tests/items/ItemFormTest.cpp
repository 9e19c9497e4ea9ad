// The item form's opening, defaults, locks and saving, driven on a programming of the demo plant.
#include "ItemFormFixture.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBRadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {
constexpr qlonglong kLinhaDesossa = 1; // line of the demo plant, deboning, company 1
} // namespace

TEST_F(ItemFormTest, NewItemWithoutItemsStartsEmptyWithPiecesByLineAndFocusOnTheLot)
{
    // The line's setting decides the limits for pieces: 0 gives a fixed 1 to 1, while 1 opens the
    // range from 0 to 999999999.
    struct Caso {
        int informarQtdePecas;
        QString minimo, maximo;
    };
    for (const Caso& caso : {Caso{0, "1", "1"}, Caso{1, "0", "999999999"}}) {
        // The setting is changed before novaProgramacao because that call opens the host's line
        // query; a later change would leave the old value in it.
        admin(QStringLiteral("update vardo_pcp.linha_producao set informar_qtde_pecas = %1 where id_linha_producao = 1")
                  .arg(caso.informarQtdePecas));
        novaProgramacao(kLinhaDesossa);
        incluiItem([&] {
            EXPECT_EQ(host->item->state(), db::DataSet::State::Insert);
            EXPECT_EQ(valor("situacao"), "A");
            EXPECT_EQ(valor("tipo_unidade_medida"), "P");
            EXPECT_EQ(valor("quantidade_produzir"), "999999999");
            EXPECT_EQ(valor("qtd_minima_pecas"), caso.minimo);
            EXPECT_EQ(valor("qtd_maxima_pecas"), caso.maximo);
            // The programming has no items, so there is nothing to copy and both lot and product
            // stay empty. That is also why the focus is expected on the lot, the first field to
            // fill.
            EXPECT_EQ(valor("numero_lote"), "");
            EXPECT_EQ(valor("codigo_produto"), "");
            EXPECT_EQ(valor("id_tabela_pcp"), QString::number(idTabelaPcp));
            EXPECT_EQ(valor("codigo_empresa"), "1");
            EXPECT_EQ(valor("formato_data_etiqueta"), "DD/MM/YYYY");
            EXPECT_EQ(valor("imprime_validade"), "1");
            EXPECT_EQ(valor("unidade_produzida_pallet"), "C");
            // The key is already assigned while the row is in insert state, before anything is
            // written to the database.
            EXPECT_GT(host->item->value("id_item_tabela_pcp").toLongLong(), 0);
            EXPECT_EQ(QApplication::focusWidget(), form->DBEdit1);
            EXPECT_TRUE(form->Label24->isVisible()) << "tolerance shown for kilos";
            EXPECT_TRUE(form->B_Novo->isEnabled());
        });
    }
}

TEST_F(ItemFormTest, NewItemCopiesTheNewestItemWithTheNextPriorityAndFocusOnTheProduct)
{
    // The shift is set on the programming, not on an item, so the expected turno2 = 1 shows that
    // shifts come from the programming and not from the copied item.
    novaProgramacao(kLinhaDesossa, QStringLiteral("turno2 = 1"));
    // This item is of another product, so its priority must not count. The two items of product 3
    // follow with priorities 4 and 1, the lower one on the newest item.
    itemGravado(idTabelaPcp, 2, QStringLiteral("prioridade_producao = 1"));
    itemGravado(idTabelaPcp, 3, QStringLiteral("prioridade_producao = 4, id_idioma = 2, id_layout_exp = 1, "
                                               "id_processo = 2, id_layout_etq_interna = 2, id_layout_etiqueta_pallet = 0"));
    itemGravado(idTabelaPcp, 3, QStringLiteral("prioridade_producao = 1"));
    // Keys come from a sequence, so the highest one is the item just stored, which is the one the
    // form must copy.
    const QString newest = scalar(QStringLiteral("select max(id_item_tabela_pcp) from vardo_pcp.item_tabela_pcp"));
    admin(QStringLiteral("update vardo_pcp.item_tabela_pcp set id_idioma = 2, id_layout_exp = 1, id_processo = 2, "
                         "id_layout_etq_interna = 2, id_parametro_lote = 2 where id_item_tabela_pcp = %1").arg(newest));
    incluiItem([&] {
        EXPECT_EQ(valor("codigo_produto"), "1003");
        EXPECT_EQ(valor("sequencial_produto"), "3");
        EXPECT_EQ(valor("numero_lote"), "2");
        EXPECT_EQ(valor("id_parametro_lote"), "2");
        EXPECT_EQ(valor("id_idioma"), "2");
        EXPECT_EQ(valor("id_layout_exp"), "1");
        EXPECT_EQ(valor("id_processo"), "2");
        EXPECT_EQ(valor("id_layout_etq_interna"), "2");
        // The pallet layout was set to 0 on the older item and not at all on the newest. An empty
        // value shows that the copy came from the newest; "0" would point to the wrong source.
        EXPECT_EQ(valor("id_layout_etiqueta_pallet"), "");
        // The priority is worked out over the product's items, max(4, 1) + 1 = 5. Adding one to
        // the copied item's own priority would give 2.
        EXPECT_EQ(valor("prioridade_producao"), "5") << "after the product's priorities 4 and 1";
        EXPECT_EQ(valor("turno1"), "0");
        EXPECT_EQ(valor("turno2"), "1");
        // The lot was copied, so the product is the next thing to decide and receives the focus.
        EXPECT_EQ(QApplication::focusWidget(), form->DBEdit4);
    });
}

TEST_F(ItemFormTest, ProducedItemKeepsLotProductUnitAndLabelDateAndHasNoNovo)
{
    novaProgramacao(kLinhaDesossa);
    const qlonglong produzido = itemGravado(idTabelaPcp, 3);
    const qlonglong livre = itemGravado(idTabelaPcp, 2);
    // A production entry that is not cancelled and points to the item is what makes it count as
    // produced. The second item gets none and serves as the comparison.
    admin(QStringLiteral(
        "insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto,\n"
        "       codigo_empresa, peso, quantidade, producao, cancelado, data)\n"
        "values (nextval('vardo_pcp.sq_lote_entrada'), %1, %2, 3, 1, 20.4, 1, 1, 0, localtimestamp(0))")
              .arg(idTabelaPcp).arg(produzido));
    // The entry was inserted directly into the database after the last itemGravado, so the host's
    // queries are opened again before the form reads them.
    host->abre(idTabelaPcp, idLinha);
    alteraItem(produzido, [&] {
        EXPECT_FALSE(form->DBEdit1->isEnabled());
        EXPECT_FALSE(form->DBEdit4->isEnabled());
        EXPECT_FALSE(form->b_lote->isEnabled());
        EXPECT_FALSE(form->b_produto->isEnabled());
        EXPECT_FALSE(form->AdrockDBRadioGroup2->isEnabled());
        EXPECT_FALSE(form->AdrockDBDateTimeEdit3->isEnabled());
        EXPECT_FALSE(form->B_Novo->isEnabled());
        EXPECT_TRUE(form->vDesabilitaTodosCamposParaEdicao);
        EXPECT_TRUE(form->DBEdit12->isEnabled()) << "quantity stays open while the programming is not released";
        EXPECT_TRUE(form->B_Sair->isEnabled());
    });
    // The same form instance is reused after the locked item. These checks show that the locks and
    // the flag are undone on the next opening and do not carry over.
    alteraItem(livre, [&] {
        EXPECT_TRUE(form->DBEdit1->isEnabled());
        EXPECT_TRUE(form->DBEdit4->isEnabled());
        EXPECT_TRUE(form->AdrockDBRadioGroup2->isEnabled());
        EXPECT_TRUE(form->B_Novo->isEnabled());
        EXPECT_FALSE(form->vDesabilitaTodosCamposParaEdicao);
    });
}

TEST_F(ItemFormTest, ItemsAreCreatedOnlyThroughTheAddButtons)
{
    novaProgramacao(kLinhaDesossa);
    const int antes = host->item->recordCount();
    host->sender_insert.clear();
    // Appending straight on the dataset, with no button name set, is stopped by an exception
    // before a row is created. The checks that follow show the refusal is silent: the dataset is
    // back in browse, the count is unchanged and no dialog appears.
    EXPECT_THROW(host->item->append(), Abort);
    EXPECT_EQ(host->item->state(), db::DataSet::State::Browse);
    EXPECT_EQ(host->item->recordCount(), antes);
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(ItemFormTest, NewItemIsSavedWithItsDefaultsAndNovoStartsTheNextOne)
{
    novaProgramacao(kLinhaDesossa);
    incluiItem([&] {
        digita(form->DBEdit1, QStringLiteral("1"));
        digita(form->DBEdit4, QStringLiteral("1003"));
        digita(form->edtProcesso, QStringLiteral("2"));
        EXPECT_EQ(valor("nome_produto"), "ALCATRA BOVINA RESFRIADA");
        // B_Novo saves the current item and starts the next one without closing the form, so both
        // items are entered within the same modal run.
        form->B_Novo->click();
        settle();
        EXPECT_EQ(host->item->state(), db::DataSet::State::Insert) << dialogs->texts().join('\n').toStdString()
                                                                   << errorsShown.join('\n').toStdString();
        EXPECT_EQ(valor("codigo_produto"), "1003") << "the next item copies the one just saved";
        // The item just saved holds priority 1, so the next one of the same product gets 1 + 1 =
        // 2.
        EXPECT_EQ(valor("prioridade_producao"), "2");
        digita(form->DBEdit12, QStringLiteral("300"));
        // Saving closes the form here, so fecha finds it hidden and returns at once.
        form->B_Grava->click();
        settle();
        EXPECT_FALSE(form->isVisible()) << dialogs->texts().join('\n').toStdString()
                                        << errorsShown.join('\n').toStdString();
    });
    // Each item is written as product/priority/quantity/lot/situation, in the order of creation.
    // The first keeps the default 999999999 and the second has the typed 300. The cast to
    // numeric(12,0) removes decimals that would break the text comparison.
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(sequencial_produto || '/' || prioridade_producao || '/' ||\n"
                                    "       quantidade_produzir::numeric(12,0) || '/' || id_parametro_lote || '/' || situacao, ' '\n"
                                    "       order by id_item_tabela_pcp)\n"
                                    "  from vardo_pcp.item_tabela_pcp where id_tabela_pcp = %1").arg(idTabelaPcp)),
              "3/1/999999999/1/A 3/2/300/1/A");
}

TEST_F(ItemFormTest, ExportLineProductNeedsASalesOrderToBeSaved)
{
    novaProgramacao(kLinhaDesossa);
    incluiItem([&] {
        digita(form->DBEdit1, QStringLiteral("1"));
        digita(form->DBEdit4, QStringLiteral("6001"));
        digita(form->edtProcesso, QStringLiteral("2"));
        // Messages from filling in the fields are dropped, so the comparison covers the save
        // alone.
        dialogs->shown.clear();
        form->B_Grava->click();
        settle();
        // This must be an ASSERT: the next check reads shown[0], which does not exist when no
        // dialog appeared.
        ASSERT_EQ(dialogs->texts(), QStringList{QStringLiteral(
            "O Produto 6001 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!")});
        EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Warning);
        EXPECT_TRUE(form->isVisible());
        // The refused save leaves the row in insert state with the form open, so the user can add
        // the sales order and try again.
        EXPECT_EQ(host->item->state(), db::DataSet::State::Insert);
    });
    // The count is read after the fixture closed the form answering No, and proves that neither
    // the refused save nor the closing wrote a row.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from vardo_pcp.item_tabela_pcp where id_tabela_pcp = %1").arg(idTabelaPcp)),
              "0");
}

TEST_F(ItemFormTest, UnitBoxesHidesAndClearsTheTolerance)
{
    novaProgramacao(kLinhaDesossa);
    incluiItem([&] {
        // A value other than zero is entered first; otherwise the reset to "0" after choosing
        // boxes would prove nothing.
        digita(form->DBEdit5, QStringLiteral("2"));
        EXPECT_EQ(valor("tolerancia"), "2");
        form->AdrockDBRadioGroup2->button(0)->click(); // "Unidade"
        settle();
        EXPECT_EQ(valor("tipo_unidade_medida"), "U");
        EXPECT_EQ(valor("tolerancia"), "0");
        EXPECT_FALSE(form->DBEdit5->isVisible());
        // Going back to kilos shows the field again. The test does not expect the earlier 2 to
        // return.
        form->AdrockDBRadioGroup2->button(1)->click(); // "Quilos"
        settle();
        EXPECT_TRUE(form->DBEdit5->isVisible());
    });
}

TEST_F(ItemFormTest, PicturesOfEachTab)
{
    novaProgramacao(kLinhaDesossa);
    // With a stored item the new one opens already filled from it, so the pictures show a form
    // with data.
    itemGravado(idTabelaPcp, 1);
    incluiItem([&] {
        // The names are matched to the tabs by position, so their order must follow the tabs of
        // the page control, and a new visible tab needs a name here.
        const char* nomes[] = {"item_form_detalhes", "item_form_parametros", "item_form_etiquetas", "item_form_ficha"};
        for (int i = 0; i < form->PgControlDetalhes->count(); ++i) {
            // A hidden tab is skipped but its index still counts, so the remaining pictures keep
            // their right names.
            if (!form->PgControlDetalhes->isTabVisible(i))
                continue;
            form->PgControlDetalhes->setCurrentIndex(i);
            // Pending events are handled first, so that the picture shows the tab just selected.
            settle();
            savePicture(form, QLatin1String(nomes[i]));
        }
    });
}
