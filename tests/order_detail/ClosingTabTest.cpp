// The closing tab of the order detail form: the yield rows computed from the
// input weight, the weighed output and the family's standard yields; the
// automatic list; the checks on typed production.
#include "OrderDetailFixture.h"
#include "DemoKeys.h"
#include "TestCluster.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "session/CommonRoutines.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"
#include "widgets/GridModel.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The SQL in this file writes 9901 as a literal, so the constant and those statements have to
// change together.
constexpr qlonglong opRendimento = 9901; // a copy of programming 101 (deboning, today) with its own family

// A deboning programming of family 9001: yield groups 'R' at 70 (product 9301)
// and 'D' at 0 (product 9302); raw material 9304 in the 'R' group, weighed
// 600 + 400 kg; 200 kg of product 9303 (no yield group) produced.
const char* kFamilia = R"(
    insert into vardo_pcp.familia (id_familia, codigo_familia, descricao, codigo_empresa) values (9001, 9001, 'RENDIMENTO', 1);
    insert into vardo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, movimentacao_producao) values
      (9301, '9301', 'CORTES PADRAO', 'KG', 'A'), (9302, '9302', 'APARAS', 'KG', 'A'),
      (9303, '9303', 'FILE', 'KG', 'A'), (9304, '9304', 'TRASEIRO', 'KG', 'A');
    insert into vardo_pcp.grupo (id_grupo, id_familia, codigo_grupo, descricao, apuracao_rendimento, rendimento_padrao, sequencial_produto) values
      (9101, 9001, 1, 'PADRAO', 'R', 70, 9301), (9102, 9001, 2, 'COMPLEMENTO', 'D', 0, 9302);
    insert into vardo_pcp.grupo_materia_prima values (9101, 9304);
    insert into vardo_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, sobra_producao, rendimento) values
      (9201, 9201, 'PRODUCAO', 1, 'P', 0, 1), (9202, 9202, 'SOBRA', 1, 'P', 1, 1);
    create temp table copia as select * from vardo_pcp.tabela_pcp where id_tabela_pcp = 101;
    update copia set id_tabela_pcp = 9901, id_familia = 9001;
    insert into vardo_pcp.tabela_pcp select * from copia;
    insert into vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, codigo_unidade_medida)
      values (9901, 9901, 1, 9304, 'KG');
    insert into vardo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_tabela_pcp, sequencial_produto, peso, data_movimento)
      values (99001, 9901, 9901, 9304, 600, localtimestamp(0)), (99002, 9901, 9901, 9304, 400, localtimestamp(0));
    insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_empresa, peso, quantidade,
                                        id_parametro_lote, especie_movimento, data)
      values (99101, 9901, 9303, 1, 200, 10, 9201, 'PRD', localtimestamp(0));)";

} // namespace

// Adds the yield family and programming 9901 to the demo database and reads the closing tab's
// yield rows as text. Tests first change the stored rows by SQL, then call abreFechamento, which
// opens the form on that state and returns what the manual list shows.
class ClosingTabTest : public OrderDetailTest {
protected:
    void SetUp() override
    {
        // Must come first: the script clones programming 101 from the demo rows, so without them
        // programming 9901 would not exist and the rows that refer to it would have no parent.
        OrderDetailTest::SetUp();
        TestCluster::superuserExec(dbName, QString::fromUtf8(kFamilia));
    }
    // The manual list's yield rows as "tipo product quantity standard".
    QStringList rendimentos(TF_ProgramacaoOrdemProducaoDetalhe& f)
    {
        QStringList l;
        db::DataSet* q = f.Q_FechamentoManual;
        for (int r = 0; r < q->recordCount(); ++r) {
            auto v = [&](const char* c) { return q->valueAt(r, q->fieldIndex(QString::fromLatin1(c))); };
            // Rows of type 'M' are the list's other entries, so only the 'R' and 'D' yield rows
            // are compared.
            if (v("tipo").toString() == "M")
                continue;
            // A null produced quantity is written as "-" to tell it from a computed zero. The
            // standard has no such test, so a null there reads as 0.0000. Four decimals keep the
            // text comparable, as in "R 9301 700.0000 700.0000".
            l << QStringLiteral("%1 %2 %3 %4")
                     .arg(v("tipo").toString(), v("codigo_produto").toString(),
                          v("quantidade_produzida").isNull() ? QStringLiteral("-") : QString::number(v("quantidade_produzida").toDouble(), 'f', 4),
                          QString::number(v("quantidade_produzida_padrao").toDouble(), 'f', 4));
        }
        return l;
    }
    // Opens programming 9901 in the form, shows the closing tab and returns its yield rows. The
    // optional callback gets the form while it is still open, for checks or typing that need the
    // live widgets.
    QStringList abreFechamento(std::function<void(TF_ProgramacaoOrdemProducaoDetalhe&)> mais = {})
    {
        QStringList linhas;
        alter(opRendimento, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
            f.PageControl1->setCurrentWidget(f.TabFechamento);
            settle();
            // Read before the callback runs, so the returned rows never include what the callback
            // changes.
            linhas = rendimentos(f);
            if (mais)
                mais(f);
        });
        return linhas;
    }
};

// One 'R' group at 70 and one 'D' at 0, 1000 kg in, 200 kg weighed out:
// 'R' 700, 'D' (1000 - 200 - 700) / 1 = 100.
TEST_F(ClosingTabTest, YieldRowsOfTheExample)
{
    // The 'R' quantity is 1000 * 70 / 100 = 700. The last number of an 'R' row is the sum over the
    // 'R' groups, which with a single group equals its own quantity; the 'D' row has 0 there.
    EXPECT_EQ(abreFechamento([&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
                  EXPECT_FALSE(f.gbManual->isHidden());
                  EXPECT_TRUE(f.gbAutomatico->isHidden()); // no item on the automatic list
                  savePicture(&f, QStringLiteral("fechamento_rendimentos"));
              }),
              (QStringList{"R 9301 700.0000 700.0000", "D 9302 100.0000 0.0000"}));
}

// Two 'R' groups: S is taken off the complementary yield once, not once per 'R' group;
// leftovers of the day count once, whatever the session's IN-list holds.
TEST_F(ClosingTabTest, SubtractionsCountOnce)
{
    // The new group at 5 gives 1000 * 5 / 100 = 50, so both 'R' rows carry 700 + 50 = 750 as their
    // standard. The 30 kg lot uses parameter 9202, the one marked as leftover. Taking 750 off once
    // per 'R' group would leave 'D' at 1000 - 230 - 1500 = -730 instead of 20.
    TestCluster::superuserExec(dbName, R"(
        insert into vardo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) values (9305, '9305', 'MUSCULO', 'KG');
        insert into vardo_pcp.grupo (id_grupo, id_familia, codigo_grupo, descricao, apuracao_rendimento, rendimento_padrao, sequencial_produto)
          values (9103, 9001, 3, 'PADRAO 2', 'R', 5, 9305);
        insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_empresa, peso, quantidade,
                                            id_parametro_lote, especie_movimento, data)
          values (99102, 9901, 9303, 1, 30, 2, 9202, 'PRD', localtimestamp(0)))");
    // Three unrelated rows under key 77. A query that joined this table without its key would
    // count the 30 kg leftover three times, and 'D' would become 1000 - 290 - 750 = -40.
    exec("insert into vardo.clausula_in (chave, numero) select 77, g from generate_series(1, 3) g");
    // S = 700 + 50 + 0 = 750; weighed out 200 + 30; 'D' = 1000 - 230 - 750 = 20.
    EXPECT_EQ(abreFechamento(),
              (QStringList{"R 9301 700.0000 750.0000", "R 9305 50.0000 750.0000", "D 9302 20.0000 0.0000"}));
}

// No weighing yet: the yield rows are listed with empty quantities.
TEST_F(ClosingTabTest, NoWeighingLeavesTheQuantitiesEmpty)
{
    // The order itself stays and only its weighings go, so the family still yields its two rows
    // but there is no input weight to compute from. The 200 kg of output remain and must not
    // produce a negative 'D' quantity.
    TestCluster::superuserExec(dbName, "delete from vardo_pec.pesagem_desossa where id_ordem_producao = 9901");
    EXPECT_EQ(abreFechamento(), (QStringList{"R 9301 - 0.0000", "D 9302 - 0.0000"}));
}

// Production typed by hand: each save check in its order, a good row stored at
// once, and nothing typed once the programming is settled.
TEST_F(ClosingTabTest, TypedProductionIsCheckedAndStoredAtOnce)
{
    // The family setup creates no programmed item, so this one gives the manual list a row to type
    // into. Product 15 has no lot entry in programming 9901 yet, which matters for the weighing
    // check further down.
    TestCluster::superuserExec(dbName, "insert into vardo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                                       " sequencial_produto, situacao) values (99501, 9901, 1, 15, 'A')");
    // Types one text into one column of item 99501 and returns the last message shown, or an empty
    // string when the entry raised none. The form is opened anew on every call, so SQL run between
    // two calls is seen by the next one.
    auto digita = [&](const char* campo, const char* texto) {
        QString visto;
        abreFechamento([&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
            db::DataSet* q = f.Q_FechamentoManual;
            ASSERT_TRUE(q->locate("id_item_tabela_pcp", 99501));
            // Drops messages from opening the form, so that the result can only come from the
            // typing.
            dialogs->shown.clear();
            typeIntoCell(f.cxGridFechamentoManual, q->recNo(), QString::fromLatin1(campo), QString::fromLatin1(texto));
            visto = dialogs->shown.isEmpty() ? QString() : dialogs->shown.last().text;
        });
        return visto;
    };
    // The deboning line works in shifts.
    EXPECT_EQ(digita("pecas_produzidas", "5"),
              "Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!");
    // The comma is the decimal separator, so the accepted entry below is stored as 12.5. With a
    // quantity given, the check for pieces without quantity no longer applies and the missing
    // shift is reported.
    EXPECT_EQ(digita("quantidade_produzida", "12,5"), "É obrigatório informar o Turno de Produção!");
    // Neither refused entry may reach the table. The coalesce calls turn the untouched null
    // columns into 0, as null plus a number would be null.
    EXPECT_EQ(item(99501, "(coalesce(quantidade_produzida, 0) + coalesce(pecas_produzidas, 0))"), "0");

    // Lifts the shift rule on every production line, so the same text that was refused above now
    // passes.
    TestCluster::superuserExec(dbName, "update vardo_pcp.linha_producao set utiliza_turno_producao = 0");
    EXPECT_EQ(digita("quantidade_produzida", "12,5"), "");
    // Nothing here pressed a save button, so the value in the table shows that leaving the cell is
    // enough to store it.
    EXPECT_EQ(item(99501, "quantidade_produzida::float8"), "12.5");

    // A weighed lot of the same product in the same programming now stands against typed
    // production. The refused 14 must leave the earlier 12.5 in place.
    TestCluster::superuserExec(dbName, "insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto,"
                                       " codigo_empresa, peso, quantidade, id_parametro_lote, especie_movimento, data)"
                                       " values (99103, 9901, 15, 1, 3, 1, 9201, 'PRD', localtimestamp(0))");
    EXPECT_EQ(digita("quantidade_produzida", "14"),
              "\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!");
    EXPECT_EQ(item(99501, "quantidade_produzida::float8"), "12.5");

    // A closing date on the programming is what settles it. The test then looks at the cell's
    // flags instead of typing, because the editor should not open at all.
    TestCluster::superuserExec(dbName, "update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0),"
                                       " usuario_fechamento = 'SUPERVISOR' where id_tabela_pcp = 9901");
    abreFechamento([&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        db::DataSet* q = f.Q_FechamentoManual;
        ASSERT_TRUE(q->locate("id_item_tabela_pcp", 99501));
        widgets::DBGrid* g = f.cxGridFechamentoManual;
        // Grid rows and data set records are numbered separately, so the record number is
        // translated to a grid row before the index is built.
        const QModelIndex cell = g->gridModel()->index(g->gridModel()->rowOfRecord(q->recNo(), true),
                                                       g->indexOf(g->columnByField("quantidade_produzida")));
        EXPECT_FALSE(g->gridModel()->flags(cell) & Qt::ItemIsEditable) << "a settled programming's production is not typed";
    });
}

// ---- ending production from the form ---------------------------------------------------------

class EndingTest : public ClosingTabTest {
protected:
    void SetUp() override
    {
        ClosingTabTest::SetUp();
        // An update, so the employee row has to exist already from the base SetUp. The tests of
        // this fixture press the ending button as a user with this flag set.
        exec("update vardo_rh.funcionario set encerrar_ordem_producao = 1 where username = 'PLANEJADOR'");
    }
    // Presses the closing tab's button; the closing-date dialog, when it comes, is confirmed.
    void pressiona(TF_ProgramacaoOrdemProducaoDetalhe& f)
    {
        f.PageControl1->setCurrentWidget(f.TabFechamento);
        settle();
        // Registered before the click, because a modal dialog keeps click() from returning until
        // it is closed. Any other modal window is left alone by the cast.
        whenModal([](QWidget* w) {
            if (auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(w))
                d->B_Sair->click();
        }, &f);
        f.b_EncerrarFechamento->click();
        settle();
    }
    // The stored yield rows as "product:weight" in product order, for example
    // "9301:700.0000,9302:100.0000". Aggregating no rows gives null, which the tests compare as an
    // empty string.
    QString rendimentoGravado()
    {
        return scalar("select string_agg(sequencial_produto || ':' || round(peso, 4), ',' order by sequencial_produto) "
                      "from vardo_pcp.tabela_pcp_rendimento where id_tabela_pcp = 9901");
    }
};

// The yield rows of the manual list become records with the ending, once, and
// go with the reactivation.
TEST_F(EndingTest, YieldRowsWrittenOnceAndDeletedOnReactivation)
{
    // The same button ends and reactivates, so three presses go from 'A' to 'C', back to 'A' and
    // to 'C' again. The form stays open throughout, which also checks that the button follows the
    // new state.
    alter(opRendimento, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        pressiona(f);
        EXPECT_EQ(stored(opRendimento, "situacao"), "C");
        EXPECT_EQ(rendimentoGravado(), "9301:700.0000,9302:100.0000");
        EXPECT_EQ(f.b_EncerrarFechamento->text(), "&Reativar Produção");
        pressiona(f);
        EXPECT_EQ(stored(opRendimento, "situacao"), "A");
        EXPECT_EQ(rendimentoGravado(), "");
        // A second ending shows whether the reactivation really removed the records: rows left
        // from the first one would appear twice in the text.
        pressiona(f);
        EXPECT_EQ(rendimentoGravado(), "9301:700.0000,9302:100.0000");
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
    });
}

TEST_F(EndingTest, UnreleasedProgrammingIsRefused)
{
    // The demo programming 102 is used as it stands, since it is not released. The refusal is
    // checked in the message and in the table, where neither the state nor the ending date may
    // change.
    alter(demo::opTraseiroChina, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        pressiona(f);
        ASSERT_FALSE(dialogs->shown.isEmpty());
        EXPECT_EQ(dialogs->shown.last().text, "Operação não permitida! A Ordem de Produção >> 102 não está Liberada.");
        EXPECT_EQ(stored(demo::opTraseiroChina, "situacao"), "A");
        EXPECT_EQ(stored(demo::opTraseiroChina, "coalesce(data_encerramento::text, '-')"), "-");
    });
}

// A reclassification ends only once all it consumed is classified: 1000 kg weighed in, 200 kg out.
TEST_F(EndingTest, ReclassificationEndsOnlyWhenItsBalanceCloses)
{
    // Operation 'C' turns the programming into a reclassification, and the weighings are tied to
    // the lot they come from. Consumed is then 600 + 400 = 1000 and generated is the 200 kg of lot
    // 99101, the two figures in the message.
    TestCluster::superuserExec(dbName, "update vardo_pcp.tabela_pcp set operacao = 'C' where id_tabela_pcp = 9901;"
                                       "update vardo_pec.pesagem_desossa set id_lote_entrada = 99101 where id_ordem_producao = 9901");
    alter(opRendimento, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        pressiona(f);
        ASSERT_FALSE(dialogs->shown.isEmpty());
        EXPECT_EQ(dialogs->shown.last().text, "Atenção! Faltam itens a serem classificados! Foi consumido 1000 do produto "
                                              "origem e gerado 200 Kg dos produtos destino! Verifique");
        EXPECT_EQ(stored(opRendimento, "situacao"), "A");
        // Raises the output to the 1000 kg consumed while the form is open. The second press
        // succeeds only if the balance is computed again from the stored rows.
        TestCluster::superuserExec(dbName, "update vardo_pcp.lote_entrada set peso = 1000 where id_lote_entrada = 99101");
        pressiona(f);
        EXPECT_EQ(stored(opRendimento, "situacao"), "C");
    });
}

// External processing: a return item without its consumption type stops the ending.
TEST_F(EndingTest, AReturnItemWithoutItsConsumptionTypeStopsTheEnding)
{
    // Nothing is prepared by SQL: the test depends on the demo programming having a return item
    // without a consumption type.
    alter(demo::opCharqueExterno, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        pressiona(f);
        ASSERT_FALSE(dialogs->shown.isEmpty());
        EXPECT_EQ(dialogs->shown.last().text, "Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) "
                                              "preenchido(s) o Tipo Consumo. Por favor verifique!");
        EXPECT_EQ(stored(demo::opCharqueExterno, "situacao"), "A");
    });
}

// Partial closings of a line that closes programmings in elaboration, through
// the closing dialog: each refusal of one in elaboration, and deleting them.
TEST_F(EndingTest, PartialClosingsInElaboration)
{
    // Going back by today's day of the month lands on the last day of the previous month: on 15
    // March, 15 days back is the end of February.
    const QDate mesPassado = QDate::currentDate().addDays(-QDate::currentDate().day());
    const qlonglong op = 702;
    alter(op, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        f.PageControl1->setCurrentWidget(f.TabFechamento);
        settle();
        QStringList vistos;
        // The whole sequence runs inside this handler, while the button's click further down is
        // still waiting for the dialog to close.
        whenModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar*>(w);
            ASSERT_NE(d, nullptr);
            // Chooses the closing in elaboration, the kind that must fall on a month's last day.
            d->rdgEmElaboracao->setChecked(true);
            auto encerra = [&](const QDate& data) {
                d->edtDataEncerramento->setDate(data);
                d->btnEncerrar->click();
                settle();
                // The list of messages is not cleared between steps, so a step that shows nothing
                // would repeat the text before it. The step that records the closing contributes
                // its confirmation question.
                vistos << (dialogs->shown.isEmpty() ? QString() : dialogs->shown.last().text);
            };
            encerra(mesPassado.addDays(-3));  // not the month's last day
            encerra(mesPassado);              // recorded
            encerra(mesPassado);              // the previous one is not closed
            // Settles the recorded closing. Until then the refusal for an unsettled previous
            // closing comes first and hides the two checks that follow.
            TestCluster::superuserExec(dbName, "update vardo_pcp.tabela_pcp_encerramento set data_fechamento = localtimestamp(0), "
                                               "usuario_fechamento = 'SUPERVISOR' where id_tabela_pcp = 702");
            encerra(mesPassado);              // that month has one
            // The end of the month before last, such as 31 January when mesPassado is 28 February.
            // Being a month's end, it passes the first check and reaches the one on the order of
            // dates.
            encerra(mesPassado.addDays(-mesPassado.day())); // before it
            savePicture(d, QStringLiteral("encerramento_parcial"));
            // The settled closing cannot be deleted; an unsettled newer one can.
            TestCluster::superuserExec(dbName, QStringLiteral(
                "insert into vardo_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento, "
                "data_encerramento, usuario_encerramento) values (nextval('vardo_pcp.sq_tabela_pcp_encerramento'), 702, 'E', '%1', 'SUPERVISOR')")
                .arg(QDate::currentDate().addDays(QDate::currentDate().daysInMonth() - QDate::currentDate().day()).toString(Qt::ISODate)));
            // The newer closing, dated at the end of the current month, was inserted by SQL, so
            // the data set is reopened to load it. Its rows come newest first, hence last() for
            // the older closing and first() for the newer.
            f.Q_Encerramento()->close();
            f.Q_Encerramento()->open();
            f.Q_Encerramento()->last(); // the older one
            // Refused because a later closing exists, which is the sixth and last text collected.
            d->btnExcluir->click();
            settle();
            vistos << dialogs->shown.last().text;
            // The newest closing is unsettled and has nothing after it, so this deletion goes
            // through. Its messages are not collected; the query at the end of the test shows the
            // effect.
            f.Q_Encerramento()->first();
            d->btnExcluir->click();
            settle();
            // Lets the click on b_EncerrarFechamento return, after which the collected texts are
            // compared.
            d->close();
        }, &f);
        f.b_EncerrarFechamento->click();
        settle();
        EXPECT_EQ(vistos, (QStringList{"Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!",
                                       "Deseja encerrar a Ordem de Produção?",
                                       "Operação não permitida! O encerramento anterior não esta fechado.",
                                       "Atenção! Encerramento já informado para esse mês!",
                                       "Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!",
                                       "Atenção! Já possui um encerramento posterior!"}));
    });
    // Only the settled closing of the previous month may be left: a second date would mean that
    // the deletion failed, and null that both rows went.
    EXPECT_EQ(scalar("select string_agg(to_char(data_encerramento, 'DD/MM/YYYY'), ',') from vardo_pcp.tabela_pcp_encerramento "
                     "where id_tabela_pcp = 702"),
              mesPassado.toString("dd/MM/yyyy"));
}

// Deleting the newest final closing reactivates production in the same transaction.
TEST_F(EndingTest, DeletingTheFinalClosingReactivatesProduction)
{
    // Builds the ended state directly: state 'C', an ending date, input and output switched off,
    // and one closing of type 'F' that belongs to it.
    TestCluster::superuserExec(dbName, R"(
        update vardo_pcp.tabela_pcp set situacao = 'C', data_encerramento = current_date, ativa_entrada = 0, ativa_saida = 0
         where id_tabela_pcp = 702;
        insert into vardo_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento,
               data_encerramento, usuario_encerramento)
        values (nextval('vardo_pcp.sq_tabela_pcp_encerramento'), 702, 'F', current_date, 'SUPERVISOR'))");
    alter(702, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        f.PageControl1->setCurrentWidget(f.TabFechamento);
        settle();
        whenModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar*>(w);
            ASSERT_NE(d, nullptr);
            // There is a single closing, so the dialog's current record is the one to delete and
            // no positioning is needed.
            d->btnExcluir->click();
            settle();
            d->close();
        }, &f);
        f.b_EncerrarFechamento->click();
        settle();
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
    });
    // State and date are joined into one text. "A-" means active with no ending date; a date left
    // behind would follow the 'A' in place of the dash.
    EXPECT_EQ(stored(702, "situacao || coalesce(data_encerramento::text, '-')"), "A-");
    EXPECT_EQ(scalar("select count(*) from vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp = 702"), "0");
}

// What was typed into the header is stored before production ends. Here another
// planner released the programming meanwhile: the save is refused, the planner is
// told, and production ends only when asked again over the stored row.
TEST_F(EndingTest, TheTypedHeaderIsSavedBeforeTheEnding)
{
    // Unreleased before the form loads it, so that the release by the other session below is a
    // real change to the row.
    TestCluster::superuserExec(dbName, "update vardo_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = 9901");
    alter(opRendimento, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        typeInto(f.DBEdit4, QStringLiteral("DESOSSA DO PLANEJADOR"), false);
        // Comes after the typing and before the press, so the form holds an edit based on a row
        // that is no longer the stored one.
        byOtherSession("update vardo_pcp.tabela_pcp set liberado = 1 where id_tabela_pcp = 9901");
        pressiona(f);
        EXPECT_EQ(errorsShown, QStringList{"O registro foi alterado ou excluído por outro usuário."});
        EXPECT_EQ(stored(opRendimento, "situacao"), "A");
        // The caption still offers the ending, so the failed save stopped the whole action and not
        // just the header.
        EXPECT_EQ(f.b_EncerrarFechamento->text(), "&Encerrar Produção");

        // The first error would otherwise still be in the list and fail the check after the second
        // press.
        errorsShown.clear();
        pressiona(f);
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
        EXPECT_EQ(stored(opRendimento, "situacao"), "C");
    });
}

// The input consumption button: refused before the ending and once closed (here by
// another planner meanwhile); otherwise the consumption form, whose finalisation
// comes back into the form's record as stored, with nothing left to save.
TEST_F(OrderDetailTest, InputConsumptionFromTheClosingTab)
{
    // Presses the consumption button and returns the last message of that press, or an empty
    // string. This test builds on OrderDetailTest itself, so programming 9901 does not exist here
    // and only demo rows are used.
    auto pressiona = [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        dialogs->shown.clear();
        f.SpeedButton2->click();
        settle();
        return dialogs->shown.isEmpty() ? QString() : dialogs->shown.last().text;
    };
    alter(demo::opTraseiroChina, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        f.PageControl1->setCurrentWidget(f.TabFechamento);
        settle();
        EXPECT_EQ(pressiona(f), "Atenção! A Ordem de Produção >> 102 << ainda não foi Encerrada!");
    });

    const qlonglong op = demo::opHamburguerEncerrada;
    alter(op, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        f.PageControl1->setCurrentWidget(f.TabFechamento);
        settle();
        // Settled after the form was loaded: the refusal shows that the button looks at the stored
        // row and not at the values on screen.
        byOtherSession("update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0), usuario_fechamento = 'SUPERVISOR'"
                       " where id_tabela_pcp = 604");
        EXPECT_EQ(pressiona(f), "Operação não permitida! A Ordem de Produção >> 604 << está fechada.");
        // Taken back, so that the next press gets past this refusal and opens the consumption
        // form.
        byOtherSession("update vardo_pcp.tabela_pcp set data_fechamento = null, usuario_fechamento = null where id_tabela_pcp = 604");

        bool abriu = false;
        // Closes whatever modal window comes up, even an unexpected one, so that the click can
        // return. The flag is set only for the consumption form, since an empty message alone
        // would also fit a button that does nothing.
        whenModal([&](QWidget* w) {
            if (auto* d = qobject_cast<TF_ConsumoInsumosOrdemProducaoDetalhe*>(w)) {
                abriu = true;
                d->b_finalizar->click();
                settle();
            }
            w->close();
        }, &f);
        EXPECT_EQ(pressiona(f), "");
        EXPECT_TRUE(abriu);
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
        // The date was written by the other form, so it must have been read back into this record.
        // Neither an altered record nor a pending update may remain, or the form would count the
        // refresh as the planner's own edit.
        EXPECT_FALSE(f.MainTable->isNull("data_finalizacao_consumo"));
        EXPECT_FALSE(RegistroAlterado(f.MainTable));
        EXPECT_FALSE(f.MainTable->updatesPending());
    });
    // Checked again after the form has closed, to show that closing it did not write the old empty
    // date back.
    EXPECT_NE(stored(op, "coalesce(data_finalizacao_consumo::text, '-')"), "-");
}
