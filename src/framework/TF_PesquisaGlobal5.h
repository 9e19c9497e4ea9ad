#pragma once
#include "framework/TF_PesquisaBase5.h"

#include <QVariant>

enum pgStyle { pgSingle, pgWordSearch };

// The search dialog of every look-up field: created once when the module
// starts and reused by every caller.
class TF_PesquisaGlobal5 : public TF_PesquisaBase5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    db::DataSet* Query;

    // Shows the statement's rows; result is column ResultField (1-based) of
    // the chosen row, or null when the user cancelled.
    void Open(const QString& statement, int ResultField, QVariant& result, const QString& OrderField = {},
              pgStyle Style = pgWordSearch, int DefaultOperator = 1, int DefaultField = 1);
    // The same for a statement with :name parameters, bound to values.
    void Open(const QString& statement, const db::Params& values, int ResultField, QVariant& result,
              const QString& OrderField = {}, pgStyle Style = pgWordSearch, int DefaultOperator = 1,
              int DefaultField = 1);
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
