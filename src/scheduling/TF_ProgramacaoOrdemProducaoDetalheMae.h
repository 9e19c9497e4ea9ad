#pragma once
#include "framework/TF_DetailGrid5.h"

class QPushButton;
class QTabWidget;
class SchedulingContext;
namespace widgets {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBText;
} // namespace widgets

// "Ordem de Produção Mãe": the record form of a mother order (the opener's
// Q_TabelaMae), the programmings linked to it and what they need and make,
// combined. Links and releases are stored at once, each under the lock of
// its programming; the header is saved by the form's save.
class TF_ProgramacaoOrdemProducaoDetalheMae : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoDetalheMae(SchedulingContext& scheduling, db::DataSet* tabelaMae, QWidget* parent = nullptr);

    QString vTipo; // listing type ("G"/"P") of the row the form was opened from

    db::DataSet* Q_OpRelacionadas;
    db::DataSet* Q_MateriaPrima;
    db::DataSet* Q_EscalaAbate;
    db::DataSet* Q_Sobras;
    db::DataSet* Q_ItensOP;
    db::DataSet* Q_Insumos;

    // Header.
    QWidget* Panel1;
    widgets::DBText* txtOpMae;
    widgets::DBText* txtDataCriacao;
    widgets::DBText* txtUsuarioCriacao;
    widgets::DBEdit* edtFamilia;
    QPushButton* b_familia;
    widgets::DBText* txtFamilia;
    widgets::DBEdit* edtDescricao;
    widgets::DBDateEdit* edtDataProgramacao;
    widgets::DBEdit* edtLinha;
    QPushButton* b_linha;
    widgets::DBText* txtLinha;
    widgets::DBText* dbtUserFechamento;

    // Tabs.
    QTabWidget* PageControl1;
    QWidget* tabOps;
    QWidget* tabMateriaPrima;
    QWidget* tabEscala;
    QWidget* tabSobras;
    QWidget* tabItensProduzir;
    QWidget* tabOutrosInsumos;
    widgets::DBGrid* grdOP;
    TSpeedButton* btnAddOP;
    TSpeedButton* btnExcluiOP;
    widgets::DBGrid* grdMateriaPrima;
    widgets::DBGrid* grdEscala;
    widgets::DBGrid* grdSobras;
    widgets::DBGrid* grdItensOP;
    widgets::DBGrid* grdInsumos;

    void FormShow() override;
    virtual void btnAddOPClick();
    virtual void btnExcluiOPClick();
    virtual void b_familiaClick();
    virtual void edtFamiliaExit();
    void atualizaGrids();
    void habilitaCampos(bool pHabilita);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildHeader();
    void buildTabs();
    void retranslate();
    bool editando() const;
    // Stores the header as it is now, so that programmings can refer to it.
    void gravaCabecalho();
    void vinculaOp(qlonglong idTabelaPcp);
    // Reopens the linked programmings and the views; family and date stay free while none is linked.
    void atualizaRelacionadas();

    SchedulingContext& scheduling_;
};
