/*
 * Exercises finalising and reopening the consumption of inputs through the real list and detail
 * forms on a demo database. Most tests change rows by SQL, call abreConsumo, act inside its
 * callback while the details are open, and then read the stored stamp back instead of relying on
 * what the form shows. A stamp is a date plus a user, held on the order, on a partial closing, or
 * on both. Changes made before abreConsumo are seen when the forms load; changes made inside the
 * callback imitate another session interfering. Loops over several cases put the shared rows back
 * where a later case depends on them.
 */
#include "../framework/FormTestSupport.h"
#include "DemoKeys.h"

#include "db/DataSet.h"
#include "export/ExportaGridExcel.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ConsumoInsumosOrdemProducao.h"
#include "inputs/TF_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "inputs/TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"
#include "session/DataModuleLibrary.h"
#include "session/LanguageDispatcher.h"
#include "db/Database.h"
#include "widgets/DBGrid.h"
#include "widgets/DBLookupComboBox.h"
#include "widgets/DBText.h"
#include "widgets/DateEdit.h"
#include "widgets/GridModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <libpq-fe.h>

namespace {

using Lista = TF_ConsumoInsumosOrdemProducao;
using Detalhe = TF_ConsumoInsumosOrdemProducaoDetalhe;

// The messages are compared whole, so these constants must match the forms' wording to the letter.
// This one is expected when the stored order has lost its closing date.
const QString naoEncerrada = QStringLiteral("Operação não permitida! Ordem de Produção não esta Encerrada.");
// Expected when reopening is refused because the order, or the partial closing, has already been
// closed for good.
const QString jaFechada = QStringLiteral(
    "ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.");

class ConsumoInsumosTest : public FormTest {
protected:
    // Opens the consumption the way the scheduling screen's inputs button does:
    // the list created without owner and hidden, ExibeConsumoDentroOP, released
    // afterwards. `naTela` runs on the details, which are closed after it.
    void abreConsumo(qlonglong op, int linha, qlonglong encerramento, QDate inicio, QDate fim,
                     const std::function<void(Detalhe&, Lista&)>& naTela)
    {
        // There is no owner to release the list, so the delete at the end is required. It comes
        // after the call has returned, since the callback still uses the list.
        auto* lista = new Lista;
        bool abriu = false;
        // The handler has to be registered before the call below, which opens the details and gets
        // past them only once they are closed.
        whenModal([&](QWidget* w) {
            // Any other window that appears is closed as well, but abriu stays false and the
            // expectation below reports it.
            if (auto* d = qobject_cast<Detalhe*>(w)) {
                abriu = true;
                naTela(*d, *lista);
            }
            // Runs even when an ASSERT fails in naTela, because such an ASSERT returns only from
            // that callback. Without it the details would stay open and the test would not go on.
            w->close();
        });
        lista->guarded([&] { lista->ExibeConsumoDentroOP(op, linha, encerramento, inicio, fim); });
        EXPECT_TRUE(abriu);
        EXPECT_FALSE(lista->isVisible());
        delete lista;
        settle();
    }

    // A partial closing of the meatball order with the inputs its period consumed.
    qlonglong novoEncerramento(const QString& tipo, const QString& data)
    {
        // `data` goes into the statement unquoted, so callers can pass an SQL expression such as
        // current_date - 2 + time '20:00'; `tipo` is quoted and must be the bare letter. The id
        // comes from the sequence and returns as the result of the insert.
        const qlonglong id = scalar(QStringLiteral("insert into vardo_pcp.tabela_pcp_encerramento"
                                                   " (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento, data_encerramento)"
                                                   " values (nextval('vardo_pcp.sq_tabela_pcp_encerramento'), %1, '%2', %3)"
                                                   " returning id_tabela_pcp_encerramento")
                                        .arg(demo::opAlmondegaDoMes)
                                        .arg(tipo, data))
                                 .toLongLong();
        // Needs the id just inserted, because the consumption is calculated for that closing. It
        // is also why the insert must already be committed: admin works on a connection of its
        // own.
        admin(QStringLiteral("select pkg_tabela_pcp.calcula_insumos(%1, 1, %2)").arg(demo::opAlmondegaDoMes).arg(id));
        return id;
    }

    // Returns a record number for valueAt, or -1 when the material is missing. Scanning by number
    // leaves the dataset's current record where it was.
    static int registroDoMaterial(db::DataSet* q, int material)
    {
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->valueAt(r, q->fieldIndex(QStringLiteral("codigo_material"))).toInt() == material)
                return r;
        return -1;
    }

    // Gives 'YYYY-MM-DD USER'. In SQL, joining with a null gives null, so if either the date or
    // the user is missing the coalesce turns the whole result into an empty string. The table and
    // key are pasted in as names, so they must be plain identifiers.
    QString finalizacao(const QString& tabela, const QString& chave, qlonglong id)
    {
        return scalar(QStringLiteral("select coalesce(to_char(data_finalizacao_consumo, 'YYYY-MM-DD') || ' ' ||"
                                     " usuario_finalizacao_consumo, '') from vardo_pcp.%1 where %2 = %3")
                          .arg(tabela, chave)
                          .arg(id));
    }
    QString finalizacaoOrdem(qlonglong op) { return finalizacao(QStringLiteral("tabela_pcp"), QStringLiteral("id_tabela_pcp"), op); }
    QString finalizacaoEncerramento(qlonglong id)
    {
        return finalizacao(QStringLiteral("tabela_pcp_encerramento"), QStringLiteral("id_tabela_pcp_encerramento"), id);
    }
    // A statement run by the superuser on a connection of its own, committed at once.
    void admin(const QString& sql) { scalar(sql + QStringLiteral("; select 1")); }
    // Builds the same text as finalizacao, date, one space and user, so that the two can be
    // compared directly.
    QString hojePor(const char* usuario) const { return QDate::currentDate().toString(Qt::ISODate) + u' ' + QLatin1String(usuario); }
};

} // namespace

TEST_F(ConsumoInsumosTest, ListsEachPartialClosingAndTheDetailsShowOnlyTheChosenOnesInputs)
{
    // Only the production of two days ago falls after the month's first closing, whatever today's day of the month.
    admin(QStringLiteral("update vardo_pcp.lote_entrada set data = data - interval '40 days', data_producao = data_producao - interval '40 days'"
                         " where id_tabela_pcp = %1 and data < current_date - 3").arg(demo::opAlmondegaDoMes));
    // E ends two days ago at 20:00 and F yesterday at noon. They are created in date order, which
    // is also the order in which the list is expected to show them.
    const qlonglong elaboracao = novoEncerramento("E", "current_date - 2 + time '20:00'");
    const qlonglong finalizada = novoEncerramento("F", "current_date - 1 + time '12:00'");
    const QDate hoje = QDate::currentDate();
    // The period covers both closing days, so both rows can be listed although only the first
    // closing is asked for.
    abreConsumo(demo::opAlmondegaDoMes, demo::linhaAlmondega, elaboracao, hoje.addDays(-2), hoje.addDays(-1),
                [&](Detalhe& d, Lista& l) {
                    db::DataSet* ordens = l.Q_OrdemProducao;
                    // Other orders may fall in the same period, so only the rows of this order are
                    // collected.
                    QList<qlonglong> encerramentos;
                    for (int r = 0; r < ordens->recordCount(); ++r)
                        if (ordens->valueAt(r, ordens->fieldIndex("id_tabela_pcp")).toLongLong() == demo::opAlmondegaDoMes)
                            encerramentos << ordens->valueAt(r, ordens->fieldIndex("id_tabela_pcp_encerramento")).toLongLong();
                    EXPECT_EQ(encerramentos, (QList<qlonglong>{elaboracao, finalizada})) << "one row per partial closing";
                    // The list must stand on the requested closing and not just on the order,
                    // because both rows carry the same order id.
                    EXPECT_EQ(ordens->value("id_tabela_pcp_encerramento").toLongLong(), elaboracao);

                    EXPECT_EQ(d.windowTitle(), "Detalhes do Consumo dos Insumos da Ordem de Produção");
                    EXPECT_EQ(d.b_finalizar->text(), "&Fechar");
                    EXPECT_EQ(d.findChild<widgets::DBText*>("txt_descricao_elaboracao")->text(), "Produção em Elaboração");
                    db::DataSet* q = d.Q_Insumos;
                    // The five rows match the five addends of the footer below; with a different
                    // count the remaining checks would say little.
                    ASSERT_EQ(q->recordCount(), 5);
                    for (int r = 0; r < q->recordCount(); ++r)
                        EXPECT_EQ(q->valueAt(r, q->fieldIndex("consumo_real")).toDouble(),
                                  q->valueAt(r, q->fieldIndex("consumo_teorico")).toDouble())
                            << "the closing's own consumption, not the other closings'";
                    EXPECT_EQ(d.grdInsumos->groupFields(), QStringList{"descricao_produto"});
                    // The five amounts add up to 75.8752, shown as 75,87520 with the decimal comma
                    // and five places of the Brazilian locale.
                    EXPECT_EQ(d.grdInsumos->footerText(d.grdInsumos->columnByField("consumo_teorico")),
                              QLocale(QLocale::Portuguese, QLocale::Brazil).toString(1.56384 + 13.032 + 6.25536 + 26.064 + 28.96, 'f', 5));
                    savePicture(&d, "ConsumoInsumosDetalhe");
                });
}

TEST_F(ConsumoInsumosTest, FilterChecksItsFieldsAndAllLinesListsEveryLineThatControlsInputs)
{
    Lista l;
    l.show();
    settle();
    EXPECT_EQ(l.windowTitle(), "Consumo Insumos da Ordem de Produção");
    db::DataSet* linhas = l.Q_Linha;
    // The row for all lines is expected at the end, with key 0, and its text includes a trailing
    // space.
    linhas->last();
    EXPECT_EQ(linhas->value("descricao").toString(), "< Todas > ");
    EXPECT_EQ(linhas->value("id_linha_producao").toLongLong(), 0);

    const QDate hoje = QDate::currentDate();
    // Each case breaks a single rule. The third uses today for both dates and is refused only for
    // the missing situation, so a one-day period passes the date check even though that message
    // asks for a later end.
    struct Caso {
        const char* nome;
        QDate inicio, fim;
        bool pendente, finalizado;
        QString recusa;
    } casos[] = {
        {"no start", QDate(), hoje, true, true, "O período de encerramento deve ser informado corretamente!"},
        {"end before start", hoje, hoje.addDays(-1), true, true, "A data final deve ser maior que a data inicial!"},
        {"no situation", hoje, hoje, false, false, "É Necessário Informar uma Situação!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Messages accumulate, so they are cleared for each case; otherwise the second case would
        // also find the first one's refusal.
        dialogs->shown.clear();
        l.edtPeriodoIni->setDate(c.inicio);
        l.edtPeriodoFin->setDate(c.fim);
        l.cbxPendente->setChecked(c.pendente);
        l.cbxFinalizado->setChecked(c.finalizado);
        l.B_Executar->click();
        EXPECT_EQ(dialogs->texts(), QStringList{c.recusa});
    }

    // Key 0 is the entry for all lines checked above.
    l.cmbLinha->setKeyValue(0);
    l.edtPeriodoIni->setDate(hoje.addDays(-3));
    l.edtPeriodoFin->setDate(hoje.addDays(-1));
    l.cbxPendente->setChecked(true);
    l.cbxFinalizado->setChecked(false);
    // The shortcut is sent to whichever widget has the focus, to show that F9 works from inside a
    // field. The form itself is the fallback when nothing could take the focus.
    QApplication::setActiveWindow(&l);
    l.cmbLinha->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &l, Qt::Key_F9);
    // A set, because neither the row order nor several rows for one order matters here.
    QSet<qlonglong> ordens;
    db::DataSet* q = l.Q_OrdemProducao;
    for (int r = 0; r < q->recordCount(); ++r)
        ordens << q->valueAt(r, q->fieldIndex("id_tabela_pcp")).toLongLong();
    // Ended yesterday at 18:00 counts on the last day; line 3 does not control inputs;
    // 606 has its consumption finalised.
    EXPECT_EQ(ordens, (QSet<qlonglong>{103, 203, demo::opHamburguerEncerrada, 605}));

    // With the two boxes swapped, the same period and lines must give the orders already finalised
    // and none of the pending ones.
    l.cbxPendente->setChecked(false);
    l.cbxFinalizado->setChecked(true);
    l.B_Executar->click();
    ordens.clear();
    for (int r = 0; r < q->recordCount(); ++r)
        ordens << q->valueAt(r, q->fieldIndex("id_tabela_pcp")).toLongLong();
    EXPECT_EQ(ordens, (QSet<qlonglong>{104, demo::opHamburguerConsumoFinalizado}));

    // Narrowing to one line drops order 104 and leaves the single finalised order of the hamburger
    // line.
    l.cmbLinha->setKeyValue(demo::linhaHamburguer);
    l.B_Executar->click();
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->value("id_tabela_pcp").toLongLong(), demo::opHamburguerConsumoFinalizado);
}

TEST_F(ConsumoInsumosTest, FinalisingChecksEachInputAndStampsTheOrder)
{
    // The statements below write this order as 604, so a change of the constant has to be repeated
    // there.
    const qlonglong op = demo::opHamburguerEncerrada;
    // 9001 discarded with nothing consumed; 9002 consumed nothing but its substitute 9012 did.
    exec("update vardo_pcp.item_tabela_pcp_insumo set descartar = 1, consumo_real = 0"
         " where id_tabela_pcp = 604 and codigo_material = 9001");
    exec("update vardo_pcp.item_tabela_pcp_insumo set consumo_real = 0 where id_tabela_pcp = 604 and codigo_material = 9002");
    const QDate ontem = QDate::currentDate().addDays(-1);
    // Closing id 0 means the order as a whole, not one of its partial closings, so the stamp is
    // expected on the order.
    abreConsumo(op, demo::linhaHamburguer, 0, ontem, ontem, [&](Detalhe& d, Lista&) {
        // Material 9001 passes with zero because it is discarded. 9002 is refused because 9012 is
        // not yet registered as its substitute, and the refusal leaves the order unstamped.
        d.b_finalizar->click();
        EXPECT_EQ(dialogs->texts(), QStringList{"ATENÇÃO: O Consumo Real do Material 9002 deve ser maior que zero!"});
        EXPECT_EQ(finalizacaoOrdem(op), "");
        EXPECT_EQ(d.b_finalizar->text(), "&Fechar");

        // The substitute is added while the details are open, so the next click passes only if
        // substitutes are read again at that moment. min() picks one recipe item in case 9002
        // appears in several.
        admin("insert into vardo_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item_sub, id_ficha_tecnica_item, codigo_material)"
               " select 9999, min(id_ficha_tecnica_item), 9012 from vardo_pcp.ficha_tecnica_item where codigo_material = 9002");
        dialogs->shown.clear();
        d.b_finalizar->click();
        EXPECT_EQ(dialogs->texts(), QStringList{});
        EXPECT_EQ(finalizacaoOrdem(op), hojePor("PLANEJADOR"));
        // The button doubles as a state indicator: &Fechar while consumption is open, &Reabrir
        // once it is finalised.
        EXPECT_EQ(d.b_finalizar->text(), "&Reabrir");
        db::DataSet* q = d.Q_Insumos;
        const int r = registroDoMaterial(q, 9005);
        EXPECT_FALSE(q->valueAt(r, 0).isNull());
        // The grid is grouped, so a record number is not necessarily a grid row and has to be
        // translated by rowOfRecord before the cell's flags can be asked for.
        EXPECT_FALSE(d.grdInsumos->gridModel()->flags(d.grdInsumos->gridModel()->index(
                         d.grdInsumos->gridModel()->rowOfRecord(r, true), d.grdInsumos->indexOf(d.grdInsumos->columnByField("consumo_real"))))
                     & Qt::ItemIsEditable)
            << "finalised consumption is read-only";

        // The same button now reopens. An empty stamp confirms the removal in the table, and the
        // caption goes back to &Fechar.
        d.b_finalizar->click();
        EXPECT_EQ(finalizacaoOrdem(op), "");
        EXPECT_EQ(d.b_finalizar->text(), "&Fechar");
    });
}

TEST_F(ConsumoInsumosTest, AccountingChecksOfTheInputs)
{
    const qlonglong op = demo::opHamburguerEncerrada;
    // `ajuste` is the assignment placed after "set" in the update of material 9004, and each case
    // upsets one column only.
    struct Caso {
        const char* nome;
        const char* ajuste;
        QString mensagem;
        Dialogs::Icon icone;
    } casos[] = {
        {"no warehouse", "codigo_almoxarifado = null", "ATENÇÃO: É necessário informar o Almoxarifado do Material 9004",
         Dialogs::Icon::Warning},
        {"no account for a posted movement", "codigo_conta_contabil = null",
         "ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material 9004.",
         Dialogs::Icon::Information},
        {"account needs a cost object", "codigo_objeto_custo = null",
         "ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material 9004.", Dialogs::Icon::Information},
        {"account not of the last level", "codigo_conta_contabil = 41",
         "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !",
         Dialogs::Icon::Warning},
        {"cost object of another user", "codigo_objeto_custo = 103",
         "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU \r"
         "objeto custo não está ativo, por favor, verifique !",
         Dialogs::Icon::Warning},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The row is changed before the forms are opened, so they load the faulty value. They are
        // opened anew for each case.
        exec(QStringLiteral("update vardo_pcp.item_tabela_pcp_insumo set %1 where id_tabela_pcp = 604 and codigo_material = 9004")
                 .arg(QLatin1String(c.ajuste)));
        dialogs->shown.clear();
        const QDate ontem = QDate::currentDate().addDays(-1);
        abreConsumo(op, demo::linhaHamburguer, 0, ontem, ontem, [&](Detalhe& d, Lista&) { d.b_finalizar->click(); });
        // ASSERT and not EXPECT, because the next line reads the first entry and needs it to
        // exist.
        ASSERT_EQ(dialogs->texts(), QStringList{c.mensagem});
        EXPECT_EQ(dialogs->shown[0].icon, c.icone);
        EXPECT_EQ(finalizacaoOrdem(op), "");
        // Restores all three columns whichever one the case changed. Otherwise a missing
        // warehouse, for example, would still be there when the account rules are tested.
        exec("update vardo_pcp.item_tabela_pcp_insumo set codigo_almoxarifado = '02', codigo_conta_contabil = 41101,"
             " codigo_objeto_custo = 102 where id_tabela_pcp = 604 and codigo_material = 9004");
    }
}

TEST_F(ConsumoInsumosTest, PartialClosingInPreparationStampsOnlyItselfAFinishedOneAlsoTheOrder)
{
    const qlonglong op = demo::opAlmondegaDoMes;
    const qlonglong elaboracao = novoEncerramento("E", "current_date - 2 + time '20:00'");
    const qlonglong finalizada = novoEncerramento("F", "current_date - 1 + time '12:00'");
    // `dias` places the one-day period on the closing's own date, and `ordem` is the stamp
    // expected on the order afterwards.
    struct Caso {
        qlonglong encerramento;
        int dias;
        QString ordem;
    } casos[] = {{elaboracao, -2, ""}, {finalizada, -1, hojePor("PLANEJADOR")}};
    // The order of the cases matters. E runs first and must leave the order unstamped; after F the
    // order carries a stamp, and that check could no longer be made.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.encerramento);
        const QDate dia = QDate::currentDate().addDays(c.dias);
        abreConsumo(op, demo::linhaAlmondega, c.encerramento, dia, dia, [&](Detalhe& d, Lista&) {
            d.b_finalizar->click();
            EXPECT_EQ(dialogs->texts(), QStringList{});
            EXPECT_EQ(d.b_finalizar->text(), "&Reabrir");
        });
        EXPECT_EQ(finalizacaoEncerramento(c.encerramento), hojePor("PLANEJADOR"));
        EXPECT_EQ(finalizacaoOrdem(op), c.ordem);
    }
    EXPECT_EQ(finalizacaoEncerramento(elaboracao), hojePor("PLANEJADOR")) << "the later closing leaves the earlier one alone";

    // Opens the details again, so the caption must come from the stored stamp. Reopening the
    // finished closing has to clear both stamps, mirroring how they were set.
    const QDate ontem = QDate::currentDate().addDays(-1);
    abreConsumo(op, demo::linhaAlmondega, finalizada, ontem, ontem, [&](Detalhe& d, Lista&) {
        EXPECT_EQ(d.b_finalizar->text(), "&Reabrir");
        d.b_finalizar->click();
        EXPECT_EQ(d.b_finalizar->text(), "&Fechar");
    });
    EXPECT_EQ(finalizacaoEncerramento(finalizada), "");
    EXPECT_EQ(finalizacaoOrdem(op), "");
}

TEST_F(ConsumoInsumosTest, FinishedPartialClosingStampsBothOrNeither)
{
    const qlonglong op = demo::opAlmondegaDoMes;
    const qlonglong finalizada = novoEncerramento("F", "current_date - 1 + time '12:00'");
    // Makes updates of the closings table fail while the orders table stays writable, so one of
    // the two stamps can succeed and the other cannot. It is created after the closing is
    // prepared, so that only the click runs into it.
    admin("create function public.recusa_encerramento() returns trigger language plpgsql as"
           " $$ begin raise exception 'gravação recusada pelo teste'; end $$;"
           " create trigger recusa before update on vardo_pcp.tabela_pcp_encerramento"
           " for each row execute function public.recusa_encerramento()");
    const QDate ontem = QDate::currentDate().addDays(-1);
    abreConsumo(op, demo::linhaAlmondega, finalizada, ontem, ontem, [&](Detalhe& d, Lista&) {
        d.b_finalizar->click();
        // A database error arrives in errorsShown, unlike the forms' own refusals, which go to
        // `dialogs`. The ASSERT protects the access to the first entry.
        ASSERT_EQ(errorsShown.size(), 1);
        EXPECT_TRUE(errorsShown[0].contains("gravação recusada pelo teste")) << errorsShown[0].toStdString();
        EXPECT_EQ(d.b_finalizar->text(), "&Fechar");
        // The failure must also end the transaction; one left open would keep its locks and carry
        // later statements along with it.
        EXPECT_FALSE(Data_Base().inTransaction());
    });
    EXPECT_EQ(finalizacaoOrdem(op), "") << "the order is not stamped without its closing";
    EXPECT_EQ(finalizacaoEncerramento(finalizada), "");
}

TEST_F(ConsumoInsumosTest, ReopeningIsRefusedOnceTheOrderOrTheClosingWasClosedAlsoAfterTheFormOpened)
{
    const qlonglong elaboracao = novoEncerramento("E", "current_date - 2 + time '20:00'");
    // Stamps the closing directly by SQL, so that the details open with the button on &Reabrir.
    admin(QStringLiteral("update vardo_pcp.tabela_pcp_encerramento set data_finalizacao_consumo = current_date,"
                          " usuario_finalizacao_consumo = 'SUPERVISOR' where id_tabela_pcp_encerramento = %1")
               .arg(elaboracao));
    const QDate hoje = QDate::currentDate();
    // `fecha` is the statement that closes the order or the closing, and `antesDeAbrir` tells
    // whether it runs before the forms load or while they are open.
    struct Caso {
        const char* nome;
        qlonglong op;
        int linha;
        qlonglong encerramento;
        QDate dia;
        QString fecha;
        bool antesDeAbrir;
    } casos[] = {
        {"order closed before", demo::opHamburguerConsumoFinalizado, demo::linhaHamburguer, 0, hoje.addDays(-3),
         "update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0) where id_tabela_pcp = 606", true},
        {"order closed while the form is open", demo::opHamburguerConsumoFinalizado, demo::linhaHamburguer, 0, hoje.addDays(-3),
         "update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0) where id_tabela_pcp = 606", false},
        {"closing closed while the form is open", demo::opAlmondegaDoMes, demo::linhaAlmondega, elaboracao, hoje.addDays(-2),
         QStringLiteral("update vardo_pcp.tabela_pcp_encerramento set data_fechamento = localtimestamp(0)"
                        " where id_tabela_pcp_encerramento = %1")
             .arg(elaboracao),
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs->shown.clear();
        PGconn* outro = connectAs(QStringLiteral("supervisor"));
        // Outside a transaction block PQexec commits each statement at once, so the click that
        // follows can see the change.
        auto fecha = [&] { PQclear(PQexec(outro, c.fecha.toUtf8().constData())); };
        // Closed beforehand, the refusal could rest on loaded data; closed while the form is open,
        // it can come only from reading the database again at the click.
        if (c.antesDeAbrir)
            fecha();
        // The stamp sits on the closing when there is one, otherwise on the order. It must not be
        // empty, or the comparison after the refused click would pass with nothing to preserve.
        const QString antes = c.encerramento ? finalizacaoEncerramento(c.encerramento) : finalizacaoOrdem(c.op);
        ASSERT_FALSE(antes.isEmpty());
        abreConsumo(c.op, c.linha, c.encerramento, c.dia, c.dia, [&](Detalhe& d, Lista&) {
            EXPECT_EQ(d.b_finalizar->text(), "&Reabrir");
            if (!c.antesDeAbrir)
                fecha();
            d.b_finalizar->click();
            EXPECT_EQ(dialogs->texts(), QStringList{jaFechada});
            EXPECT_EQ(d.b_finalizar->text(), "&Reabrir");
        });
        EXPECT_EQ(c.encerramento ? finalizacaoEncerramento(c.encerramento) : finalizacaoOrdem(c.op), antes);
        // The first case leaves order 606 closed. Without this reset the second would open it
        // already closed and no longer test a change made behind the form's back.
        admin("update vardo_pcp.tabela_pcp set data_fechamento = null where id_tabela_pcp = 606");
    }
}

TEST_F(ConsumoInsumosTest, FinalisingReadsTheStoredOrderUnderItsLock)
{
    // Another session commits between the list's read and the click.
    struct Caso {
        const char* nome;
        const char* outro;
        QString recusa;
        QString ficou;
    } casos[] = {
        {"reactivated", "update vardo_pcp.tabela_pcp set data_encerramento = null, situacao = 'A' where id_tabela_pcp = 604",
         naoEncerrada, ""},
        {"closed", "update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0) where id_tabela_pcp = 604",
         "O registro foi alterado ou excluído por outro usuário.", ""},
        {"finalised by another planner",
         "update vardo_pcp.tabela_pcp set data_finalizacao_consumo = current_date, usuario_finalizacao_consumo = 'SUPERVISOR'"
         " where id_tabela_pcp = 604",
         "O registro foi alterado ou excluído por outro usuário.", hojePor("SUPERVISOR")},
    };
    const QDate ontem = QDate::currentDate().addDays(-1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs->shown.clear();
        abreConsumo(demo::opHamburguerEncerrada, demo::linhaHamburguer, 0, ontem, ontem, [&](Detalhe& d, Lista&) {
            PGconn* outro = connectAs(QStringLiteral("supervisor"));
            // Runs after the forms have loaded order 604, so what they show is out of date when
            // the button is clicked.
            PQclear(PQexec(outro, c.outro));
            d.b_finalizar->click();
            // A reactivated order gets the specific refusal, since it has no closing date any
            // more. The other two cases remain closed and are reported as changed by someone else.
            EXPECT_EQ(dialogs->texts(), QStringList{c.recusa});
            EXPECT_EQ(d.b_finalizar->text(), "&Fechar");
        });
        // In the third case the supervisor's stamp must survive: the planner's click may not
        // overwrite it.
        EXPECT_EQ(finalizacaoOrdem(demo::opHamburguerEncerrada), c.ficou);
        // Resets every column that any of the cases changes, so each starts from an order that
        // ended yesterday at 15:00, is not closed for good and has no stamp.
        admin("update vardo_pcp.tabela_pcp set data_encerramento = current_date - 1 + time '15:00', situacao = 'C',"
              " data_fechamento = null, data_finalizacao_consumo = null, usuario_finalizacao_consumo = null"
              " where id_tabela_pcp = 604");
    }
}

TEST_F(ConsumoInsumosTest, WarehouseIsCheckedAndWrittenAtOnce)
{
    const QDate ontem = QDate::currentDate().addDays(-1);
    abreConsumo(demo::opHamburguerEncerrada, demo::linhaHamburguer, 0, ontem, ontem, [&](Detalhe& d, Lista&) {
        db::DataSet* q = d.Q_Insumos;
        const int r = registroDoMaterial(q, 9005);
        const qlonglong id = q->valueAt(r, q->fieldIndex("id_item_tabela_pcp_insumo")).toLongLong();
        // Reads the current and the previous warehouse as one text, with "-" for no previous one:
        // "02/-" is the untouched row.
        const QString almoxarifado =
            QStringLiteral("select codigo_almoxarifado || '/' || coalesce(codigo_almoxarifado_anterior, '-')"
                           " from vardo_pcp.item_tabela_pcp_insumo where id_item_tabela_pcp_insumo = %1")
                .arg(id);
        // The cases are no code, an unknown code and a code that exists but belongs to another
        // company. All must leave the stored row as it was.
        struct Caso {
            const char* digitado;
            QString recusa;
        } casos[] = {
            {"", "Atenção! É necessário informar o almoxarifado."},
            {"99", "Atenção! Almoxarifado não cadastrado."},
            {"11", "Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção."},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.digitado);
            dialogs->shown.clear();
            typeIntoCell(d.grdInsumos, r, "codigo_almoxarifado", QString::fromLatin1(c.digitado));
            EXPECT_EQ(dialogs->texts(), QStringList{c.recusa});
            EXPECT_EQ(scalar(almoxarifado), "02/-");
        }
        dialogs->shown.clear();
        typeIntoCell(d.grdInsumos, r, "codigo_almoxarifado", "01");
        EXPECT_EQ(dialogs->texts(), QStringList{});
        // An accepted code is written to both columns, which turns "02/-" into "01/01". No save is
        // requested, so leaving the cell is enough.
        EXPECT_EQ(scalar(almoxarifado), "01/01");
        EXPECT_FALSE(q->updatesPending());

        // The search offers the warehouses of the line's company only.
        QStringList oferecidos;
        // Registered before F3 is pressed, because the search form is answered from this handler
        // while it is open.
        whenModal([&](QWidget*) {
            db::DataSet* p = F_PesquisaGlobal5->Query;
            for (int i = 0; i < p->recordCount(); ++i)
                oferecidos << p->valueAt(i, 0).toString();
            // Chooses a code that differs from the stored 01, so the final check can tell a
            // written choice from an unchanged row.
            p->locate(p->fields().at(0).name, QStringLiteral("03"));
            F_PesquisaGlobal5->B_OK->click();
        }, &d);
        const QModelIndex cell = d.grdInsumos->gridModel()->index(d.grdInsumos->gridModel()->rowOfRecord(r, true),
                                                                  d.grdInsumos->indexOf(d.grdInsumos->columnByField("codigo_almoxarifado")));
        // F3 acts on the current cell of the view, so the focus and the cell have to be set before
        // the key is sent.
        d.grdInsumos->view()->setFocus();
        d.grdInsumos->view()->setCurrentIndex(cell);
        QTest::keyClick(d.grdInsumos->view(), Qt::Key_F3);
        settle();
        // Sorted because the order of the offer is not under test. Code 11, refused above for its
        // company, must not be among them.
        oferecidos.sort();
        EXPECT_EQ(oferecidos, (QStringList{"01", "02", "03"}));
        EXPECT_EQ(scalar(almoxarifado), "03/03");
    });
}

TEST_F(ConsumoInsumosTest, CostObjectIsCheckedAndChosenAmongTheUsersAndTheAccounts)
{
    const QDate ontem = QDate::currentDate().addDays(-1);
    abreConsumo(demo::opHamburguerEncerrada, demo::linhaHamburguer, 0, ontem, ontem, [&](Detalhe& d, Lista&) {
        db::DataSet* q = d.Q_Insumos;
        const int r = registroDoMaterial(q, 9005);
        const qlonglong id = q->valueAt(r, q->fieldIndex("id_item_tabela_pcp_insumo")).toLongLong();
        // The same current/previous format as for the warehouse. The code is cast to text so that
        // coalesce can supply "-" in its place.
        const QString objeto = QStringLiteral("select codigo_objeto_custo || '/' || coalesce(codigo_objeto_custo_anterior::text, '-')"
                                              " from vardo_pcp.item_tabela_pcp_insumo where id_item_tabela_pcp_insumo = %1")
                                   .arg(id);
        // 999 does not exist and 105 exists but is inactive. The messages are not cleared in
        // between, so both are expected in this order.
        typeIntoCell(d.grdInsumos, r, "codigo_objeto_custo", "999");
        typeIntoCell(d.grdInsumos, r, "codigo_objeto_custo", "105");
        EXPECT_EQ(dialogs->texts(), (QStringList{"Objeto de Custo não encontrado!!", "Objeto de Custo não esta Ativo!!"}));
        // Drops the edit left by the refused values, so the search below starts from the stored
        // row, still "102/-".
        q->cancel();
        EXPECT_EQ(scalar(objeto), "102/-");

        QStringList oferecidos;
        whenModal([&](QWidget*) {
            db::DataSet* p = F_PesquisaGlobal5->Query;
            // In this search the code is in the second column, whereas the warehouse search has it
            // in the first.
            for (int i = 0; i < p->recordCount(); ++i)
                oferecidos << p->valueAt(i, 1).toString();
            p->locate(p->fields().at(1).name, 101);
            F_PesquisaGlobal5->B_OK->click();
        }, &d);
        // Opens the search by the cell's button instead of F3. Choosing 101 must store it at once,
        // in both the current and the previous column.
        d.grdInsumos->clickCellButton(d.grdInsumos->gridModel()->rowOfRecord(r, true),
                                      d.grdInsumos->indexOf(d.grdInsumos->columnByField("codigo_objeto_custo")));
        settle();
        oferecidos.sort();
        // The planner's objects that the account 4.1.01 lists.
        EXPECT_EQ(oferecidos, (QStringList{"101", "102"}));
        EXPECT_EQ(scalar(objeto), "101/101");
    });
}

TEST_F(ConsumoInsumosTest, AFailingRowWriteShowsTheErrorAndKeepsTheChangePending)
{
    // Makes any update of an input row fail, so the write triggered by leaving the cell is refused
    // by the database and not by a rule of the form.
    admin("create function public.recusa_insumo() returns trigger language plpgsql as"
           " $$ begin raise exception 'insumo bloqueado pelo teste'; end $$;"
           " create trigger recusa before update on vardo_pcp.item_tabela_pcp_insumo"
           " for each row execute function public.recusa_insumo()");
    const QDate ontem = QDate::currentDate().addDays(-1);
    abreConsumo(demo::opHamburguerEncerrada, demo::linhaHamburguer, 0, ontem, ontem, [&](Detalhe& d, Lista&) {
        db::DataSet* q = d.Q_Insumos;
        const int r = registroDoMaterial(q, 9005);
        const qlonglong id = q->valueAt(r, q->fieldIndex("id_item_tabela_pcp_insumo")).toLongLong();
        typeIntoCell(d.grdInsumos, r, "consumo_real", "7");
        ASSERT_EQ(errorsShown.size(), 1);
        EXPECT_TRUE(errorsShown[0].contains("insumo bloqueado pelo teste")) << errorsShown[0].toStdString();
        // After the failure the form and the table differ: the dataset keeps the typed 7 as a
        // pending change, while the row still holds 4.65696.
        EXPECT_TRUE(q->updatesPending());
        EXPECT_EQ(q->valueAt(r, q->fieldIndex("consumo_real")).toDouble(), 7.0);
        const QString gravado =
            QStringLiteral("select consumo_real::float8 from vardo_pcp.item_tabela_pcp_insumo where id_item_tabela_pcp_insumo = %1").arg(id);
        EXPECT_EQ(scalar(gravado).toDouble(), 4.65696);

        // With the trigger gone the write can succeed. The 7 is not typed again, so it can reach
        // the table only from the pending change.
        admin("drop trigger recusa on vardo_pcp.item_tabela_pcp_insumo");
        d.b_finalizar->click(); // writes what is pending before checking
        EXPECT_EQ(scalar(gravado).toDouble(), 7.0);
        EXPECT_FALSE(q->updatesPending());
    });
}

TEST_F(ConsumoInsumosTest, InputsWithoutStockAreListedAndExported)
{
    TF_ProgramacaoOrdemProducaoInsumosSemEstoque f;
    // With nothing recorded as short of stock the check returns false, which tells a caller that
    // there is nothing to show.
    EXPECT_FALSE(f.VerificaInsumosSemEstoque());
    // Inserted through Data_Base(), the application's own connection, and not through admin, which
    // works on a separate one.
    Data_Base().exec(QStringLiteral("insert into vardo_pcp.temp_item_consumo_sem_estoque"
                                    " (id_tabela_pcp, codigo_material, descricao, codigo_almoxarifado, codigo_unidade_medida, qtde, qtde_estoque)"
                                    " values (604, 9002, 'BANDEJA', '02', 'UN', 1386, 1000.5)"));
    ASSERT_TRUE(f.VerificaInsumosSemEstoque());
    f.show();
    settle();
    EXPECT_EQ(f.windowTitle(), "Insumos Sem Estoque");
    widgets::DBGrid* g = f.cxGridInsumos;
    // 1386 needed minus 1000.5 in stock gives 385.5, shown with a decimal comma and five places;
    // the quantity also shows the thousands point.
    EXPECT_EQ(g->displayText(0, g->columnByField("diferenca")), "385,50000");
    EXPECT_EQ(g->displayText(0, g->columnByField("qtde")), "1.386,00000");

    QTemporaryDir dir;
    const QString path = dir.filePath("sem_estoque.xlsx");
    // askFile is a replaceable function shared by the whole program. It is swapped to avoid a real
    // file dialog and put back right after the click, because the replacement refers to local
    // variables of this test.
    auto anterior = grid_export::askFile;
    grid_export::askFile = [&](QWidget*, const QString&, const QStringList& filters) {
        return grid_export::FileChoice{path, filters.first()};
    };
    f.btnExportaExcel->click();
    grid_export::askFile = anterior;
    EXPECT_TRUE(QFileInfo::exists(path));
    // One record gives one row, so headings are not counted among the rows. The cell holds the
    // number 385.5 and not the grid's formatted text.
    const spreadsheet::Sheet planilha = grid_export::sheetOf(*g);
    ASSERT_EQ(planilha.rows.size(), 1);
    EXPECT_EQ(planilha.rows[0].last().toDouble(), 385.5);
}

TEST_F(ConsumoInsumosTest, FormsFollowTheInterfaceLanguage)
{
    // Both forms exist before the language changes, so the test covers the translation of forms
    // already created and not only of new ones.
    Lista l;
    TF_ProgramacaoOrdemProducaoInsumosSemEstoque semEstoque;
    auto idioma = [](int codigo) {
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(codigo);
        settle();
    };
    // Code 3 gives English, 2 Spanish and 1 Portuguese. Captions, tool tips and grid column titles
    // must all follow.
    idioma(3);
    EXPECT_EQ(l.windowTitle(), "Production Order Input Consumption");
    EXPECT_EQ(l.B_Executar->toolTip(), "Run [F9]");
    EXPECT_EQ(semEstoque.cxGridInsumos->columnByField("qtde_estoque")->caption, "Stock (Today)");
    idioma(2);
    EXPECT_EQ(l.windowTitle(), "Consumo de Insumos de la Orden de Producción");
    EXPECT_EQ(semEstoque.windowTitle(), "Insumos Sin Stock");
    // Going back to 1 shows that the original texts are recovered. It also leaves the shared
    // dispatcher in Portuguese, the language the other tests expect.
    idioma(1);
    EXPECT_EQ(l.windowTitle(), "Consumo Insumos da Ordem de Produção");
    EXPECT_EQ(l.cbxFinalizado->text(), "Finalizado");
}
