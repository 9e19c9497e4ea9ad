#pragma once
#include "framework/Report.h"

#include <QCoreApplication>

// Page frame of the module's listings: A4 with 10 mm margins, a page header
// with the company logo and the title, a page footer with the product line, the
// date and time of emission and the page number.
class TF_Relatorio_Default5 : public report::Report {
    Q_DECLARE_TR_FUNCTIONS(TF_Relatorio_Default5)
public:
    TF_Relatorio_Default5();

    report::Band* QRBand2; // page header
    report::Image* QRImage1;
    report::Label* QRLabel1; // title
    report::Shape* QRShape2;
    report::Band* QRBand4; // page footer
    report::Label* QRLabel4;
    report::Label* QRLabel5;
    report::SysData* QRSysData1;
    report::Label* QRLabel6;
    report::SysData* QRSysData2;
    report::Shape* ShapeRodape;

    // Puts the current company's logo into QRImage1, once per report.
    void CarregaLogotipo();
};
