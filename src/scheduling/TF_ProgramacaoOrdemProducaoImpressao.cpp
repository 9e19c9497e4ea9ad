// The programming printout and the theoretical consumption of the scheduling screen.
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include "core/Cleanup.h"
#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "framework/FormParts.h"
#include "framework/TF_Preview.h"
#include "framework/TSpeedButton.h"
#include "scheduling/RelatorioProgramacao.h"
#include "scheduling/RelatorioProgramacaoSql.h"
#include "schema/SuiteRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DateEdit.h"

// Feeds the programming printout from three queries and runs the theoretical consumption.
// criaRelatorio must run before B_PrintClick, which uses the queries and the report it creates.
// Each query takes its id as it opens: Q_Relatorio from the current MainTable row, the other two
// from Q_Relatorio's parameter, which must therefore be set first. While the form is not visible
// the handlers leave the parameters as they are. SpeedButton1Click works by company and date, not
// by the selected programming.
void TF_ProgramacaoOrdemProducao::criaRelatorio()
{
    Q_Relatorio = sessionQuery(this, "Q_Relatorio", RelatorioProgramacaoSql::relatorio());
    Q_Desossa = sessionQuery(this, "Q_Desossa", RelatorioProgramacaoSql::desossa());
    Q_ItemProducao = sessionQuery(this, "Q_ItemProducao", RelatorioProgramacaoSql::itemProducao());
    Q_Relatorio->BeforeOpen = [this](db::DataSet& q) {
        if (isVisible())
            q.setParam(QStringLiteral("id_tabela_pcp"), MainTable->value(QStringLiteral("id_tabela_pcp")));
    };
    for (db::DataSet* q : {Q_Desossa, Q_ItemProducao})
        q->BeforeOpen = [this](db::DataSet& q) {
            if (isVisible())
                q.setParam(QStringLiteral("id_tabela_pcp"), Q_Relatorio->param(QStringLiteral("id_tabela_pcp")));
        };
    ppReport1 = std::make_unique<RelatorioProgramacao>(Q_Relatorio, Q_Desossa, Q_ItemProducao);
}

void TF_ProgramacaoOrdemProducao::B_PrintClick()
{
    TF_EntryGrid5::B_PrintClick();
    auto fecha = [this] {
        for (db::DataSet* q : {Q_Relatorio, Q_Desossa, Q_ItemProducao})
            q->close();
    };
    // A query left open would keep the rows of an earlier programming, because the id is set only
    // on opening; withCleanup closes them again after the preview.
    fecha();
    withCleanup(
        [this] {
            TF_Preview preview;
            preview.Execute(*ppReport1);
        },
        fecha);
}

void TF_ProgramacaoOrdemProducao::SpeedButton1Click()
{
    if (!SpeedButton1->isEnabled())
        return;
    if (linhaSelecionada() == 0) {
        Dialogs::information(tr("Selecione uma linha de produção."));
        throw Abort{};
    }
    if (!Dialogs::confirm(tr("Deseja gerar o Consumo Teórico?")))
        return;
    {
        // The routine's work is committed, or rolled back on an error, as a whole.
        db::Transaction transaction(Data_Base());
        Suite::consumoTeorico(Data_Base(), Q_Empresa->value(QStringLiteral("codigo_empresa")),
                              cxDatePeriodo->date().startOfDay());
        // The block ends here so that the transaction is over before the message box waits for the
        // user.
        transaction.commit();
    }
    Dialogs::information(tr("Consumo Teórico gerado com sucesso!"));
    B_LocalizaClick();
}
