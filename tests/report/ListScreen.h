#pragma once
#include "framework/TF_EntryGrid5.h"

#include <QStringList>

namespace widgets { class DBGrid; }

// A list form over any statement, its grid printed by the listing.
class TF_ListaTeste : public TF_EntryGrid5 {
    Q_OBJECT
public:
    TF_ListaTeste(const QString& caption, const QStringList& sql, QWidget* parent = nullptr);
    widgets::DBGrid* cxGrid1;
};

// The families of production, their statement with both marker lines.
QStringList familiasSql();
