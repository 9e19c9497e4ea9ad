#pragma once
#include "widgets/ControlEvents.h"
#include "widgets/FieldLink.h"

#include <QGroupBox>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;

namespace widgets {

// Framed group of radio buttons bound to one field: item i stands for values[i]
// (its caption when no values are given). A click writes the value at once; a
// value matching no item shows no button ticked.
class DBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    explicit DBRadioGroup(const QString& title, QWidget* parent = nullptr);

    void bind(db::DataSet* ds, const QString& fieldName) { link_.bind(ds, fieldName); }
    FieldLink& link() { return link_; }
    db::DataSet* dataSet() const { return link_.dataSet(); }
    QString fieldName() const { return link_.fieldName(); }

    void setItems(const QStringList& captions, const QStringList& values = {});
    QStringList items() const { return captions_; }
    QStringList values() const { return values_; }
    void setColumns(int columns);
    int itemIndex() const; // -1 when none is ticked
    QAbstractButton* button(int index) const;

    ControlEvent OnClick;  // after the user's choice was written
    ControlEvent OnExit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void showField();
    void clicked(int index);
    QString valueOf(int index) const;

    FieldLink link_;
    QButtonGroup* group_;
    QGridLayout* layout_;
    QStringList captions_, values_;
    int columns_ = 1;
};

} // namespace widgets
