#pragma once
#include <QString>
#include <QStringList>

// Rewriting a statement kept as lines around its marker lines
// "/* Clausula WHERE */" and "/* Clausula ORDER BY */".
namespace SqlClauses {

inline const QString whereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString orderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line containing the marker; -1 when absent (a marker on
// the first line counts as absent).
int lastMarkerLine(const QStringList& sql, const QString& marker);

// A column name as a double-quoted identifier (inner quotes doubled).
QString quoted(const QString& name);

enum class WhereMarker { AppendWhenAbsentFromText, AppendWhenNoOrderBy };

// Replaces the ORDER BY part (the last ORDER BY marker and what follows) by
// the marker and "ORDER BY <column> [direction]".
void setOrderBy(QStringList& sql, const QString& fieldName, WhereMarker rule, const QString& direction = {});

} // namespace SqlClauses
