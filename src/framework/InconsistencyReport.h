#pragma once
#include <QString>

class QPrinter;
namespace db { class DataSet; }

// The printed list of accounting inconsistencies: A4 portrait, a header with
// the company and the period, one line per inconsistency with its full
// description wrapped under it, and a footer with the printing date and page.
class InconsistencyReport {
public:
    QString pplbEmpresa;
    QString pplbPeriodo;

    // Paints every row of the query onto the printer (set up by the caller).
    void print(db::DataSet& rows, QPrinter& printer) const;

    // A4 portrait with the report's margins.
    static void setUpPage(QPrinter& printer);
};
