/*
 * Translates a number mask one character at a time into the one to_char gets, noting which kind of
 * separator it uses; "fm999g990d00" becomes "FM999,990.00" with swapSeparators set.
 */
#include "db/NumberMask.h"

namespace db {

NumberMask numberMask(const QString& mask)
{
    NumberMask m;
    const QString upper = mask.toUpper();
    bool localSeparators = false;
    bool fixedSeparators = false;
    for (const QChar c : upper) {
        switch (c.unicode()) {
        case 'D': localSeparators = true; m.toChar += u'.'; break;
        case 'G': localSeparators = true; m.toChar += u','; break;
        case '.': case ',': fixedSeparators = true; m.toChar += c; break;
        // digits, sign (S, MI, PR), fill mode, scale, exponent
        case '9': case '0': case 'S': case 'M': case 'I': case 'P': case 'R': case 'F': case 'V': case 'E':
            m.toChar += c;
            break;
        // Any other character, even a space, rejects the whole mask: valid stays false and toChar
        // empty.
        default: return NumberMask{};
        }
    }
    m.valid = !mask.isEmpty() && !(localSeparators && fixedSeparators);
    m.swapSeparators = localSeparators;
    return m;
}

} // namespace db
