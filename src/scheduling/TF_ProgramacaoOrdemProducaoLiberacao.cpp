// The scheduling screen's release of the ticked programmings (or its undo):
// one question and one permission check for all, then the record form's
// release for each programming in the button's state.
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include <QProgressDialog>

void TF_ProgramacaoOrdemProducao::btnLiberarOPClick()
{
    const bool liberar = btnLiberarOP->text() == tr("&Liberar OP");
    const QString pergunta = liberar ? tr("Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para "
                                          "iniciar os processos de produção?")
                                     : tr("Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?");
    const QString recusa = liberar ? tr("Usuário sem permissão para realizar a Liberação da Programação!")
                                   : tr("Usuário sem permissão para Desabilitar a Programação!");
    if (!Dialogs::confirm(pergunta))
        return;
    // Undoing asks for the undo permission here as well as in the record form.
    F_ProgramacaoOrdemProducaoDetalhe->VerificaPermissaoLiberacao(liberar ? QStringLiteral("L") : QStringLiteral("D"), recusa);

    // The ticked programmings in the button's state; the others are left alone.
    QList<qlonglong> ids;
    const int idxId = MainTable->fieldIndex(QStringLiteral("id_tabela_pcp"));
    const int idxMarcada = MainTable->fieldIndex(QStringLiteral("selecionado"));
    const int idxMae = MainTable->fieldIndex(QStringLiteral("tabela_mae"));
    const int idxLiberado = MainTable->fieldIndex(QStringLiteral("liberado"));
    for (int row = 0; row < MainTable->recordCount(); ++row)
        if (MainTable->valueAt(row, idxMarcada).toInt() == 1 && MainTable->valueAt(row, idxMae).toInt() == 0
            && (MainTable->valueAt(row, idxLiberado).toInt() != 0) != liberar
            && !ids.contains(MainTable->valueAt(row, idxId).toLongLong()))
            ids << MainTable->valueAt(row, idxId).toLongLong();

    QStringList recusadas;
    int feitas = 0;
    {
        QProgressDialog progresso(liberar ? tr("Liberando as Ordens de Produção...") : tr("Desfazendo a liberação das Ordens de Produção..."),
                                  tr("Cancelar"), 0, static_cast<int>(ids.size()), this);
        progresso.setWindowModality(Qt::WindowModal);
        progresso.setMinimumDuration(500);
        for (int i = 0; i < ids.size() && !progresso.wasCanceled(); ++i) {
            progresso.setValue(i);
            const qlonglong id = ids[i];
            if (!MainTable->locate(QStringLiteral("id_tabela_pcp;tabela_mae"), {id, 0}))
                continue;
            F_ProgramacaoOrdemProducaoDetalhe->MostraLiberacao(!liberar);
            try {
                F_ProgramacaoOrdemProducaoDetalhe->B_LiberarProgramacaoClick(btnLiberarOP);
                ++feitas;
            } catch (const Abort&) {
                // The programming's own check told the user why.
                recusadas << QString::number(id);
            } catch (const AppError& e) {
                recusadas << QString::number(id) + QStringLiteral(": ") + e.message();
            }
        }
        progresso.setValue(static_cast<int>(ids.size()));
    }

    // What is stored now, unticked.
    OPsSelecionadas = {};
    LegendasLiberacao = {};
    reabreMainTable();
    expandeIndustrializados();
    MainTableAfterScroll();

    QString resumo = (liberar ? tr("Ordens de Produção liberadas: %1 de %2.") : tr("Liberações desfeitas: %1 de %2."))
                         .arg(feitas)
                         .arg(ids.size());
    if (!recusadas.isEmpty())
        resumo += QStringLiteral("\n") + tr("Não realizadas:") + QStringLiteral("\n") + recusadas.join(QStringLiteral("\n"));
    Dialogs::information(resumo);
}
