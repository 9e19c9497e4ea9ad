#pragma once

class QGridLayout;
class QLabel;
namespace layout { class Controls; }
namespace widgets { class DateEdit; }

// The closing-date field both closing dialogs open with: its caption Label1 and
// the date edit on the first row of the returned grid, and the note Label2 the
// dialog places on the second row.
QGridLayout* campoDataEncerramento(const layout::Controls& on, QLabel*& Label1, widgets::DateEdit*& edtDataEncerramento,
                                   QLabel*& Label2);
