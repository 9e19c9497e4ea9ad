/*
 * Builds the query, the search button and the tab switch that forms share; both creators hand the
 * new object to the given parent, which deletes it.
 */
#include "framework/FormParts.h"

#include "db/DataSet.h"
#include "session/DataModuleLibrary.h"

#include <QPushButton>
#include <QTabWidget>

db::DataSet* sessionQuery(QObject* owner, const char* name, const QStringList& sql)
{
    auto* q = new db::DataSet(&Data_Base(), owner);
    q->setObjectName(QString::fromLatin1(name));
    // Only the text is set; the query is not opened here.
    q->sql = sql;
    return q;
}

QPushButton* searchButton(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedWidth(28);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void showTab(QTabWidget* tabs, QWidget* page, bool shown)
{
    const int index = tabs->indexOf(page);
    // indexOf() gives -1 for a page the widget does not hold, and nothing happens then.
    if (index >= 0 && tabs->isTabVisible(index) != shown)
        tabs->setTabVisible(index, shown);
}
