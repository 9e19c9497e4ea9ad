#pragma once
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRectF>
#include <QString>

class QPainter;
namespace db { class DataSet; }

// Printable controls of the banded report engine. Lengths are report pixels,
// 96 to the inch: the band of an A4 portrait page with 10 mm margins is 718 wide.
namespace report {

constexpr double pixelsPerInch = 96.0;
inline double mmToPixels(double mm) { return mm / 25.4 * pixelsPerInch; }

// A font sized in report pixels, so that it prints the same on any device.
QFont reportFont(const QString& family, double points, bool bold = false);

// What a control is painted with: where, which record, which page.
struct PaintContext {
    QPainter* painter = nullptr;
    db::DataSet* dataSet = nullptr;
    int record = -1;       // row of the data set being printed, -1 outside the detail
    int scopeFirst = 0;    // first row of the group (or report) a sum covers, up to `record`
    int pageNumber = 1;
    QDateTime printedAt;
    double bandWidth = 0;
};

class Control {
public:
    explicit Control(const QString& name) : name(name) {}
    virtual ~Control() = default;

    QString name;
    QRectF rect;                                 // inside its band
    bool enabled = true;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool alignToBand = false;                    // right or centre alignment against the band's edges
    QFont font = reportFont(QStringLiteral("Arial"), 10);
    QColor color = Qt::black;
    int tag = 0;

    virtual QString text(const PaintContext&) const { return {}; }
    // Height the control needs for the record (memos grow with their text).
    virtual double heightFor(const PaintContext&) const { return rect.height(); }
    virtual void paint(const PaintContext& ctx, double bandTop) const;

protected:
    QRectF placed(const PaintContext& ctx, double bandTop) const;
};

class Label : public Control {
public:
    using Control::Control;
    QString caption;
    QColor background; // invalid: transparent
    QString text(const PaintContext&) const override { return caption; }
    void paint(const PaintContext& ctx, double bandTop) const override;
};

// The text of a field of the current record, in the field's display format.
// A stretching text (a memo) wraps its words and grows downwards.
class DBText : public Control {
public:
    using Control::Control;
    db::DataSet* dataSet = nullptr;
    QString fieldName;
    bool stretch = false;
    QString text(const PaintContext& ctx) const override;
    double heightFor(const PaintContext& ctx) const override;
    void paint(const PaintContext& ctx, double bandTop) const override;
};

// The sum of a numeric field over the rows of the band's group, or of the
// whole report in a summary, in the given display format (else the field's).
class DBCalc : public Control {
public:
    using Control::Control;
    db::DataSet* dataSet = nullptr;
    QString fieldName;
    QString displayFormat;
    double value(const PaintContext& ctx) const;
    QString text(const PaintContext& ctx) const override;
};

// A box, marked with an "X" when the field of the current record holds the
// checked value. The mark is a letter, so the page's text shows it.
class DBCheckBox : public Control {
public:
    using Control::Control;
    db::DataSet* dataSet = nullptr;
    QString fieldName;
    QString checkedValue = QStringLiteral("1");
    bool checked(const PaintContext& ctx) const;
    QString text(const PaintContext& ctx) const override;
    void paint(const PaintContext& ctx, double bandTop) const override;
};

class SysData : public Control {
public:
    enum Kind { DateTime, Date, Time, PageNumber };
    using Control::Control;
    Kind kind = DateTime;
    QString text(const PaintContext& ctx) const override;
};

class Image : public Control {
public:
    using Control::Control;
    QImage picture;
    bool stretch = true; // fill the control's rectangle; else keep the picture's proportions
    void paint(const PaintContext& ctx, double bandTop) const override;
};

class Shape : public Control {
public:
    enum Kind { HorizontalLine, Rectangle };
    using Control::Control;
    Kind kind = HorizontalLine;
    QPen pen{Qt::black, 1};
    void paint(const PaintContext& ctx, double bandTop) const override;
};

} // namespace report
