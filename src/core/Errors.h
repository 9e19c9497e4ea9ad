#pragma once
#include <QString>
#include <stdexcept>

// Silent abort: a check already told the user; unwinds the handler without a second message.
struct Abort {};

// An error whose text is meant for the user (raised by business checks and routines).
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
