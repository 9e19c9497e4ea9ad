/*
 * Exercises the raw material side of a production programming form against a real database: the
 * rows in its two tabs, the modal form that edits one row, and the link lists beneath that row.
 * Tests prepare the rows they need with SQL, open the programming through alter, drive buttons and
 * fields inside the lambda, then compare dialogs, datasets and stored rows. RawMaterials holds the
 * helpers for this, and SideLists derives from it to add those for origins, slaughter lots and
 * terminals. Answers and modal handlers have to be set before the click that needs them, because
 * the question or window comes up during the click.
 */
#include "OrderDetailFixture.h"

#include "../support/TestCluster.h"

#include "db/DataSet.h"
#include "framework/TF_PesquisaMultiplaSelecao5.h"
#include "framework/TSpeedButton.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBText.h"
#include "widgets/NumericEdit.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QPushButton>
#include <QTabWidget>

namespace {
using Form = TF_ProgramacaoOrdemProducaoDetalhe;
using Materia = TF_ProgramacaoOrdemProducaoDetalheMateria;

// The tests compare these with the complete dialog text, so changing a single character of the
// form's message, accents and punctuation included, means changing it here as well.
const QString kPesagem = QStringLiteral("Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!");
const QString kLotes = QStringLiteral("É Necessário excluir os Lotes Vinculados a Matéria-Prima");
const QString kTerminais = QStringLiteral("É Necessário excluir os Terminais Vinculados a Matéria-Prima");
const QString kAtiva = QStringLiteral("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.");
} // namespace

// Programming 502 is expected to start without raw material rows, so tests on it insert their own
// and check exact lists and totals, while 102 already has at least one row. Those checks also
// count on no test seeing the rows of another.
class RawMaterials : public OrderDetailTest {
protected:
    // A raw material row written straight into the database; returns its key.
    qlonglong materia(qlonglong op, qlonglong produto, int quantidade, int sobra = 0)
    {
        // The row gets origin 3 and state P, with no lot and no slaughter date. The sequence hands
        // out rising keys, so later calls give higher keys, which the ordered list from rows()
        // depends on. Passing sobra = 1 makes the row a leftover.
        return scalar(QStringLiteral("insert into vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
                                     "sequencial_produto, quantidade, sobra, id_procedencia, situacao) values "
                                     "(nextval('vardo_pcp.sq_ordem_producao'), %1, 1, %2, %3, %4, 3, 'P') "
                                     "returning id_ordem_producao::text")
                          .arg(op).arg(produto).arg(quantidade).arg(sobra))
            .toLongLong();
    }
    void pesa(qlonglong idOrdemProducao, qlonglong op)
    {
        // One weighing that points at the row is enough to make it count as weighed: deletion is
        // refused, regeneration keeps it, and its form opens with only the quantity editable. Both
        // keys are stored, so pass the programming that owns the row.
        exec(QStringLiteral("insert into vardo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_tabela_pcp, numero, "
                            "peso, forma_entrada) values (nextval('vardo_pec.sq_pesagem_desossa'), %1, %2, 1, 60, 'A')")
                 .arg(idOrdemProducao).arg(op));
    }
    QString rows(qlonglong op)
    {
        // Sorting by key makes the result comparable as plain text: keys 7, 8 and 9 give "7,8,9".
        // Comparing keys instead of a count also notices a row that was deleted and created again
        // with the same content.
        return scalar(QStringLiteral("select string_agg(id_ordem_producao::text, ',' order by id_ordem_producao) "
                                     "from vardo_pcp.ordem_producao where id_tabela_pcp = %1").arg(op));
    }
    // Shows the tab of the query's rows (leftovers or raw materials) and makes a row current.
    void current(Form& f, qlonglong idOrdemProducao, bool sobra = false)
    {
        // The tab is switched and pending events are handled before the search, because one query
        // serves both tabs and holds the rows of the tab being shown.
        f.PageControl1->setCurrentWidget(sobra ? f.TabSobras : f.TabMateriaPrima);
        settle();
        // A failed ASSERT returns from this helper only; the calling test carries on with
        // whichever row happens to be current.
        ASSERT_TRUE(f.Q_MateriaPrima()->locate("id_ordem_producao", idOrdemProducao));
    }
    // Presses a button that opens the raw material form and runs fn while it is shown;
    // the form is left without saving when fn leaves it open.
    void noFormulario(Form& f, TSpeedButton* botao, const std::function<void(Materia&)>& fn)
    {
        // The form object exists before it is first shown, so its pointer can be taken here and
        // compared with the window that appears.
        Materia* m = f.F_ProgramacaoOrdemProducaoDetalheMateria;
        bool mostrado = false;
        // The handler is registered before the click because the modal form lives inside that
        // click; code placed after it would come too late to work on the open form.
        whenModal([&, m](QWidget* w) {
            mostrado = true;
            ASSERT_EQ(w, m);
            fn(*m);
            // Still visible means that fn did not save or that the save was refused. Closing then
            // asks a question, and the No has to be in place before close() because the question
            // comes up during that call.
            if (m->isVisible()) {
                dialogs->answers = {Dialogs::No};
                m->close();
            }
        }, &f);
        botao->click();
        settle();
        // Without this check a button that opens nothing would let the test pass, since none of
        // the expectations inside fn would have run.
        EXPECT_TRUE(mostrado);
    }
    // Types a new raw material: product, quantity, production lot and origin.
    void preenche(Materia& m, const QString& produto, const QString& lote)
    {
        // Quantity 100 and origin 3 are fixed, and only the product code and the lot vary. An
        // empty lot makes the later save end in the message that asks for one. A test that needs
        // another origin types it over the 3 afterwards.
        typeInto(m.edtProduto, produto);
        typeInto(m.DBEdit1, QStringLiteral("100"));
        typeInto(m.edtLote, lote);
        typeInto(m.DBEdit2, QStringLiteral("3"));
    }
    // Types a date into a date edit and leaves it with Tab.
    void digitaData(widgets::DBDateEdit* edit, const QDate& data)
    {
        // The present content is selected and erased first, so the typed digits do not mix with a
        // date already in the field.
        edit->setFocus(Qt::TabFocusReason);
        settle();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, data.toString(QStringLiteral("dd/MM/yyyy")));
        // Tab goes to whichever widget has the focus after typing, which need not be the date edit
        // itself, so that the field is left as a user would leave it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    void grava(Materia& m)
    {
        // Saving either closes the form or leaves it open with a message, so callers look at
        // isVisible() afterwards.
        m.B_Grava->click();
        settle();
    }
    QString itens502(const QString& coluna)
    {
        // The distinct list tells whether all items of 502 agree: "1234" means every item holds
        // that value, "-" means none has one, and "-,1234" would mean that only some items were
        // written.
        return scalar(QStringLiteral("select string_agg(distinct coalesce(%1::text, '-'), ',') from vardo_pcp.item_tabela_pcp "
                                     "where id_tabela_pcp = 502").arg(coluna));
    }
};

TEST_F(RawMaterials, DeletingFromTheGridRefusesWeighedAndLinkedRowsAndDeletesAnUnlinkedOne)
{
    // Each of the three blocked rows carries exactly one obstacle, a weighing, a lot or a
    // terminal, so each refusal can be tied to its own cause. The fourth row has none and must go.
    const qlonglong pesada = materia(502, 18, 10);
    pesa(pesada, 502);
    const qlonglong comLote = materia(502, 19, 10);
    exec(QStringLiteral("insert into vardo_pcp.ordem_producao_lote values (901, %1, 3, 1)").arg(comLote));
    const qlonglong comTerminal = materia(502, 20, 10);
    exec(QStringLiteral("insert into vardo_pcp.ordem_producao_terminal values (901, %1, 1)").arg(comTerminal));
    const qlonglong livre = materia(502, 15, 10);
    alter(502, [&](Form& f) {
        struct Caso {
            qlonglong id;
            QString recusa;
        };
        for (const Caso& c : {Caso{pesada, kPesagem}, Caso{comLote, kLotes}, Caso{comTerminal, kTerminais}}) {
            current(f, c.id);
            // Clearing the record makes last() speak for this round only. The refusal is read as
            // the last text, which leaves room for a confirmation before it.
            dialogs->shown.clear();
            dialogs->answers = {Dialogs::Yes};
            f.b_excluiMateria->click();
            settle();
            EXPECT_EQ(dialogs->texts().last(), c.recusa) << c.id;
        }
        current(f, livre);
        dialogs->answers = {Dialogs::Yes};
        f.b_excluiMateria->click();
        settle();
        // The failed search shows that the open grid lost the row too, not only the table.
        EXPECT_FALSE(f.Q_MateriaPrima()->locate("id_ordem_producao", livre));
    });
    // Insertion order is key order, so the survivors are listed as weighed, lot, terminal. A
    // fourth key would mean that the free row was not deleted.
    EXPECT_EQ(rows(502), QStringLiteral("%1,%2,%3").arg(pesada).arg(comLote).arg(comTerminal));
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(RawMaterials, ARunningDeboningProgrammingRefusesDeleteAndRegeneration)
{
    // The company locates raw materials in deboning; 102 gets an open working period.
    exec("update vardo_pcp.parametros set localiza_materia_prima_desossa = 1");
    exec("insert into vardo_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, tipo, "
         "data_inicio) values (nextval('vardo_pcp.sq_historico_horas_tabela_pcp'), 102, 'A', 'S', localtimestamp(0))");
    // The leftover gives the delete button a row to act on. The key list is taken after inserting
    // it, so that its survival is part of the final comparison.
    const qlonglong sobra = materia(102, 20, 8, 1);
    const QString antes = rows(102);
    alter(102, [&](Form& f) {
        current(f, sobra, true);
        dialogs->answers = {Dialogs::Yes};
        f.btnExcluiSobra->click();
        settle();
        ASSERT_FALSE(dialogs->shown.isEmpty());
        EXPECT_EQ(dialogs->texts().last(), kAtiva);
        f.PageControl1->setCurrentWidget(f.TabMateriaPrima);
        settle();
        dialogs->shown.clear();
        dialogs->answers = {Dialogs::Yes};
        f.B_AtualizaMateriaPrima->click();
        settle();
        // The whole list is compared, so the order counts: the question comes first and the
        // refusal follows only after Yes. The record was cleared above to keep the dialogs of the
        // leftover deletion out of it.
        EXPECT_EQ(dialogs->texts(), (QStringList{"Deseja Atualizar as Matérias-Primas?", kAtiva}));
    });
    EXPECT_EQ(rows(102), antes);
}

TEST_F(RawMaterials, RegenerationNamesProductsWithoutTechnicalSheetAndChangesNothing)
{
    // Regeneration normally deletes a row like this one, so finding the same key at the end proves
    // that the refusal came without a lasting deletion.
    const qlonglong existente = materia(502, 18, 10);
    // Neither the smoked sausage nor the sausage of the generic programming has a sheet then.
    exec("update vardo_ven.produto set id_ficha_tecnica = null where sequencial_produto = 29");
    exec("insert into vardo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, "
         "quantidade_produzir) values (nextval('vardo_pcp.sq_item_tabela_pcp'), 502, 1, 30, 100)");
    alter(502, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabMateriaPrima);
        settle();
        dialogs->answers = {Dialogs::Yes};
        f.B_AtualizaMateriaPrima->click();
        settle();
        ASSERT_FALSE(dialogs->shown.isEmpty());
        // One message names both products by their codes, not their keys. The carriage returns
        // around the list are part of the expected text.
        EXPECT_EQ(dialogs->texts().last(), QStringLiteral("Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) \r"
                                                          "4002, 4003\r não possuem Ficha Técnica."));
    });
    EXPECT_EQ(rows(502), QString::number(existente));
}

TEST_F(RawMaterials, RegenerationReplacesRawMaterialsKeepingLeftoversAndWeighedRowsAndSetsTheHeaderQuantity)
{
    // The smoked sausage's sheet takes pork leg (product 41).
    const qlonglong substituida = materia(502, 18, 10);
    // The leftover and the weighed row are the two exceptions to the deletion. Product 18 is used
    // twice on purpose of comparison: the rows with quantities 10 and 7 differ in the leftover
    // mark, and only the second may stay.
    const qlonglong sobra = materia(502, 18, 7, 1);
    const qlonglong pesada = materia(502, 19, 12);
    pesa(pesada, 502);
    QString total;
    alter(502, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabMateriaPrima);
        settle();
        dialogs->answers = {Dialogs::Yes};
        f.B_AtualizaMateriaPrima->click();
        settle();
        // The programming is not saved in this test, so the new quantity is read from the form's
        // own table while the form is still open.
        total = f.MainTable->asString("quantidade");
        // The two rows are the weighed one and the new one for product 41; the leftover belongs to
        // the other tab and is not counted here.
        EXPECT_EQ(f.Q_MateriaPrima()->recordCount(), 2);
    });
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*)::text from vardo_pcp.ordem_producao where id_ordem_producao in (%1, %2, %3)")
                         .arg(substituida).arg(sobra).arg(pesada)),
              "2");
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.ordem_producao where id_tabela_pcp = 502 and sequencial_produto = 41"), "1");
    // The filter on sobra keeps the leftover's 7 out of the sum: the total is the weighed row's 12
    // plus the quantity calculated for product 41. Both sides are turned into numbers because
    // their texts may differ in decimals.
    EXPECT_EQ(total.toDouble(),
              scalar("select sum(quantidade)::text from vardo_pcp.ordem_producao where id_tabela_pcp = 502 and sobra = 0").toDouble());
}

TEST_F(RawMaterials, AFailingRegenerationKeepsThePreviousRawMaterials)
{
    // This row has to be inserted before the trigger exists, since the trigger would refuse it as
    // well.
    const qlonglong existente = materia(502, 18, 10);
    // The routine's insert fails after it has deleted the previous rows.
    TestCluster::superuserExec(dbName, "create function vardo_pcp.recusa_insert() returns trigger language plpgsql as "
                                       "$$ begin raise exception 'insert refused'; end $$");
    TestCluster::superuserExec(dbName, "create trigger recusa_insert before insert on vardo_pcp.ordem_producao "
                                       "for each row execute function vardo_pcp.recusa_insert()");
    alter(502, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabMateriaPrima);
        settle();
        dialogs->answers = {Dialogs::Yes};
        f.B_AtualizaMateriaPrima->click();
        settle();
        EXPECT_EQ(f.Q_MateriaPrima()->recordCount(), 1);
    });
    // The error must reach the user, and the deletion made before it must be undone with it. The
    // unchanged key shows that the old row came back through the rollback and was not written
    // anew.
    EXPECT_FALSE(errorsShown.isEmpty());
    EXPECT_EQ(rows(502), QString::number(existente));
}

// A planner's round: a raw material added through the form and saved, then the
// raw materials regenerated from the technical sheets and the programming saved.
TEST_F(RawMaterials, AddedThroughTheFormSavedAndRegenerated)
{
    alter(502, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabMateriaPrima);
        settle();
        noFormulario(f, f.b_addMateria, [&](Materia& m) {
            // A row added from this tab starts as an ordinary raw material, and the leftover box
            // is not offered at all.
            EXPECT_EQ(m.materia().value("sobra").toInt(), 0);
            EXPECT_TRUE(m.cbxSobra->isHidden());
            preenche(m, QStringLiteral("1015"), QStringLiteral("1"));
            EXPECT_EQ(m.txt_DescritivoValorizacaoCusto->text(), QStringLiteral("ABATE DO DIA ANTERIOR"));
            savePicture(&m, "raw_material_form_new");
            grava(m);
            EXPECT_FALSE(m.isVisible()) << dialogs->texts().join('\n').toStdString();
        });
        EXPECT_EQ(f.Q_MateriaPrima()->recordCount(), 1);
        // Saving the row's form stores it at once, before the programming itself is saved. The
        // text reads as code 1015, quantity 100 with the decimals cast away, origin 3, no
        // leftover, state P and the user of the session.
        EXPECT_EQ(scalar("select p.codigo_produto || ':' || o.quantidade::numeric(10,0) || ':' || o.id_procedencia || ':' "
                         "|| o.sobra || ':' || o.situacao || ':' || o.usuario from vardo_pcp.ordem_producao o "
                         "join vardo_ven.produto p using (sequencial_produto) where o.id_tabela_pcp = 502"),
                  QStringLiteral("1015:100:3:0:P:PLANEJADOR"));
        savePicture(&f, "order_detail_raw_materials_tab");

        // The smoked sausage's sheet takes pork leg (7001) in place of the typed row.
        dialogs->answers = {Dialogs::Yes};
        f.B_AtualizaMateriaPrima->click();
        settle();
        // This is an ASSERT because the next check reads the code of the current row, which says
        // something only when there is exactly one.
        ASSERT_EQ(f.Q_MateriaPrima()->recordCount(), 1);
        EXPECT_EQ(f.Q_MateriaPrima()->asString("codigo_produto"), QStringLiteral("7001"));
        savePicture(&f, "order_detail_raw_materials_regenerated");
        f.B_Grava->click();
        settle();
        EXPECT_FALSE(f.isVisible()) << dialogs->texts().join('\n').toStdString();
    });
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
    EXPECT_EQ(scalar("select p.codigo_produto from vardo_pcp.ordem_producao o join vardo_ven.produto p using (sequencial_produto) "
                     "where o.id_tabela_pcp = 502"),
              "7001");
    // Here the programming was saved, so the header quantity is read from the database. There is
    // no leftover in this test, so the sum needs no filter.
    EXPECT_EQ(stored(502, "quantidade").toDouble(),
              scalar("select sum(quantidade)::text from vardo_pcp.ordem_producao where id_tabela_pcp = 502").toDouble());
}

TEST_F(RawMaterials, ALeftoverRowTakesItsDefaultsAndHidesTheRowPanels)
{
    alter(502, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabSobras);
        settle();
        noFormulario(f, f.btnAdicionaSobra, [&](Materia& m) {
            // isHidden() reports the widget's own hidden state whatever its parents do, so the
            // panels are known to be hidden themselves. The leftover box is the opposite case:
            // shown to the user but locked.
            EXPECT_TRUE(m.pnlProcesso->isHidden());
            EXPECT_TRUE(m.pnlRecepcaoProduto->isHidden());
            EXPECT_TRUE(m.pnlLoteAbate->isHidden());
            EXPECT_FALSE(m.cbxSobra->isHidden());
            EXPECT_FALSE(m.cbxSobra->isEnabled());
            EXPECT_FALSE(m.cbxIgnorar->isEnabled());
            preenche(m, QStringLiteral("7001"), QStringLiteral("90"));
            grava(m);
            EXPECT_FALSE(m.isVisible()) << dialogs->texts().join('\n').toStdString();
        });
    });
    // The test types none of these values, so they come from the form: leftover 1, weighing check
    // ignored 1, label reading ignored 0, and "-" for a process left null.
    EXPECT_EQ(scalar("select sobra || ':' || ignora_pesagem_conferencia || ':' || ignora_leitura_etiqueta || ':' || "
                     "coalesce(id_processo::text, '-') from vardo_pcp.ordem_producao where id_tabela_pcp = 502"),
              "1:1:0:-");
}

TEST_F(RawMaterials, AReclassificationTakesOneRawMaterialOnly)
{
    materia(502, 18, 10);
    // Operation C turns the programming into a reclassification, and the row inserted above
    // already fills its single place.
    exec("update vardo_pcp.tabela_pcp set operacao = 'C' where id_tabela_pcp = 502");
    alter(502, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabMateriaPrima);
        settle();
        // The button is clicked directly because noFormulario would fail here: it expects the form
        // to be shown, while this click must end in a message.
        f.b_addMateria->click();
        settle();
        EXPECT_FALSE(f.F_ProgramacaoOrdemProducaoDetalheMateria->isVisible());
        EXPECT_EQ(dialogs->texts().last(), QStringLiteral("Atenção! Para reclassificação de Produtos só é permitido um "
                                                          "produto de origem para cada Ordem de Produção!"));
        EXPECT_EQ(f.Q_MateriaPrima()->recordCount(), 1);
    });
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.ordem_producao where id_tabela_pcp = 502"), "1");
}

TEST_F(RawMaterials, AWeighedRowOpensWithOnlyTheQuantityEditable)
{
    const qlonglong pesada = scalar("select min(id_ordem_producao)::text from vardo_pcp.ordem_producao "
                                    "where id_tabela_pcp = 102").toLongLong();
    // The weighing is added before the programming is opened, so the form meets a row that is
    // already weighed.
    pesa(pesada, 102);
    alter(102, [&](Form& f) {
        current(f, pesada);
        noFormulario(f, f.b_modificaMateria, [&](Materia& m) {
            EXPECT_TRUE(m.DBEdit1->isEnabled());
            EXPECT_FALSE(m.DBEdit1->isReadOnly());
            // A field may be locked in either of two ways, read-only or disabled, and the test
            // accepts both.
            for (widgets::DBEdit* e : {m.edtProduto, m.edtLote, m.DBEdit2, m.edtProcesso, m.DBEdit3, m.edtSif})
                EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
            // The widgets have different types, and a braced list in a range loop needs a single
            // one, hence the casts to QWidget*.
            for (QWidget* w : {static_cast<QWidget*>(m.btnProduto), static_cast<QWidget*>(m.b_procedencia),
                               static_cast<QWidget*>(m.AdrockDBDateTimeEdit4), static_cast<QWidget*>(m.chkLeituraEtiqueta),
                               static_cast<QWidget*>(m.cbxIgnorar)})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            savePicture(&m, "raw_material_form_weighed");
        });
    });
}

TEST_F(RawMaterials, ADatedRowWritesItsSlaughterDataIntoEveryItemOnceEveryCheckPasses)
{
    struct Caso {
        const char* sif;
        const char* lote; // none: refused by a later check
        QString dataAbate, sifItens, rastreabilidade;
    };
    // The expected trace is the SIF number, then day, month and two-digit year in six digits, then
    // four Ø. With SIF 1234 it has fourteen characters, and without a SIF it begins at the date.
    const QString ddmmyy = QDate::currentDate().toString("ddMMyy");
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    alter(502, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabMateriaPrima);
        settle();
        // The first round has a SIF and a date but no lot: the save is refused and all three item
        // columns must stay null, shown as "-". The second passes with everything filled in. The
        // third passes without a SIF, so the date is written, the SIF stays null and the trace
        // loses its first four digits.
        for (const Caso& c : {Caso{"1234", "", "-", "-", "-"}, Caso{"1234", "1", hoje, "1234", "1234" + ddmmyy + "ØØØØ"},
                              Caso{"", "1", hoje, "-", ddmmyy + "ØØØØ"}}) {
            // Each round starts from no raw material and empty item columns, so a value found
            // afterwards can only come from that round's save.
            exec("delete from vardo_pcp.ordem_producao where id_tabela_pcp = 502");
            exec("update vardo_pcp.item_tabela_pcp set data_abate = null, sif = null, rastreabilidade = null "
                 "where id_tabela_pcp = 502");
            noFormulario(f, f.b_addMateria, [&](Materia& m) {
                preenche(m, QStringLiteral("7001"), QString::fromLatin1(c.lote));
                digitaData(m.AdrockDBDateTimeEdit4, QDate::currentDate());
                if (*c.sif) {
                    typeInto(m.edtSif, QString::fromLatin1(c.sif));
                } else {
                    // Selecting and erasing empties whatever the field holds, and Tab then leaves
                    // it as after normal typing.
                    m.edtSif->setFocus(Qt::TabFocusReason);
                    m.edtSif->selectAll();
                    QTest::keyClick(m.edtSif, Qt::Key_Backspace);
                    QTest::keyClick(m.edtSif, Qt::Key_Tab);
                    settle();
                }
                grava(m);
                // An empty text begins with its terminating zero, so the round without a lot is
                // the refused one. The form is then still open, and noFormulario closes it with
                // No.
                const bool recusada = !*c.lote;
                EXPECT_EQ(m.isVisible(), recusada) << dialogs->texts().join('\n').toStdString();
                if (recusada) {
                    ASSERT_FALSE(dialogs->shown.isEmpty());
                    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("É Necessário Informar o Lote!"));
                }
            });
            // The items are read after the row's form has closed but before the programming is
            // saved, so they are written by the row's save itself.
            EXPECT_EQ(itens502("data_abate::date"), c.dataAbate) << c.sif;
            EXPECT_EQ(itens502("sif"), c.sifItens) << c.sif;
            EXPECT_EQ(itens502("rastreabilidade"), c.rastreabilidade) << c.sif;
        }
    });
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(RawMaterials, WithLotsOnLabelsTwoRowsOfOneProductWithoutALotAreRefused)
{
    exec("update vardo_pcp.parametros set imprime_lote_abate_testeira = 1");
    // Product 41 is the one with code 7001, typed again below. The 1 typed there is the production
    // lot, so neither row has a slaughter lot to tell them apart.
    materia(502, 41, 10);
    alter(502, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabMateriaPrima);
        settle();
        noFormulario(f, f.b_addMateria, [&](Materia& m) {
            preenche(m, QStringLiteral("7001"), QStringLiteral("1"));
            grava(m);
            // The refused form stays open, and noFormulario then leaves it without saving, which
            // is why the count after the test is still 1.
            EXPECT_TRUE(m.isVisible());
            EXPECT_EQ(dialogs->texts().last(), QStringLiteral("Produto Informado já Cadastrado para Esta O.P."));
        });
    });
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.ordem_producao where id_tabela_pcp = 502"), "1");
}

TEST_F(RawMaterials, AReceptionCertificateIsKeptWhenTheReceptionTracesNoProduct)
{
    exec("update vardo_pcp.parametros set relaciona_recepcao_com_op = 1, certificado_recepcao_etiqueta = 1");
    alter(502, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabMateriaPrima);
        settle();
        noFormulario(f, f.b_addMateria, [&](Materia& m) {
            preenche(m, QStringLiteral("1015"), QStringLiteral("1"));
            // This replaces the origin 3 typed by preenche. The next line stops the handler if the
            // reception field did not become available, since typing into it would then prove
            // nothing.
            typeInto(m.DBEdit2, QStringLiteral("1")); // bought on an invoice: the reception is needed
            ASSERT_TRUE(m.DBEdit6->isEnabled());
            typeInto(m.DBEdit6, QStringLiteral("1")); // a certificate of type CSN, no product traceability
            // The certificate number was not typed: it is filled in from reception 1 and locked
            // against editing.
            EXPECT_EQ(m.edtNumeroCertificado->text(), QStringLiteral("CSN-2025-000123"));
            EXPECT_FALSE(m.edtNumeroCertificado->isEnabled());
            EXPECT_EQ(m.lblTipoCertificado->text(), QStringLiteral("CSN"));
            grava(m);
            EXPECT_FALSE(m.isVisible()) << dialogs->texts().join('\n').toStdString();
        });
    });
    EXPECT_EQ(scalar("select id_recepcao_produto || ':' || numero_certificado from vardo_pcp.ordem_producao "
                     "where id_tabela_pcp = 502"),
              "1:CSN-2025-000123");
}

// ---- side lists of a raw material row ------------------------------------------------------------

namespace {
// The first two messages stop the adding of lots before a search opens, the third stops the
// removal of a lot.
const QString kSemLinha = QStringLiteral("É Necessário Informar a Linha de Abate para Selecionar os Lotes");
const QString kSemData = QStringLiteral("É Necessário Informar a Data de Abate para Selecionar os Lotes");
const QString kEtiquetas =
    QStringLiteral("Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!");
} // namespace

// The base class lends its helpers only; its tests are not run again for this class. The links
// checked here are written while the row's form is open, so the database is read inside the
// handlers.
class SideLists : public RawMaterials {
protected:
    // The raw material row of 102, slaughtered yesterday.
    qlonglong linha102()
    {
        // Leftovers are passed over, with a null mark counting as 0. Yesterday's date matters for
        // the lots test, which expects the search to list that day's lots.
        const qlonglong row = scalar(QStringLiteral("select min(id_ordem_producao) from vardo_pcp.ordem_producao "
                                                    "where id_tabela_pcp = 102 and coalesce(sobra, 0) = 0")).toLongLong();
        exec(QStringLiteral("update vardo_pcp.ordem_producao set data_abate = current_date - 1 where id_ordem_producao = %1").arg(row));
        return row;
    }
    // A list of the row's links as "key,key" (destinations, lots or terminals), with repeats.
    QString ligados(const char* tabela, const char* coluna, qlonglong row)
    {
        // Repeats are kept on purpose so that a double link shows: lot 2 linked twice would give
        // "1,2,2,3". A row without links gives an empty text and not null.
        return scalar(QStringLiteral("select coalesce(string_agg(%2::text, ',' order by %2), '') from vardo_pcp.%1 "
                                     "where id_ordem_producao = %3").arg(QLatin1String(tabela), QLatin1String(coluna)).arg(row));
    }
    QString origens(qlonglong row) { return ligados("ordem_producao_procedencia", "id_destino_abate", row); }
    // Chooses every row the multi-select search lists.
    void escolheTodos(Materia& m, int esperados)
    {
        // Call this before the click that opens the search. The number of rows is checked first,
        // so a search with a wrong filter is noticed before its rows are linked.
        whenModal([&m, esperados](QWidget* w) {
            auto* pesquisa = qobject_cast<TF_PesquisaMultiplaSelecao5*>(w);
            ASSERT_NE(pesquisa, nullptr);
            EXPECT_EQ(pesquisa->QueryConsulta->recordCount(), esperados);
            pesquisa->B_SelecionarTudo->click();
            pesquisa->B_OK->click();
        }, &m);
    }
};

TEST_F(SideLists, AnOriginTickedAndUntickedBeforeAReopenLeavesNoLink)
{
    const qlonglong row = linha102();
    alter(102, [&](Form& f) {
        current(f, row);
        noFormulario(f, f.b_modificaMateria, [&](Materia& m) {
            m.PGC_Procedencias->setCurrentWidget(m.TBS_Procedencias);
            settle();
            ASSERT_EQ(m.Q_Procedencias->recordCount(), 4) << "active origins only";
            // Rows are counted from 0, so row 1 is the origin with key 2 and row 2 the one with
            // key 3. The stored list goes from "2" to "2,3" and, after the second click on row 1,
            // to "3".
            clickCell(m.grdProcedencias, 1, QStringLiteral("selecionado")); // UE
            EXPECT_EQ(origens(row), QStringLiteral("2"));
            clickCell(m.grdProcedencias, 2, QStringLiteral("selecionado")); // CN
            clickCell(m.grdProcedencias, 1, QStringLiteral("selecionado"));
            EXPECT_EQ(origens(row), QStringLiteral("3")) << "the link made in this opening is deleted";
            // The cell must be unticked in the open list too, without reading it again.
            EXPECT_EQ(m.Q_Procedencias->valueAt(1, m.Q_Procedencias->fieldIndex(QStringLiteral("selecionado"))).toInt(), 0);
            savePicture(&m, QStringLiteral("raw_material_origins"));
        });
    });
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(SideLists, BulkTicksWriteOnlyWhatDiffersAndInvertingTwiceRestores)
{
    const qlonglong row = linha102();
    exec(QStringLiteral("insert into vardo_pcp.ordem_producao_procedencia values (9001, %1, 3)").arg(row));
    alter(102, [&](Form& f) {
        current(f, row);
        noFormulario(f, f.b_modificaMateria, [&](Materia& m) {
            m.PGC_Procedencias->setCurrentWidget(m.TBS_Procedencias);
            settle();
            // With origins 1 to 4 and only 3 linked, the first inversion deletes 3 and adds 1, 2
            // and 4; the second deletes those and adds 3 again.
            m.B_Inverter->click();
            settle();
            EXPECT_EQ(origens(row), QStringLiteral("1,2,4"));
            m.B_Inverter->click();
            settle();
            EXPECT_EQ(origens(row), QStringLiteral("3"));
            // Another planner links MI after the list was read: it is not linked twice.
            byOtherSession(QStringLiteral("insert into vardo_pcp.ordem_producao_procedencia values (9002, %1, 1)").arg(row));
            // The open list still shows only 3 as ticked, although 1 is now linked in the
            // database. The result must be "1,2,3,4" and not "1,1,2,3,4".
            m.B_SelecionarTodos->click();
            settle();
            EXPECT_EQ(origens(row), QStringLiteral("1,2,3,4"));
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from vardo_pcp.ordem_producao_procedencia "
                                            "where id_ordem_producao_procedencia in (9002)")),
                      QStringLiteral("1"))
                << "a row already ticked keeps its link";
            // Unticking everything also removes link 9002, which the other session made.
            m.B_DesmarcarTodos->click();
            settle();
            EXPECT_EQ(origens(row), QString());
        });
    });
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(SideLists, SlaughterLotsNeedLineAndDateAreAddedOnceAndStayWhileLabelsUseThem)
{
    const qlonglong row = linha102();
    exec("update vardo_pcp.tabela_pcp set lote_abate_etiqueta = 1 where id_tabela_pcp = 102");
    exec(QStringLiteral("insert into vardo_pcp.ordem_producao_lote values (9001, %1, 3, 2)").arg(row));
    // A label of 102 was produced with slaughter lot 1.
    scalar("insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp) values (990001, 102) returning 1");
    scalar("insert into vardo_pcp.lote_entrada_lote_abate values (990001, 1) returning 1");
    alter(102, [&](Form& f) {
        current(f, row);
        noFormulario(f, f.b_modificaMateria, [&](Materia& m) {
            ASSERT_TRUE(m.tbsLoteAbate->isVisible());
            // Refused before any search opens: no line, then no slaughter date.
            dialogs->shown.clear();
            m.btnAdicionarLoteAbate->click();
            settle();
            EXPECT_EQ(dialogs->texts(), QStringList{kSemLinha});
            typeInto(m.edtLinhaAbate, QStringLiteral("3"));
            EXPECT_EQ(m.txtLinhaAbate->text(), QStringLiteral("ABATE E MIÚDOS"));
            const QVariant data = m.materia().value(QStringLiteral("data_abate"));
            // The date is taken out of the form's row only to provoke the second refusal. It has
            // to be put back, or the add below would be refused again.
            m.materia().setValue(QStringLiteral("data_abate"), QVariant());
            m.btnAdicionarLoteAbate->click();
            settle();
            EXPECT_EQ(dialogs->texts().last(), kSemData);
            m.materia().setValue(QStringLiteral("data_abate"), data);

            // Yesterday's three lots of line 3; lot 2 was linked already.
            escolheTodos(m, 3);
            m.btnAdicionarLoteAbate->click();
            settle();
            EXPECT_EQ(ligados("ordem_producao_lote", "id_lote_abate", row), QStringLiteral("1,2,3"));
            EXPECT_EQ(m.Q_LoteAbate->recordCount(), 3);
            savePicture(&m, QStringLiteral("raw_material_slaughter_lots"));

            // Lot 1 is the one used by the label, so it stays even after Yes. Lot 3 has no label
            // and can go, leaving "1,2".
            ASSERT_TRUE(m.Q_LoteAbate->locate(QStringLiteral("id_lote_abate"), 1));
            dialogs->answers = {Dialogs::Yes};
            m.btnExcluiLoteAbate->click();
            settle();
            EXPECT_EQ(dialogs->texts().last(), kEtiquetas);
            ASSERT_TRUE(m.Q_LoteAbate->locate(QStringLiteral("id_lote_abate"), 3));
            dialogs->answers = {Dialogs::Yes};
            m.btnExcluiLoteAbate->click();
            settle();
            EXPECT_EQ(ligados("ordem_producao_lote", "id_lote_abate", row), QStringLiteral("1,2"));

            m.pgLoteAbate->setCurrentWidget(m.tbsMaquinaTerminal);
            settle();
            escolheTodos(m, 3);
            m.btnAdicionarTerminal->click();
            settle();
            EXPECT_EQ(ligados("ordem_producao_terminal", "id_parametro_balanca", row), QStringLiteral("1,2,3"));
            savePicture(&m, QStringLiteral("raw_material_terminals"));
            dialogs->answers = {Dialogs::Yes};
            // No row is located before this click, so it removes the current one, terminal 1, and
            // leaves "2,3".
            m.btnExcluirTerminal->click();
            settle();
            EXPECT_EQ(ligados("ordem_producao_terminal", "id_parametro_balanca", row), QStringLiteral("2,3"));
        });
    });
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}
