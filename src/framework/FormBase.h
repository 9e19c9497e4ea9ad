#pragma once
#include "framework/KeyPreview.h"
#include "core/ExceptionHandler.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

// What every form of the module does around its handlers: FormCreate runs once,
// before the form is first shown or used; FormShow on each show; the form is
// centred on the screen the first time; with key preview on, FormKeyPress sees
// every key typed in the form first. Handlers run through the handler guard.
template <class W>
class FormBase : public W {
public:
    using W::W;

    virtual void FormCreate() {}
    virtual void FormShow() {}
    // Key preview: return true to swallow the key.
    virtual bool FormKeyPress(QKeyEvent*) { return false; }

    // Runs FormCreate once; openers may call it right after creating the form.
    void ensureCreated()
    {
        if (created_)
            return;
        created_ = true;
        guarded([this] { FormCreate(); });
    }

    // Runs a handler body the way every event handler of the module runs.
    void guarded(const std::function<void()>& body) { ExceptionHandler::guard(this, body); }

protected:
    // Off while a form is switched to read-only: its show handler does not run.
    bool showHandlerAttached = true;

    void setKeyPreview(bool on)
    {
        delete keyPreview_;
        keyPreview_ = on ? new KeyPreview(this, [this](QKeyEvent* e) {
            bool swallow = false;
            guarded([&] { swallow = FormKeyPress(e); });
            return swallow;
        }) : nullptr;
    }

    void showEvent(QShowEvent* event) override
    {
        if (!event->spontaneous()) {
            ensureCreated();
            if (!centred_ && this->isWindow()) {
                centred_ = true;
                if (QScreen* s = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
                    QRect r = this->frameGeometry();
                    r.moveCenter(s->availableGeometry().center());
                    this->move(r.topLeft());
                }
            }
            if (showHandlerAttached)
                guarded([this] { FormShow(); });
        }
        W::showEvent(event);
    }

private:
    bool created_ = false;
    bool centred_ = false;
    KeyPreview* keyPreview_ = nullptr;
};
