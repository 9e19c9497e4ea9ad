#pragma once
#include "framework/InconsistencyReport.h"
#include "framework/TF_Single_Form5.h"

#include <functional>

class QPrinter;
namespace db { class DataSet; class DataSetModel; }
namespace widgets { class DBGrid; }

// The inconsistencies a failed on-line accounting left in
// VARDO_FIS.INCONSISTENCIA_CONTABILIZACAO, in a grid and in a printed report.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    QString sEmpresaContabil;
    QString sPeriodoContabil;
    db::DataSet* Q_Inconsistencia;
    db::DataSetModel* DS_Inconsistencia;
    widgets::DBGrid* cxGrid1;
    TSpeedButton* B_Imprime;
    InconsistencyReport Relatorio;

    void FormCreate() override;
    void FormShow() override;
    virtual void B_ImprimeClick();
    virtual void RelatorioBeforePrint();

    // The error dialog's accounting path: shows the recorded inconsistencies
    // modally, or nothing when there are none.
    static void showRecorded();

    // Sets up the printer the report goes to; tests send it to a file.
    static std::function<void(QPrinter&)> preparePrinter;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
