#pragma once
#include <QMetaType>
#include <QString>

namespace db {

// Description of one column of a data set. Settings made by a form (format,
// label, visibility) survive a reopen of the data set.
struct Field {
    QString name;                          // as the database returns it (lower case)
    QMetaType::Type type = QMetaType::QString;
    int index = -1;                        // position in the row
    bool calculated = false;               // filled by OnCalcFields, never stored
    QString displayFormat;                 // ",0.000", "dd/mm/yyyy", ...
    QString displayLabel;
    bool visible = true;
    bool readOnly = false;
    bool required = false;

    bool isBlob() const { return type == QMetaType::QByteArray; }
    bool isNumeric() const { return type == QMetaType::LongLong || type == QMetaType::Double; }
};

} // namespace db
