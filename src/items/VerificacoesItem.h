#pragma once
#include <QVariant>

class TF_ProgramacaoOrdemProducaoDetalheItem;
namespace db { class DataSet; }

// Groups of the item save checks that read other registries: each shows its
// message and stops the save when a rule is broken.
namespace verificacoes {

void preparaConsultasPrePagamento(db::DataSet& formaPagamento, db::DataSet& valorAdiantamento, db::DataSet& valorPago);

// The governing sales order (the host's vIdOrdemVenda): distribution, pre-payment, counter-mark.
void regrasOrdemVenda(TF_ProgramacaoOrdemProducaoDetalheItem& form);

// The item's process belongs to the programming's one group of processes.
void regrasProcesso(TF_ProgramacaoOrdemProducaoDetalheItem& form, const QVariant& idTabelaPcp, const QVariant& idLinha);

// The customer order still has the quantity to produce.
void regrasPedido(TF_ProgramacaoOrdemProducaoDetalheItem& form);

} // namespace verificacoes
