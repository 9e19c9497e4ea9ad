#pragma once
#include "framework/TF_DetailGrid5.h"
#include "framework/TF_EntryGrid5.h"

namespace widgets { class DBEdit; class DBMemo; class DBNumericEdit; class DBGrid; }

// A record form of one production family, as the module's screens build theirs.
class TF_FamiliaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_FamiliaDetalhe(db::DataSet* table, QWidget* parent = nullptr);
    widgets::DBEdit* DBEdit_Codigo;
    widgets::DBEdit* DBEdit_Descricao;
    widgets::DBNumericEdit* DBEdit_PesoMedio;
    widgets::DBMemo* DBMemo_Observacao;
    widgets::DBGrid* DBGrid_Lotes;
    db::DataSet* Q_Materias; // raw materials of the family
    int formShowCount = 0;

    void FormShow() override;
};

// The list of production families with its record form.
class TF_FamiliaLista : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_FamiliaLista(QWidget* parent = nullptr);
    widgets::DBGrid* cxGrid1;
    TF_FamiliaDetalhe* F_Detalhe;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
};
