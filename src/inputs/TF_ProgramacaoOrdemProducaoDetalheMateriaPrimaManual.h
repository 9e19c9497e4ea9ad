#pragma once
#include "framework/TF_DetailGrid5.h"

#include <QVariant>

class MateriaPrimaManualHost;
class QLabel;
class QPushButton;
namespace db { class DataSet; }
namespace widgets { class DBEdit; class DBText; }

// "Matéria-Prima": one manual carcass weighing of a programming's raw material
// (lot, product, sequence number, weight). It edits the order detail form's
// weighings query in place; Enter on the weight saves and starts the next one.
class TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(MateriaPrimaManualHost& host, QWidget* parent = nullptr);

    MateriaPrimaManualHost& host;

    QLabel* lblOrdemProducao = nullptr;
    widgets::DBText* txtOrdemProducao = nullptr;
    QLabel* lblLote = nullptr;
    widgets::DBEdit* edtLote = nullptr;
    QPushButton* btnLote = nullptr;
    widgets::DBText* txtLote = nullptr;
    QLabel* lblProduto = nullptr;
    widgets::DBEdit* edtProduto = nullptr;
    QPushButton* btnProduto = nullptr;
    widgets::DBText* txtProduto = nullptr;
    QLabel* lblNumero = nullptr;
    widgets::DBEdit* edtNumero = nullptr;
    QLabel* lblPeso = nullptr;
    widgets::DBEdit* edtPeso = nullptr;

    db::DataSet* Q_NumeroPesagem = nullptr; // highest weighing number of a raw material row

    int utiliza_rendimento = 0; // lots and products restricted to the programming's family
    int numero_carcaca = 0;     // number given to a new weighing
    QVariant vLoteAnterior;     // last lot and product accepted, carried to the next weighing
    QVariant vProdutoAnterior;

    void FormShow() override;
    bool FormKeyPress(QKeyEvent* key) override;
    // Only a new weighing chooses lot and product; an existing one changes its weight.
    void desabilitaEdicao();
    void btnProdutoClick();
    void edtProdutoExit();
    void btnLoteClick();
    void edtLoteExit();

protected:
    void changeEvent(QEvent* event) override;

private:
    db::DataSet& pesagem() const;
    db::DataSet& programacao() const;
    void retranslateUi();
    // Lot number typed: null when blank, refused with the family message when not a number.
    QVariant numeroLoteDigitado() const;
};
