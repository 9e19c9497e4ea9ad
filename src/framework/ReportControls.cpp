/*
 * Draws the controls of a report band and works out their text. A band passes its top to paint();
 * placed() turns the control's rectangle into page coordinates, and text() supplies what is
 * written there. Controls keep no position in the data: record, sum range and page number come
 * from the PaintContext on each call, so one control serves every record. Data controls read their
 * own data set if one is set, else that of the context.
 */
#include "framework/ReportControls.h"

#include "db/DataSet.h"
#include "db/DisplayFormat.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace report {

QFont reportFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    // A pixel size is scaled only by the painter, while a point size would also depend on the
    // device's resolution. 10 points give 13.33, rounded to 13.
    f.setPixelSize(qRound(points * pixelsPerInch / 72.0));
    f.setBold(bold);
    return f;
}

QRectF Control::placed(const PaintContext& ctx, double bandTop) const
{
    QRectF r = rect.translated(0, bandTop);
    // Widens the rectangle to the whole band so the text aligns to the band's edges; left-aligned
    // controls keep their own place.
    if (alignToBand && (alignment & (Qt::AlignRight | Qt::AlignHCenter))) {
        r.setLeft(0);
        r.setRight(ctx.bandWidth);
    }
    return r;
}

void Control::paint(const PaintContext& ctx, double bandTop) const
{
    QPainter& p = *ctx.painter;
    p.setFont(font);
    p.setPen(color);
    p.drawText(placed(ctx, bandTop), static_cast<int>(alignment | Qt::AlignTop | Qt::TextSingleLine), text(ctx));
}

void Label::paint(const PaintContext& ctx, double bandTop) const
{
    if (background.isValid())
        ctx.painter->fillRect(placed(ctx, bandTop), background);
    Control::paint(ctx, bandTop);
}

QString DBText::text(const PaintContext& ctx) const
{
    db::DataSet* ds = dataSet ? dataSet : ctx.dataSet;
    // The record number comes from the band's report, so it is checked against the data set
    // actually read, which may be shorter.
    if (!ds || ctx.record < 0 || ctx.record >= ds->recordCount())
        return {};
    const int i = ds->fieldIndex(fieldName);
    if (i < 0)
        return {};
    return db::formatValue(ds->valueAt(ctx.record, i), ds->fields()[i].displayFormat);
}

double DBText::heightFor(const PaintContext& ctx) const
{
    if (!stretch)
        return rect.height();
    // The huge height leaves only the width as a limit, so the result is the full height of the
    // wrapped text.
    const QRectF need = QFontMetricsF(font).boundingRect(QRectF(0, 0, rect.width(), 1e6),
                                                         static_cast<int>(alignment | Qt::TextWordWrap), text(ctx));
    return std::max(rect.height(), need.height());
}

void DBText::paint(const PaintContext& ctx, double bandTop) const
{
    if (!stretch)
        return Control::paint(ctx, bandTop);
    QPainter& p = *ctx.painter;
    p.setFont(font);
    p.setPen(color);
    QRectF r = placed(ctx, bandTop);
    r.setHeight(heightFor(ctx));
    p.drawText(r, static_cast<int>(alignment | Qt::AlignTop | Qt::TextWordWrap), text(ctx));
}

double DBCalc::value(const PaintContext& ctx) const
{
    db::DataSet* ds = dataSet ? dataSet : ctx.dataSet;
    const int i = ds ? ds->fieldIndex(fieldName) : -1;
    if (i < 0 || ctx.record < 0)
        return 0;
    double sum = 0;
    // Sums only up to the current record: with scopeFirst 3 and record 5, rows 3, 4 and 5. That is
    // a running total in a detail and the whole group in its footer.
    const int last = std::min(ctx.record, ds->recordCount() - 1);
    for (int r = std::max(ctx.scopeFirst, 0); r <= last; ++r)
        sum += ds->valueAt(r, i).toDouble();
    return sum;
}

QString DBCalc::text(const PaintContext& ctx) const
{
    db::DataSet* ds = dataSet ? dataSet : ctx.dataSet;
    const int i = ds ? ds->fieldIndex(fieldName) : -1;
    // The control's own format wins; the field's is used only when that is empty and the field
    // exists.
    const QString format = !displayFormat.isEmpty() || i < 0 ? displayFormat : ds->fields()[i].displayFormat;
    return db::formatValue(value(ctx), format);
}

bool DBCheckBox::checked(const PaintContext& ctx) const
{
    db::DataSet* ds = dataSet ? dataSet : ctx.dataSet;
    if (!ds || ctx.record < 0 || ctx.record >= ds->recordCount())
        return false;
    const int i = ds->fieldIndex(fieldName);
    // Compared as text with outer spaces removed, so padded values still match.
    return i >= 0 && ds->valueAt(ctx.record, i).toString().trimmed() == checkedValue;
}

QString DBCheckBox::text(const PaintContext& ctx) const
{
    return checked(ctx) ? QStringLiteral("X") : QString();
}

void DBCheckBox::paint(const PaintContext& ctx, double bandTop) const
{
    QPainter& p = *ctx.painter;
    const QRectF r = placed(ctx, bandTop);
    // The box is a centred square of at most 12: in a 40 by 20 rectangle it starts 14 from the
    // left and 4 from the top.
    const double side = std::min({r.width(), r.height(), 12.0});
    const QRectF box(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    p.setPen(QPen(color, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    if (!checked(ctx))
        return;
    QFont mark = font;
    // Qt needs a pixel size above zero, which a very small box would not give.
    mark.setPixelSize(std::max(1, int(side - 2)));
    mark.setBold(true);
    p.setFont(mark);
    p.drawText(box, static_cast<int>(Qt::AlignCenter | Qt::TextSingleLine), text(ctx));
}

QString SysData::text(const PaintContext& ctx) const
{
    switch (kind) {
    case DateTime:
        // The time was taken once when printing began, so all pages show the same one.
        return ctx.printedAt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case Date:
        return ctx.printedAt.toString(QStringLiteral("dd/MM/yyyy"));
    case Time:
        return ctx.printedAt.toString(QStringLiteral("hh:mm:ss"));
    case PageNumber:
        return QString::number(ctx.pageNumber);
    }
    return {};
}

void Image::paint(const PaintContext& ctx, double bandTop) const
{
    if (picture.isNull())
        return;
    QRectF r = placed(ctx, bandTop);
    if (!stretch) {
        // A 200 by 100 picture in a 100 by 100 rectangle becomes 100 by 50, kept at the top left
        // corner.
        const QSizeF s = QSizeF(picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
        r = QRectF(r.topLeft(), s);
    }
    ctx.painter->drawImage(r, picture);
}

void Shape::paint(const PaintContext& ctx, double bandTop) const
{
    QPainter& p = *ctx.painter;
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF r = placed(ctx, bandTop);
    if (kind == HorizontalLine) {
        // The line runs through the middle of the rectangle's height, not along its top.
        const double y = r.top() + r.height() / 2;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    } else {
        p.drawRect(r);
    }
}

} // namespace report
