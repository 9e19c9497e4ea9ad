// "Insumos": the review of the input consumption of the current programming,
// once its production (or a partial closing of it) has ended.
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "inputs/TF_ConsumoInsumosOrdemProducao.h"
#include "session/DataModuleLibrary.h"

#include <memory>

void TF_ProgramacaoOrdemProducao::B_InsumosClick()
{
    db::DataSet* t = MainTable;
    if (!t->active() || t->isEmpty() || linhaMae())
        return;
    int marcadas = 0;
    const int selecionado = t->fieldIndex(QStringLiteral("selecionado"));
    for (int record = 0; record < t->recordCount(); ++record)
        if (t->valueAt(record, selecionado).toInt() == 1)
            ++marcadas;
    if (marcadas > 1)
        Dialogs::refuse(Dialogs::Icon::Error,
                        tr("Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!"));

    // Decided from the programming as stored: another session may have ended, reactivated or closed it.
    const qlonglong id = t->value(QStringLiteral("id_tabela_pcp")).toLongLong();
    const db::Result r = Data_Base().execPrepared(
        QStringLiteral("select t.data_encerramento, t.data_fechamento, t.id_linha_producao,\n"
                       "       coalesce(l.permite_fechar_op_elaboracao, 0)\n"
                       "  from vardo_pcp.tabela_pcp t\n"
                       "  join vardo_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
                       " where t.id_tabela_pcp = :id_tabela_pcp"),
        {{QStringLiteral("id_tabela_pcp"), id}});
    if (r.rowCount() == 0)
        return;
    const QString numero = QString::number(id);
    const bool elaboracao = r.value(0, 3).toInt() == 1;
    if (r.value(0, 0).isNull() && !elaboracao)
        Dialogs::refuse(Dialogs::Icon::Error,
                        tr("Atenção! A Ordem de Produção >> %1 << ainda não foi Encerrada!").arg(numero));
    if (!r.value(0, 1).isNull())
        Dialogs::refuse(Dialogs::Icon::Information,
                        tr("Operação não permitida! A Ordem de Produção >> %1 << está fechada.").arg(numero));

    // The period ends at the programming's ending, or at its latest partial closing.
    QDate fimPeriodo = r.value(0, 0).toDate();
    double encerramento = 0;
    if (elaboracao) {
        db::DataSet& parcial = *Q_StatusEncerramentoParcial;
        parcial.close();
        parcial.setParam(QStringLiteral("id_tabela_pcp"), id);
        parcial.open();
        if (parcial.isEmpty())
            Dialogs::refuse(Dialogs::Icon::Information,
                            tr("Atenção! A Ordem de Produção >> %1 << ainda nao foi encerrada.").arg(numero));
        encerramento = parcial.value(QStringLiteral("id_tabela_pcp_encerramento")).toDouble();
        fimPeriodo = parcial.value(QStringLiteral("data_encerramento")).toDate();
    }

    {
        const std::unique_ptr<TF_ConsumoInsumosOrdemProducao> consumo(new TF_ConsumoInsumosOrdemProducao);
        consumo->ExibeConsumoDentroOP(double(id), r.value(0, 2).toInt(), encerramento, fimPeriodo, fimPeriodo);
    }
    // The listing shows the finalisation as the review left it.
    reabreMainTable();
    expandeIndustrializados();
}
