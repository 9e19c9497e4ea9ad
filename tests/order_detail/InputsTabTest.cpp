/*
 * Drives the inputs tab of a production programming with real clicks and grid edits, then checks
 * both what the form shows and what the database holds. A typical test prepares rows by SQL, opens
 * the programming through alter, switches tab with aba, acts, and reads the stored rows back with
 * insumos or coluna after alter returns. Answers and modal handlers are set up before the click
 * that needs them, since that click does not return until the dialog is over. Business refusals
 * are read from dialogs, database failures from errorsShown.
 */
#include "OrderDetailFixture.h"

#include "../support/TestCluster.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheInsumos.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBText.h"
#include "widgets/GridModel.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
using Form = TF_ProgramacaoOrdemProducaoDetalhe;
using Insumos = TF_ProgramacaoOrdemProducaoDetalheInsumos;

// These are sequencial_produto keys, used in SQL and in the strings built by insumos. The form's
// fields take the product code instead, so the same product is 29 in the database checks and
// "4002" when typed.
constexpr qlonglong kCalabresa = 29; // product 4002, the only product of programming 502
constexpr qlonglong kToscana = 30;   // product 4003
constexpr qlonglong kAlmondega = 34; // product 5003 of programming 701
// The messages are compared whole with the texts shown, so a change of one character in the form's
// wording breaks the tests that use them.
const QString kFicha = QStringLiteral("Não é permitido excluir um insumo inserido pela Ficha Técnica!");
const QString kSomada = QStringLiteral("Operação não permitida! Esta linha soma os insumos de um encerramento parcial e não "
                                       "pode ser alterada nem excluída.");
const QString kProtegido = QStringLiteral("Operação não permitida! Este item não possui permissão para sofrer alteração na "
                                          "produção no seu cadastro da ficha técnica.");
const QString kPesado = QStringLiteral("\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem "
                                       "de Produção!");
} // namespace

// Adds to the order detail fixture the helpers that write, read and edit inputs. They go through
// the same tab and buttons as a planner, except insumo, which bypasses the form's checks to create
// rows the form itself might refuse.
class InputsTab : public OrderDetailTest {
protected:
    void SetUp() override
    {
        OrderDetailTest::SetUp();
        // The meatball line's programmings, listed with today's ones and not yet released.
        exec("update vardo_pcp.tabela_pcp set data_programacao = localtimestamp(0), liberado = 0 where id_tabela_pcp in (701, 702)");
    }
    // A hand-made input written straight into the database; returns its key.
    qlonglong insumo(qlonglong op, qlonglong produto, qlonglong material, const QString& extra = {})
    {
        // The key comes from the sequence and is returned as text, because scalar hands back a
        // string. Origin 'M' marks the row as hand-made, which is what separates it from the 'A'
        // rows that a recomputation replaces.
        const qlonglong id = scalar(QStringLiteral(
            "insert into vardo_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto, "
            "codigo_material, codigo_unidade_medida, especie, codigo_almoxarifado, codigo_conta_contabil, origem) values "
            "(nextval('vardo_pcp.sq_item_tabela_pcp_insumo'), %1, %2, %3, 'KG', 'I', '02', 41101, 'M') "
            "returning id_item_tabela_pcp_insumo::text").arg(op).arg(produto).arg(material)).toLongLong();
        // The extra text is a raw SET list applied after the insert, so it can fill further
        // columns or override the ones just written, for example "descartar = 1".
        if (!extra.isEmpty())
            exec(QStringLiteral("update vardo_pcp.item_tabela_pcp_insumo set %1 where id_item_tabela_pcp_insumo = %2").arg(extra).arg(id));
        return id;
    }
    // The programming's inputs as "product:material:origin" (product 0 for none), in a stable order.
    QString insumos(qlonglong op)
    {
        // A fixed order makes two results comparable as plain strings: one hand-made row of
        // material 9011 for product 29 reads "29:9011:M". Without rows string_agg gives null,
        // which the outer coalesce turns into an empty string. Columns such as descartar are not
        // part of the text and need coluna.
        return scalar(QStringLiteral("select coalesce(string_agg(coalesce(sequencial_produto, 0) || ':' || codigo_material || ':' "
                                     "|| origem, ',' order by sequencial_produto, codigo_material, origem), '') "
                                     "from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = %1").arg(op));
    }
    // Reads one column of one input as text. A deleted row yields an empty string, which the
    // deletion test relies on. The column name is pasted into the statement, so it has to be a
    // literal from the test.
    QString coluna(qlonglong id, const QString& c)
    {
        return scalar(QStringLiteral("select %1::text from vardo_pcp.item_tabela_pcp_insumo where id_item_tabela_pcp_insumo = %2")
                          .arg(c).arg(id));
    }
    void aba(Form& f)
    {
        f.PageControl1->setCurrentWidget(f.TabInsumos);
        settle();
    }
    // The Yes has to be queued before the click, because the confirmation is asked while click is
    // still running. Assigning the list also drops answers left over from an earlier step.
    void atualiza(Form& f)
    {
        dialogs->answers = {Dialogs::Yes};
        f.b_AtualizaInsumos->click();
        settle();
    }
    // Translates a dataset record number and a field name into a grid index, so tests do not
    // depend on the order of rows or columns. Take a new index after each locate or refresh, since
    // the record may have moved.
    QModelIndex celula(widgets::DBGrid* g, int record, const char* campo)
    {
        return g->gridModel()->index(g->gridModel()->rowOfRecord(record, true), g->indexOf(g->columnByField(campo)));
    }
    // Adds an input through the input form: types product and material and saves.
    void adiciona(Form& f, const QString& produto, const QString& material)
    {
        // The handler is registered before the button is pressed, as the click blocks while the
        // form is modal. It may capture locals by reference for the same reason: they outlive the
        // modal loop.
        Insumos* i = f.F_ProgramacaoOrdemProducaoDetalheInsumos;
        bool mostrado = false;
        whenModal([&, i](QWidget* w) {
            mostrado = true;
            // A failed ASSERT leaves only this lambda, not the test, so the form would then stay
            // open without being filled in.
            ASSERT_EQ(w, i);
            // A null product leaves the field as the form preset it. An empty but non-null string
            // would be typed.
            if (!produto.isNull())
                typeInto(i->edtCodigoProduto, produto);
            typeInto(i->edtCodigoMaterial, material);
            // Leaving a field can already have ended the entry, so Save is pressed only while the
            // form is still up. The second check covers a refused save, after which the form has
            // to be closed here or the click below would never return.
            if (i->isVisible()) {
                i->B_Grava->click();
                settle();
            }
            if (i->isVisible()) {
                // A refused field would keep the form open on leaving: the row is given up first.
                f.Q_Insumos->cancel();
                i->close();
            }
        }, &f);
        f.b_adicionarInsumo->click();
        settle();
        // Without this check a form that never opened would go unnoticed, and a test expecting a
        // refusal could pass for the wrong reason.
        EXPECT_TRUE(mostrado);
    }
};

TEST_F(InputsTab, RecomputingRebuildsSheetRowsKeepsHandMadeOnesAndLeavesAReclassificationAlone)
{
    // The full list is recorded before anything is removed, and serves as the measure of what a
    // rebuild has to bring back. The assertion makes sure there are sheet rows to lose in the
    // first place.
    const QString completo = insumos(demo::opEmbutidosCalabresa);
    ASSERT_TRUE(completo.contains(":A")) << completo.toStdString();
    insumo(demo::opEmbutidosCalabresa, kCalabresa, 9011);
    exec("delete from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 502 and origem = 'A'");
    const QString semFicha = insumos(demo::opEmbutidosCalabresa);

    // With operacao 'C' the question is still asked and answered Yes, yet the sheet rows just
    // deleted must not return. The same click under 'P' further down does rebuild them, so the two
    // halves differ only in this column.
    exec("update vardo_pcp.tabela_pcp set operacao = 'C' where id_tabela_pcp = 502");
    alter(demo::opEmbutidosCalabresa, [&](Form& f) {
        aba(f);
        atualiza(f);
        EXPECT_EQ(dialogs->texts(), QStringList{"Deseja Atualizar os Insumos?"});
    });
    EXPECT_EQ(insumos(demo::opEmbutidosCalabresa), semFicha);

    exec("update vardo_pcp.tabela_pcp set operacao = 'P' where id_tabela_pcp = 502");
    alter(demo::opEmbutidosCalabresa, [&](Form& f) {
        aba(f);
        atualiza(f);
        // A list with n commas has n + 1 rows, and the hand-made input adds one more. If the
        // original text holds 3 rows and 2 commas, the grid must show 2 + 2 = 4.
        EXPECT_EQ(f.Q_Insumos->recordCount(), completo.count(',') + 2);
        savePicture(&f, "inputs_tab");
    });
    EXPECT_TRUE(insumos(demo::opEmbutidosCalabresa).contains(QStringLiteral("29:9011:M")));
    // Counting the ":A" marks compares the number of sheet rows, not their materials, so the
    // hand-made row does not disturb the result.
    EXPECT_EQ(insumos(demo::opEmbutidosCalabresa).count(":A"), completo.count(":A"));
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(InputsTab, WithPartialClosingsRecomputingFollowsTheLatestClosingAndDoesNothingWithoutOne)
{
    // 701 has a partial closing; 702, on the same line, none.
    exec("delete from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp in (701, 702) and origem = 'A'");
    // The programming without a closing goes first and must stay empty, although its panel for
    // closings is visible and its recomputation is confirmed just like the other's.
    for (qlonglong op : {qlonglong(702), demo::opAlmondegaDoMes}) {
        alter(op, [&](Form& f) {
            aba(f);
            EXPECT_TRUE(f.pnlEncerramentoInsumos->isVisibleTo(f.TabInsumos));
            atualiza(f);
        });
    }
    EXPECT_EQ(insumos(702), "");
    // Rows tied to the latest closing are counted against all sheet rows of 701, so a single row
    // attached to an older closing, or to none, makes the numbers differ.
    EXPECT_EQ(scalar("select count(*) from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 701 and origem = 'A' "
                     "and id_tabela_pcp_encerramento = (select max(id_tabela_pcp_encerramento) "
                     "from vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp = 701)")
                  .toInt(),
              scalar("select count(*) from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 701 and origem = 'A'").toInt());
    // The comparison above would also hold as 0 = 0, so this demands that 701 really received
    // inputs.
    EXPECT_NE(insumos(701), "");
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(InputsTab, AProductWithoutTechnicalSheetHidesTheListAndNamesTheProduct)
{
    const QString antes = insumos(demo::opEmbutidosCalabresa);
    // The sheet's key is kept because it is put back while the form is still open.
    const QString ficha = scalar("select id_ficha_tecnica::text from vardo_ven.produto where sequencial_produto = 29");
    exec("update vardo_ven.produto set id_ficha_tecnica = null where sequencial_produto = 29");
    alter(demo::opEmbutidosCalabresa, [&](Form& f) {
        aba(f);
        atualiza(f);
        EXPECT_FALSE(f.cxGridDBTableView1->isVisibleTo(f.TabInsumos));
        EXPECT_FALSE(f.pnlInsumos->isVisibleTo(f.TabInsumos));
        EXPECT_TRUE(f.lblMensagem->isVisibleTo(f.TabInsumos));
        // The text names the product by its code, 4002, and not by the key 29 used in the update.
        // The carriage returns around it are part of the expected message.
        EXPECT_EQ(f.lblMensagem->text(),
                  QStringLiteral("Não foi Possível gerar os Insumos pois o(s) Produto(s) \r4002\r não possuem Ficha Técnica."));
        savePicture(&f, "inputs_tab_without_sheet");
        // The sheet returns under the same open form, so the second recomputation has to bring
        // back the grid and the panel and empty the message, not just rely on a freshly built
        // form.
        exec(QStringLiteral("update vardo_ven.produto set id_ficha_tecnica = %1 where sequencial_produto = 29").arg(ficha));
        atualiza(f);
        EXPECT_TRUE(f.cxGridDBTableView1->isVisibleTo(f.TabInsumos));
        EXPECT_TRUE(f.pnlInsumos->isVisibleTo(f.TabInsumos));
        EXPECT_EQ(f.lblMensagem->text(), "");
    });
    EXPECT_EQ(insumos(demo::opEmbutidosCalabresa), antes);
}

TEST_F(InputsTab, AFailingRecomputationLeavesThePreviousInputs)
{
    const QString antes = insumos(demo::opEmbutidosCalabresa);
    // The replacement deletes the rows before it raises, so the inputs survive only if the failed
    // call's work is undone. PostgreSQL replaces a function only when the argument types match,
    // and rejects changed parameter names or a changed return type, so this signature has to
    // follow the real one.
    TestCluster::superuserExec(dbName,
        "create or replace function pkg_tabela_pcp.calc_ficha_tecnica_consumido(p_id_tabela_pcp numeric, p_encerrando numeric) "
        "returns void language plpgsql as $$ begin "
        "delete from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = p_id_tabela_pcp; "
        "raise exception 'ficha inconsistente'; end $$");
    alter(demo::opEmbutidosCalabresa, [&](Form& f) {
        aba(f);
        const int linhas = f.Q_Insumos->recordCount();
        atualiza(f);
        // The list on screen must survive as well, not only the stored rows checked after the form
        // is done.
        EXPECT_EQ(f.Q_Insumos->recordCount(), linhas);
    });
    EXPECT_EQ(insumos(demo::opEmbutidosCalabresa), antes);
    ASSERT_FALSE(errorsShown.isEmpty());
    EXPECT_TRUE(errorsShown.join('\n').contains("ficha inconsistente"));
}

TEST_F(InputsTab, TheSameMaterialIsRefusedTwiceForAProductAndAcceptedForAnother)
{
    // Product 30, code 4003, joins programming 502 so that the same material can be entered for a
    // second product.
    exec("insert into vardo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, "
         "quantidade_produzir) values (nextval('vardo_pcp.sq_item_tabela_pcp'), 502, 1, 30, 100)");
    alter(demo::opEmbutidosCalabresa, [&](Form& f) {
        aba(f);
        adiciona(f, "4002", "9011");
        EXPECT_TRUE(f.Q_Insumos->locate("codigo_material", 9011));
        EXPECT_EQ(f.Q_Insumos->asString("codigo_produto"), "4002");
        // The record of shown dialogs is emptied so that the first text below belongs to the
        // repeated entry. First is used because giving up the entry may raise further questions
        // after the refusal.
        dialogs->shown.clear();
        adiciona(f, "4002", "9011");
        ASSERT_FALSE(dialogs->shown.isEmpty());
        EXPECT_EQ(dialogs->texts().first(),
                  QStringLiteral("ATENÇÃO! Material já relacionado como insumo para o produto 4002-LINGUIÇA CALABRESA DEFUMADA"));
        adiciona(f, "4003", "9011");
        // A product that is not produced here is refused on leaving its field.
        dialogs->shown.clear();
        adiciona(f, "5003", "9010");
        ASSERT_FALSE(dialogs->shown.isEmpty());
        EXPECT_EQ(dialogs->texts().first(),
                  QStringLiteral("ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\"."));
    });
    // Each group reads product, origin, account, warehouse and cost object, with '-' for a missing
    // cost object. Exactly two groups prove that the repeated entry for 4002 stored nothing, and
    // that the form filled in account 41101, warehouse 02 and cost object 103 by itself.
    EXPECT_EQ(scalar("select string_agg(sequencial_produto || ':' || origem || ':' || codigo_conta_contabil || ':' "
                     "|| codigo_almoxarifado || ':' || coalesce(codigo_objeto_custo::text, '-'), ',' order by sequencial_produto) "
                     "from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 502 and codigo_material = 9011"),
              "29:M:41101:02:103,30:M:41101:02:103");
    EXPECT_EQ(scalar("select count(*) from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 502 and codigo_material = 9010"),
              "0");
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(InputsTab, AWeighedMaterialIsRefusedAsAHandMadeInputUnlessDiscarded)
{
    // A production entry of 502 whose product, also produced there, is made of material 9011.
    exec("insert into vardo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, "
         "quantidade_produzir) values (nextval('vardo_pcp.sq_item_tabela_pcp'), 502, 1, 30, 100)");
    exec("update vardo_ven.produto set codigo_material = 9011 where sequencial_produto = 30");
    exec("insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso, cancelado) "
         "values (nextval('vardo_pcp.sq_lote_entrada'), 502, 30, 10, 0)");
    // This row shares the weighed material but is stored as discarded, which is the exception the
    // test is about. It is written by SQL, so the form's own refusal does not come into play.
    const qlonglong descartado = insumo(demo::opEmbutidosCalabresa, kToscana, 9011, "descartar = 1");
    const QString antes = insumos(demo::opEmbutidosCalabresa);
    alter(demo::opEmbutidosCalabresa, [&](Form& f) {
        aba(f);
        adiciona(f, "4002", "9011");
        EXPECT_EQ(dialogs->texts().last(), kPesado);
        EXPECT_FALSE(f.F_ProgramacaoOrdemProducaoDetalheInsumos->isVisible());
        // Taking the discard off the stored one is refused the same way.
        ASSERT_TRUE(f.Q_Insumos->locate("id_item_tabela_pcp_insumo", descartado));
        dialogs->shown.clear();
        widgets::DBGrid* g = f.cxGridDBTableView1;
        // Setting the check state on the model takes the same path as ticking the box in the grid,
        // including the check that answers with the refusal.
        g->gridModel()->setData(celula(g, f.Q_Insumos->recNo(), "descartar"), Qt::Unchecked, Qt::CheckStateRole);
        settle();
        EXPECT_EQ(dialogs->texts(), QStringList{kPesado});
        EXPECT_FALSE(f.Q_Insumos->isEditing());
    });
    EXPECT_EQ(insumos(demo::opEmbutidosCalabresa), antes);
    // The discard flag is read separately because the text from insumos does not contain it and
    // would look the same if the flag had been cleared.
    EXPECT_EQ(coluna(descartado, "descartar"), "1");
}

TEST_F(InputsTab, OnlyTheCurrentHandMadeRowIsDeleted)
{
    const qlonglong manual = insumo(demo::opEmbutidosCalabresa, kCalabresa, 9011);
    alter(demo::opEmbutidosCalabresa, [&](Form& f) {
        aba(f);
        // The first attempt targets a sheet row. The confirmation comes before the refusal, so
        // both texts are expected in that order and the row count must not move.
        ASSERT_TRUE(f.Q_Insumos->locate("origem", "A"));
        const int linhas = f.Q_Insumos->recordCount();
        dialogs->answers = {Dialogs::Yes};
        f.b_excluirInsumo->click();
        settle();
        EXPECT_EQ(dialogs->texts(), (QStringList{"Deseja excluir o(s) registro(s) selecionado(s)?", kFicha}));
        EXPECT_EQ(f.Q_Insumos->recordCount(), linhas);
        // The cursor has to be moved to the hand-made row, since the button acts on the current
        // record. One row fewer, and this key gone, shows that nothing else was removed with it.
        ASSERT_TRUE(f.Q_Insumos->locate("id_item_tabela_pcp_insumo", manual));
        dialogs->answers = {Dialogs::Yes};
        f.b_excluirInsumo->click();
        settle();
        EXPECT_EQ(f.Q_Insumos->recordCount(), linhas - 1);
        EXPECT_FALSE(f.Q_Insumos->locate("id_item_tabela_pcp_insumo", manual));
    });
    EXPECT_EQ(coluna(manual, "origem"), "");
    EXPECT_FALSE(insumos(demo::opEmbutidosCalabresa).contains(":M"));
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(InputsTab, DiscardAndSpeciesAreLockedWhereTheSheetForbidsChanges)
{
    // All sheet rows start from the same values, discard 0 and species 'I', so that one changed
    // row can be spotted in the aggregate at the end.
    exec("update vardo_pcp.item_tabela_pcp_insumo set permite_alteracao = 0, descartar = 0, especie = 'I' "
         "where id_tabela_pcp = 502 and origem = 'A'");
    const qlonglong livre = insumo(demo::opEmbutidosCalabresa, kCalabresa, 9011);
    alter(demo::opEmbutidosCalabresa, [&](Form& f) {
        aba(f);
        widgets::DBGrid* g = f.cxGridDBTableView1;
        ASSERT_TRUE(f.Q_Insumos->locate("origem", "A"));
        // The key is remembered because a refused edit may leave the cursor elsewhere, and each
        // case has to try the same protected row again.
        const qlonglong protegido = f.Q_Insumos->asInteger("id_item_tabela_pcp_insumo");
        struct Caso {
            const char* campo;
            QVariant valor;
            int papel;
        };
        // A check box is written through the check state role and a text cell through the edit
        // role, so the two columns reach the protection by different routes.
        for (const Caso& c : {Caso{"descartar", Qt::Checked, Qt::CheckStateRole}, Caso{"especie", "E", Qt::EditRole}}) {
            ASSERT_TRUE(f.Q_Insumos->locate("id_item_tabela_pcp_insumo", protegido));
            dialogs->shown.clear();
            g->gridModel()->setData(celula(g, f.Q_Insumos->recNo(), c.campo), c.valor, c.papel);
            settle();
            EXPECT_EQ(dialogs->texts(), QStringList{kProtegido}) << c.campo;
            EXPECT_FALSE(f.Q_Insumos->isEditing());
        }
        // A row the sheet leaves open takes the change at once.
        ASSERT_TRUE(f.Q_Insumos->locate("id_item_tabela_pcp_insumo", livre));
        dialogs->shown.clear();
        g->gridModel()->setData(celula(g, f.Q_Insumos->recNo(), "descartar"), Qt::Checked, Qt::CheckStateRole);
        settle();
        EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join('\n').toStdString();
        // Packaging takes no requisition.
        ASSERT_TRUE(f.Q_Insumos->locate("id_item_tabela_pcp_insumo", livre));
        EXPECT_TRUE(g->gridModel()->flags(celula(g, f.Q_Insumos->recNo(), "requisicao")) & Qt::ItemIsUserCheckable);
        exec(QStringLiteral("update vardo_pcp.item_tabela_pcp_insumo set especie = 'E' where id_item_tabela_pcp_insumo = %1").arg(livre));
        // The species was changed behind the dataset's back, so the rows are read again and the
        // cursor is placed anew before the cell's flags are asked for.
        f.Q_Insumos->refresh();
        ASSERT_TRUE(f.Q_Insumos->locate("id_item_tabela_pcp_insumo", livre));
        EXPECT_FALSE(g->gridModel()->flags(celula(g, f.Q_Insumos->recNo(), "requisicao")) & Qt::ItemIsUserCheckable);
    });
    // With distinct, identical rows collapse to a single "0I". One altered row would add a second
    // value, such as "0I,1I".
    EXPECT_EQ(scalar("select string_agg(distinct descartar || especie, ',') from vardo_pcp.item_tabela_pcp_insumo "
                     "where id_tabela_pcp = 502 and origem = 'A'"),
              "0I");
    EXPECT_EQ(coluna(livre, "descartar"), "1");
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(InputsTab, ASummedClosingRowCanBeNeitherEditedNorDeleted)
{
    // A hand-made input of 701's partial closing, shown summed under its closing.
    const qlonglong manual = insumo(demo::opAlmondegaDoMes, kAlmondega, 9012,
                                    "id_tabela_pcp_encerramento = (select max(id_tabela_pcp_encerramento) from "
                                    "vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp = 701)");
    alter(demo::opAlmondegaDoMes, [&](Form& f) {
        aba(f);
        ASSERT_TRUE(f.Q_Insumos->locate("codigo_material", 9012));
        // The line stands for a sum and not for one stored record, so it carries no key. That is
        // why it is found by material, while the stored row is checked afterwards through its own
        // key.
        EXPECT_EQ(f.Q_Insumos->asInteger("id_item_tabela_pcp_insumo"), 0);
        widgets::DBGrid* g = f.cxGridDBTableView1;
        // These cells refuse at the level of their flags, before any edit begins. Deleting is
        // still possible to attempt, and is turned down by a message after the confirmation.
        for (const char* c : {"descartar", "requisicao", "especie"})
            EXPECT_FALSE(g->gridModel()->flags(celula(g, f.Q_Insumos->recNo(), c)) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable)) << c;
        dialogs->answers = {Dialogs::Yes};
        f.b_excluirInsumo->click();
        settle();
        EXPECT_EQ(dialogs->texts().last(), kSomada);
    });
    EXPECT_EQ(coluna(manual, "origem"), "M");
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(InputsTab, AMissingAccountOrWarehouseGivesUpTheNewRow)
{
    // Each case carries the SQL that breaks the setup and the SQL that puts it back, because both
    // run in one test against the same database.
    struct Caso {
        const char* ajuste;
        const char* desfaz;
        QString aviso;
    };
    // The first undo restores only the account of the production line. That is enough for the
    // second case to get past the account and stop at the missing warehouse, so the order of the
    // two cases matters.
    for (const Caso& c :
         {Caso{"update vardo_pcp.linha_producao set codigo_conta_contabil_consumo = null where id_linha_producao = 5; "
               "update vardo_mat.material set codigo_conta_contabil = null where codigo_material = 9011; "
               "delete from vardo_fis.conta_contabil_objeto_custo",
               "update vardo_pcp.linha_producao set codigo_conta_contabil_consumo = 41101 where id_linha_producao = 5",
               "Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção."},
          Caso{"update vardo_pcp.linha_producao set codigo_almoxarifado_insumo = null where id_linha_producao = 5",
               "update vardo_pcp.linha_producao set codigo_almoxarifado_insumo = '02' where id_linha_producao = 5",
               "Almoxarifado de Insumos não preenchido na Linha Produção: 5 - EMBUTIDOS. Por favor Verifique!"}}) {
        exec(c.ajuste);
        const QString antes = insumos(demo::opEmbutidosCalabresa);
        alter(demo::opEmbutidosCalabresa, [&](Form& f) {
            aba(f);
            adiciona(f, "4002", "9011");
            ASSERT_FALSE(dialogs->shown.isEmpty());
            EXPECT_EQ(dialogs->texts().last(), c.aviso);
            EXPECT_FALSE(f.F_ProgramacaoOrdemProducaoDetalheInsumos->isVisible());
            // Besides the closed form, the dataset must have left edit mode, otherwise a
            // half-filled row would remain in the grid.
            EXPECT_FALSE(f.Q_Insumos->isEditing());
        });
        EXPECT_EQ(insumos(demo::opEmbutidosCalabresa), antes);
        exec(c.desfaz);
    }
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(InputsTab, AFlagChangedMeanwhileByAnotherPlannerIsNotOverwritten)
{
    const qlonglong manual = insumo(demo::opEmbutidosCalabresa, kCalabresa, 9011);
    alter(demo::opEmbutidosCalabresa, [&](Form& f) {
        aba(f);
        ASSERT_TRUE(f.Q_Insumos->locate("id_item_tabela_pcp_insumo", manual));
        // The other session writes after the form has loaded the row, so the form still holds
        // requisicao as it was. Done before alter, the new value would simply be read and there
        // would be no conflict.
        byOtherSession(QStringLiteral("update vardo_pcp.item_tabela_pcp_insumo set requisicao = 1 "
                                      "where id_item_tabela_pcp_insumo = %1").arg(manual));
        widgets::DBGrid* g = f.cxGridDBTableView1;
        g->gridModel()->setData(celula(g, f.Q_Insumos->recNo(), "descartar"), Qt::Checked, Qt::CheckStateRole);
        settle();
        ASSERT_FALSE(errorsShown.isEmpty());
        EXPECT_TRUE(errorsShown.join('\n').contains("O registro foi alterado ou excluído por outro usuário."));
        // The rejected change is dropped and not kept for a later attempt, which would run into
        // the same conflict again.
        EXPECT_FALSE(f.Q_Insumos->updatesPending());
    });
    EXPECT_EQ(coluna(manual, "requisicao"), "1");
    // The two sessions touched different columns, and still the later write is refused as a whole:
    // requisicao keeps the other planner's 1 and descartar stays 0.
    EXPECT_EQ(coluna(manual, "descartar"), "0");
}

TEST_F(InputsTab, TheInputFormPresetsTheProductAndItsMaterialSearchHidesBlockedMaterials)
{
    // 9011 blocked then released, 9010 released then blocked: only the latest row counts.
    exec("insert into vardo_mat.historico_bloqueio_material (codigo_material, tipo) values (9011, 'B'), (9011, 'D'), "
         "(9010, 'D'), (9010, 'B')");
    const qlonglong manual = insumo(demo::opEmbutidosCalabresa, kCalabresa, 9003);
    // Filled inside the search form and checked after everything is closed, so it is declared
    // outside both handlers.
    QStringList oferecidos;
    alter(demo::opEmbutidosCalabresa, [&](Form& f) {
        aba(f);
        ASSERT_TRUE(f.Q_Insumos->locate("id_item_tabela_pcp_insumo", manual));
        Insumos* i = f.F_ProgramacaoOrdemProducaoDetalheInsumos;
        whenModal([&, i](QWidget*) {
            EXPECT_EQ(i->edtCodigoProduto->text(), "4002");
            EXPECT_EQ(i->txtProduto->text(), "LINGUIÇA CALABRESA DEFUMADA");
            EXPECT_TRUE(i->edtCodigoMaterial->hasFocus());
            savePicture(i, "input_form");
            // The search form opens on top of the input form, so its handler is registered from
            // within the first one, with the input form as its owner, before the search button is
            // pressed.
            whenModal([&](QWidget*) {
                db::DataSet* q = F_PesquisaGlobal5->Query;
                // All offered codes are collected from the first column before one is chosen,
                // since the list is needed for the exclusions tested at the end.
                for (int r = 0; r < q->recordCount(); ++r)
                    oferecidos << q->valueAt(r, 0).toString();
                ASSERT_TRUE(q->locate("Código", 9011));
                F_PesquisaGlobal5->B_OK->click();
            }, i);
            i->btnMaterial->click();
            settle();
            EXPECT_EQ(i->txtMaterial->text(), "CONDIMENTO PARA HAMBÚRGUER");
            // Closing with a material already chosen raises a question. It is answered No in
            // advance, as nobody could answer it while close is running.
            dialogs->answers = {Dialogs::No};
            i->close();
        }, &f);
        f.b_adicionarInsumo->click();
        settle();
    });
    EXPECT_TRUE(oferecidos.contains("9011"));
    EXPECT_FALSE(oferecidos.contains("9010"));
    EXPECT_FALSE(oferecidos.contains("9012")) << "on the product's sheet";
    EXPECT_FALSE(oferecidos.contains("9003")) << "already an input of the product";
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(InputsTab, AJointProductionProgrammingTakesInputsWithoutProduct)
{
    exec("update vardo_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = 1101");
    alter(1101, [&](Form& f) {
        EXPECT_FALSE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabInsumos)));
        f.PageControl1->setCurrentWidget(f.TabInsumosConjunta);
        settle();
        // Both tabs share one input form and one dataset. The helper adiciona cannot be used here
        // because it presses the button of the tab that is hidden for this programming.
        Insumos* i = f.F_ProgramacaoOrdemProducaoDetalheInsumos;
        whenModal([&, i](QWidget*) {
            EXPECT_FALSE(i->edtCodigoProduto->isEnabled());
            EXPECT_FALSE(i->btnProduto->isEnabled());
            typeInto(i->edtCodigoMaterial, "9011");
            i->B_Grava->click();
            settle();
        }, &f);
        f.btnAddInsumosProdConjunta->click();
        settle();
        EXPECT_FALSE(i->isVisible());
        EXPECT_TRUE(f.Q_Insumos->locate("codigo_material", 9011));
        savePicture(&f, "inputs_tab_joint_production");
    });
    // The leading 0 is how insumos writes a missing product.
    EXPECT_EQ(insumos(1101), "0:9011:M");
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}
