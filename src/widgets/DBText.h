#pragma once
#include <QLabel>

#include "widgets/FieldLink.h"

namespace widgets {

// Read-only label showing one field of the current row with the field's
// display format; empty when the data set is closed or has no row.
class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);

    void bind(db::DataSet* ds, const QString& fieldName) { link_.bind(ds, fieldName); }
    FieldLink& link() { return link_; }

private:
    void showField();
    FieldLink link_;
};

} // namespace widgets
