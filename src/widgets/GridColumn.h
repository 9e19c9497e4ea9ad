#pragma once
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "db/DataSet.h"

namespace widgets {

class DBGrid;
struct GridColumn;

// What a custom-draw hook is asked about.
struct GridCell {
    int record = -1;                   // data set row
    const GridColumn* column = nullptr;
    QVariant value;                    // the column's raw value in that row
    bool selected = false;             // the record is the data set's current one
};

// What a custom-draw hook may change; unset members keep the grid's own look.
struct CellStyle {
    QColor background;
    QColor foreground;
    std::optional<QFont> font;
};

// A summary shown under a column (footer) or under each group (group footer).
struct GridSummary {
    enum Kind { None, Count, Sum, Min, Max, Average };
    Kind kind = None;
    QString format; // ",0.000", "Total:,0" (a literal prefix is kept), empty = the column's format
    QString fieldName; // field summed; empty = the column's field
};

// One column of a DBGrid, chosen by field name. Change its settings, then call
// DBGrid::refreshColumns() (settings given before the first show need not).
struct GridColumn {
    enum Kind {
        Text,     // the field's text, edited in a line edit
        CheckBox, // ticked when the value is checkedValue; toggled in place by click or Space
        Button,   // text with a "..." button at the right: OnButtonClick
        Date,     // edited with a date editor
        Lookup,   // shows listField of the lookup row whose keyField is the value; edited with a drop-down
    };

    QString name;           // objectName-like name, e.g. "cxGrid1DBTableView1SITUACAO"
    QString fieldName;
    QString caption;        // header text; null = the field's label, "" = no title
    int width = 80;
    QString displayFormat;  // overrides the field's display format
    Qt::Alignment alignment; // empty = right for numbers, left otherwise
    bool visible = true;
    bool readOnly = false;
    Kind kind = Text;
    QVariant checkedValue = QStringLiteral("1");
    QVariant uncheckedValue = QStringLiteral("0");
    bool postOnChange = false; // a change made in the cell is posted at once
    int band = -1;             // index of its band in a banded grid
    CellStyle style;           // the column's own colours and font (before OnCustomDrawCell)
    GridSummary footer;
    GridSummary groupFooter;
    std::optional<Qt::SortOrder> sortOrder; // shown in the header; set by the title-click handler

    // Lookup columns.
    QPointer<db::DataSet> lookupList;
    QString lookupKeyField, lookupListField;

    // The user pressed the cell's button (Button columns), record = data set row.
    std::function<void(DBGrid& grid, GridColumn& column, int record)> OnButtonClick;
    // A value typed or chosen in the cell, before it is written: may change it, or
    // throw to refuse it (the message is shown, the field keeps its value).
    std::function<void(DBGrid& grid, GridColumn& column, QVariant& value)> OnValidate;
    // The user changed the cell's value (after it was written into the field).
    std::function<void(DBGrid& grid, GridColumn& column, int record)> OnEditValueChanged;
};

// A band: a caption over a run of adjacent columns.
struct GridBand {
    QString caption;
    bool visible = true;
};

} // namespace widgets
