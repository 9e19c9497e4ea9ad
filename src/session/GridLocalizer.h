#pragma once
#include <QHash>
#include <QString>

// Replacement texts for the built-in texts of grids and editors, read from an
// INI file: one section per language, keys are the text identifiers.
class GridLocalizer {
public:
    bool loadFromFile(const QString& path); // false when the file does not exist
    void setLanguageIndex(int index);       // 0-based section of the file
    void activate() { active_ = true; }
    bool active() const { return active_; }
    QString text(const QString& id, const QString& builtIn) const;
    QStringList languages() const { return sections_; }

private:
    QStringList sections_;
    QHash<QString, QHash<QString, QString>> texts_;
    int index_ = 0;
    bool active_ = false;
};
