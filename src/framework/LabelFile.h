#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A label file for a raw printer: fixed-width lines ended by CR LF in a
// single-byte code page (the printer counts widths in bytes), written in a
// private folder that disappears with the object.
class LabelFile {
public:
    // Raises when the code page is not one of codePages() or the folder cannot be made.
    LabelFile(const QString& fileName, const QString& codePage);

    // Writes the whole file at once; raises when it cannot be written completely.
    void write(const QStringList& lines);
    void remove();
    QString path() const { return path_; }

    static QStringList codePages();
    // Characters the code page lacks become '?'.
    static QByteArray encode(const QString& text, const QString& codePage);

private:
    QTemporaryDir dir_;
    QString path_;
    QString codePage_;
};
