/*
 * Builds JSON values and writes them as compact text. Scalars are held as text in text_, so a
 * number is written with the digits it was given; objects and arrays hold their children by value.
 * The kind decides what appendJson() writes, so pairs put in a value that was not made by object()
 * are not output. toJson() starts one buffer, which appendJson() fills by calling itself for
 * nested values.
 */
#include "webhooks/JsonValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

JsonValue JsonValue::boolean(bool v)
{
    JsonValue j;
    j.kind_ = Kind::Bool;
    j.text_ = v ? QStringLiteral("true") : QStringLiteral("false");
    return j;
}

JsonValue JsonValue::number(double v)
{
    JsonValue j;
    if (!std::isfinite(v))
        return j; // JSON has no NaN or infinity
    j.kind_ = Kind::Number;
    // The shortest digits that read back as the same double: 0.1 is written "0.1", not with its
    // binary rounding error.
    j.text_ = QString::number(v, 'g', QLocale::FloatingPointShortest);
    return j;
}

JsonValue JsonValue::number(qlonglong v)
{
    JsonValue j;
    j.kind_ = Kind::Number;
    j.text_ = QString::number(v);
    return j;
}

bool JsonValue::numberText(const QString& digits, JsonValue& out)
{
    // JSON's own number grammar: "12.50" passes and keeps its final zero, while "007", "+1", ".5"
    // and "NaN" are refused.
    static const QRegularExpression pattern(
        QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    const QString t = digits.trimmed();
    if (!pattern.match(t).hasMatch())
        return false;
    // out is replaced only after the text has matched; on false the caller's value is untouched.
    out = JsonValue();
    out.kind_ = Kind::Number;
    out.text_ = t;
    return true;
}

JsonValue JsonValue::string(const QString& v)
{
    JsonValue j;
    j.kind_ = Kind::String;
    j.text_ = v;
    return j;
}

JsonValue JsonValue::array()
{
    JsonValue j;
    j.kind_ = Kind::Array;
    return j;
}

JsonValue JsonValue::object()
{
    JsonValue j;
    j.kind_ = Kind::Object;
    return j;
}

void JsonValue::insert(const QString& key, JsonValue value)
{
    // A linear search keeps keys unique without disturbing their order.
    for (auto& [k, v] : pairs_)
        if (k == key) {
            v = std::move(value);
            return;
        }
    pairs_.emplace_back(key, std::move(value));
}

void JsonValue::remove(const QString& key)
{
    std::erase_if(pairs_, [&](const auto& p) { return p.first == key; });
}

bool JsonValue::contains(const QString& key) const
{
    for (const auto& p : pairs_)
        if (p.first == key)
            return true;
    return false;
}

JsonValue JsonValue::value(const QString& key) const
{
    for (const auto& p : pairs_)
        if (p.first == key)
            return p.second;
    // A missing key and a stored null look the same here; contains() tells them apart.
    return {};
}

int JsonValue::size() const
{
    if (kind_ == Kind::Object)
        return static_cast<int>(pairs_.size());
    if (kind_ == Kind::Array)
        return static_cast<int>(items_.size());
    // Scalars count as 0, so isEmpty() is true even for a string with text.
    return 0;
}

namespace {
void appendQuoted(QByteArray& out, const QString& s)
{
    // Most texts need no escape: quoted as they are, in UTF-8. The rest take Qt's own
    // escaping of a JSON string (an array of one string, without the brackets).
    const bool plain = std::all_of(s.cbegin(), s.cend(), [](QChar c) {
        // Control characters, quotes, backslashes and surrogates take the slower path below; an
        // empty string is plain and gives "".
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7F && u != u'"' && u != u'\\') || (u >= 0xA0 && !c.isSurrogate());
    });
    if (plain) {
        out += '"';
        out += s.toUtf8();
        out += '"';
        return;
    }
    // The array's text is the quoted string between one bracket on each side, hence the offset 1
    // and the size less 2.
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    out.append(a.constData() + 1, a.size() - 2);
}
} // namespace

QByteArray JsonValue::toJson() const
{
    QByteArray out;
    appendJson(out);
    return out;
}

// One buffer for the whole document: nested values append to it, never copy.
void JsonValue::appendJson(QByteArray& out) const
{
    switch (kind_) {
    case Kind::Null:
        out += "null";
        return;
    case Kind::Bool:
    case Kind::Number:
        // Both kinds hold ASCII text made or checked above, so it needs no quoting and Latin-1
        // loses nothing.
        out += text_.toLatin1();
        return;
    case Kind::String:
        appendQuoted(out, text_);
        return;
    case Kind::Array:
        out += '[';
        for (size_t i = 0; i < items_.size(); ++i) {
            if (i)
                out += ',';
            items_[i].appendJson(out);
        }
        out += ']';
        return;
    case Kind::Object:
        out += '{';
        for (size_t i = 0; i < pairs_.size(); ++i) {
            if (i)
                out += ',';
            appendQuoted(out, pairs_[i].first);
            out += ':';
            pairs_[i].second.appendJson(out);
        }
        out += '}';
        return;
    }
}
