#include "webhooks/JsonValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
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
    static const QRegularExpression pattern(
        QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    const QString t = digits.trimmed();
    if (!pattern.match(t).hasMatch())
        return false;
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
    return {};
}

int JsonValue::size() const
{
    if (kind_ == Kind::Object)
        return static_cast<int>(pairs_.size());
    if (kind_ == Kind::Array)
        return static_cast<int>(items_.size());
    return 0;
}

namespace {
QByteArray quoted(const QString& s)
{
    // Qt's own escaping of a JSON string: an array of one string, without the brackets.
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}
} // namespace

QByteArray JsonValue::toJson() const
{
    switch (kind_) {
    case Kind::Null:
        return QByteArrayLiteral("null");
    case Kind::Bool:
    case Kind::Number:
        return text_.toLatin1();
    case Kind::String:
        return quoted(text_);
    case Kind::Array: {
        QByteArray out = "[";
        for (size_t i = 0; i < items_.size(); ++i) {
            if (i)
                out += ',';
            out += items_[i].toJson();
        }
        return out + ']';
    }
    case Kind::Object: {
        QByteArray out = "{";
        for (size_t i = 0; i < pairs_.size(); ++i) {
            if (i)
                out += ',';
            out += quoted(pairs_[i].first) + ':' + pairs_[i].second.toJson();
        }
        return out + '}';
    }
    }
    return {};
}
