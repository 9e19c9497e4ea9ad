/*
 * Puts the linked field's formatted value into the label each time the link reports a change.
 */
#include "widgets/DBText.h"

#include "db/DisplayFormat.h"

namespace widgets {

DBText::DBText(QWidget* parent) : QLabel(parent), link_(this, [this] { showField(); })
{
    // Otherwise QLabel could take a value containing tags for rich text.
    setTextFormat(Qt::PlainText);
}

void DBText::showField()
{
    setText(db::formatValue(link_.value(), link_.displayFormat()));
}

} // namespace widgets
