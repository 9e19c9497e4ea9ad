/*
 * An event filter installed on the edit catches a plain F3 and passes it on as a click; the edit
 * owns the filter, so the filter goes when the edit does.
 */
#include "widgets/TeclaPesquisa.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace widgets {

namespace {
class TeclaPesquisa : public QObject {
public:
    TeclaPesquisa(QWidget* edit, QAbstractButton* button) : QObject(edit), button_(button) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_F3 || key->modifiers() != Qt::NoModifier)
            return false;
        if (button_->isEnabled())
            button_->click();
        // F3 is consumed even while the button is disabled, so the edit does not see it.
        return true;
    }

private:
    QAbstractButton* button_;
};
} // namespace

void ligaTeclaPesquisa(QWidget* edit, QAbstractButton* button)
{
    if (edit && button)
        new TeclaPesquisa(edit, button);
}

} // namespace widgets
