/*
 * Rewrites ":name" parameters to "$n" in one pass over the statement. At each position parse
 * either copies a whole stretch where a colon means nothing (quotes, comments, dollar bodies,
 * casts), replaces a parameter, or copies one character. parseNamedParams puts a per-thread cache
 * in front of it, and paramNames reads from the same cached result.
 */
#include "db/NamedParams.h"

#include <QHash>

namespace db {

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Index just past a dollar-quote tag starting at i ("$$" or "$tag$"), or -1.
int dollarTagEnd(const QString& s, int i)
{
    int j = i + 1;
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_')) {
        if (j == i + 1 && s[j].isDigit())
            return -1; // "$1" is a positional parameter, not a tag
        ++j;
    }
    return (j < s.size() && s[j] == u'$') ? j + 1 : -1;
}

ParsedSql parse(const QString& sql)
{
    ParsedSql out;
    out.sql.reserve(sql.size() + 16);
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // Literal or quoted identifier; a doubled quote stays inside.
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                // In an E'...' literal a backslash escapes the next character, so the quote in
                // E'a\'b' doesn't end it.
                if (c == u'\'' && sql[j] == u'\\' && i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e')) {
                    j += 2;
                    continue;
                }
                ++j;
            }
            // Steps past the closing quote. The limit covers an unterminated literal, where j may
            // already be at n or one beyond it after a trailing backslash.
            j = qMin(j + 1, n);
            out.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            int j = sql.indexOf(u'\n', i);
            j = (j < 0) ? n : j;
            out.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            int j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = (j < 0) ? n : j + 2;
            out.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'$' && dollarTagEnd(sql, i) > 0) {
            const int tagEnd = dollarTagEnd(sql, i);
            const QString tag = sql.mid(i, tagEnd - i);
            // The search starts after the opening tag so that it can't match itself; without a
            // closing tag the rest of the statement is copied unchanged.
            int j = sql.indexOf(tag, tagEnd);
            j = (j < 0) ? n : j + tag.size();
            out.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            // Both colons are consumed together; copied singly, the second one in "x::date" would
            // start a parameter named DATE.
            out.sql += QStringLiteral("::");
            i += 2;
        } else if (c == u':' && i + 1 < n && isNameChar(sql[i + 1])) {
            int j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1).toUpper();
            // The index in names fixes the number: "a = :id or b = :ID" becomes "a = $1 or b = $1"
            // with a single name.
            int idx = out.names.indexOf(name);
            if (idx < 0) {
                out.names << name;
                idx = out.names.size() - 1;
            }
            out.sql += u'$' + QString::number(idx + 1);
            i = j;
        } else {
            out.sql += c;
            ++i;
        }
    }
    out.utf8 = out.sql.toUtf8();
    return out;
}

} // namespace

ParsedSql parseNamedParams(const QString& sql)
{
    // Screens run the same long statements over and over: each text is parsed once
    // (per thread, and a bounded number of texts).
    thread_local QHash<QString, ParsedSql> parsed;
    if (const auto known = parsed.constFind(sql); known != parsed.cend())
        return *known;
    // At 512 texts the whole cache is dropped and refills on demand. Callers hold their own
    // copies, so clearing doesn't affect them.
    if (parsed.size() >= 512)
        parsed.clear();
    return *parsed.insert(sql, parse(sql));
}

QStringList paramNames(const QString& sql) { return parseNamedParams(sql).names; }

} // namespace db
