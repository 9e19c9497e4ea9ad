#pragma once
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// A JSON value whose objects keep their pairs in insertion order and whose
// numbers keep the digits they were given: documents sent to the integration
// service list their pairs in a fixed order, which QJsonObject would sort.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    static JsonValue null() { return {}; }
    static JsonValue boolean(bool v);
    static JsonValue number(double v);
    static JsonValue number(qlonglong v);
    // A number written with the caller's own digits; false when the text is not a JSON number.
    static bool numberText(const QString& digits, JsonValue& out);
    static JsonValue string(const QString& v);
    static JsonValue array();
    static JsonValue object();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    QString text() const { return text_; } // string value, or the digits of a number

    // Object: a new key is appended, an existing one keeps its place.
    void insert(const QString& key, JsonValue value);
    void remove(const QString& key);
    bool contains(const QString& key) const;
    JsonValue value(const QString& key) const;
    const std::vector<std::pair<QString, JsonValue>>& pairs() const { return pairs_; }

    // Array.
    void append(JsonValue value) { items_.push_back(std::move(value)); }
    const std::vector<JsonValue>& items() const { return items_; }

    int size() const;
    bool isEmpty() const { return size() == 0; }

    QByteArray toJson() const; // compact UTF-8 text

private:
    void appendJson(QByteArray& out) const;
    Kind kind_ = Kind::Null;
    QString text_;
    std::vector<std::pair<QString, JsonValue>> pairs_;
    std::vector<JsonValue> items_;
};
