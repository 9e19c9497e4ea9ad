// Ending the ticked programmings of the industrialised grid and reactivating
// them: one transaction per programming, refusals that leave nothing written,
// the date rules, the sample boxes of the separation lots, and other sessions
// writing into the same programming.
#include "SchedulingFixture.h"
#include "DemoKeys.h"
#include "TestCluster.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "scheduling/AmostrasLote.h"
#include "scheduling/EncerramentoProducao.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"

#include <QTabWidget>

namespace {

constexpr qlonglong opPedido = 601;  // hamburger, today, two items, production today, open hour record
constexpr qlonglong opEstoque = 602; // hamburger, today, production today
constexpr qlonglong opSemProducao = 608; // hamburger, today, no production

// Today in the day/month/year form that the refusal messages use, so an expected text can be put
// together by appending it.
QString hoje() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// Drives the ending as a planner would: tick rows, press the button, answer the closing-date
// dialog, then read the database back. The helpers below return compact strings, so one comparison
// covers a whole set of rows. The user behind these sessions is PLANEJADOR, whose name is expected
// in the columns an ending fills.
class EncerramentoTest : public SchedulingTest {
protected:
    // The base set-up has to run first, because it prepares what the update below works on.
    void SetUp() override
    {
        SchedulingTest::SetUp();
        // Without this right an ending is refused with the "Funcionário sem permissão" message.
        // The "no right" cases set the flag to 0 and put it back to 1 for the case that follows.
        exec(QStringLiteral("update vardo_rh.funcionario set encerrar_ordem_producao = 1 where username = 'PLANEJADOR'"));
    }

    // Presses "Encerrar" and answers the closing-date dialog with `data` (null: cancels).
    // `meanwhile` runs while the dialog is open, before any programming is locked.
    void endTicked(const QDate& data, const std::function<void()>& meanwhile = {})
    {
        // The handler is registered before the click because the dialog opens during the click. It
        // captures by reference, which holds because the click and settle() both run before this
        // method returns.
        whenModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(w);
            // A failed ASSERT inside a lambda leaves only the lambda, so the test body goes on
            // after the click even when another kind of dialog turned up.
            ASSERT_NE(d, nullptr);
            // Read before setDate overwrites it, so the tests can check the date the dialog
            // proposed and not the one they typed.
            proposed = d->edtDataEncerramento->date();
            dateEditable = d->edtDataEncerramento->isEnabled();
            // Runs after the proposed date was read and before it is confirmed. A commit made here
            // is therefore too late for the listing and the proposal, but early enough for the
            // checks made when the programming is ended.
            if (meanwhile)
                meanwhile();
            if (data.isNull()) {
                d->b_cancelar->click();
                return;
            }
            d->edtDataEncerramento->setDate(data);
            d->B_Sair->click();
        });
        screen->B_Encerrar->click();
        settle();
    }
    void endOne(qlonglong id, const QDate& data, const std::function<void()>& meanwhile = {})
    {
        tick(id);
        endTicked(data, meanwhile);
    }

    // Everything an ending writes, for "nothing changed" checks.
    QString footprint(qlonglong id)
    {
        // Meant for comparing two moments and not for reading values out: concat_ws skips nulls,
        // so a value has no fixed position. The audit count and the separation lots are not
        // filtered by programming, so a write by another session there also changes the result.
        // Take the first footprint after such writes. Entries in lote_entrada are not part of it.
        return scalar(QStringLiteral(R"(select concat_ws(' | ',
              (select concat_ws(',', situacao, data_encerramento, ativa_entrada, ativa_saida, data_finalizacao_consumo)
                 from vardo_pcp.tabela_pcp where id_tabela_pcp = %1),
              (select string_agg(situacao || coalesce(concluido_no_encerramento::text, '-'), ',' order by id_item_tabela_pcp)
                 from vardo_pcp.item_tabela_pcp where id_tabela_pcp = %1),
              (select string_agg(concat_ws('/', situacao, data_fim, usuario_fim), ',' order by id_historico_horas_tabela_pcp)
                 from vardo_pcp.historico_horas_tabela_pcp where id_tabela_pcp = %1),
              (select count(*) from vardo.log_vardo),
              (select string_agg(concat_ws('/', consumo_real, consumo_teorico), ',' order by id_item_tabela_pcp_insumo)
                 from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = %1),
              (select string_agg(concat_ws('/', id_pre_etiqueta, amostra, ultima_etiqueta_lote), ',' order by id_pre_etiqueta)
                 from vardo_pcp.pre_etiqueta where id_tabela_pcp = %1),
              (select string_agg(id_lote_separacao || situacao, ',' order by id_lote_separacao) from vardo_pcp.lote_separacao)))")
                          .arg(id));
    }
    // One letter per item in id order: "CA" means that the first item is concluded and the second
    // is open.
    QString itemStates(qlonglong id)
    {
        return scalar(QStringLiteral("select string_agg(situacao, '' order by id_item_tabela_pcp) from vardo_pcp.item_tabela_pcp "
                                     "where id_tabela_pcp = %1")
                          .arg(id));
    }
    // Compares the whole text, so the caller passes the complete sentence including the
    // programming number. Counting instead of testing for existence also catches an ending that
    // was logged twice.
    int auditRows(const QString& text)
    {
        return scalar(QStringLiteral("select count(*) from vardo.log_vardo where observacao = '%1'").arg(text)).toInt();
    }

    // Separation lots of the Hilton destination (first, last and 3 random boxes)
    // on the programming without production: lot 50 with `caixas` labels of 25 kg
    // (limit 1000 kg: a random box every 250 kg), lot 51 whose two samples were collected.
    void separationLots(int caixas)
    {
        // Labels 5001 onwards belong to lot 50 and 5101 to 5103 to lot 51. In lot 51 boxes 1 and 3
        // are samples with a collection date and box 2 is none. Every label also carries the
        // number of the last box of its lot: %2 for lot 50, which is the box count, and 3 for lot
        // 51. The two insert steps read the programming's items, so a second item would double the
        // labels.
        exec(QStringLiteral(R"(
            update vardo_ven.produto set utiliza_pre_pesagem = 1 where sequencial_produto = 32;
            update vardo_pcp.tabela_pcp set id_ordem_venda = 3 where id_tabela_pcp = %1;
            insert into vardo_pcp.lote_separacao values (50, 1, 2, current_date, 'A', 1000), (51, 1, 2, current_date, 'A', null);
            insert into vardo_pcp.pre_etiqueta (id_pre_etiqueta, id_lote_separacao, id_tabela_pcp, id_item_tabela_pcp,
                   sequencial_produto, sequencia_etiqueta, peso_liquido, amostra, ultima_etiqueta_lote)
            select 5000 + g, 50, i.id_tabela_pcp, i.id_item_tabela_pcp, 32, g, 25, null, %2
              from vardo_pcp.item_tabela_pcp i cross join generate_series(1, %2) g where i.id_tabela_pcp = %1;
            insert into vardo_pcp.pre_etiqueta (id_pre_etiqueta, id_lote_separacao, id_tabela_pcp, id_item_tabela_pcp,
                   sequencial_produto, sequencia_etiqueta, peso_liquido, amostra, data_coleta_amostra, ultima_etiqueta_lote)
            select 5100 + g, 51, i.id_tabela_pcp, i.id_item_tabela_pcp, 32, g, 30, case when g <> 2 then 'S' end,
                   case when g <> 2 then current_date end, 3
              from vardo_pcp.item_tabela_pcp i cross join generate_series(1, 3) g where i.id_tabela_pcp = %1)")
                 .arg(opSemProducao)
                 .arg(caixas));
    }
    // Sequence numbers of the boxes marked as samples in one lot, collected or not, in ascending
    // order.
    QString samples(int lote)
    {
        return scalar(QStringLiteral("select string_agg(sequencia_etiqueta::text, ',' order by sequencia_etiqueta) "
                                     "from vardo_pcp.pre_etiqueta where id_lote_separacao = %1 and amostra = 'S'")
                          .arg(lote));
    }
    QString lots() { return scalar("select string_agg(situacao, '' order by id_lote_separacao) from vardo_pcp.lote_separacao where id_lote_separacao in (50, 51)"); }

    // Filled by the dialog handler in endTicked; it stays an invalid date until a closing-date
    // dialog has opened.
    QDate proposed;
    bool dateEditable = false;
};

// Goes the whole way round: the ending runs through the button and its dialog, the reactivation by
// a direct call with "R". Preparing one concluded item makes the two directions differ, since the
// ending has one item to conclude and the reactivation must reopen just that one.
TEST_F(EncerramentoTest, EndingConcludesTheProgrammingAndReactivationReopensWhatItConcluded)
{
    // One item was concluded before the ending: it stays concluded after the reactivation.
    exec("update vardo_pcp.item_tabela_pcp set situacao = 'C' where id_item_tabela_pcp = "
         "(select min(id_item_tabela_pcp) from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 601)");
    openIndustrial();
    endOne(opPedido, QDate::currentDate());

    EXPECT_EQ(proposed, QDate::currentDate()); // the day of its last production
    EXPECT_TRUE(dateEditable);
    EXPECT_TRUE(dialogs->texts().contains("Deseja Encerrar a(s) Ordem(ns) de Produção? "));
    EXPECT_EQ(stored(opPedido, "situacao"), "C");
    EXPECT_EQ(stored(opPedido, "data_encerramento::date"), QDate::currentDate().toString(Qt::ISODate));
    // The two flags are joined into one string, so "00" means that both input and output were
    // switched off.
    EXPECT_EQ(stored(opPedido, "ativa_entrada") + stored(opPedido, "ativa_saida"), "00");
    EXPECT_EQ(itemStates(opPedido), "CC");
    EXPECT_EQ(scalar("select count(*) from vardo_pcp.historico_horas_tabela_pcp where id_tabela_pcp = 601 and data_fim is null"), "0");
    // The aggregate would show "P,P" for two records, so this also proves that just one hour
    // record was closed under this user.
    EXPECT_EQ(scalar("select string_agg(situacao, ',') from vardo_pcp.historico_horas_tabela_pcp "
                     "where id_tabela_pcp = 601 and usuario_fim = 'PLANEJADOR'"),
              "P");
    EXPECT_EQ(auditRows("(Encerramento) - Ordem de Produção: 601"), 1);
    EXPECT_EQ(listed(opPedido, "situacao_encerrado").toInt(), 1); // the listing was read again

    // The listing was read again after the ending, so the row has to be found anew before the
    // reactivation acts on it.
    locate(opPedido);
    screen->encerrarReatiavarOP("R", screen->B_Encerrar);
    EXPECT_EQ(stored(opPedido, "situacao"), "A");
    EXPECT_EQ(stored(opPedido, "data_encerramento"), "");
    // The first item was C before the ending and stays C; the second was concluded by the ending
    // and goes back to A. Reopening both would give "AA".
    EXPECT_EQ(itemStates(opPedido), "CA");
    // The marks that tell the two kinds of item apart must be gone after the reactivation, or a
    // later one could reopen items on the strength of an old ending.
    EXPECT_EQ(scalar("select count(*) from vardo_pcp.item_tabela_pcp where concluido_no_encerramento is not null"), "0");
    EXPECT_EQ(auditRows("(Reativação) - Ordem de Produção: 601"), 1);
    EXPECT_EQ(screen->B_Encerrar->text(), "&Encerrar Produção");
    EXPECT_EQ(listed(opPedido, "situacao_encerrado").toInt(), 0);
}

// In five of the six cases the database is changed after the row was ticked, so the screen still
// shows a programming that can be ended and the refusal has to come from data read afresh. The
// remaining case uses a closing date one day before today's production.
TEST_F(EncerramentoTest, EachRefusalOfTheEndingChangesNothing)
{
    struct Case {
        const char* name;
        const char* before;  // committed by another session once the listing was read
        int dias;            // closing date, days from today
        QString message;
        Dialogs::Icon icon;
    };
    // The icon is part of the expectation: Information when the programming is already ended or
    // closed, Error for a wrong date, Warning for a missing right, a pending approval or a
    // finished consumption.
    const Case cases[] = {
        {"ended by another planner", "update vardo_pcp.tabela_pcp set situacao = 'C', data_encerramento = current_date where id_tabela_pcp = 601", 0,
         "Operação não permitida! A Ordem de Produção >> 601 << ja está encerrada. Por favor, verifique!", Dialogs::Icon::Information},
        {"closed", "update vardo_pcp.tabela_pcp set data_fechamento = current_date, usuario_fechamento = 'SUPERVISOR' where id_tabela_pcp = 601", 0,
         "Operação não permitida! A Ordem de Produção >> 601 << está fechada.", Dialogs::Icon::Information},
        {"before the last production", nullptr, -1,
         "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> " + hoje(), Dialogs::Icon::Error},
        {"no right", "update vardo_rh.funcionario set encerrar_ordem_producao = 0 where username = 'PLANEJADOR'", 0,
         "Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.",
         Dialogs::Icon::Warning},
        {"awaiting approval", "update vardo_pcp.tabela_pcp set situacao = 'W' where id_tabela_pcp = 601", 0,
         "Não é possivel Encerrar/Reativar esta Ordem de Produção!\rO.P 601 aguardando aprovação!", Dialogs::Icon::Warning},
        {"consumption finished", "update vardo_pcp.tabela_pcp set data_finalizacao_consumo = current_date where id_tabela_pcp = 601", 0,
         "Não é possivel Encerrar/Reativar esta Ordem de Produção!\rÉ Necessário Reabrir a Digitação dos Consumos!", Dialogs::Icon::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString& message = c.message;
        openIndustrial();
        tick(opPedido);
        if (c.before)
            byOtherSession(QString::fromUtf8(c.before));
        // Taken after the other session's commit, so a difference found later can come only from
        // the attempted ending.
        const QString before = footprint(opPedido);
        // Drops the dialogs of opening and ticking, so that last() below belongs to this ending.
        dialogs->shown.clear();
        endTicked(QDate::currentDate().addDays(c.dias));
        EXPECT_EQ(footprint(opPedido), before);
        // Must be an ASSERT, because last() on an empty list is undefined.
        ASSERT_FALSE(dialogs->shown.isEmpty());
        EXPECT_EQ(dialogs->shown.last().text, message);
        EXPECT_EQ(dialogs->shown.last().icon, c.icon);
        // Picks out the approval and consumption warnings, whose text has a carriage return. The
        // title of the "no right" warning, which has none, is not checked.
        if (c.icon == Dialogs::Icon::Warning && message.contains('\r')) {
            EXPECT_EQ(dialogs->shown.last().title, "Atenção");
        }
        // Each case needs a screen that reads the restored row. The pointer is cleared so that
        // nothing later uses or deletes the destroyed screen again.
        delete screen;
        screen = nullptr;
        // the other session's change is undone for the next case
        byOtherSession("update vardo_pcp.tabela_pcp set situacao = 'A', data_encerramento = null, data_fechamento = null, "
                       "usuario_fechamento = null, data_finalizacao_consumo = null where id_tabela_pcp = 601");
        byOtherSession("update vardo_rh.funcionario set encerrar_ordem_producao = 1 where username = 'PLANEJADOR'");
    }
}

// Calls EncerrarReabrirOP directly, without ticking or a dialog, so a refusal arrives here as a
// RecusaEncerramento that carries the message and icon to be shown.
TEST_F(EncerramentoTest, ClosingDateAgainstTheLastProduction)
{
    // Last production on the 10th; a cancelled entry and a transfer later on do not count.
    const QDate dia10(QDate::currentDate().year(), 3, 10);
    const QString d10 = dia10.toString(Qt::ISODate);
    // The four rows are two that count on the 10th, one with cancelado 0 and one with null, a
    // cancelled one on the 12th and a TRF movement on the 13th. If either of the last two counted,
    // closing on the 10th would be refused under "M". Adding an integer to a date in PostgreSQL
    // adds days.
    exec(QStringLiteral(R"(insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto,
               peso, quantidade, cancelado, data_producao, especie_movimento)
        select nextval('vardo_pcp.sq_lote_entrada'), 608, i.id_item_tabela_pcp, 32, 3.3, 1, v.cancelado, date '%1' + v.dias, v.especie
          from vardo_pcp.item_tabela_pcp i
          cross join (values (0, 0, 'PRD'), (null, 0, 'PRD'), (1, 2, 'PRD'), (0, 3, 'TRF')) v(cancelado, dias, especie)
         where i.id_tabela_pcp = 608)")
             .arg(d10));
    struct Case {
        const char* rule;
        int dias; // closing date from the 10th
        QString refusal;
    };
    const QString menor = "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> ";
    const QString diferente = "A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> ";
    const QString dez = dia10.toString("dd/MM/yyyy");
    // "M" takes the last production day or a later one: the 9th is refused, the 10th and the 15th
    // pass. "I" takes that day alone, so both the 9th and the 11th are refused. An empty refusal
    // means that the ending must succeed.
    const Case cases[] = {{"M", -1, menor + dez}, {"M", 0, {}}, {"M", 5, {}}, {"I", 1, diferente + dez}, {"I", -1, diferente + dez}, {"I", 0, {}}};
    // One screen serves all cases while the rule of the line changes underneath, so the rule has
    // to be read again at each ending.
    openScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + std::to_string(c.dias));
        exec(QStringLiteral("update vardo_pcp.linha_producao set valida_data_encerramento_op = '%1' where id_linha_producao = 6").arg(c.rule));
        // Stays null when nothing is thrown, and QString compares a null and an empty string as
        // equal, so accepted cases match their empty refusal.
        QString refusal;
        try {
            screen->EncerrarReabrirOP(opSemProducao, dia10.addDays(c.dias));
        } catch (const RecusaEncerramento& e) {
            refusal = e.request.text;
            EXPECT_EQ(e.request.icon, Dialogs::Icon::Error);
        }
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(stored(opSemProducao, "situacao"), c.refusal.isEmpty() ? "C" : "A");
        // Undoes an accepted ending; otherwise the next case would meet a programming that is
        // already ended.
        exec("update vardo_pcp.tabela_pcp set situacao = 'A', data_encerramento = null where id_tabela_pcp = 608");
    }

    // A deboning weighing of one of its production orders is production too.
    exec(QStringLiteral(R"(update vardo_pcp.linha_producao set valida_data_encerramento_op = 'M' where id_linha_producao = 6;
        insert into vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) values (90608, 608);
        insert into vardo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_tabela_pcp, data_movimento)
        values (90608, 90608, 608, date '%1' + 4 + time '17:00'))")
             .arg(d10));
    // The weighing on the 14th at 17:00 is now the last production, so the 13th is refused
    // although it is later than the entries of the 10th. The 14th passes despite the hour, because
    // days are compared and not times.
    EXPECT_THROW(screen->EncerrarReabrirOP(opSemProducao, dia10.addDays(3)), RecusaEncerramento);
    EXPECT_NO_THROW(screen->EncerrarReabrirOP(opSemProducao, dia10.addDays(4)));

    // "I" with no production at all takes any date.
    exec("update vardo_pcp.linha_producao set valida_data_encerramento_op = 'I' where id_linha_producao = 6");
    EXPECT_NO_THROW(screen->EncerrarReabrirOP(603, dia10.addDays(-40)));
}

// Three attempts on the same programming: the first marks the samples and is refused, the second
// has them collected but fails on a database routine, the third succeeds. Each step builds on the
// state left by the one before, so the order cannot be changed.
TEST_F(EncerramentoTest, SampleBoxesAreMarkedAndPendingSamplesStopTheEnding)
{
    // 45 boxes of 25 kg make 1125 kg. The step of 250 kg is reached at boxes 10, 20, 30 and 40,
    // and box 45 is added as the last one.
    separationLots(45);
    openIndustrial();
    // A full footprint would not do here, because the marks on the labels and the state of lot 50
    // are kept although the ending itself is undone.
    const QString before = scalar("select concat_ws(',', situacao, data_encerramento) from vardo_pcp.tabela_pcp where id_tabela_pcp = 608");
    endOne(opSemProducao, QDate::currentDate());
    ASSERT_FALSE(dialogs->shown.isEmpty());
    EXPECT_EQ(dialogs->shown.last().text,
              QStringLiteral("ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação"));
    EXPECT_EQ(dialogs->shown.last().icon, Dialogs::Icon::Error);
    // the ending was rolled back...
    EXPECT_EQ(scalar("select concat_ws(',', situacao, data_encerramento) from vardo_pcp.tabela_pcp where id_tabela_pcp = 608"), before);
    EXPECT_EQ(itemStates(opSemProducao), "A");
    EXPECT_EQ(auditRows("(Encerramento) - Ordem de Produção: 608"), 0);
    // ...the samples were chosen (first box, every 250 kg, last box) and their lot waits for them
    EXPECT_EQ(samples(50), "1,10,20,30,40,45");
    // Lot 51 already had its samples, so no further box was chosen.
    EXPECT_EQ(samples(51), "1,3");
    // Label ids are 5000 plus the box number. No label of lot 51 appears, which shows that samples
    // chosen earlier do not get the marks of an automatic choice.
    EXPECT_EQ(scalar("select string_agg(id_pre_etiqueta::text, ',' order by 1) from vardo_pcp.pre_etiqueta "
                     "where amostra_setada_enc_op = 1 and amostra_automatica = 1 and user_separacao_amostra = 'PLANEJADOR' "
                     "and data_separacao_amostra is not null"),
              "5001,5010,5020,5030,5040,5045");
    // separationLots wrote 45 into this column on every label of lot 50; after the marking the
    // last box holds 1.
    EXPECT_EQ(scalar("select ultima_etiqueta_lote from vardo_pcp.pre_etiqueta where id_pre_etiqueta = 5045"), "1");
    EXPECT_EQ(lots(), "IA");

    // Samples collected: the ending goes through and finishes every lot, but only when it commits.
    exec("update vardo_pcp.pre_etiqueta set data_coleta_amostra = current_date where amostra = 'S'");
    exec("update vardo_pcp.tabela_pcp set operacao = 'C' where id_tabela_pcp = 608");
    // With the routine renamed away the ending runs into a database error even though no sample is
    // pending any more. That separates "samples are complete" from "the ending committed". The
    // rename needs superuser rights.
    TestCluster::superuserExec(dbName, "alter function pkg_tabela_pcp.calc_ficha_tecnica_consumido(numeric) "
                                       "rename to calc_ficha_tecnica_consumido_desligada");
    // Taken after the collection dates and operacao were written, so it is the state to which the
    // failed ending must return.
    const QString antes = footprint(opSemProducao);
    endOne(opSemProducao, QDate::currentDate());
    // A database failure is recorded in errorsShown, whereas refusals by a rule appear in
    // dialogs->shown.
    EXPECT_FALSE(errorsShown.isEmpty());
    EXPECT_EQ(footprint(opSemProducao), antes);
    EXPECT_EQ(lots(), "IA");

    // The routine must have its name back before the last attempt, which otherwise repeats the
    // failed one unchanged.
    TestCluster::superuserExec(dbName, "alter function pkg_tabela_pcp.calc_ficha_tecnica_consumido_desligada(numeric) "
                                       "rename to calc_ficha_tecnica_consumido");
    endOne(opSemProducao, QDate::currentDate());
    EXPECT_EQ(stored(opSemProducao, "situacao"), "C");
    // Both lots are finished together by the ending that committed, including lot 51, which had
    // been waiting since the first attempt.
    EXPECT_EQ(lots(), "FF");
    // The same six boxes as before: repeating the ending does not choose samples a second time.
    EXPECT_EQ(samples(50), "1,10,20,30,40,45");
}

TEST_F(EncerramentoTest, AFailingConsumptionRoutineRollsEverythingBack)
{
    // Line 7 recomputes the consumption of the latest partial closing.
    exec("insert into vardo_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento, data_encerramento) "
         "values (nextval('vardo_pcp.sq_tabela_pcp_encerramento'), 702, 'E', current_date - 1)");
    // Keeps the name and parameters and replaces only the body, so the ending finds the routine
    // and fails inside it. The raised text is then recognisable in the error shown.
    TestCluster::superuserExec(dbName, "create or replace function pkg_tabela_pcp.calc_ficha_tecnica_consum_parc("
                                       "p_id_tabela_pcp numeric, p_encerrando numeric, p_id_encerramento numeric) returns void "
                                       "language plpgsql as $$ begin raise exception 'consumo indisponivel'; end $$");
    openIndustrial(1, demo::linhaAlmondega);
    const QString before = footprint(702);
    endOne(702, QDate::currentDate());
    // Exactly one error: a single failure must not be reported twice. The ASSERT also protects
    // first() from an empty list.
    ASSERT_EQ(errorsShown.size(), 1);
    EXPECT_TRUE(errorsShown.first().contains("consumo indisponivel"));
    EXPECT_EQ(footprint(702), before); // audit row, items, hour records and state alike
    EXPECT_EQ(auditRows("(Encerramento) - Ordem de Produção: 702"), 0);
}

TEST_F(EncerramentoTest, OneTransactionPerTickedRowAndASummaryAtTheEnd)
{
    openIndustrial();
    QList<qlonglong> ticked{opPedido, opEstoque, opSemProducao};
    // Endings follow the order of the rows in the listing and not the order of ticking. Sorting by
    // record number makes ticked[1] the one that really is processed second.
    std::sort(ticked.begin(), ticked.end(), [this](qlonglong a, qlonglong b) { return recordOf(a) < recordOf(b); });
    for (qlonglong id : ticked)
        tick(id);
    // The second one waits for approval by the time its turn comes.
    endTicked(QDate::currentDate(), [&] {
        // Committed while the dialog is open, after all three rows were ticked, so the refusal
        // falls between two endings that are allowed.
        byOtherSession(QStringLiteral("update vardo_pcp.tabela_pcp set situacao = 'W' where id_tabela_pcp = %1").arg(ticked[1]));
    });
    EXPECT_EQ(stored(ticked[0], "situacao"), "C");
    EXPECT_EQ(stored(ticked[1], "situacao"), "W");
    EXPECT_EQ(stored(ticked[1], "data_encerramento"), "");
    // The third row is ended although the second was refused: a refusal neither stops the run nor
    // undoes the row already committed.
    EXPECT_EQ(stored(ticked[2], "situacao"), "C");
    ASSERT_FALSE(dialogs->shown.isEmpty());
    const QString summary = dialogs->shown.last().text;
    EXPECT_TRUE(summary.contains(QStringLiteral("Ordem(ns) de Produção encerrada(s): %1, %2").arg(ticked[0]).arg(ticked[2]))) << summary.toStdString();
    // In the summary the refusal stands on one line, with a space where the dialog for a single
    // programming has a carriage return.
    EXPECT_TRUE(summary.contains(QStringLiteral("Ordem(ns) de Produção não encerrada(s):\n%1: Não é possivel Encerrar/Reativar esta "
                                                "Ordem de Produção! O.P %1 aguardando aprovação!")
                                     .arg(ticked[1])))
        << summary.toStdString();
}

TEST_F(EncerramentoTest, TheCheckUnderTheLockSeesAnEntryATerminalCommittedMeanwhile)
{
    openIndustrial();
    // Can be taken before the other session writes, because that session only inserts into
    // lote_entrada, which the footprint does not read.
    const QString before = footprint(opPedido);
    // The new entry is dated tomorrow. Today was a valid closing date when the dialog opened, so
    // the refusal must come from a check made after the confirmation.
    endOne(opPedido, QDate::currentDate(), [&] {
        byOtherSession("insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, "
                       "peso, quantidade, cancelado, data_producao, especie_movimento) "
                       "select nextval('vardo_pcp.sq_lote_entrada'), 601, min(id_item_tabela_pcp), 32, 3.3, 1, 0, current_date + 1, 'PRD' "
                       "from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 601");
    });
    EXPECT_EQ(dialogs->shown.last().text, "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> "
                                              + QDate::currentDate().addDays(1).toString("dd/MM/yyyy"));
    EXPECT_EQ(footprint(opPedido), before);
}

TEST_F(EncerramentoTest, TwoPlannersEndingTheSameProgrammingEndItOnce)
{
    openIndustrial();
    // The losing planner confirms today, while the winner's ending is dated yesterday. The stored
    // date therefore tells whose ending remained.
    endOne(opPedido, QDate::currentDate(), [&] {
        // the other planner's ending commits first
        byOtherSession("update vardo_pcp.tabela_pcp set situacao = 'C', data_encerramento = current_date - 1, ativa_entrada = 0, "
                       "ativa_saida = 0 where id_tabela_pcp = 601 and situacao <> 'C'");
        // Written by hand with the text the application would log, so a count of 1 further down
        // means that the refused ending added no row of its own.
        byOtherSession("insert into vardo.log_vardo (usuario, data, form, action, observacao) values ('SUPERVISOR', localtimestamp(0), "
                       "'F_ProgramacaoOrdemProducao', 'UPDATE', '(Encerramento) - Ordem de Produção: 601')");
    });
    EXPECT_EQ(dialogs->shown.last().text, "Operação não permitida! A Ordem de Produção >> 601 << ja está encerrada. Por favor, verifique!");
    EXPECT_EQ(dialogs->shown.last().icon, Dialogs::Icon::Information);
    EXPECT_EQ(stored(opPedido, "data_encerramento::date"), QDate::currentDate().addDays(-1).toString(Qt::ISODate));
    EXPECT_EQ(auditRows("(Encerramento) - Ordem de Produção: 601"), 1);
    // The listing was read before the other planner's commit, so a 1 here shows that it is read
    // again after a refusal too.
    EXPECT_EQ(listed(opPedido, "situacao_encerrado").toInt(), 1);
}

// The reactivation shows its refusal in a dialog and then throws Abort, which reaches the caller
// here because no button stands in between. Two of the cases rely on the prepared state of 605 and
// 606; the others change 604 or the planner's right.
TEST_F(EncerramentoTest, ReactivationRefusals)
{
    struct Case {
        const char* name;
        qlonglong id;
        const char* before;
        QString message;
    };
    const Case cases[] = {
        {"consumption finished", 606, nullptr,
         "Não é possivel Encerrar/Reativar esta Ordem de Produção!\rÉ Necessário Reabrir a Digitação dos Consumos!"},
        {"awaiting approval", 604, "update vardo_pcp.tabela_pcp set situacao = 'W' where id_tabela_pcp = 604",
         "Não é possivel Encerrar/Reativar esta Ordem de Produção!\rO.P 604 aguardando aprovação!"},
        {"no right", 604, "update vardo_rh.funcionario set encerrar_ordem_producao = 0 where username = 'PLANEJADOR'",
         "Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário."},
        {"closed", 605, nullptr, "Operação não permitida! A Ordem de Produção >> 605 << está fechada."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done before the screen opens, unlike in the ending test, so the listing already knows
        // the changed state.
        if (c.before)
            exec(QString::fromUtf8(c.before));
        openIndustrial(5);
        locate(c.id);
        const QString before = footprint(c.id);
        dialogs->shown.clear();
        EXPECT_THROW(screen->encerrarReatiavarOP("R", screen->B_Encerrar), Abort);
        EXPECT_EQ(footprint(c.id), before);
        // One dialog and no more: the refusal is neither repeated nor followed by another message.
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(dialogs->shown.first().text, c.message);
        delete screen;
        screen = nullptr;
        // Back to C and not A, since 604 has to be an ended programming for the next case to
        // reactivate.
        exec("update vardo_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = 604");
        exec("update vardo_rh.funcionario set encerrar_ordem_producao = 1 where username = 'PLANEJADOR'");
    }
}

// Needs no database or screen: AmostrasLote::decide works on a plain list of labels, so the choice
// of boxes can be checked with exact weights.
TEST(AmostrasLoteTest, RandomBoxesFollowTheStepOfTheLotWeight)
{
    // Builds one lot of equally heavy boxes. The label id equals the sequence number, so the ids
    // returned by decide can be read as box numbers. An invalid QVariant stands for a lot without
    // a weight limit, and 0 random boxes switches the random choice off.
    auto lote = [](int caixas, double peso, const QVariant& limite, bool primeira, bool ultima, double aleatorias) {
        QList<AmostrasLote::Etiqueta> l;
        for (int i = 1; i <= caixas; ++i) {
            AmostrasLote::Etiqueta e;
            e.idPreEtiqueta = i;
            e.idLoteSeparacao = 1;
            e.sequencia = i;
            e.pesoLiquido = peso;
            e.ultimaEtiquetaLote = caixas;
            e.pesoLimiteLote = limite;
            e.coletaPrimeira = primeira;
            e.coletaUltima = ultima;
            e.coletaAleatoria = aleatorias > 0;
            e.qtdeCaixaColeta = aleatorias;
            l << e;
        }
        return l;
    };
    struct Case {
        const char* name;
        QList<AmostrasLote::Etiqueta> etiquetas;
        QList<qlonglong> marcadas;
    };
    // With 30 kg boxes the sums are 30, 60, 90 and 120, so box 4 is the first to reach 100, and
    // 180 kg in six boxes never reach 200. Without a limit there is no step and nothing is marked.
    // For 24.5 kg, exact weights would reach 98 at box 4; counted as 24 they give 96 there and 120
    // at box 5.
    const Case cases[] = {
        // one random box with neither first nor last: the whole limit is the step
        {"single random box", lote(6, 30, 100.0, false, false, 1), {4}},
        {"no weight limit", lote(6, 30, QVariant(), false, false, 1), {}},
        // 24.5 kg counts as 24: 96 kg after four boxes do not reach 98
        {"halves to even", lote(6, 24.5, 98.0, false, false, 1), {5}},
        {"first and last only", lote(4, 30, 100.0, true, true, 0), {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AmostrasLote::Decisao d = AmostrasLote::decide(c.etiquetas);
        EXPECT_EQ(d.marcar, c.marcadas);
        // None of these labels has a collection date, so marking a box leaves its sample pending,
        // and a lot in which nothing is marked holds up no ending.
        EXPECT_EQ(d.pendente(), !c.marcadas.isEmpty());
    }
}
