#pragma once
#include "framework/TF_Single_Form5.h"

class QComboBox;
class QLabel;

// Asks why production stops. The opener reads Confirma and ComboBox1's text.
class TF_ControleProducaoMotivo : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ControleProducaoMotivo(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* ComboBox1;
    TSpeedButton* B_Confirmar2;
    bool Confirma = false;

    void B_SairClick() override;
    virtual void B_Confirmar2Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
