#include "framework/TFilter5.h"

#include "framework/ActiveControl.h"
#include "framework/EnterNavigation.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"

#include <QApplication>
#include <QVBoxLayout>

TFilter5::TFilter5(QWidget* parent) : FormBase<QDialog>(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolBar_ = new ToolBarPanel(this);
    Panel_ToolBar = toolBar_;
    Panel_TopToolBar = toolBar_->Panel_TopToolBar;
    ToolBar1 = toolBar_->ToolBar1;
    Bevel_Panel = toolBar_->Bevel_Panel;
    column->addWidget(toolBar_);
    client_ = new QVBoxLayout;
    client_->setContentsMargins(10, 8, 10, 10);
    column->addLayout(client_, 1);

    SpeedButton2 = new TSpeedButton(QStringLiteral("SpeedButton2"), this, TSpeedButton::dialogSize());
    SpeedButton2->setIcon(glyph(Glyph::Ok));
    toolBar_->addButton(SpeedButton2);
    SpeedButton1 = new TSpeedButton(QStringLiteral("SpeedButton1"), this, TSpeedButton::dialogSize());
    SpeedButton1->setIcon(glyph(Glyph::Cancel));
    toolBar_->addButton(SpeedButton1);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { guarded([this] { SpeedButton2Click(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { guarded([this] { SpeedButton1Click(); }); });

    setKeyPreview(true);
    retranslate();
}

void TFilter5::SpeedButton2Click()
{
    ActiveControl::clear(this);
    done(QDialog::Accepted);
}

void TFilter5::SpeedButton1Click()
{
    ActiveControl::clear(this);
    done(QDialog::Rejected);
}

bool TFilter5::FormKeyPress(QKeyEvent* key)
{
    if (!EnterNavigation::isEnter(key))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this)
        return false;
    if (EnterNavigation::moveGridColumn(focus))
        return false;
    try {
        focusNextChild();
    } catch (...) {
        // a control's exit handler refused; the focus stays where it was
    }
    return true;
}

void TFilter5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    FormBase<QDialog>::changeEvent(event);
}

void TFilter5::retranslate()
{
    SpeedButton2->setCaption(tr("&OK"));
    SpeedButton1->setCaption(tr("&Cancela"));
}
