/*
 * Builds a row of tool buttons and turns each click into one call on the attached data set. Clicks
 * go through fire() to act(), which runs the move or edit and then works out again which buttons
 * are enabled. The data set's own signals trigger the same update, so moves and edits made
 * elsewhere show here too.
 */
#include "widgets/DBNavigator.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "widgets/ControlEvents.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace widgets {

namespace {
struct ButtonDef {
    const char* name;
    const char* symbol;
};
constexpr ButtonDef defs[] = {{"nbFirst", "|◀"}, {"nbPrior", "◀"}, {"nbNext", "▶"},  {"nbLast", "▶|"},
                              {"nbInsert", "+"}, {"nbDelete", "−"}, {"nbPost", "✓"}, {"nbCancel", "✗"}};
} // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // First to Cancel run from 0 to 7, and b picks both the row of defs and the slot of buttons_.
    // The enum, defs and the hints in retranslate() must therefore keep the same order and length.
    for (int b = First; b <= Cancel; ++b) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(defs[b].name));
        button->setText(QString::fromUtf8(defs[b].symbol));
        button->setFixedSize(24, 22);
        // A click leaves the focus where it is, so the control being edited gets no focusOutEvent
        // from it.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, b] {
            fire(this, [this, b](QObject*) { act(static_cast<Button>(b)); });
        });
        row->addWidget(button);
        buttons_[b] = button;
    }
    retranslate();
    updateButtons();
}

void DBNavigator::setDataSet(db::DataSet* ds)
{
    // Without this the previous data set would go on updating the buttons, and setting the same
    // one twice would double the connections.
    for (const QMetaObject::Connection& c : std::as_const(connections_))
        disconnect(c);
    connections_.clear();
    ds_ = ds;
    if (ds) {
        // A braced list of member pointers needs a single type, so signals can share a loop only
        // when their signatures match.
        for (auto signal : {&db::DataSet::rowInserted, &db::DataSet::rowRemoved, &db::DataSet::currentChanged})
            connections_ << connect(ds, signal, this, [this] { updateButtons(); });
        for (auto signal : {&db::DataSet::reset, &db::DataSet::stateChanged})
            connections_ << connect(ds, signal, this, [this] { updateButtons(); });
    }
    updateButtons();
}

void DBNavigator::setVisibleButtons(const QList<Button>& buttons)
{
    // Buttons missing from the list are hidden; an empty list hides the whole row.
    for (int b = First; b <= Cancel; ++b)
        buttons_[b]->setVisible(buttons.contains(static_cast<Button>(b)));
}

void DBNavigator::act(Button b)
{
    // ds_ is a QPointer and turns null when the data set is destroyed, so a late click does
    // nothing.
    if (!ds_ || !ds_->active())
        return;
    db::DataSet& ds = *ds_;
    switch (b) {
    case First: ds.first(); break;
    case Prior: ds.prior(); break;
    case Next: ds.next(); break;
    case Last: ds.last(); break;
    case Insert: ds.insert(); break;
    case Delete:
        // With confirmDelete off, the || stops at its left side and no question is asked.
        if (!confirmDelete || Dialogs::confirm(tr("Excluir registro?")))
            ds.remove();
        break;
    case Post: ds.post(); break;
    case Cancel: ds.cancel(); break;
    }
    updateButtons();
}

void DBNavigator::updateButtons()
{
    const bool active = ds_ && ds_->active();
    const bool editing = active && ds_->isEditing();
    // With 5 rows and the first one current (row 0), First and Prior are off while Next and Last
    // are on, since 0 < 4; at row 4 it is the reverse. Row -1 and count 0 stand for a closed data
    // set and leave each button disabled.
    const int row = active ? ds_->recNo() : -1;
    const int count = active ? ds_->recordCount() : 0;
    buttons_[First]->setEnabled(row > 0);
    buttons_[Prior]->setEnabled(row > 0);
    buttons_[Next]->setEnabled(active && row < count - 1);
    buttons_[Last]->setEnabled(active && row < count - 1);
    buttons_[Insert]->setEnabled(active);
    buttons_[Delete]->setEnabled(count > 0);
    buttons_[Post]->setEnabled(editing);
    buttons_[Cancel]->setEnabled(editing);
}

void DBNavigator::changeEvent(QEvent* event)
{
    // Tool tips are stored as finished strings, so they must be set again when the translator
    // changes.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DBNavigator::retranslate()
{
    const QString hints[] = {tr("Primeiro registro"), tr("Registro anterior"), tr("Próximo registro"),
                             tr("Último registro"),   tr("Inserir registro"),  tr("Excluir registro"),
                             tr("Gravar alteração"),  tr("Cancelar alteração")};
    for (int b = First; b <= Cancel; ++b)
        buttons_[b]->setToolTip(hints[b]);
}

} // namespace widgets
