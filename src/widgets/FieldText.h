#pragma once
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace widgets {

// Text a user types for a value of a column type, and back.
// Numbers are written the plant's way ("1234,5"; "1.234,5" is read too),
// dates as dd/mm/yyyy (optionally followed by hh:mm[:ss]). Empty text is null.
QString editText(const QVariant& value);
// Throws AppError with a clear message when the text is not valid for the type.
QVariant parseText(const QString& text, QMetaType::Type type);
// The number in a text, accepting the plant's and the C notation; false when not a number.
bool parseNumber(const QString& text, double* value);

} // namespace widgets
