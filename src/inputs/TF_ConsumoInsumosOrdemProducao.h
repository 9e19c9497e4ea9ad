#pragma once
#include "framework/TF_Single_Form5.h"

#include <QDate>

class QCheckBox;
class QLabel;
namespace db { class DataSet; }
namespace widgets { class DBGrid; class DBLookupComboBox; class DateEdit; }

// Ended orders (and partial closings) of lines that control inputs, filtered by
// line, closing period and situation; the details review their consumption.
// Its openers create it hidden, without owner, call ExibeConsumoDentroOP and
// release it afterwards.
class TF_ConsumoInsumosOrdemProducao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsumoInsumosOrdemProducao(QWidget* parent = nullptr);

    QLabel* lblLinha;
    widgets::DBLookupComboBox* cmbLinha;
    QLabel* lblPeriodo;
    widgets::DateEdit* edtPeriodoIni;
    QLabel* lblPeriodoAte;
    widgets::DateEdit* edtPeriodoFin;
    QCheckBox* cbxPendente;
    QCheckBox* cbxFinalizado;
    TSpeedButton* B_Executar;
    TSpeedButton* B_Detalhes;
    widgets::DBGrid* grdOrdemProducao;
    db::DataSet* Q_Linha;
    db::DataSet* Q_OrdemProducao;

    // Positions the list on the order (or its partial closing) of that closing
    // period and opens its details.
    void ExibeConsumoDentroOP(double vIdTabelaPCP, int vIdLinhaProducao, double vIdTabelaPCPEncerramento, QDate vDataInicio,
                              QDate vDataFinal);
    void AplicaFiltro();

    // The line whose company the warehouses belong to: the chosen one, or the
    // current order's line when every line is listed.
    qlonglong linhaDaEmpresa() const;

    void FormCreate() override;
    bool FormKeyPress(QKeyEvent* key) override;
    virtual void B_ExecutarClick();
    virtual void B_DetalhesClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void abreLinhas(const QVariant& linha);
    void exibeDetalhes(double vIdTabelaPCP, double vIdTabelaPCPEncerramento);
    void retranslate();
};
