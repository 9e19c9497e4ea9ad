/*
 * Keeps a control's order number in a dynamic property and uses it to arrange a tool bar's direct
 * children. One control is picked per number, and the sorted map then drives either a reorder
 * inside the box layout or plain moves when there is none.
 */
#include "widgets/ToolBarLayout.h"

#include <QBoxLayout>
#include <QVariant>
#include <QWidget>
#include <map>

namespace widgets {

void setTag(QWidget* control, int tag) { control->setProperty("tag", tag); }

int tagOf(const QWidget* control)
{
    const QVariant v = control->property("tag");
    return v.isValid() ? v.toInt() : -1;
}

} // namespace widgets

void OrdenaBotoesToolBar(QWidget* toolBar)
{
    if (!toolBar)
        return;
    const QList<QWidget*> controls = toolBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The first control holding each tag 0 .. count-1.
    std::map<int, QWidget*> byTag;
    for (QWidget* w : controls) {
        const int tag = widgets::tagOf(w);
        // With three controls, tags 0 to 2 count; a tag of 5 is ignored, as is a repeated one.
        if (tag >= 0 && tag < controls.size() && !byTag.count(tag))
            byTag[tag] = w;
    }
    if (auto* row = qobject_cast<QBoxLayout*>(toolBar->layout())) {
        int position = 0;
        for (const auto& [tag, w] : byTag) {
            if (row->indexOf(w) < 0)
                continue;
            row->removeWidget(w);
            row->insertWidget(position++, w);
        }
        return;
    }
    int left = 0;
    for (const auto& [tag, w] : byTag) {
        if (w->isHidden())
            continue;
        w->move(left, w->y());
        left += w->width();
    }
}
