#pragma once
#include <QToolButton>

// Flat tool-bar button with its glyph above a bold navy caption, the kind every
// form of the module lines up on its tool bar. The read-only switch of the record
// form recognises it by its exact class name.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    TSpeedButton(const QString& name, QWidget* parent, QSize size = defaultSize());

    static QSize defaultSize() { return {70, 42}; }
    static QSize dialogSize() { return {67, 42}; }

    // Sets the caption and the hint together (hint empty: no tooltip).
    void setCaption(const QString& caption, const QString& hint = {});
};
