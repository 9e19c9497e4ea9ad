#pragma once
#include "framework/ReportControls.h"

#include <QMarginsF>
#include <QPageLayout>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;

namespace report {

class Report;

// A horizontal strip of the page that prints at a given moment: page header
// and column header at the top of every page, title once before the first
// record, one detail per record, group header and footer when the value of
// their field changes, page footer at the bottom of every page, summary after
// the last record.
class Band {
public:
    enum Type { PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter, Title };

    Band(const QString& name, Type type, double height) : name(name), type(type), height(height) {}

    QString name;
    Type type;
    double height;
    bool enabled = true;
    QColor color;          // background; invalid: none
    bool frameTop = false; // a line along the top edge
    QString groupField;    // group bands: a new group starts when this field changes
    bool newPage = false;  // group headers: every group after the first starts a new page
    std::vector<std::unique_ptr<Control>> controls;
    // Reports printed below the band's controls, each over its own data set,
    // on the pages of the report that holds the band.
    std::vector<std::unique_ptr<Report>> subReports;
    std::function<void(Band&)> BeforePrint;

    template <class C>
    C* add(const QString& name, const QRectF& rect)
    {
        auto c = std::make_unique<C>(name);
        c->rect = rect;
        C* raw = c.get();
        controls.push_back(std::move(c));
        return raw;
    }
    Report* addSubReport(const QString& name);
    void remove(Control* control);
    Control* find(const QString& name) const;
    double rightmostEdge() const; // of its enabled controls; 0 when none
    double heightFor(const PaintContext& ctx) const;
    void paint(const PaintContext& ctx, double top, double actualHeight) const;
};

// A report over a data set: its page setup and its bands, printed on a
// printer, a PDF file or a print preview (all through QPrinter).
// As a sub-report (Band::addSubReport) it prints its title, column header,
// groups, details and summary inline, under the page header and footer of the
// report that holds it; its column header repeats at the top of each page it
// runs onto. Its page setup and page bands are not used there.
class Report {
public:
    Report();
    virtual ~Report();

    QString name;
    bool enabled = true; // a sub-report that is not enabled is left out
    QString title = QStringLiteral("Visualização");
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};
    bool printIfEmpty = true;
    db::DataSet* dataSet = nullptr;
    std::vector<std::unique_ptr<Band>> bands;
    std::function<void()> BeforePrint; // a sub-report's: each time before it prints

    Band* addBand(const QString& name, Band::Type type, double height);
    Band* band(const QString& name) const;
    double bandWidth() const;  // printable width in report pixels
    double pageHeight() const; // printable height in report pixels

    void setUpPrinter(QPrinter& printer) const;
    // Prints every page. Throws AppError when the printer cannot start.
    void print(QPrinter& printer);
    void printToPdf(const QString& path);
    int pagesPrinted() const { return pagesPrinted_; }

private:
    int pagesPrinted_ = 0;
};

} // namespace report
