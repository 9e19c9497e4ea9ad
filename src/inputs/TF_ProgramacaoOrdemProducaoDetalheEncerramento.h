#pragma once
#include "framework/TF_Single_Form5.h"

class QLabel;
namespace widgets { class DateEdit; }

// Asks the closing date of a production order. The opener proposes the date
// (and may lock it) and reads vConfirma and the date afterwards.
class TF_ProgramacaoOrdemProducaoDetalheEncerramento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheEncerramento(QWidget* parent = nullptr);

    QLabel* Label1;
    widgets::DateEdit* edtDataEncerramento;
    QLabel* Label2;
    TSpeedButton* b_cancelar;
    bool vConfirma = false;

    void FormShow() override;
    void B_SairClick() override;
    virtual void b_cancelarClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
