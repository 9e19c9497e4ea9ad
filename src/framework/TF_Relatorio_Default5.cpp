/*
 * Builds the page header and footer that a listing inherits, with the right-hand items placed from
 * the band width. The logo is not loaded while the report is built but when printing starts,
 * through CarregaLogotipo(). Two hooks call that method, one on the report and one on the header
 * band, and the tag of QRImage1 keeps the second call from loading again.
 */
#include "framework/TF_Relatorio_Default5.h"

#include "session/CommonRoutines.h"

using namespace report;

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    title = tr("Visualização");
    printIfEmpty = true;
    const double width = bandWidth();

    QRBand2 = addBand(QStringLiteral("QRBand2"), Band::PageHeader, 56);
    QRImage1 = QRBand2->add<Image>(QStringLiteral("QRImage1"), QRectF(4, 0, 145, 47));
    QRImage1->stretch = true;
    QRLabel1 = QRBand2->add<Label>(QStringLiteral("QRLabel1"), QRectF(160, 16, width - 160, 24));
    QRLabel1->caption = tr("Título do Relatório");
    QRLabel1->font = reportFont(QStringLiteral("Arial"), 14);
    QRLabel1->alignment = Qt::AlignRight;
    QRLabel1->alignToBand = true;
    QRShape2 = QRBand2->add<Shape>(QStringLiteral("QRShape2"), QRectF(0, 50, width, 2));
    QRBand2->BeforePrint = [this](Band&) { CarregaLogotipo(); };

    QRBand4 = addBand(QStringLiteral("QRBand4"), Band::PageFooter, 33);
    const QFont footer = reportFont(QStringLiteral("Arial"), 10);
    // The parameter width hides the band width of the same name inside this lambda.
    auto footerLabel = [&](const char* name, const QString& caption, double left, double width) {
        Label* l = QRBand4->add<Label>(QString::fromLatin1(name), QRectF(left, 8, width, 17));
        l->caption = caption;
        l->font = footer;
        return l;
    };
    QRLabel4 = footerLabel("QRLabel4", tr(" VARDO - Sistemas Corporativos"), 0, 300);
    QRLabel5 = footerLabel("QRLabel5", tr("Emissão:"), 388, 58);
    QRSysData1 = QRBand4->add<SysData>(QStringLiteral("QRSysData1"), QRectF(446, 8, 150, 17));
    QRSysData1->kind = SysData::DateTime;
    QRSysData1->font = footer;
    QRLabel6 = footerLabel("QRLabel6", tr("Página:"), 624, 55);
    // Ends at the right edge of the band: with a width of 700 it would run from 660 to 700.
    QRSysData2 = QRBand4->add<SysData>(QStringLiteral("QRSysData2"), QRectF(width - 40, 8, 40, 17));
    QRSysData2->kind = SysData::PageNumber;
    QRSysData2->font = footer;
    QRSysData2->alignment = Qt::AlignRight;
    QRSysData2->alignToBand = true;
    ShapeRodape = QRBand4->add<Shape>(QStringLiteral("ShapeRodape"), QRectF(0, 0, width, 2));

    // A listing that assigns its own BeforePrint replaces this handler; the hook on QRBand2 then
    // still loads the logo.
    BeforePrint = [this] { CarregaLogotipo(); };
}

void TF_Relatorio_Default5::CarregaLogotipo()
{
    // A disabled image leaves the tag at 0, so the logo can still be loaded if the image is
    // enabled later.
    if (!QRImage1->enabled || QRImage1->tag != 0)
        return;
    // Set before the attempt, so a failed load is not repeated for every page header.
    QRImage1->tag = 1;
    try {
        QRImage1->picture = LogotipoEmpresa();
    } catch (...) {
        // A report without the logo is still worth printing.
        QRImage1->picture = QImage();
    }
}
