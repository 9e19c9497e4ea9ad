#include "framework/Report.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/ValueCompare.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

namespace report {

namespace {
QPageLayout layoutOf(const Report& r)
{
    return QPageLayout(QPageSize(QPageSize::A4), r.orientation, r.marginsMm, QPageLayout::Millimeter);
}
} // namespace

void Band::remove(Control* control)
{
    std::erase_if(controls, [control](const std::unique_ptr<Control>& c) { return c.get() == control; });
}

Control* Band::find(const QString& name) const
{
    for (const auto& c : controls)
        if (c->name == name)
            return c.get();
    return nullptr;
}

double Band::rightmostEdge() const
{
    double right = 0;
    for (const auto& c : controls)
        if (c->enabled)
            right = std::max(right, c->rect.right());
    return right;
}

double Band::heightFor(const PaintContext& ctx) const
{
    double h = height;
    for (const auto& c : controls)
        if (c->enabled)
            h = std::max(h, height + c->heightFor(ctx) - c->rect.height());
    return h;
}

void Band::paint(const PaintContext& ctx, double top, double actualHeight) const
{
    QPainter& p = *ctx.painter;
    if (color.isValid())
        p.fillRect(QRectF(0, top, ctx.bandWidth, actualHeight), color);
    if (frameTop) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(0, top), QPointF(ctx.bandWidth, top));
    }
    for (const auto& c : controls)
        if (c->enabled)
            c->paint(ctx, top);
}

Report::Report() = default;
Report::~Report() = default;

Band* Report::addBand(const QString& name, Band::Type type, double height)
{
    bands.push_back(std::make_unique<Band>(name, type, height));
    return bands.back().get();
}

Band* Report::band(const QString& name) const
{
    for (const auto& b : bands)
        if (b->name == name)
            return b.get();
    return nullptr;
}

double Report::bandWidth() const
{
    return layoutOf(*this).paintRect(QPageLayout::Inch).width() * pixelsPerInch;
}

double Report::pageHeight() const
{
    return layoutOf(*this).paintRect(QPageLayout::Inch).height() * pixelsPerInch;
}

void Report::setUpPrinter(QPrinter& printer) const
{
    printer.setPageLayout(layoutOf(*this));
    printer.setDocName(title);
}

void Report::printToPdf(const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    print(printer);
}

void Report::print(QPrinter& printer)
{
    setUpPrinter(printer);
    if (BeforePrint)
        BeforePrint();
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError(QCoreApplication::translate("Report", "Não foi possível iniciar a impressão."));
    const double scale = printer.resolution() / pixelsPerInch;
    painter.scale(scale, scale);

    PaintContext ctx;
    ctx.painter = &painter;
    ctx.dataSet = dataSet;
    ctx.printedAt = QDateTime::currentDateTime();
    ctx.bandWidth = bandWidth();
    const double bottom = pageHeight();

    auto enabledOf = [this](Band::Type type) {
        std::vector<Band*> found;
        for (const auto& b : bands)
            if (b->enabled && b->type == type)
                found.push_back(b.get());
        return found;
    };
    const std::vector<Band*> pageHeaders = enabledOf(Band::PageHeader);
    const std::vector<Band*> columnHeaders = enabledOf(Band::ColumnHeader);
    const std::vector<Band*> groupHeaders = enabledOf(Band::GroupHeader);
    const std::vector<Band*> details = enabledOf(Band::Detail);
    const std::vector<Band*> groupFooters = enabledOf(Band::GroupFooter);
    const std::vector<Band*> summaries = enabledOf(Band::Summary);
    const std::vector<Band*> pageFooters = enabledOf(Band::PageFooter);

    double footerHeight = 0;
    for (Band* b : pageFooters)
        footerHeight += b->height;

    double y = 0;
    bool bodyOnPage = false;
    auto printBand = [&](Band* b) {
        if (b->BeforePrint)
            b->BeforePrint(*b);
        const double h = b->heightFor(ctx);
        b->paint(ctx, y, h);
        y += h;
    };
    auto startPage = [&] {
        y = 0;
        bodyOnPage = false;
        for (Band* b : pageHeaders)
            printBand(b);
        for (Band* b : columnHeaders)
            printBand(b);
    };
    auto endPage = [&] {
        y = bottom - footerHeight;
        for (Band* b : pageFooters)
            printBand(b);
    };
    // Body bands: a new page first when the band would run into the footer.
    auto printBody = [&](Band* b) {
        if (b->BeforePrint)
            b->BeforePrint(*b);
        const double h = b->heightFor(ctx);
        if (bodyOnPage && y + h > bottom - footerHeight) {
            endPage();
            printer.newPage();
            ++ctx.pageNumber;
            startPage();
        }
        b->paint(ctx, y, h);
        y += h;
        bodyOnPage = true;
    };

    startPage();
    const int records = dataSet && dataSet->active() ? dataSet->recordCount() : 0;
    auto keyOf = [this](const Band* b, int record) {
        const int i = dataSet->fieldIndex(b->groupField);
        return i < 0 ? QVariant() : dataSet->valueAt(record, i);
    };
    // Group footers close the groups from the innermost out, on the group's last record.
    auto closeGroups = [&](size_t fromLevel, int lastRecord) {
        ctx.record = lastRecord;
        for (size_t level = groupFooters.size(); level-- > fromLevel;)
            printBody(groupFooters[level]);
    };
    for (int record = 0; record < records; ++record) {
        size_t changed = groupHeaders.size();
        for (size_t level = 0; level < groupHeaders.size(); ++level) {
            if (record == 0
                || !db::valuesEqual(keyOf(groupHeaders[level], record), keyOf(groupHeaders[level], record - 1))) {
                changed = level;
                break;
            }
        }
        if (record > 0 && changed < groupHeaders.size())
            closeGroups(std::min(changed, groupFooters.size()), record - 1);
        ctx.record = record;
        for (size_t level = changed; level < groupHeaders.size(); ++level)
            printBody(groupHeaders[level]);
        for (Band* b : details)
            printBody(b);
    }
    if (records > 0)
        closeGroups(0, records - 1);
    ctx.record = records > 0 ? records - 1 : -1;
    if (records > 0 || printIfEmpty)
        for (Band* b : summaries)
            printBody(b);
    endPage();
    painter.end();
    pagesPrinted_ = ctx.pageNumber;
}

} // namespace report
