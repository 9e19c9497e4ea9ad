/*
 * Decides equality in stages: nulls first, then numbers as doubles, then values of one type by
 * their own comparison, and last mixed types by their text.
 */
#include "db/ValueCompare.h"

#include "db/PgValue.h"

namespace db {

namespace {
bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}
} // namespace

bool valuesEqual(const QVariant& a, const QVariant& b)
{
    const bool an = a.isNull() || !a.isValid();
    const bool bn = b.isNull() || !b.isValid();
    if (an || bn)
        return an == bn;
    // An int 5 and a double 5.0 are equal here although their types differ.
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    if (a.metaType() == b.metaType())
        return a == b;
    return valueText(a) == valueText(b);
}

} // namespace db
