/*
 * Builds forms from short descriptions: controls are created under one parent, wrapped in Cells,
 * and handed to box or grid layouts that place them. The Cell helpers take a copy, change it and
 * return it, so they nest, as in aligned(spanning(edit, 2), Qt::AlignTop). row() and column()
 * return layouts without a parent, which the caller must set on a widget or nest in another
 * layout. toolBarFrame() comes before clientArea(), which adds to the column it returns.
 */
#include "framework/FormLayout.h"

#include "framework/FormParts.h"
#include "framework/ToolBarPanel.h"
#include "widgets/DBCheckBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace layout {

// Free leaves the control's limits alone; AtMost and AtLeast set one limit and keep the other,
// while Fixed sets both.
void Width::applyTo(QWidget* control) const
{
    switch (rule) {
    case Rule::Free:
        break;
    case Rule::Fixed:
        control->setFixedWidth(pixels);
        break;
    case Rule::AtMost:
        control->setMaximumWidth(pixels);
        break;
    case Rule::AtLeast:
        control->setMinimumWidth(pixels);
        break;
    }
}

widgets::DBCheckBox* Controls::flag(widgets::DBCheckBox*& member, const char* name, const char* field) const
{
    make(member, name);
    member->setValues(1, 0);
    member->bind(data_, QLatin1String(field));
    return member;
}

QLabel* Controls::label(const char* name) const
{
    auto* caption = new QLabel(parent_);
    if (name)
        caption->setObjectName(QLatin1String(name));
    return caption;
}

QLabel* Controls::label(QLabel*& member, const char* name) const { return member = label(name); }

QFrame* Controls::panel(QFrame*& member, const char* name) const
{
    make(member, name);
    member->setFrameShape(QFrame::StyledPanel);
    return member;
}

QWidget* Controls::page(QTabWidget* tabs, QWidget*& member, const char* name)
{
    // The page starts without a parent; addTab() then makes it a child of the tab widget.
    Controls(nullptr).make(member, name);
    tabs->addTab(member, QString());
    return member;
}

QPushButton* Controls::search(QPushButton*& member, const char* name) const
{
    return member = searchButton(parent_, name);
}

TSpeedButton* Controls::button(TSpeedButton*& member, const char* name, Glyph picture, QSize size) const
{
    member = new TSpeedButton(QLatin1String(name), parent_, size);
    member->setIcon(glyph(picture));
    return member;
}

Cell spanning(Cell cell, int columns)
{
    cell.span = columns;
    return cell;
}

Cell stretching(Cell cell, int factor)
{
    cell.stretch = factor;
    return cell;
}

Cell aligned(Cell cell, Qt::Alignment alignment)
{
    cell.alignment = alignment;
    return cell;
}

Cell stretch(int factor)
{
    // The cast picks the QWidget* constructor; a bare nullptr would fit the QLayout* one just as
    // well and not compile.
    Cell cell(static_cast<QWidget*>(nullptr));
    cell.empty = true;
    cell.stretch = factor;
    return cell;
}

Cell skip(int columns)
{
    Cell cell(static_cast<QWidget*>(nullptr));
    cell.empty = true;
    cell.span = columns;
    return cell;
}

void append(QBoxLayout* box, std::initializer_list<Cell> cells)
{
    for (const Cell& cell : cells) {
        // Tested first because such cells hold neither widget nor layout. A cell made from a null
        // pointer matches no branch and adds nothing.
        if (cell.empty)
            box->addStretch(cell.stretch);
        else if (cell.widget)
            box->addWidget(cell.widget, cell.stretch, cell.alignment);
        else if (cell.layout)
            box->addLayout(cell.layout, cell.stretch);
    }
}

namespace {

template <class Box>
Box* lineUp(std::initializer_list<Cell> cells, int spacing)
{
    auto* box = new Box;
    // A negative spacing is not passed on, so the layout keeps its default.
    if (spacing >= 0)
        box->setSpacing(spacing);
    append(box, cells);
    return box;
}

} // namespace

QHBoxLayout* row(std::initializer_list<Cell> cells, int spacing) { return lineUp<QHBoxLayout>(cells, spacing); }

QVBoxLayout* column(std::initializer_list<Cell> cells, int spacing) { return lineUp<QVBoxLayout>(cells, spacing); }

void gridRow(QGridLayout* grid, int row, std::initializer_list<Cell> cells)
{
    int at = 0;
    for (const Cell& cell : cells) {
        if (cell.widget)
            grid->addWidget(cell.widget, row, at, 1, cell.span, cell.alignment);
        else if (cell.layout)
            grid->addLayout(cell.layout, row, at, 1, cell.span, cell.alignment);
        // Advances for blank and null cells too, which keeps later ones in their columns: {label,
        // spanning(edit, 2), skip(), button} puts the label at 0, the edit at 1 and 2, and the
        // button at 4.
        at += cell.span;
    }
}

QAction* menuItem(QMenu* menu, QAction*& member, const char* name, const QKeySequence& shortcut, QWidget* shortcutOf)
{
    member = menu->addAction(QString());
    member->setObjectName(QLatin1String(name));
    member->setShortcut(shortcut);
    if (shortcutOf)
        shortcutOf->addAction(member);
    return member;
}

QAction* menuSeparator(QMenu* menu, QAction*& member, const char* name)
{
    member = menu->addSeparator();
    member->setObjectName(QLatin1String(name));
    return member;
}

Frame toolBarFrame(QWidget* form, QWidget* holder)
{
    // Becomes the form's layout at once, so the form must not have one yet.
    auto* column = flush(new QVBoxLayout(form));
    column->setSpacing(0);
    QWidget* strip = holder ? holder : form;
    auto* toolBar = new ToolBarPanel(strip);
    if (holder) {
        flush(new QVBoxLayout(holder))->addWidget(toolBar);
        column->addWidget(holder);
    } else {
        column->addWidget(toolBar);
    }
    return {column, toolBar};
}

QVBoxLayout* clientArea(const Frame& frame, QMargins margins)
{
    auto* client = new QVBoxLayout;
    client->setContentsMargins(margins);
    // Factor 1 against the tool bar's 0 gives this area the spare height when the form grows.
    frame.column->addLayout(client, 1);
    return client;
}

} // namespace layout
