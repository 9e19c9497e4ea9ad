/*
 * Gives a window its exit button, a context menu with the same command, and Enter as a way to the
 * next control. Esc and the menu item go through Sair1Click(), which clicks B_Sair, and that leads
 * to B_SairClick() and close(). Overriding B_SairClick() therefore changes every one of these ways
 * out.
 */
#include "framework/TF_Single_Form5.h"

#include "framework/EnterNavigation.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    toolBar()->button(B_Sair, "B_Sair", Glyph::Exit);
    layout::onClick(this, B_Sair, &TF_Single_Form5::B_SairClick);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    layout::menuItem(PopupMenu3, Sair1, "Sair1", QKeySequence(Qt::Key_Escape), this);
    layout::onTrigger(this, Sair1, &TF_Single_Form5::Sair1Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(mapToGlobal(at)); });

    setKeyPreview(true);
    retranslate();
}

// Pending events are handled here, so their handlers can run before a derived FormCreate() that
// calls this one first has done its own part.
void TF_Single_Form5::FormCreate() { QApplication::processEvents(); }

// Returns true only after it has moved the focus itself.
bool TF_Single_Form5::FormKeyPress(QKeyEvent* key)
{
    if (!EnterNavigation::isEnter(key))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (EnterNavigation::moveGridColumn(focus))
        return false;
    // A memo keeps the focus, and Enter stays available to it for a new line.
    if (EnterNavigation::isMemo(focus))
        return false;
    focusNextChild();
    return true;
}

void TF_Single_Form5::B_SairClick() { close(); }

// click() does nothing on a disabled button, so disabling B_Sair also stops Esc and the menu item.
void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

void TF_Single_Form5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Global_Form5::changeEvent(event);
}

void TF_Single_Form5::retranslate()
{
    B_Sair->setCaption(tr("&Sair"), tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}
