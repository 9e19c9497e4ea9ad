#pragma once
#include "framework/TF_Single_Form5.h"

namespace db { class DataSet; }
namespace widgets { class DBGrid; }

// "Detalhes Produção Encomenda": every programming item that produces for one
// customer order, with what is programmed, produced and the percentage. Read only.
class TF_ProgramacaoOrdemProducaoDetalheEncomenda : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoDetalheEncomenda(QWidget* owner, double ASequencialPedido);

    double FSequencialPedido;
    db::DataSet* Q_ProducaoEncomenda;
    widgets::DBGrid* cxGridProducaoEncomendaDBTV;

    void FormShow() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
