#pragma once
#include "DbTest.h"
#include "ScriptedDialogs.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Runs fn inside the next modal loop, once a modal window other than `outer`
// is shown (fn gets that window).
void whenModal(std::function<void(QWidget*)> fn, QWidget* outer = nullptr);

// Saves a picture of a window for review under PCP_TEST_PICTURES.
void savePicture(QWidget* window, const QString& name);

// Processes pending events for a moment (layouts, activation, focus).
void settle(int ms = 30);

// A module test whose handler guard reports to the error dialog, whose
// message boxes are scripted and whose error dialog records instead of showing.
class FormTest : public ModuleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedDialogs* dialogs = nullptr;
    QStringList errorsShown; // user messages the error dialog showed
};
