/*
 * Reads PDF files back for the tests by running the command-line tools pdftotext, pdfinfo and
 * pdftoppm and using what they write.
 */
#include "PdfText.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {
// A program that cannot be started gives an empty text rather than an error; pdfPages turns that
// into -1.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

QString pdfText(const QString& pdf, int first, int last)
{
    QStringList args{QStringLiteral("-layout")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    // The dash sends the text to standard output, where run reads it.
    args << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

int pdfPages(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfFirstPageAsPicture(const QString& pdf, const QString& name)
{
    QDir().mkpath(QStringLiteral(PCP_TEST_PICTURES));
    const QString base = QStringLiteral(PCP_TEST_PICTURES "/") + name;
    // -singlefile keeps pdftoppm from adding a page number to the name, so the returned path
    // matches.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                     QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                     QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
    return base + QStringLiteral(".png");
}
