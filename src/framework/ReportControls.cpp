#include "framework/ReportControls.h"

#include "db/DataSet.h"
#include "db/DisplayFormat.h"

#include <QFontMetricsF>
#include <QPainter>

namespace report {

QFont reportFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPixelSize(qRound(points * pixelsPerInch / 72.0));
    f.setBold(bold);
    return f;
}

QRectF Control::placed(const PaintContext& ctx, double bandTop) const
{
    QRectF r = rect.translated(0, bandTop);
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

QString SysData::text(const PaintContext& ctx) const
{
    switch (kind) {
    case DateTime:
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
        const double y = r.top() + r.height() / 2;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    } else {
        p.drawRect(r);
    }
}

} // namespace report
