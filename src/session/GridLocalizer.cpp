/*
 * Reads an INI file into one table of texts per section, and looks a text up by identifier in the
 * section chosen by index; the caller's built-in text is returned until activation or when nothing
 * matches.
 */
#include "session/GridLocalizer.h"

#include <QFile>
#include <QTextStream>

bool GridLocalizer::loadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    sections_.clear();
    texts_.clear();
    QTextStream in(&f);
    QString section;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2);
            sections_ << section;
            continue;
        }
        const int eq = line.indexOf(u'=');
        // Lines without a key, or before the first section, are dropped. Text after "=" keeps its
        // leading blanks: "Ok = Sim" stores " Sim" under "Ok".
        if (eq > 0 && !section.isEmpty())
            texts_[section].insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    return true;
}

void GridLocalizer::setLanguageIndex(int index) { index_ = index; }

QString GridLocalizer::text(const QString& id, const QString& builtIn) const
{
    if (!active_ || index_ < 0 || index_ >= sections_.size())
        return builtIn;
    return texts_.value(sections_[index_]).value(id, builtIn);
}
