#pragma once
#include "framework/TF_Single_Form5.h"

namespace db { class DataSet; }
namespace widgets { class DBGrid; }

// The consumed inputs that the session's closing found without enough stock.
class TF_ProgramacaoOrdemProducaoInsumosSemEstoque : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoInsumosSemEstoque(QWidget* parent = nullptr);

    widgets::DBGrid* cxGridInsumos;
    db::DataSet* Q_InsumosSemEstoque;
    TSpeedButton* btnExportaExcel;

    // Reopens the list; true when some input lacks stock. Runs inside the
    // closing's transaction, which filled the table.
    bool VerificaInsumosSemEstoque();
    virtual void btnExportaExcelClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
