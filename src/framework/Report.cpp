/*
 * Holds the bands of a report and prints them page by page. Report::print() prepares the printer,
 * scales the painter to report pixels and gives a PaintContext to Pager, which walks the data set
 * and moves the record, group start and page number in that context before each band paints. Bands
 * measure and draw themselves through their controls, which read the same context. Pager keeps one
 * vertical position for the report and its sub-reports, so nested reports simply continue down the
 * page.
 */
#include "framework/Report.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/ValueCompare.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

namespace report {

namespace {
// Serves both the printer setup and the measuring functions, so the widths and heights used for
// layout match the real page.
QPageLayout layoutOf(const Report& r)
{
    return QPageLayout(QPageSize(QPageSize::A4), r.orientation, r.marginsMm, QPageLayout::Millimeter);
}
} // namespace

Report* Band::addSubReport(const QString& name)
{
    // The band owns the report, and the returned pointer stays valid when the vector grows because
    // only the unique_ptr moves.
    subReports.push_back(std::make_unique<Report>());
    subReports.back()->name = name;
    return subReports.back().get();
}

void Band::remove(Control* control)
{
    // Destroys the control, so pointers to it obtained from add() or find() must not be used
    // afterwards.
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
    // Growth of a control is added to the design height, which keeps the space below it. In a band
    // of 20, a memo 16 high that needs 48 gives 20 + 48 - 16 = 52; the largest result wins.
    for (const auto& c : controls)
        if (c->enabled)
            h = std::max(h, height + c->heightFor(ctx) - c->rect.height());
    return h;
}

void Band::paint(const PaintContext& ctx, double top, double actualHeight) const
{
    QPainter& p = *ctx.painter;
    // The background goes first, or it would cover the line and the controls.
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

namespace {

std::vector<Band*> enabledOf(const Report& r, Band::Type type)
{
    std::vector<Band*> found;
    for (const auto& b : r.bands)
        if (b->enabled && b->type == type)
            found.push_back(b.get());
    return found;
}

// Lays the bands of a report and of its sub-reports down the pages: the page
// header and the column headers in force at the top, the page footer at the
// bottom, a new page when a body band would run into the footer.
class Pager {
public:
    Pager(Report& root, QPrinter& printer, PaintContext& ctx) : root_(root), printer_(printer), rootCtx_(ctx)
    {
        bottom_ = root.pageHeight();
        pageHeaders_ = enabledOf(root, Band::PageHeader);
        pageFooters_ = enabledOf(root, Band::PageFooter);
        // The strip kept for the footers is fixed here once, from their design heights.
        for (Band* b : pageFooters_)
            footerHeight_ += b->height;
    }

    void run()
    {
        // Registered before the first page starts, so startPage() paints the column headers there
        // too, above the title.
        for (Band* b : enabledOf(root_, Band::ColumnHeader))
            repeated_.push_back({b, &rootCtx_});
        startPage();
        titles(root_, rootCtx_);
        body(root_, rootCtx_);
        endPage();
    }

private:
    // Refers to a context owned elsewhere; for a sub-report it is a local of subReport(), so the
    // entry must go before that call returns.
    struct Repeated {
        Band* band;
        PaintContext* ctx;
    };

    void paint(Band* b, PaintContext& ctx)
    {
        ctx.pageNumber = rootCtx_.pageNumber;
        if (b->BeforePrint)
            b->BeforePrint(*b);
        const double h = b->heightFor(ctx);
        b->paint(ctx, y_, h);
        y_ += h;
    }

    void startPage()
    {
        y_ = 0;
        // Page and column headers painted through paint() do not count as body, so a page holding
        // nothing else is not broken again.
        bodyOnPage_ = false;
        for (Band* b : pageHeaders_)
            paint(b, rootCtx_);
        for (const Repeated& r : repeated_)
            paint(r.band, *r.ctx);
    }

    void endPage()
    {
        y_ = bottom_ - footerHeight_;
        for (Band* b : pageFooters_)
            paint(b, rootCtx_);
    }

    void breakPage()
    {
        endPage();
        printer_.newPage();
        ++rootCtx_.pageNumber;
        startPage();
    }

    void printBody(Band* b, PaintContext& ctx)
    {
        ctx.pageNumber = rootCtx_.pageNumber;
        // The handler runs before the enabled test, so it can drop the band for one record and
        // bring it back for the next.
        if (b->BeforePrint)
            b->BeforePrint(*b);
        if (!b->enabled)
            return;
        const double h = b->heightFor(ctx);
        // With a bottom of 1047, a footer of 20 and y at 1000, a band of 40 would end at 1040,
        // past 1027, and moves to a new page. A band too tall for an empty page prints there
        // anyway.
        if (bodyOnPage_ && y_ + h > bottom_ - footerHeight_)
            breakPage();
        // A sub-report has its own copy of the context, which breakPage() does not update.
        ctx.pageNumber = rootCtx_.pageNumber;
        b->paint(ctx, y_, h);
        y_ += h;
        bodyOnPage_ = true;
        for (const auto& sub : b->subReports)
            if (sub->enabled)
                subReport(*sub, ctx);
    }

    void subReport(Report& r, const PaintContext& parent)
    {
        // Runs before the enabled flag and the data set are read, so the handler may set either
        // for this printing.
        if (r.BeforePrint)
            r.BeforePrint();
        if (!r.enabled)
            return;
        PaintContext ctx = parent;
        ctx.dataSet = r.dataSet;
        ctx.record = -1;
        ctx.scopeFirst = 0;
        const size_t repeatedBefore = repeated_.size();
        titles(r, ctx);
        for (Band* b : enabledOf(r, Band::ColumnHeader)) {
            // Printed first and registered after: in the other order, a page break here would
            // paint the header twice.
            printBody(b, ctx);
            repeated_.push_back({b, &ctx});
        }
        body(r, ctx);
        // Removes the entries that point to the local context and leaves those of the enclosing
        // reports.
        repeated_.resize(repeatedBefore);
    }

    void titles(Report& r, PaintContext& ctx)
    {
        const int records = r.dataSet && r.dataSet->active() ? r.dataSet->recordCount() : 0;
        // Titles are printed on the first record, so their fields show its values.
        ctx.record = records > 0 ? 0 : -1;
        ctx.scopeFirst = 0;
        for (Band* b : enabledOf(r, Band::Title))
            printBody(b, ctx);
    }

    // Groups, details and summary of one report.
    void body(Report& r, PaintContext& ctx)
    {
        db::DataSet* ds = r.dataSet;
        const int records = ds && ds->active() ? ds->recordCount() : 0;
        const std::vector<Band*> groupHeaders = enabledOf(r, Band::GroupHeader);
        const std::vector<Band*> details = enabledOf(r, Band::Detail);
        const std::vector<Band*> groupFooters = enabledOf(r, Band::GroupFooter);
        std::vector<int> groupFirst(groupHeaders.size(), 0);
        auto keyOf = [ds](const Band* b, int record) {
            const int i = ds->fieldIndex(b->groupField);
            return i < 0 ? QVariant() : ds->valueAt(record, i);
        };
        // Group footers close the groups from the innermost out, on the group's last record.
        auto closeGroups = [&](size_t fromLevel, int lastRecord) {
            ctx.record = lastRecord;
            // Counts down from the last footer to fromLevel; testing before the decrement keeps
            // the unsigned index from wrapping at level 0.
            for (size_t level = groupFooters.size(); level-- > fromLevel;) {
                ctx.scopeFirst = level < groupFirst.size() ? groupFirst[level] : 0;
                printBody(groupFooters[level], ctx);
            }
        };

        for (int record = 0; record < records; ++record) {
            size_t changed = groupHeaders.size();
            // Finds the outermost level whose key changed; that level and all inside it restart.
            // With two levels, going from (A,1) to (A,2) gives 1, and going on to (B,2) gives 0.
            for (size_t level = 0; level < groupHeaders.size(); ++level) {
                if (record == 0
                    || !db::valuesEqual(keyOf(groupHeaders[level], record), keyOf(groupHeaders[level], record - 1))) {
                    changed = level;
                    break;
                }
            }
            // The old groups close before groupFirst is overwritten below, because their footers
            // still need the old first rows for their sums.
            if (record > 0 && changed < groupHeaders.size())
                closeGroups(std::min(changed, groupFooters.size()), record - 1);
            ctx.record = record;
            for (size_t level = changed; level < groupHeaders.size(); ++level) {
                groupFirst[level] = record;
                ctx.scopeFirst = record;
                if (groupHeaders[level]->newPage && bodyOnPage_ && record > 0)
                    breakPage();
                printBody(groupHeaders[level], ctx);
            }
            // Sums in a detail band start at the innermost group's first row and so show a running
            // total.
            ctx.scopeFirst = groupFirst.empty() ? 0 : groupFirst.back();
            for (Band* b : details)
                printBody(b, ctx);
        }
        // No later record exists to reveal the end of the last groups, so they are closed here.
        if (records > 0)
            closeGroups(0, records - 1);
        // On the last record with the scope from row 0, a sum in the summary covers all rows. With
        // no rows the record is -1 and sums give 0.
        ctx.record = records > 0 ? records - 1 : -1;
        ctx.scopeFirst = 0;
        if (records > 0 || r.printIfEmpty)
            for (Band* b : enabledOf(r, Band::Summary))
                printBody(b, ctx);
    }

    Report& root_;
    QPrinter& printer_;
    PaintContext& rootCtx_;
    std::vector<Band*> pageHeaders_;
    std::vector<Band*> pageFooters_;
    std::vector<Repeated> repeated_;
    double footerHeight_ = 0;
    double bottom_ = 0;
    double y_ = 0;
    bool bodyOnPage_ = false;
};

} // namespace

void Report::print(QPrinter& printer)
{
    setUpPrinter(printer);
    if (BeforePrint)
        BeforePrint();
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError(QCoreApplication::translate("Report", "Não foi possível iniciar a impressão."));
    // At 1200 dots per inch the scale is 12.5, so the rest of the code can work in report pixels.
    const double scale = printer.resolution() / pixelsPerInch;
    painter.scale(scale, scale);

    PaintContext ctx;
    ctx.painter = &painter;
    ctx.dataSet = dataSet;
    ctx.printedAt = QDateTime::currentDateTime();
    ctx.bandWidth = bandWidth();
    Pager(*this, printer, ctx).run();
    painter.end();
    // Numbering starts at 1 and rises with each break, so the last number is also the page count.
    pagesPrinted_ = ctx.pageNumber;
}

} // namespace report
