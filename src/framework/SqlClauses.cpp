/*
 * Sorts a statement by cutting its lines at the last ORDER BY marker and appending a new sort, so
 * repeated calls replace the clause instead of piling up.
 */
#include "framework/SqlClauses.h"

namespace SqlClauses {

int lastMarkerLine(const QStringList& sql, const QString& marker)
{
    for (int i = sql.size() - 1; i > 0; --i)
        if (sql[i].contains(marker))
            return i;
    return -1;
}

QString quoted(const QString& name)
{
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

void setOrderBy(QStringList& sql, const QString& fieldName, WhereMarker rule, const QString& direction)
{
    // Taken before the cut, so a WHERE marker anywhere in the incoming text counts. A lone line
    // "select 1" becomes four: itself, both markers and the ORDER BY line.
    const bool hasWhere = sql.join(u'\n').contains(whereMarker);
    const int orderAt = lastMarkerLine(sql, orderByMarker);
    if (orderAt >= 0)
        sql.erase(sql.begin() + orderAt, sql.end());
    const bool addWhere = rule == WhereMarker::AppendWhenAbsentFromText ? !hasWhere : orderAt < 0;
    if (addWhere)
        sql << whereMarker;
    sql << orderByMarker;
    QString line = QStringLiteral("ORDER BY ") + quoted(fieldName);
    if (!direction.isEmpty())
        line += u' ' + direction;
    sql << line;
}

} // namespace SqlClauses
