#pragma once
#include "db/UpdateSql.h"
#include "framework/TF_Single_Form5.h"

#include <QList>
#include <QPair>
#include <QVariant>

class QLabel;
class TF_ConsumoInsumosOrdemProducao;
namespace db { class DataSet; class Database; }
namespace widgets { class DBGrid; class DBText; struct GridColumn; struct GridCell; struct CellStyle; }

// The requisition inputs of one order or partial closing (the list's current
// row): real consumption, warehouse and cost object are completed here, and the
// consumption entry is finalised or reopened.
class TF_ConsumoInsumosOrdemProducaoDetalhe : public TF_Single_Form5 {
    Q_OBJECT
public:
    // 0 for either key takes it from the list's current row.
    TF_ConsumoInsumosOrdemProducaoDetalhe(TF_ConsumoInsumosOrdemProducao* lista, double vIdTabelaPCP,
                                          double vIdTabelaPCPEncerramento, QWidget* parent = nullptr);

    TSpeedButton* b_finalizar;
    widgets::DBGrid* grdInsumos;
    db::DataSet* Q_Insumos;
    db::DataSet* Q_ContaContabil;
    db::DataSet* Q_BuscaContaGrupo;
    db::UpdateSql upd_Insumos;
    QLabel* lblManual;
    QLabel* lblFichaTecnica;
    double vIdTabelaPCP;
    double vIdTabelaPCPEncerramento;

    void FormShow() override;
    virtual void b_finalizarClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    db::DataSet& ordens() const;
    void mostraSituacao(bool finalizado);
    void montaGrade();
    void montaCabecalho();
    void pintaCelula(const widgets::GridCell& cell, widgets::CellStyle& style) const;
    bool celulaEditavel(int record, const widgets::GridColumn& column) const;
    void insumosBeforePost();
    void insumosAfterPost();
    void gravaPendentes();

    // Warehouse and cost object cells.
    void almoxarifadoButtonClick();
    void almoxarifadoValidate(const QVariant& value) const;
    void objetoCustoButtonClick();
    void objetoCustoValidate(QVariant& value);
    void escreveEscolha(const QString& field, const QVariant& value);

    // Finalising and reopening (TF_ConsumoInsumosOrdemProducaoDetalheFinalizacao.cpp).
    void finaliza();
    void reabre();
    void verificaEncerrada() const;
    void verificaInsumo(int contabilizar);
    void gravaFinalizacao(db::Database& base) const;
    void gravaReabertura(db::Database& base) const;

    void retranslate();

    TF_ConsumoInsumosOrdemProducao* lista_;
    qlonglong idTabelaPcp_ = 0;
    qlonglong idEncerramento_ = 0;
    bool finalizado_ = false;
    QList<QPair<QLabel*, widgets::DBText*>> cabecalho_;
};
