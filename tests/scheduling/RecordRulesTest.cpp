/*
 * Covers the rules MainTable applies when a programming is created or saved: default values,
 * required fields and checks that depend on the line. Some tests go through the record form with
 * its buttons, others edit the dataset directly, because the family check differs between the two.
 * A refusal shows up as a recorded dialog; from a direct post it also comes as an Abort, and the
 * row stays in edit until it is cancelled. Each test compares the stored row as well, since a
 * message alone does not show that nothing was saved.
 */
#include "SchedulingFixture.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "core/Errors.h"
#include "db/Database.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"
#include "widgets/DBRadioGroup.h"

#include <QTabWidget>
#include <QTest>

namespace {
// Types into the named field as a user would, replacing its content. updateRecord hands the text
// to the dataset at once, without waiting for the focus to leave the field. If the field is
// missing, the assertion ends only this helper and the calling test goes on.
void type(QWidget* form, const char* edit, const QString& text)
{
    auto* e = form->findChild<widgets::DBEdit*>(QString::fromLatin1(edit));
    ASSERT_TRUE(e) << edit;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    e->updateRecord();
}
const QString kFamilia = QStringLiteral("ATENÇÃO: É necessário informar a família !");
} // namespace

TEST_F(SchedulingTest, NewProgrammingGetsItsDefaultsAndGoesLastOnItsLine)
{
    openScreen();
    chooseLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    const int maior = scalar("select max(prioridade)::int::text from vardo_pcp.tabela_pcp where id_linha_producao = 1").toInt();
    const int noDia = scalar("select count(*)::text from vardo_pcp.tabela_pcp where data_programacao = current_date").toInt();
    // The defaults are checked before anything is typed, so they come from opening the new record.
    // DBEdit1 is the field the next test leaves out to provoke the message about the family.
    whenModal([&](QWidget* form) {
        db::DataSet* t = screen->MainTable;
        EXPECT_EQ(t->asString("situacao"), "A");
        EXPECT_EQ(t->asString("operacao"), "P");
        EXPECT_EQ(t->value("prioridade").toInt(), maior + 1);
        EXPECT_EQ(t->value("campo_resource").toInt(), noDia);
        EXPECT_EQ(t->value("data_programacao").toDate(), QDate::currentDate());
        type(form, "DBEdit4", QStringLiteral("DESOSSA EXTRA"));
        type(form, "DBEdit1", QStringLiteral("10"));
        screen->F_ProgramacaoOrdemProducaoDetalhe->B_Grava->click();
    }, screen);
    screen->B_Novo->click();
    const QString id = scalar("select max(id_tabela_pcp)::text from vardo_pcp.tabela_pcp");
    // concat_ws leaves out nulls, so a column without a value would shorten the text and fail the
    // comparison. With 4 as the highest priority before, the expected text is "DESOSSA
    // EXTRA/5/A/P/P/0/1/1/t/t".
    EXPECT_EQ(scalar("select concat_ws('/', descricao, prioridade::int, situacao, origem, operacao, liberado, id_linha_producao, "
                     "codigo_empresa, data_programacao::date = current_date, id_familia is not null) "
                     "from vardo_pcp.tabela_pcp where id_tabela_pcp = " + id),
              QStringLiteral("DESOSSA EXTRA/%1/A/P/P/0/1/1/t/t").arg(maior + 1));
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
    EXPECT_GE(recordOf(id.toLongLong()), 0) << "listed again after saving";
}

TEST_F(SchedulingTest, ProgrammingWithoutFamilyIsNotStoredAndTheFormKeepsWhatWasTyped)
{
    openScreen();
    chooseLine(1);
    const QString antes = scalar("select count(*)::text from vardo_pcp.tabela_pcp");
    // Visibility has to be noted inside the handler, right after the refused save; once the click
    // on B_Novo returns, the form is closed in any case.
    bool aberto = false;
    whenModal([&](QWidget* form) {
        type(form, "DBEdit4", QStringLiteral("SEM FAMILIA"));
        screen->F_ProgramacaoOrdemProducaoDetalhe->B_Grava->click();
        aberto = form->isVisible();
        EXPECT_EQ(screen->MainTable->asString("descricao"), "SEM FAMILIA");
        EXPECT_EQ(screen->MainTable->state(), db::DataSet::State::Insert);
        // The answer is queued before the form closes, because the question comes up during close.
        dialogs->answers = {Dialogs::No}; // leave without saving
        form->close();
    }, screen);
    screen->B_Novo->click();
    EXPECT_TRUE(aberto);
    ASSERT_FALSE(dialogs->shown.isEmpty());
    // Only the first dialog is the refusal; the question about leaving follows it.
    EXPECT_EQ(dialogs->shown[0].text, kFamilia);
    EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.tabela_pcp"), antes);
}

TEST_F(SchedulingTest, ChecksBeforePostStopTheSaveWithTheirMessages)
{
    // 10 is an inactive line; 101 has slaughter lots typed for its raw material.
    exec(QStringLiteral("insert into vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, "
                        "descricao, prioridade, situacao, origem, id_familia) values "
                        "(9100, 1, 10, current_date, 'LINHA DESATIVADA', 1, 'A', 'P', 1)"));
    // Both programmings start with the requirement on. For 101 it cannot be lowered because lots
    // are typed, while 102 has none and is lowered at the end.
    exec(QStringLiteral("update vardo_pcp.tabela_pcp set lote_abate_etiqueta = 1 where id_tabela_pcp in (101, 102)"));
    Data_Base().adopt(connectAs(QStringLiteral("semlinha"))); // every line is listed
    openScreen();
    db::DataSet* t = screen->MainTable;
    struct Case {
        qlonglong id;
        const char* field;
        QVariant value;
        QString message;
        Dialogs::Icon icon;
        QString title;
    };
    const QString lote = QStringLiteral("Não é permitido alterar o parâmetro \"Obrigatório Lote Abate nas Etiquetas produzidas\", "
                                        "existem Lotes de Abate informados na aba \"Pesagem Matéria-Prima\"");
    // Each case changes one field and expects one message. For 9100 the field has nothing to do
    // with the rule: any change is enough, because the line is checked on saving.
    for (const Case& c : {Case{9100, "turno1", 1, "ATENÇÃO: A linha de produção informada está desativada !", Dialogs::Icon::Error, {}},
                          Case{101, "lote_abate_etiqueta", 0, lote, Dialogs::Icon::Warning, {}},
                          Case{101, "id_recepcao_produto", 4, "Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!",
                               Dialogs::Icon::Warning, "Atenção"},
                          Case{102, "data_programacao", QVariant(), "ATENÇÃO: É necessário informar a data de programação !",
                               Dialogs::Icon::Error, {}}}) {
        SCOPED_TRACE(c.message.toStdString());
        // Cleared for each case, so that the count of one dialog below refers to this save alone.
        dialogs->shown.clear();
        // The missing date is refused with this parameter at 0. It is changed just for the last
        // case, so the earlier ones run with the fixture's value.
        if (c.id == 102)
            exec(QStringLiteral("update vardo_pcp.parametros set usa_ordem_producao_generica = 0"));
        screen->B_Localiza->click();
        locate(c.id);
        const QString antes = stored(c.id, c.field);
        t->edit();
        t->setValue(c.field, c.value);
        EXPECT_THROW(t->post(), Abort);
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(dialogs->shown[0].text, c.message);
        EXPECT_EQ(dialogs->shown[0].icon, c.icon);
        if (!c.title.isEmpty()) {
            EXPECT_EQ(dialogs->shown[0].title, c.title);
        }
        EXPECT_TRUE(t->isEditing()) << "the row stays as typed";
        EXPECT_EQ(stored(c.id, c.field), antes);
        // The refused row is still in edit, so it has to be cancelled before the next case moves
        // to another record.
        t->cancel();
    }
    // Lowering the slaughter-lot requirement where no lot was typed is fine, as is 1 -> 1.
    dialogs->shown.clear();
    locate(102);
    t->edit();
    t->setValue("lote_abate_etiqueta", 0);
    t->post();
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_EQ(stored(102, "lote_abate_etiqueta"), "0");
}

TEST_F(SchedulingTest, FamilyChecksDependOnTheRecordFormAndTheLineType)
{
    // Both rows lose their family before the screen opens: 402 on the quartering line and 102 on
    // the deboning line. The same gap is then refused on one and accepted on the other.
    exec(QStringLiteral("update vardo_pcp.tabela_pcp set id_familia = null where id_tabela_pcp in (402, 102)"));
    openScreen();
    chooseLine(4); // quartering: type T needs a family also without the record form
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    db::DataSet* t = screen->MainTable;
    locate(402);
    t->edit();
    t->setValue("quantidade", 75);
    EXPECT_THROW(t->post(), Abort);
    EXPECT_EQ(dialogs->texts(), QStringList{kFamilia});
    // Ends the refused edit before another line is chosen.
    t->cancel();
    dialogs->shown.clear();
    chooseLine(1); // deboning without the record form: no family check
    locate(102);
    t->edit();
    t->setValue("quantidade", 155);
    t->post();
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_EQ(stored(102, "quantidade"), "155");
    // In the record form, clearing a family that was never there is no change.
    whenModal([&](QWidget* form) {
        type(form, "DBEdit4", QStringLiteral("SEM FAMILIA DE ORIGEM"));
        screen->F_ProgramacaoOrdemProducaoDetalhe->B_Grava->click();
    }, screen);
    // Opens the form on 102, which is still the current record after the post above. It is saved
    // without a family there too, since only the description changes.
    screen->B_Altera->click();
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join("\n").toStdString();
    EXPECT_EQ(stored(102, "descricao"), "SEM FAMILIA DE ORIGEM");
}
