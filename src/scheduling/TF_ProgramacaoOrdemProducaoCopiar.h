#pragma once
#include "framework/TFilter5.h"

#include <QDate>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class SchedulingContext;
namespace db { class DataSet; }
namespace widgets {
class DateEdit;
class NumericEdit;
} // namespace widgets

// "Copiar Ordem Produção...": copies one programming, or the ticked ones of an
// industrialised line (IN-clause key 11), to new programmings with new dates,
// optionally on another line and several times. The dates and the source's
// products are checked here; the copy itself is the suite's.
class TF_ProgramacaoOrdemProducaoCopiar : public TFilter5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoCopiar(SchedulingContext& tela, QWidget* parent = nullptr);

    QLabel* Label1;
    widgets::NumericEdit* EdOrdemOrigem;
    QPushButton* b_ordem;
    QLabel* lbDescricaoOrdem;
    QLabel* Label_Linha;
    widgets::NumericEdit* EdLinhaProducao;
    QPushButton* b_linha;
    QLabel* lbDescricaoLinha;
    QLabel* Label_Programacao;
    widgets::DateEdit* AdrockDateTimeEdit3; // programming date
    QLabel* Label_Producao;
    widgets::DateEdit* AdrockDateTimeEdit1; // production date
    QLabel* Label_Etiqueta;
    widgets::DateEdit* dedtDataEtiqueta;
    QLabel* Label_Abate;
    widgets::DateEdit* AdrockDateTimeEdit2; // slaughter date
    QCheckBox* cbxCopiarMateriaPrima;
    QCheckBox* chkCopiarMaisDeUmaOP;
    QLabel* lblQuantidade;
    QSpinBox* edtQuantidade;
    db::DataSet* QryOrdemOrigem;

    bool vDataProducaoIgualDataProgram = false;

    // The ticked programmings of the listing are the sources (IN-clause key 11):
    // the single-source controls are hidden.
    void usarOrigensMarcadas();
    bool variasOrigens() const { return variasOrigens_; }

    void FormShow() override;
    void SpeedButton2Click() override;
    virtual void b_ordemClick();
    virtual void b_linhaClick();
    virtual void EdOrdemOrigemExit();
    virtual void EdLinhaProducaoExit();
    virtual void AdrockDateTimeEdit3Exit();
    virtual void chkCopiarMaisDeUmaOPClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void verificaDatas();
    void verificaOrigemExiste();
    void verificaProdutosRepetidos();
    void verificaProdutosForaDaFamilia();
    void copia();
    QVariant numeroOrigem() const;
    [[noreturn]] void recusaNaOrigem(const QString& texto, bool erro);

    SchedulingContext& tela_;
    bool variasOrigens_ = false;
    bool origemExiste_ = false;
};
