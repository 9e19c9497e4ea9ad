/*
 * Drives the dialogs used while closing a production order through their own widgets and checks
 * what each one leaves for its opener: a confirmation flag, a login flag or a ModalResult. The
 * same dialog object is often shown twice, because a result from the previous showing must not
 * survive into the next. Replies to message boxes are put in `dialogs->answers` before the click
 * that asks, and the messages are read back afterwards. The last test replaces the order detail
 * form with a recorder, while deletions still reach the real closings table.
 */
#include "../framework/FormTestSupport.h"
#include "DemoKeys.h"
#include "TestCluster.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TSpeedButton.h"
#include "inputs/EncerramentoParcialHost.h"
#include "inputs/TF_ControleProducaoMotivo.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheTara.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DateEdit.h"
#include "widgets/NumericEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using ClosingDialogs = FormTest;

TEST_F(ClosingDialogs, ClosingDateIsRequiredByOkAndEscButNotByCancel)
{
    TF_ProgramacaoOrdemProducaoDetalheEncerramento d;
    d.edtDataEncerramento->setDate(QDate::currentDate());
    d.show();
    settle();
    EXPECT_EQ(d.windowTitle(), "Ordem Produção Data Encerramento");
    EXPECT_EQ(d.B_Sair->text(), "&Ok");
    // With no date, Ok and Escape must both be refused. Escape therefore goes through the same
    // check as Ok instead of acting as a cancel.
    d.edtDataEncerramento->setNull();
    d.B_Sair->click();
    QTest::keyClick(&d, Qt::Key_Escape);
    // QStringList(2, text) holds two copies: one refusal from the button and one from the key.
    EXPECT_EQ(dialogs->texts(), QStringList(2, "É Necessário Informar uma Data de Encerramento para a Ordem de Produção!"));
    EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Warning);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.vConfirma);
    // The date is still null here, so closing proves that Cancel skips the date check.
    d.b_cancelar->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.vConfirma);

    // The second showing uses yesterday, so a past date is acceptable. The date must stay readable
    // after the dialog has closed, because the opener takes it from the field.
    d.edtDataEncerramento->setDate(QDate::currentDate().addDays(-1));
    d.show();
    settle();
    d.B_Sair->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.vConfirma);
    EXPECT_EQ(d.edtDataEncerramento->date(), QDate::currentDate().addDays(-1));
}

TEST_F(ClosingDialogs, PermissionChecksUserAndPasswordWithALoginOfItsOwn)
{
    TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao d;
    d.show();
    settle();
    EXPECT_EQ(d.windowTitle(), "Permissão Usuário");
    EXPECT_EQ(d.Edit1->text(), "PLANEJADOR");
    EXPECT_TRUE(d.Edit2->text().isEmpty());
    // Typed in lower case on purpose: the upper case expected after the successful login must come
    // from the dialog.
    d.Edit1->setText(QStringLiteral("supervisor"));
    d.Edit2->setText(QStringLiteral("senha errada"));
    d.SpeedButton2->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Senha e usuário não combinam !"});
    EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Error);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.Conectou);

    // Only the password is replaced. The user name from the refused attempt stays in the field, so
    // a retry needs nothing else.
    d.Edit2->setText(TestCluster::demoPassword());
    d.SpeedButton2->click();
    EXPECT_TRUE(d.Conectou);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Edit1->text(), "SUPERVISOR") << "the opener reads the user in upper case";
    EXPECT_FALSE(d.Database_Login->connected()) << "the check keeps no session open";

    // Conectou is still true from the login above and must be reset by the new showing. A correct
    // password followed by SpeedButton1 then leaves it false, so that button leaves without
    // logging in.
    d.show();
    settle();
    EXPECT_FALSE(d.Conectou);
    d.Edit2->setText(TestCluster::demoPassword());
    d.SpeedButton1->click();
    EXPECT_FALSE(d.Conectou);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(ClosingDialogs, ReasonIsRequiredAndLeavingDoesNotConfirm)
{
    TF_ControleProducaoMotivo d;
    d.show();
    settle();
    EXPECT_EQ(d.ComboBox1->count(), 4);
    EXPECT_EQ(d.ComboBox1->itemText(0), "Produção Finalizada");
    // Nothing has been chosen yet, so the list opens without a preselected reason and confirming
    // is refused.
    d.B_Confirmar2->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"O Motivo precisa ser informado!"});
    EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Information);
    EXPECT_TRUE(d.isVisible());
    d.ComboBox1->setCurrentIndex(2);
    d.B_Confirmar2->click();
    EXPECT_TRUE(d.Confirma);
    EXPECT_EQ(d.ComboBox1->currentText(), "Parada para Manutenção");
    EXPECT_FALSE(d.isVisible());
    // Confirma enters the first round as true from the confirmation above, so a flag that was not
    // cleared would show up here. The two rounds leave by the button and by Escape.
    for (bool esc : {false, true}) {
        d.show();
        settle();
        if (esc)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.B_Sair->click();
        EXPECT_FALSE(d.Confirma) << esc;
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(ClosingDialogs, TareCanBeClearedAndConfirmed)
{
    TF_ProgramacaoOrdemProducaoDetalheTara d;
    d.show();
    settle();
    EXPECT_EQ(d.edtTara->decimals(), 3);
    EXPECT_FALSE(d.edtTara->isReadOnly());
    d.edtTara->setValue(1.25);
    // Ticking the box both empties the field and locks it, so the 1.25 typed before is discarded
    // and no new value can be entered.
    d.ckbLimparConteudo->click();
    EXPECT_TRUE(d.edtTara->isNull());
    EXPECT_TRUE(d.edtTara->isReadOnly());
    dialogs->answers = {Dialogs::Cancel};
    d.B_Confirmar->click();
    EXPECT_TRUE(d.isVisible()) << "Cancel in the question keeps the dialog";
    dialogs->answers = {Dialogs::Ok};
    d.B_Confirmar->click();
    EXPECT_EQ(dialogs->shown.last().text,
              "Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?");
    EXPECT_EQ(d.ModalResult, TF_ProgramacaoOrdemProducaoDetalheTara::mrOk);
    EXPECT_TRUE(d.ckbLimparConteudo->isChecked());
    // A cleared tare reads as 0.0, the same as a typed zero. The check box, which stays ticked
    // after closing, is what tells the two apart.
    EXPECT_EQ(d.edtTara->value(), 0.0);

    d.show();
    settle();
    EXPECT_FALSE(d.ckbLimparConteudo->isChecked());
    EXPECT_FALSE(d.edtTara->isReadOnly());
    d.B_Sair->click();
    EXPECT_EQ(d.ModalResult, TF_ProgramacaoOrdemProducaoDetalheTara::mrCancel);
}

namespace {
// The order detail form's side of the closing dialog, over the real closings table.
class DetalheStandIn : public EncerramentoParcialHost {
public:
    // Keeps only a reference to the screen, so the screen must outlive this object. The dataset
    // works on the application's shared connection.
    explicit DetalheStandIn(SchedulingContext& screen) : q(&Data_Base()), screen_(screen)
    {
        // The alias gives tipo_encerramento the field name situacao. The order parameter is left
        // unset and the query unopened here; the test later finds one record once the dialog is
        // shown.
        q.setSql(QStringLiteral("select id_tabela_pcp_encerramento, data_encerramento, usuario_encerramento, "
                                "tipo_encerramento situacao, data_fechamento, usuario_fechamento "
                                "from vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp = :id_tabela_pcp order by 1"));
        // Deletions stay in memory until they are applied, and deleteSql is the statement that
        // then removes the row.
        q.cachedUpdates = true;
        upd.deleteSql = {QStringLiteral("delete from vardo_pcp.tabela_pcp_encerramento "
                                        "where id_tabela_pcp_encerramento = :old_id_tabela_pcp_encerramento")};
        q.updateObject = &upd;
    }
    SchedulingContext& scheduling() override { return screen_; }
    db::DataSet* Q_Encerramento() override { return &q; }
    void encerrarReabrirOP() override { ++totais; }
    // Records the type letter joined to the ISO date, so a single string comparison checks both
    // arguments.
    void inserirEncerramentoParcial(const QString& tipo, const QDate& data) override { parciais << tipo + data.toString(Qt::ISODate); }
    void atualizaInsumos(int opcao) override { insumos << opcao; }

    db::DataSet q;
    db::UpdateSql upd;
    int totais = 0;
    QStringList parciais;
    QList<int> insumos;

private:
    SchedulingContext& screen_;
};
} // namespace

TEST_F(ClosingDialogs, ClosingDialogWorksOnTheCurrentOrderOfTheScreen)
{
    TF_ProgramacaoOrdemProducao screen;
    screen.show();
    settle();
    // The period is widened and the line selected before locating the order; the ASSERT below
    // stops the test if the order was not loaded.
    screen.edtDataInicio->setDate(QDate::currentDate().addDays(-30));
    screen.selecionaLinha(demo::linhaAlmondega);
    screen.PageControl1->setCurrentWidget(screen.TabIndustrializados);
    ASSERT_TRUE(screen.MainTable->locate(QStringLiteral("id_tabela_pcp"), demo::opAlmondegaDoMes));
    DetalheStandIn detalhe(screen);
    TF_ProgramacaoOrdemProducaoDetalheEncerrar d(&detalhe);
    d.show();
    settle();
    EXPECT_EQ(d.windowTitle(), "Programação Ordem Produção - Encerramento");
    EXPECT_EQ(detalhe.q.recordCount(), 1);
    EXPECT_EQ(d.edtDataEncerramento->date(), QDate::currentDate());
    EXPECT_EQ(d.tipoEncerramento(), "F");

    // "In preparation" must reach the host as type E through the partial path. Answering No
    // records no closing, yet the inputs are still refreshed with option 0.
    d.rdgEmElaboracao->setChecked(true);
    dialogs->answers = {Dialogs::No};
    d.btnEncerrar->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Deseja encerrar a Ordem de Produção?"});
    EXPECT_TRUE(detalhe.parciais.isEmpty());
    EXPECT_EQ(detalhe.insumos, QList<int>{0}) << "inputs are refreshed also after No";
    dialogs->answers = {Dialogs::Yes};
    d.btnEncerrar->click();
    EXPECT_EQ(detalhe.parciais, QStringList{"E" + QDate::currentDate().toString(Qt::ISODate)});
    // A finished closing takes the other path: it calls encerrarReabrirOP, counted in totais,
    // instead of inserting a partial closing.
    d.rdgFinalizado->setChecked(true);
    d.btnEncerrar->click();
    EXPECT_EQ(detalhe.totais, 1);

    dialogs->answers = {Dialogs::Yes};
    d.btnExcluir->click();
    EXPECT_EQ(dialogs->shown.last().text, "Deseja Excluir o Encerramento?");
    // Counted in the table and not in q, because a deletion that was only cached would still leave
    // the row there.
    EXPECT_EQ(TestCluster::superuserScalar(dbName, QStringLiteral("select count(*)::text from vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp = %1")
                                                       .arg(demo::opAlmondegaDoMes)),
              "0");
}
