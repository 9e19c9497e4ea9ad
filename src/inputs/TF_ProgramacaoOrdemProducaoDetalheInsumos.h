#pragma once
#include "framework/TF_DetailGrid5.h"

#include <QString>

class InsumosFormHost;
class QLabel;
class QPushButton;
namespace db { class DataSet; }
namespace widgets {
class DBEdit;
class DBText;
} // namespace widgets

// "Programação Ordem Produção Detalhe Insumos": adds an input (a material a
// product of the programming consumes) to the order detail form's inputs
// query, which it edits in place; the statements, defaults and save checks of
// that query are the order detail form's.
class TF_ProgramacaoOrdemProducaoDetalheInsumos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheInsumos(InsumosFormHost& host, QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheInsumos() override;

    InsumosFormHost& host;
    // Set by the opener before NovoRegistro: the product of the input row selected there (may be empty).
    QString codigo_produto;

    QLabel* lblCodigoProduto = nullptr;
    widgets::DBEdit* edtCodigoProduto = nullptr;
    QPushButton* btnProduto = nullptr;
    widgets::DBText* txtProduto = nullptr;
    QLabel* lblCodigoMaterial = nullptr;
    widgets::DBEdit* edtCodigoMaterial = nullptr;
    QPushButton* btnMaterial = nullptr;
    widgets::DBText* txtMaterial = nullptr;

    void FormShow() override;
    void B_GravaClick() override;
    virtual void btnProdutoClick();
    virtual void edtCodigoProdutoExit();
    virtual void btnMaterialClick();
    virtual void edtCodigoMaterialExit();

protected:
    void changeEvent(QEvent* event) override;

private:
    db::DataSet& insumo() const;
    db::DataSet& programacao() const;
    void retranslateUi();
    bool linhaCancelada_ = false; // a save check gave up the row
};
