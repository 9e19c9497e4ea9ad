/*
 * Turns label lines into single-byte text and stores them in a temporary folder that the object
 * owns. The constructor checks the code page and fixes the path; write() then passes each line
 * through encode() and replaces the whole file. Each QChar becomes exactly one byte, so a line
 * keeps its length in the file.
 */
#include "framework/LabelFile.h"

#include "core/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace {

const QString kWindows1252 = QStringLiteral("Windows-1252");
const QString kLatin1 = QStringLiteral("ISO-8859-1");

// Windows-1252 bytes 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

char cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // U+0000 has already returned above, so the zeros in the table cannot match. U+0192 sits at
    // index 3 and becomes 0x83.
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

QString tr(const char* text) { return QCoreApplication::translate("LabelFile", text); }

} // namespace

QStringList LabelFile::codePages() { return {kWindows1252, kLatin1}; }

QByteArray LabelFile::encode(const QString& text, const QString& codePage)
{
    // Any name other than ISO-8859-1 is encoded as Windows-1252 here; it is the constructor that
    // rejects unknown names.
    const bool latin1 = codePage.compare(kLatin1, Qt::CaseInsensitive) == 0;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (latin1)
            bytes += u <= 0xFF && !(u >= 0x80 && u < 0xA0) ? static_cast<char>(u) : '?';
        else
            bytes += cp1252Byte(u);
    }
    return bytes;
}

LabelFile::LabelFile(const QString& fileName, const QString& codePage) : codePage_(codePage)
{
    if (!codePages().contains(codePage, Qt::CaseInsensitive))
        throw AppError(tr("Página de código \"%1\" não suportada para etiquetas (use %2).")
                           .arg(codePage, codePages().join(QStringLiteral(", "))));
    if (!dir_.isValid())
        throw AppError(tr("Não foi possível criar a pasta temporária da etiqueta: %1").arg(dir_.errorString()));
    path_ = dir_.filePath(fileName);
}

void LabelFile::write(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encode(line, codePage_) + "\r\n";
    // Written beside and renamed at the end: the file exists only when complete.
    QSaveFile file(path_);
    // A short write skips commit(), and QSaveFile then discards its temporary file and leaves an
    // earlier file at this path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(tr("Não foi possível gravar o arquivo da etiqueta %1: %2").arg(path_, file.errorString()));
}

void LabelFile::remove() { QFile::remove(path_); }
