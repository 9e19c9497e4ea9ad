/*
 * Drives the button that releases a programming for production, and undoes that release, against a
 * real database. A click runs through checks, a confirmation and a login dialog before it writes
 * the header, one log row and the state of the customer orders. The click helper prepares the
 * answers and the login, while pedido and logs read back what was stored. Dialog texts pile up
 * over several clicks, so a test that compares the whole list has to clear it in between.
 */
#include "OrderDetailFixture.h"
#include "DemoKeys.h"
#include "TestCluster.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include <QLineEdit>
#include <memory>

namespace {
using Form = TF_ProgramacaoOrdemProducaoDetalhe;
using Permissao = TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao;
// The SQL in this file writes the key out as 202, so this constant has to stay equal to it.
constexpr qlonglong op = demo::opDianteiroDeAmanha;
} // namespace

// Releases and undoes the release of the line 2 programming of tomorrow, whose
// two products produce for customer orders: 5005 (planned, no production yet)
// and 5003 (finished).
class ReleaseTest : public OrderDetailTest {
protected:
    // Product 12 is tied to order 5005 and the other item of the programming to 5003, which gives
    // one order that a release may move and one that it must leave alone.
    void SetUp() override
    {
        OrderDetailTest::SetUp();
        exec("update vardo_pcp.item_tabela_pcp set sequencial_pedido = case sequencial_produto when 12 then 5005 else 5003 end "
             "where id_tabela_pcp = 202");
    }

    // Clicks the release button; the login dialog, when it opens, is answered
    // as `usuario` (empty: the dialog is left without logging in).
    void click(Form& f, QList<Dialogs::Button> answers, const QString& usuario = QStringLiteral("PLANEJADOR"))
    {
        dialogs->answers = answers;
        loginShown = false;
        // A login that did not open by the end of the click is no longer awaited.
        auto aguardando = std::make_shared<bool>(true);
        whenModal([this, usuario, aguardando](QWidget* w) {
            if (!*aguardando)
                return;
            auto* d = qobject_cast<Permissao*>(w);
            ASSERT_NE(d, nullptr);
            loginShown = true;
            // SpeedButton1 leaves the dialog without a login and SpeedButton2 confirms it. The
            // same demo password is used for whichever user is passed.
            if (usuario.isEmpty()) {
                d->SpeedButton1->click();
                return;
            }
            d->Edit1->setText(usuario);
            d->Edit2->setText(TestCluster::demoPassword());
            d->SpeedButton2->click();
        }, &f);
        f.B_LiberarProgramacao->click();
        *aguardando = false;
    }

    QString pedido(int numero)
    {
        // The tests meet three states: PL before release, PR once released, and FI for a finished
        // order.
        return scalar(QStringLiteral("select situacao_producao from vardo_ven.pedido where sequencial_pedido = %1").arg(numero));
    }
    QString logs() // the release log of the programming, oldest first: "user:liberado"
    {
        // Sorting by key gives the order of writing, so a release followed by its undoing reads
        // "PLANEJADOR:1,PLANEJADOR:0". Without log rows the result is empty.
        return scalar(QStringLiteral("select string_agg(usuario || ':' || liberado, ',' order by id_tabela_pcp_liberacao) "
                                     "from vardo_pcp.tabela_pcp_liberacao where id_tabela_pcp = %1").arg(op));
    }

    bool loginShown = false;
};

TEST_F(ReleaseTest, ReleaseAndUndoEachWriteOneLogRowAndMoveTheCustomerOrders)
{
    alter(op, [&](Form& f) {
        click(f, {Dialogs::Yes});
        EXPECT_TRUE(loginShown);
        EXPECT_EQ(dialogs->texts(), QStringList{"Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?"});
        EXPECT_EQ(stored(op, "liberado"), "1");
        EXPECT_EQ(stored(op, "usuario_liberado"), "PLANEJADOR");
        EXPECT_FALSE(stored(op, "data_liberado").isEmpty());
        EXPECT_EQ(logs(), "PLANEJADOR:1");
        EXPECT_EQ(pedido(5005), "PR");
        EXPECT_EQ(pedido(5003), "FI") << "a finished order keeps its state";
        EXPECT_EQ(f.B_LiberarProgramacao->text(), "&Desfazer Liberação");
        EXPECT_EQ(f.B_LiberarProgramacao->toolTip(), "Voltar OP para Digitação");
        EXPECT_FALSE(f.B_Grava->isEnabled()) << "a released programming is read-only";
        EXPECT_EQ(f.MainTable->value("liberado").toInt(), 1);
        EXPECT_EQ(f.MainTable->asString("usuario_liberado"), "PLANEJADOR");
        EXPECT_FALSE(f.MainTable->updatesPending()) << "the stored release is not written back";

        // The planner may release but not undo.
        dialogs->shown.clear();
        // This login is accepted but lacks the right to undo, so the release stays stored. The log
        // checked further down has only two entries, which shows that this attempt left none.
        click(f, {Dialogs::Yes});
        EXPECT_EQ(dialogs->texts(), (QStringList{"Confirma Desabilitar Programação dessa Ordem Produção?",
                                                 "Usuário sem permissão para Desabilitar a Programação!"}));
        EXPECT_EQ(dialogs->shown.last().icon, Dialogs::Icon::Warning);
        EXPECT_EQ(stored(op, "liberado"), "1");

        click(f, {Dialogs::Yes}, QStringLiteral("SUPERVISOR"));
        EXPECT_EQ(stored(op, "liberado"), "0");
        EXPECT_TRUE(stored(op, "usuario_liberado").isEmpty());
        EXPECT_TRUE(stored(op, "data_liberado").isEmpty());
        EXPECT_EQ(logs(), "PLANEJADOR:1,PLANEJADOR:0") << "the log names the session's user";
        // Undoing takes 5005 back from PR to PL, while the finished 5003 keeps FI in both
        // directions.
        EXPECT_EQ(pedido(5005), "PL");
        EXPECT_EQ(pedido(5003), "FI");
        EXPECT_EQ(f.B_LiberarProgramacao->text(), "&Liberar OP");
        EXPECT_TRUE(f.B_Grava->isEnabled());
        EXPECT_FALSE(f.MainTable->updatesPending());
    });
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(ReleaseTest, DecliningOrFailingToLogInWritesNothing)
{
    alter(op, [&](Form& f) {
        // Answering No ends the click before the login. The second click says Yes but leaves the
        // login empty, and so ends in a warning.
        click(f, {Dialogs::No});
        EXPECT_FALSE(loginShown);
        click(f, {Dialogs::Yes}, QString());
        EXPECT_EQ(dialogs->texts().last(), QString::fromUtf8("ATENÇÃO! Informe usuário e senha corretamente!"));
        EXPECT_EQ(dialogs->shown.last().icon, Dialogs::Icon::Warning);
        EXPECT_EQ(f.B_LiberarProgramacao->text(), "&Liberar OP");
    });
    EXPECT_EQ(stored(op, "liberado"), "0");
    EXPECT_TRUE(logs().isEmpty());
    EXPECT_EQ(pedido(5005), "PL") << "a declined release leaves the customer orders alone";
}

TEST_F(ReleaseTest, AFailingCertificateUpdateReleasesNothing)
{
    // The replaced function raises an error during the release, and neither the header, the log
    // nor the order may keep a change. The select at the end gives scalar a value to read.
    scalar("create or replace function pkg_tabela_pcp.atualizar_certificado_recepcao(p_id_tabela_pcp numeric) returns void "
           "language plpgsql as $$ begin raise exception 'certificado indisponível'; end $$; select 'ok'");
    alter(op, [&](Form& f) {
        click(f, {Dialogs::Yes});
        EXPECT_EQ(errorsShown.size(), 1);
        EXPECT_EQ(f.B_LiberarProgramacao->text(), "&Liberar OP");
        EXPECT_EQ(f.MainTable->value("liberado").toInt(), 0);
    });
    EXPECT_EQ(stored(op, "liberado"), "0");
    EXPECT_TRUE(logs().isEmpty());
    EXPECT_EQ(pedido(5005), "PL");
}

TEST_F(ReleaseTest, AnEndedOrSettledProgrammingKeepsItsRelease)
{
    const struct {
        const char* estado;
        const char* palavra;
    } casos[] = {{"situacao = 'C'", "Encerrada"}, {"situacao = 'C', data_fechamento = localtimestamp(0)", "Fechada"},
                 {"data_fechamento = localtimestamp(0)", "Fechada"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.estado);
        exec(QStringLiteral("update vardo_pcp.tabela_pcp set liberado = 1, %1 where id_tabela_pcp = 202").arg(caso.estado));
        exec("update vardo_ven.pedido set situacao_producao = 'PR' where sequencial_pedido = 5005");
        alter(op, [&](Form& f) {
            // The supervisor may undo a release, so the refusal must come from the state of the
            // programming and not from missing rights.
            click(f, {Dialogs::Yes}, QStringLiteral("SUPERVISOR"));
            EXPECT_FALSE(loginShown);
            EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Atenção! Operação não permitida a Ordem de Produção está ") + caso.palavra});
        });
        EXPECT_EQ(stored(op, "liberado"), "1");
        EXPECT_TRUE(logs().isEmpty());
        EXPECT_EQ(pedido(5005), "PR");
        // The row is put back and the form deleted, so that the next case opens a new form on its
        // own state. Setting the pointer to null keeps a deleted form from being used.
        exec("update vardo_pcp.tabela_pcp set liberado = 0, situacao = 'A', data_fechamento = null where id_tabela_pcp = 202");
        delete screen;
        screen = nullptr;
        dialogs->shown.clear();
    }
}

TEST_F(ReleaseTest, ReleaseChecksRunBeforeAnythingIsWritten)
{
    // An export product without a sales order on the item or on the programming.
    exec("update vardo_ven.linha set produto_exportacao = 1 where sequencial_linha = "
         "(select sequencial_linha from vardo_ven.produto where sequencial_produto = 13)");
    alter(op, [&](Form& f) {
        click(f, {Dialogs::Yes});
        const QString codigo = scalar("select codigo_produto from vardo_ven.produto where sequencial_produto = 12");
        EXPECT_EQ(dialogs->texts().last(), "O Produto " + codigo
                                               + " pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!");
    });
    EXPECT_EQ(stored(op, "liberado"), "0");
    EXPECT_TRUE(logs().isEmpty());

    // With the programming's sales order it passes; a reception order is
    // demanded of the raw materials when the line says so.
    exec("update vardo_pcp.tabela_pcp set id_ordem_venda = 1 where id_tabela_pcp = 202");
    exec("update vardo_pcp.linha_producao set obriga_ordem_recebimento_op = 1 where id_linha_producao = 2");
    delete screen;
    screen = nullptr;
    dialogs->shown.clear();
    alter(op, [&](Form& f) {
        click(f, {Dialogs::Yes});
        EXPECT_FALSE(loginShown);
        EXPECT_EQ(dialogs->texts().last(), QString::fromUtf8("Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!"));
    });
    EXPECT_EQ(stored(op, "liberado"), "0");
}

// Another planner or a terminal commits between the form's read and the click.
TEST_F(ReleaseTest, TheStoredStateAtTheClickDecides)
{
    alter(op, [&](Form& f) {
        // The form has already read liberado = 0, so its click still tries to release. The write
        // meets the changed row and ends in an error. Order 5005 stays PL because the other
        // session touched only the header.
        byOtherSession("update vardo_pcp.tabela_pcp set liberado = 1 where id_tabela_pcp = 202");
        click(f, {Dialogs::Yes});
        EXPECT_EQ(errorsShown, QStringList{"O registro foi alterado ou excluído por outro usuário."});
    });
    EXPECT_TRUE(logs().isEmpty()) << "a release already made is not logged again";
    EXPECT_EQ(pedido(5005), "PL");
}

TEST_F(ReleaseTest, UndoingWhileATerminalEntersProductionKeepsThatOrderInProduction)
{
    // The release is set by SQL and leaves no log row, so the undoing is the only entry expected
    // at the end.
    exec("update vardo_pcp.tabela_pcp set liberado = 1 where id_tabela_pcp = 202");
    exec("update vardo_ven.pedido set situacao_producao = 'PR' where sequencial_pedido = 5005");
    alter(op, [&](Form& f) {
        // The production entry for order 5005 arrives after the form was read. The undoing goes
        // through, but it must look at stored production at that moment: the order stays PR, where
        // without production it would return to PL.
        byOtherSession("insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, "
                       "codigo_empresa, peso, quantidade, producao, cancelado, data, sequencial_pedido, usuario) "
                       "select nextval('vardo_pcp.sq_lote_entrada'), 202, id_item_tabela_pcp, 12, 1, 20, 1, 1, 0, localtimestamp(0), "
                       "5005, 'OPERADOR' from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 202 and sequencial_produto = 12");
        click(f, {Dialogs::Yes}, QStringLiteral("SUPERVISOR"));
    });
    EXPECT_EQ(stored(op, "liberado"), "0");
    EXPECT_EQ(pedido(5005), "PR") << "the order has production now";
    EXPECT_EQ(logs(), "PLANEJADOR:0");
}
