#pragma once
#include "framework/TF_DetailGrid5.h"

// Interim record form of a mother order: a few bound controls over the
// opener's query, enough to create, change and delete mother orders from the
// scheduling screen until their own form replaces it.
class TF_ProgramacaoOrdemProducaoRegistro : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoRegistro(db::DataSet* table, QWidget* parent = nullptr);

    QString vTipo; // view ("G"/"P") the mother order was opened from
};
