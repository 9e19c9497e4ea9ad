/*
 * Creates the closing-date controls, hands them back through the reference parameters and puts
 * only the caption and the date edit in the grid, so the caller still has to place Label2.
 */
#include "inputs/CampoDataEncerramento.h"

#include "framework/FormLayout.h"
#include "widgets/DateEdit.h"

#include <QGridLayout>
#include <QLabel>

QGridLayout* campoDataEncerramento(const layout::Controls& on, QLabel*& Label1, widgets::DateEdit*& edtDataEncerramento,
                                   QLabel*& Label2)
{
    auto* grid = new QGridLayout;
    on.label(Label1, "Label1");
    Label1->setBuddy(on.make(edtDataEncerramento, "edtDataEncerramento"));
    on.label(Label2, "Label2");
    layout::gridRow(grid, 0, {Label1, edtDataEncerramento});
    return grid;
}
