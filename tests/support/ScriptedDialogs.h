#pragma once
#include "core/Dialogs.h"

#include <QList>
#include <QStringList>

// Answers message boxes in place of a user and records what was shown.
class ScriptedDialogs : public Dialogs::Implementation {
public:
    ScriptedDialogs() { previous_ = Dialogs::install(this); }
    ~ScriptedDialogs() override { Dialogs::install(previous_); }

    QList<Dialogs::Request> shown;
    QList<Dialogs::Button> answers; // taken in order; when empty, the default button (or OK)

    Dialogs::Button show(const Dialogs::Request& r) override
    {
        shown << r;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return r.defaultButton != Dialogs::NoButton ? r.defaultButton : Dialogs::Ok;
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& r : shown)
            t << r.text;
        return t;
    }

private:
    Dialogs::Implementation* previous_;
};
