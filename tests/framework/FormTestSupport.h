#pragma once
#include "DbTest.h"
#include "ScriptedDialogs.h"

#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QWidget;
namespace widgets {
class DBGrid;
}

// Runs fn inside the next modal loop, once a modal window other than `outer`
// is shown (fn gets that window).
void whenModal(std::function<void(QWidget*)> fn, QWidget* outer = nullptr);

// Saves a picture of a window for review under PCP_TEST_PICTURES.
void savePicture(QWidget* window, const QString& name);

// Captions of the window's visible buttons, check boxes, labels and tabs that are narrower
// than their text needs, i.e. cut or elided on screen ("objectName: text"), for every page of
// its tab widgets in turn.
QStringList cutCaptions(QWidget* window);

// Delivers what is already queued (layouts, activation, focus, deferred deletes)
// without waiting for time to pass.
void settle();

// Types into an edit as a user does: focus, select what is there, type; then
// Tab out of it (running its exit handler) unless `leave` is false.
void typeInto(QLineEdit* edit, const QString& text, bool leave = true);

// Types into a grid cell as a user does: the cell of the record's field edited,
// what is there replaced, Enter. Fails the test when the cell has no editor.
void typeIntoCell(widgets::DBGrid* grid, int record, const QString& field, const QString& text);

// Processes events until the condition holds or a generous timeout passes;
// returns whether it holds.
bool waitFor(const std::function<bool()>& condition);

// A module test whose handler guard reports to the error dialog, whose
// message boxes are scripted and whose error dialog records instead of showing.
class FormTest : public ModuleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedDialogs* dialogs = nullptr;
    QStringList errorsShown; // user messages the error dialog showed
};
