#pragma once
#include "framework/TFilter5.h"

class MixCorteHost;
class QGroupBox;
class QLabel;
class QPushButton;
namespace db { class DataSet; }
namespace widgets { class DBDateEdit; class DBEdit; class DBGrid; class DBText; }

// "Itens da Ordem de Produção - Mix Corte": the programmed quantity of every cut
// mix of a programming, with the lot, origin and slaughter date they share.
// OK writes them through the order detail form's mix query as one unit.
class TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte(MixCorteHost& host, QWidget* parent = nullptr);

    MixCorteHost& host;

    db::DataSet* Q_MixCorte = nullptr;      // header: lot, origin and date being edited (never written)
    db::DataSet* Q_MixCorteItens = nullptr; // one row per cut mix with its programmed quantity (never written)

    QLabel* Label1 = nullptr;
    widgets::DBEdit* edtLote = nullptr;
    QPushButton* b_lote = nullptr;
    widgets::DBText* DBText1 = nullptr;
    QLabel* Label2 = nullptr;
    widgets::DBEdit* DBEdit2 = nullptr;
    QPushButton* b_procedencia = nullptr;
    widgets::DBText* DBText2 = nullptr;
    QLabel* Label3 = nullptr;
    widgets::DBDateEdit* AdrockDBDateTimeEdit4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    widgets::DBGrid* cxGridDBTableView3 = nullptr;

    void FormShow() override;
    void SpeedButton2Click() override;
    void b_loteClick();
    void edtLoteExit();
    void b_procedenciaClick();
    void DBEdit2Exit();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    QString operacaoLote() const;
};
