// Checks made before an item of a programming is stored: the rules of
// RegrasSalvarItem, run in their order.
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "db/DataSet.h"
#include "framework/FormParts.h"
#include "items/ItemFormHost.h"
#include "items/RegrasSalvarItem.h"
#include "items/VerificacoesItem.h"

// The three prepayment queries are created and prepared before the hook is set, so they are ready
// at the first post. The hook holds a pointer to this form and must not fire after the form is
// gone.
void TF_ProgramacaoOrdemProducaoDetalheItem::ligaVerificacoes()
{
    const auto consulta = [this](const char* nome) { return sessionQuery(this, nome); };
    Q_ValidaFormaPgtoOvDestino = consulta("Q_ValidaFormaPgtoOvDestino");
    Q_ValidaValorAdiantamento = consulta("Q_ValidaValorAdiantamento");
    Q_ValidaValorAdPago = consulta("Q_ValidaValorAdPago");
    verificacoes::preparaConsultasPrePagamento(*Q_ValidaFormaPgtoOvDestino, *Q_ValidaValorAdiantamento,
                                               *Q_ValidaValorAdPago);
    host.Q_ItemTabelaPCP()->BeforePost = [this](db::DataSet&) { Q_ItemTabelaPCPBeforePost(); };
}

// A new SalvamentoItem is made for each post and shared by the rules of that post, so nothing it
// holds carries over to the next one.
void TF_ProgramacaoOrdemProducaoDetalheItem::Q_ItemTabelaPCPBeforePost()
{
    verificacoes::SalvamentoItem salvamento(*this);
    for (const verificacoes::RegraSalvarItem& regra : verificacoes::regrasSalvarItem())
        regra.verifica(salvamento);
}
