/*
 * Prints a list of records on paper, each as one line of columns with its error text wrapped
 * underneath. print() measures a record before drawing it and starts a new page when it would run
 * into the footer. The header and footer lambdas share the painter, the page number and the height
 * y reached so far, so their order matters: header() counts the page and resets y, and footer()
 * must run before the next header() to show the right number.
 */
#include "framework/InconsistencyReport.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/DisplayFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("InconsistencyReport", text); }

struct ColumnSpec {
    const char* title;
    const char* field;
    double share; // of the page width
};

// The shares add up to 1.00. On a page 1000 pixels wide the columns start at 0, 90, 260, 440 and
// 580. Titles are only marked for translation here and translated when drawn.
const ColumnSpec columns[] = {{QT_TRANSLATE_NOOP("InconsistencyReport", "Empresa"), "codigo_empresa", 0.09},
                              {QT_TRANSLATE_NOOP("InconsistencyReport", "Data"), "data", 0.17},
                              {QT_TRANSLATE_NOOP("InconsistencyReport", "Chave"), "chave", 0.18},
                              {QT_TRANSLATE_NOOP("InconsistencyReport", "Espécie"), "especie", 0.14},
                              {QT_TRANSLATE_NOOP("InconsistencyReport", "Documento"), "documento", 0.42}};

} // namespace

// print() does not call this and takes the layout the printer has, so it must be called before
// printing starts.
void InconsistencyReport::setUpPage(QPrinter& printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter));
}

void InconsistencyReport::print(db::DataSet& rows, QPrinter& printer) const
{
    QPainter p;
    if (!p.begin(&printer))
        throw AppError(tr("Não foi possível iniciar a impressão."));
    // With margins in force the painter's origin is the corner of the printable area, so the
    // rectangle is moved to 0,0 and only its size matters.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    const double dpi = printer.resolution();
    // Fractions of an inch: at 300 dpi the footer takes 105 pixels and the gap 12.
    const int footerHeight = int(dpi * 0.35);
    const int gap = int(dpi * 0.04);
    QFont normal(QStringLiteral("Sans Serif"), 8);
    QFont bold = normal;
    bold.setBold(true);
    QFont title = normal;
    title.setPointSize(12);
    title.setBold(true);
    // Taken once, so that all pages carry the same time even if printing runs past a minute.
    const QString emissao = db::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), QDateTime::currentDateTime());
    int pageNo = 0;
    int y = 0;

    auto header = [&] {
        ++pageNo;
        y = 0;
        p.setFont(title);
        const int th = p.fontMetrics().height();
        p.drawText(QRect(0, y, page.width(), th), Qt::AlignHCenter, tr("Relação Inconsistências Contabilização"));
        y += th + gap;
        p.setFont(bold);
        const int lh = p.fontMetrics().height();
        // Both labels get the width of this one, measured in bold, so that the two values start at
        // the same x.
        const int labelWidth = p.fontMetrics().horizontalAdvance(tr("Período:")) + gap * 2;
        p.drawText(QRect(0, y, labelWidth, lh), Qt::AlignLeft, tr("Empresa:"));
        p.setFont(normal);
        p.drawText(QRect(labelWidth, y, page.width() - labelWidth, lh), Qt::AlignLeft, pplbEmpresa);
        y += lh;
        p.setFont(bold);
        p.drawText(QRect(0, y, labelWidth, lh), Qt::AlignLeft, tr("Período:"));
        p.setFont(normal);
        p.drawText(QRect(labelWidth, y, page.width() - labelWidth, lh), Qt::AlignLeft, pplbPeriodo);
        y += lh + gap;
        p.setFont(bold);
        int x = 0;
        for (const ColumnSpec& c : columns) {
            const int w = int(page.width() * c.share);
            p.drawText(QRect(x, y, w, lh), Qt::AlignLeft, tr(c.title));
            x += w;
        }
        y += lh;
        p.drawLine(0, y, page.width(), y);
        y += gap;
    };
    auto footer = [&] {
        p.setFont(normal);
        // Measured up from the page's end, so the footer's place does not depend on y.
        const int fy = page.height() - footerHeight;
        p.drawLine(0, fy, page.width(), fy);
        const QRect band(0, fy + gap, page.width(), footerHeight - gap);
        p.drawText(band, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Vardo - Sistemas Corporativos - RB"));
        p.drawText(band, Qt::AlignHCenter | Qt::AlignTop, tr("Emissão:") + u' ' + emissao);
        p.drawText(band, Qt::AlignRight | Qt::AlignTop, tr("Pag.:") + u' ' + QString::number(pageNo));
    };

    header();
    const int bottom = page.height() - footerHeight - gap;
    p.setFont(normal);
    const int lh = p.fontMetrics().height();
    // The error text starts under the second column.
    const int memoIndent = int(page.width() * columns[0].share);
    for (int row = 0; row < rows.recordCount(); ++row) {
        const QString memo = rows.valueAt(row, rows.fieldIndex(QStringLiteral("descricao_erro"))).toString();
        // Only measures: the height of 100000 leaves the wrapped text room to grow, and the result
        // tells how tall it will be.
        const QRect memoBox = p.fontMetrics().boundingRect(QRect(0, 0, page.width() - memoIndent, 100000),
                                                           Qt::TextWordWrap, memo);
        const int needed = lh + memoBox.height() + gap;
        // The line and its error text stay together. With bottom at 1000 and y at 950, a record
        // needing 80 would end at 1030 and goes to the next page.
        if (y + needed > bottom && y > 0) {
            footer();
            printer.newPage();
            header();
            // header() leaves the bold font set, while the heights here were measured with the
            // normal one.
            p.setFont(normal);
        }
        int x = 0;
        for (const ColumnSpec& c : columns) {
            const int w = int(page.width() * c.share);
            const QVariant v = rows.valueAt(row, rows.fieldIndex(QString::fromLatin1(c.field)));
            const QString text = db::displayText(v);
            // Text too long for its column is cut with an ellipsis, a gap short of the next
            // column.
            p.drawText(QRect(x, y, w - gap, lh), Qt::AlignLeft, p.fontMetrics().elidedText(text, Qt::ElideRight, w - gap));
            x += w;
        }
        y += lh;
        p.drawText(QRect(memoIndent, y, page.width() - memoIndent, memoBox.height()), Qt::TextWordWrap, memo);
        y += memoBox.height() + gap;
    }
    // The loop closes a page only when it opens another, so the last one is closed here. With no
    // records this still gives one page with header and footer.
    footer();
    p.end();
}
