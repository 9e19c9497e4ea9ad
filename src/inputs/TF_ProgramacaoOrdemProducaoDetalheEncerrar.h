#pragma once
#include "framework/TF_Single_Form5.h"

class EncerramentoParcialHost;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace widgets { class DateEdit; class DBGrid; }

// Total or partial closing of the current order of the scheduling screen, with
// the list of its partial closings, working on the order detail form.
class TF_ProgramacaoOrdemProducaoDetalheEncerrar : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheEncerrar(EncerramentoParcialHost* detalhe, QWidget* parent = nullptr);

    TSpeedButton* btnEncerrar;
    QLabel* Label1;
    widgets::DateEdit* edtDataEncerramento;
    QLabel* Label2;
    QGroupBox* rdgTipoEncerramento; // "Finalizado" 'F' / "Em Elaboração" 'E'
    QRadioButton* rdgFinalizado;
    QRadioButton* rdgEmElaboracao;
    QGroupBox* GroupBox1;
    TSpeedButton* btnExcluir;
    widgets::DBGrid* grdEncerramento;

    void FormShow() override;
    virtual void btnEncerrarClick();
    virtual void btnExcluirClick();

    // 'F' finished or 'E' in elaboration.
    QString tipoEncerramento() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void reabreEncerramentos();
    EncerramentoParcialHost* detalhe_;
};
