#pragma once
#include <QIcon>
#include <QTreeWidget>
#include <any>

namespace widgets {

// A node of a TreeList: one text per column, data of the caller's own type and
// an image from the tree's image list (another one while it is selected).
class TreeNode : public QTreeWidgetItem {
public:
    std::any data;

    template <class T> T* dataAs() { return std::any_cast<T>(&data); }
    TreeNode* parentNode() const { return static_cast<TreeNode*>(parent()); }
    TreeNode* child(int index) const { return static_cast<TreeNode*>(QTreeWidgetItem::child(index)); }
    int level() const; // 0 for top-level nodes

    int imageIndex() const { return image_; }
    int selectedIndex() const { return selected_; }

private:
    friend class TreeList;
    int image_ = -1;
    int selected_ = -1; // -1: the same image as when not selected
};

// Tree whose nodes carry several columns of text, data and an image; read-only.
// A node's text may hold all its columns split by the column separator
// ("Picanha;1,5;1,4;KG;Vermelho").
class TreeList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeList(QWidget* parent = nullptr);

    void setColumns(const QStringList& captions);
    void setColumnSeparator(const QString& separator) { separator_ = separator; }
    QString columnSeparator() const { return separator_; }
    void setImages(const QList<QIcon>& images);
    void setRowHeight(int pixels);
    // Image of a node from the image list, and the one it shows while selected (-1: the same).
    void setNodeImage(TreeNode* node, int image, int selectedImage = -1);

    // Adds a node under parent (at the top level when parent is null), last among its siblings.
    TreeNode* addNode(TreeNode* parent, const QString& text);
    TreeNode* addNode(TreeNode* parent, const QStringList& columns);

    QList<TreeNode*> nodes() const; // every node, in display order (parents before children)
    TreeNode* topNode(int index) const { return static_cast<TreeNode*>(topLevelItem(index)); }

private:
    void showImage(TreeNode* node, bool selected) const;

    QString separator_ = QStringLiteral(";");
    QList<QIcon> images_;
};

} // namespace widgets
