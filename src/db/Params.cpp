/*
 * Looks parameters up by a linear search that ignores case, so "Id" and "ID" share one entry.
 */
#include "db/Params.h"

namespace db {

Params::Params(std::initializer_list<std::pair<QString, QVariant>> values)
{
    for (const auto& [name, value] : values)
        set(name, value);
}

int Params::indexOf(const QString& name) const
{
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant& Params::operator[](const QString& name)
{
    int i = indexOf(name);
    if (i < 0) {
        // A new entry keeps the spelling of its first use and holds an invalid QVariant until the
        // caller assigns a value.
        items_.push_back({name, QVariant()});
        i = items_.size() - 1;
    }
    return items_[i].value;
}

QVariant Params::value(const QString& name) const
{
    const int i = indexOf(name);
    return i < 0 ? QVariant() : items_[i].value;
}

bool Params::contains(const QString& name) const { return indexOf(name) >= 0; }

} // namespace db
