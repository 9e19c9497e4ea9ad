#pragma once
#include "framework/TF_Relatorio_Default5.h"

namespace db { class DataSet; }

// The production sheet of one programming, A4 landscape: one group per origin
// starting a page, with the raw material received (sub-report PedidoDesossa,
// deboning programmings only) and the products to produce by product line
// (sub-report ItensOrdemProducao).
class RelatorioProgramacao : public TF_Relatorio_Default5 {
    Q_DECLARE_TR_FUNCTIONS(RelatorioProgramacao)
public:
    RelatorioProgramacao(db::DataSet* relatorio, db::DataSet* desossa, db::DataSet* itemProducao);

    db::DataSet* Q_Relatorio;
    db::DataSet* Q_Desossa;
    db::DataSet* Q_ItemProducao;
    report::Band* ppGroupHeaderBand1;
    report::Band* ppGroupFooterBand1;
    report::Report* PedidoDesossa;
    report::Report* ItensOrdemProducao;
    report::Label* lblUsuario;

private:
    void montaCabecalho();
    void montaMateriaPrima();
    void montaItens();
};
