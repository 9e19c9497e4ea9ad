#pragma once
#include "framework/TF_Single_Form5.h"

class QCheckBox;
class QLabel;
namespace widgets { class NumericEdit; }

// Asks the new box tare of the selected items, or whether to clear it. The
// opener reads ModalResult, edtTara's value and ckbLimparConteudo.
class TF_ProgramacaoOrdemProducaoDetalheTara : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheTara(QWidget* parent = nullptr);

    enum Resultado { mrNone, mrOk, mrCancel };

    QLabel* lblTara;
    widgets::NumericEdit* edtTara;
    QCheckBox* ckbLimparConteudo;
    TSpeedButton* B_Confirmar;
    Resultado ModalResult = mrNone;

    void FormShow() override;
    void B_SairClick() override;
    virtual void B_ConfirmarClick();
    virtual void ckbLimparConteudoClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void taraEditavel(bool editavel);
};
