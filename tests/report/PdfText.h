#pragma once
#include <QString>

// Text of the pages of a PDF file (pdftotext, layout kept); first = last = 0: all pages.
QString pdfText(const QString& pdf, int first = 0, int last = 0);
// Number of pages of a PDF file (pdfinfo).
int pdfPages(const QString& pdf);
// Saves the first page as PNG under the tests' picture folder; returns its path.
QString pdfFirstPageAsPicture(const QString& pdf, const QString& name);
