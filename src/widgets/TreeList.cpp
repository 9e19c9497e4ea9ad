/*
 * Builds a tree in which addNode creates each item as a TreeNode, which is what makes the static
 * casts from QTreeWidgetItem valid. Text is split into columns there and numbers are aligned,
 * while icons go through showImage, called both when a node's images are set and when the current
 * item changes. Nodes store image numbers, not icons, so the list given to setImages has to be in
 * place before those calls.
 */
#include "widgets/TreeList.h"

#include <QHeaderView>
#include <QLocale>
#include <functional>
#include <QStyledItemDelegate>

namespace widgets {

namespace {

class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // The row never gets lower than its text needs: with a 16-pixel font, a height of 10 still
        // gives 18.
        s.setHeight(qMax(height_, option.fontMetrics.height() + 2));
        return s;
    }

private:
    int height_;
};

} // namespace

int TreeNode::level() const
{
    int n = 0;
    for (QTreeWidgetItem* p = parent(); p; p = p->parent())
        ++n;
    return n;
}

TreeList::TreeList(QWidget* parent) : QTreeWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    header()->setDefaultAlignment(Qt::AlignCenter);
    // The old node goes back to its normal image before the new one gets its selected one; either
    // pointer can be null.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
        if (before)
            showImage(static_cast<TreeNode*>(before), false);
        if (now)
            showImage(static_cast<TreeNode*>(now), true);
    });
}

void TreeList::setColumns(const QStringList& captions)
{
    setColumnCount(captions.size());
    setHeaderLabels(captions);
}

void TreeList::setImages(const QList<QIcon>& images) { images_ = images; }

void TreeList::setRowHeight(int pixels) { setItemDelegate(new RowHeightDelegate(pixels, this)); }

TreeNode* TreeList::addNode(TreeNode* parent, const QString& text)
{
    return addNode(parent, separator_.isEmpty() ? QStringList{text} : text.split(separator_));
}

TreeNode* TreeList::addNode(TreeNode* parent, const QStringList& columns)
{
    auto* node = new TreeNode;
    for (int c = 0; c < columns.size(); ++c)
        node->setText(c, columns[c]);
    // Numbers line up at the right like in a grid.
    for (int c = 1; c < columns.size(); ++c) {
        bool number = false;
        // In Brazilian format "1,5" is a number and goes right, while "KG" is not and keeps the
        // default alignment.
        QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(columns[c], &number);
        if (number)
            node->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    return node;
}

void TreeList::setNodeImage(TreeNode* node, int image, int selectedImage)
{
    node->image_ = image;
    node->selected_ = selectedImage;
    showImage(node, node == currentItem());
}

void TreeList::showImage(TreeNode* node, bool selected) const
{
    // With image 2 and selected image 4, the current node shows 4 and otherwise 2; an index
    // outside the list clears the icon.
    const int index = selected && node->selected_ >= 0 ? node->selected_ : node->image_;
    node->setIcon(0, index >= 0 && index < images_.size() ? images_[index] : QIcon());
}

QList<TreeNode*> TreeList::nodes() const
{
    QList<TreeNode*> all;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        all << static_cast<TreeNode*>(item);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        walk(topLevelItem(i));
    return all;
}

} // namespace widgets
