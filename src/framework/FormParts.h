#pragma once
#include <QStringList>

class QObject;
class QPushButton;
class QTabWidget;
class QWidget;
namespace db { class DataSet; }

// Pieces every form builds the same way.

// A query on the shared session, owned by the form and named so that tests and
// look-ups find it.
db::DataSet* sessionQuery(QObject* owner, const char* name, const QStringList& sql = {});

// The "..." button beside an edit that opens its search; it never takes the focus
// from the edit.
QPushButton* searchButton(QWidget* parent, const char* name);

// Shows or hides a page's tab. Qt lays the whole tab widget out again on every
// call, changed or not, and screens set their tabs on every refresh.
void showTab(QTabWidget* tabs, QWidget* page, bool shown);
