/*
 * Takes a test from a programming or line key to the open detail form by working the scheduling
 * screen's own controls. For an existing programming, its stored line, date and situation decide
 * which tab and filter will list it; a new one needs only the line. Both routes register a modal
 * handler before pressing the button, hand the form to the test's callback, and close it without
 * saving if the callback left it open.
 */
#include "OrderDetailFixture.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DateEdit.h"

#include <QRadioButton>
#include <QTabWidget>

// Reached through screen, so a screen must be open when this is called.
TF_ProgramacaoOrdemProducaoDetalhe* OrderDetailTest::detalhe() { return screen->F_ProgramacaoOrdemProducaoDetalhe; }

void OrderDetailTest::config(const QString& column, const QString& value)
{
    // There is no where clause, so every row of the table changes. The value is spliced in
    // unquoted: a text value must bring its own SQL quotes.
    exec(QStringLiteral("update vardo.config_vardo set %1 = %2").arg(column, value));
}

QString OrderDetailTest::item(qlonglong idItem, const QString& column)
{
    return scalar(QStringLiteral("select %1::text from vardo_pcp.item_tabela_pcp where id_item_tabela_pcp = %2").arg(column).arg(idItem));
}

void OrderDetailTest::leave(TF_ProgramacaoOrdemProducaoDetalhe& form)
{
    // The answer is queued first because the question comes up while close is running.
    dialogs->answers = {Dialogs::No};
    form.close();
}

void OrderDetailTest::alter(qlonglong idTabelaPcp, const std::function<void(TF_ProgramacaoOrdemProducaoDetalhe&)>& fn)
{
    const qlonglong linha = stored(idTabelaPcp, QStringLiteral("id_linha_producao")).toLongLong();
    // A programming without a date is looked up on the general tab, even when its line is an
    // industrialised one.
    const bool semData = stored(idTabelaPcp, QStringLiteral("data_programacao")).isEmpty();
    const QString situacao = stored(idTabelaPcp, QStringLiteral("situacao"));
    // Industrialised lines list their programmings on their own tab, over a period.
    const bool industrial = !semData && scalar(QStringLiteral("select tipo_processo from vardo_pcp.linha_producao where id_linha_producao = %1")
                                                    .arg(linha))
                                         == QLatin1String("I");
    openScreen();
    if (industrial) {
        const QDate dia = QDate::fromString(stored(idTabelaPcp, QStringLiteral("data_programacao::date")), Qt::ISODate);
        // The period spans both the programming's day and today, with a day to spare at each end.
        // For a programming of the 3rd opened on the 10th, it runs from the 2nd to the 11th.
        screen->edtDataInicio->setDate(qMin(dia, QDate::currentDate()).addDays(-1));
        screen->edtDataFinal->setDate(qMax(dia, QDate::currentDate()).addDays(1));
    }
    chooseLine(linha);
    screen->PageControl1->setCurrentWidget(industrial ? screen->TabIndustrializados
                                           : semData  ? screen->TabGenerica
                                                      : screen->TabProgramada);
    settle();
    if (semData) {
        // The general listing shows one situation at a time.
        QRadioButton* radio = situacao == QLatin1String("C") ? screen->RadioButton2
                              : situacao == QLatin1String("P") ? screen->RadioButton3 : screen->RadioButton1;
        radio->click();
        settle();
    }
    locate(idTabelaPcp);
    // Without this flag a form that never opened would let the test pass with its callback unrun.
    bool shown = false;
    whenModal([&](QWidget* w) {
        shown = true;
        ASSERT_EQ(w, detalhe());
        fn(*detalhe());
        if (detalhe()->isVisible())
            leave(*detalhe());
    }, screen);
    screen->B_Altera->click();
    EXPECT_TRUE(shown);
}

void OrderDetailTest::insertOn(qlonglong idLinhaProducao, const std::function<void(TF_ProgramacaoOrdemProducaoDetalhe&)>& fn)
{
    openScreen();
    chooseLine(idLinhaProducao);
    // No row is located here, since a new programming starts from the line alone.
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    bool shown = false;
    whenModal([&](QWidget* w) {
        shown = true;
        ASSERT_EQ(w, detalhe());
        fn(*detalhe());
        if (detalhe()->isVisible())
            leave(*detalhe());
    }, screen);
    screen->B_Novo->click();
    EXPECT_TRUE(shown);
}
