#pragma once
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMargins>
#include <QSize>
#include <QString>
#include <initializer_list>

class QBoxLayout;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class ToolBarPanel;
namespace db { class DataSet; }
namespace widgets { class DBCheckBox; }

// Declarative layout of the module's forms: `Controls` creates the controls of
// one parent (named for look-ups and tests, stored in the form's members, bound
// to their fields), and rows, columns and grid rows of `Cell`s place them.
//
//     layout::Controls on(Panel4, item);
//     on.bound(DBEdit4, "DBEdit4", "codigo_produto", layout::fixed(90));
//     layout::gridRow(grid, 0, {on.label(), DBEdit4, on.search(b_produto, "b_produto")});
namespace layout {

// How a control's width is held.
struct Width {
    enum class Rule { Free, Fixed, AtMost, AtLeast };
    Rule rule = Rule::Free;
    int pixels = 0;
    void applyTo(QWidget* control) const;
};
inline Width fixed(int pixels) { return {Width::Rule::Fixed, pixels}; }
inline Width atMost(int pixels) { return {Width::Rule::AtMost, pixels}; }
inline Width atLeast(int pixels) { return {Width::Rule::AtLeast, pixels}; }

// Creates controls on one parent widget; data-aware ones bind to a field of
// the builder's data set.
class Controls {
public:
    explicit Controls(QWidget* parent, db::DataSet* data = nullptr) : parent_(parent), data_(data) {}

    // The same builder for another parent or another data set.
    Controls on(QWidget* parent) const { return Controls(parent, data_); }
    Controls reading(db::DataSet* data) const { return Controls(parent_, data); }

    // Any control, named and stored in its member.
    template <class W>
    W* make(W*& member, const char* name, Width width = {}) const
    {
        member = new W(parent_);
        member->setObjectName(QLatin1String(name));
        width.applyTo(member);
        return member;
    }

    // A data-aware control showing and editing `field` of the data set.
    template <class W>
    W* bound(W*& member, const char* name, const char* field, Width width = {}) const
    {
        make(member, name, width);
        member->bind(data_, QLatin1String(field));
        return member;
    }

    // A data-aware check box storing 1 when ticked and 0 when not.
    widgets::DBCheckBox* flag(widgets::DBCheckBox*& member, const char* name, const char* field) const;

    // A caption; its text comes with the form's translations. Named when tests
    // or the form's code look it up.
    QLabel* label(const char* name = nullptr) const;
    QLabel* label(QLabel*& member, const char* name) const;

    // A framed panel grouping controls.
    QFrame* panel(QFrame*& member, const char* name) const;

    // A page of a tab widget; its caption comes with the form's translations.
    static QWidget* page(QTabWidget* tabs, QWidget*& member, const char* name);

    // The "..." button beside an edit that opens its search.
    QPushButton* search(QPushButton*& member, const char* name) const;

    // A tool button with its glyph above the caption.
    TSpeedButton* button(TSpeedButton*& member, const char* name, Glyph picture,
                         QSize size = TSpeedButton::defaultSize()) const;

private:
    QWidget* parent_;
    db::DataSet* data_;
};

// One entry of a row, a column or a grid row: a control, a nested layout, an
// empty stretch or skipped grid columns.
struct Cell {
    Cell(QWidget* control) : widget(control) {}
    Cell(QLayout* nested) : layout(nested) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int span = 1;    // grid columns taken
    int stretch = 0; // share of the spare room in a row or column
    Qt::Alignment alignment;
    bool empty = false;
};
Cell spanning(Cell cell, int columns);
Cell stretching(Cell cell, int factor = 1);
Cell aligned(Cell cell, Qt::Alignment alignment);
Cell stretch(int factor = 1); // spare room in a row or column
Cell skip(int columns = 1);   // empty grid columns

// Lines cells up left to right / top to bottom; spacing -1 keeps the style's.
QHBoxLayout* row(std::initializer_list<Cell> cells, int spacing = -1);
QVBoxLayout* column(std::initializer_list<Cell> cells, int spacing = -1);
// Adds cells at the end of a row or column.
void append(QBoxLayout* box, std::initializer_list<Cell> cells);
// Places cells on one grid row, from the first column, each taking its span.
void gridRow(QGridLayout* grid, int row, std::initializer_list<Cell> cells);

// A layout with no margins, for panels that only group controls.
template <class L>
L* flush(L* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Runs a form's handler, through the form's handler guard, on each click.
template <class Form, class Handler>
void onClick(Form* form, QAbstractButton* button, Handler handler)
{
    QObject::connect(button, &QAbstractButton::clicked, form,
                     [form, handler] { form->guarded([form, handler] { (form->*handler)(); }); });
}

// A pop-up menu item, named for look-ups, with its short cut; its caption comes
// with the form's translations. `shortcutOf` also gets the short cut when the
// menu is closed (the form's own keys).
QAction* menuItem(QMenu* menu, QAction*& member, const char* name, const QKeySequence& shortcut = {},
                  QWidget* shortcutOf = nullptr);
QAction* menuSeparator(QMenu* menu, QAction*& member, const char* name);

// Runs a form's handler, through the form's handler guard, each time the item is chosen.
template <class Form, class Handler>
void onTrigger(Form* form, QAction* action, Handler handler)
{
    QObject::connect(action, &QAction::triggered, form,
                     [form, handler] { form->guarded([form, handler] { (form->*handler)(); }); });
}

// The frame of the module's forms: a column holding the tool-bar strip at the
// top (inside `holder` when the strip sits in a panel of its own) and the form's
// own controls below it.
struct Frame {
    QVBoxLayout* column;
    ToolBarPanel* toolBar;
};
Frame toolBarFrame(QWidget* form, QWidget* holder = nullptr);
// The area below the tool bar, added to the frame's column.
QVBoxLayout* clientArea(const Frame& frame, QMargins margins);

} // namespace layout
