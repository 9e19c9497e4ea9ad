#pragma once
#include <QVariant>

namespace db {

// Equality as a database user sees it: nulls equal each other, numbers compare by value.
bool valuesEqual(const QVariant& a, const QVariant& b);

} // namespace db
