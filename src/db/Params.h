/*
 * Keeps a statement's parameters in a vector, in the order in which they were first named; setting
 * a known name again replaces its value in place.
 */
#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

namespace db {

// Named parameter values of a statement; names compare case-insensitively.
class Params {
public:
    struct Param {
        QString name;
        QVariant value;
    };

    Params() = default;
    Params(std::initializer_list<std::pair<QString, QVariant>> values);

    // Adds a missing name, unlike value(). Use the reference at once: adding another name may move
    // the vector's storage.
    QVariant& operator[](const QString& name);
    QVariant value(const QString& name) const;
    bool contains(const QString& name) const;
    void set(const QString& name, const QVariant& value) { (*this)[name] = value; }
    void clear() { items_.clear(); }
    bool isEmpty() const { return items_.isEmpty(); }
    const QVector<Param>& items() const { return items_; }

private:
    int indexOf(const QString& name) const;
    QVector<Param> items_;
};

} // namespace db
