#pragma once
#include <QString>

namespace db {

// A number format mask of the suite ("9990D00", "999G990D000", "FM9990.00") made
// fit for PostgreSQL's to_char with Brazilian separators whatever the server's
// locale: D and G become to_char's fixed "." and ",", and the caller swaps the two
// characters in the result (swapSeparators). A mask with "." or "," keeps them.
struct NumberMask {
    QString toChar;              // the mask to bind to to_char
    bool swapSeparators = false; // D or G: "." and "," of the result are swapped
    bool valid = false;          // only mask elements, and not D/G mixed with "."/","
};

NumberMask numberMask(const QString& mask);

} // namespace db
