#pragma once
#include <QPointer>
#include <QWidget>

class QToolButton;
namespace db { class DataSet; }

namespace widgets {

// A row of buttons that move through and edit the rows of a data set; each is
// enabled only when its action applies to the data set's state. Actions run
// through the application's handler guard.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Post, Cancel };

    explicit DBNavigator(QWidget* parent = nullptr);

    void setDataSet(db::DataSet* ds);
    db::DataSet* dataSet() const { return ds_; }
    void setVisibleButtons(const QList<Button>& buttons);
    QToolButton* button(Button b) const { return buttons_[b]; } // objectNames "nbFirst" ... "nbCancel"

    bool confirmDelete = true; // ask before deleting

protected:
    void changeEvent(QEvent* event) override;

private:
    void act(Button b);
    void updateButtons();
    void retranslate();

    QPointer<db::DataSet> ds_;
    QList<QMetaObject::Connection> connections_;
    QToolButton* buttons_[Cancel + 1];
};

} // namespace widgets
