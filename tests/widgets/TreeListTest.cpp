/*
 * Builds one tree of three levels from semicolon-separated texts and checks its structure, column
 * texts, attached data, node order, images and expansion. The steps share that tree, so the later
 * ones rely on the nodes and images set up first. It ends by saving a picture of the expanded
 * tree.
 */
#include "widgets/TreeList.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

using namespace widgets;

namespace {

// What the technical-sheet tree keeps on each node.
struct SheetItem {
    double itemId;
    QString type; // 'C' component, 'M' raw material, otherwise group
};

// One flat colour makes a single pixel enough to tell which image a node shows.
QIcon square(const QColor& c)
{
    QPixmap p(12, 12);
    p.fill(c);
    return QIcon(p);
}

} // namespace

TEST(TreeListTest, ThreeLevelsWithColumnsDataAndImages)
{
    TreeList tree;
    tree.setColumns({"Item", "Consumo Previsto", "Consumo Real", "Und", "Cor"});
    tree.setImages({square(Qt::darkBlue), square(Qt::darkGreen), square(Qt::darkRed), square(Qt::yellow)});
    tree.setRowHeight(16);

    // Only semicolons separate columns, so the decimal commas stay in the text. In "Componente
    // B;0,5;;KG;" below, column 2 is empty and KG still lands in column 3.
    TreeNode* a = tree.addNode(nullptr, "Componente A;1,5;1,4;KG;Vermelho");
    a->data = SheetItem{1, "C"};
    // The numbers are positions in the image list: 0, dark blue, is the normal image and 3,
    // yellow, the one shown while the node is current.
    tree.setNodeImage(a, 0, 3);
    TreeNode* b = tree.addNode(a, "Componente B;0,5;;KG;");
    b->data = SheetItem{2, "C"};
    tree.setNodeImage(b, 0);
    TreeNode* leaf = tree.addNode(b, "Toucinho;0,25;0,2;KG;Branco");
    leaf->data = SheetItem{3, "M"};
    tree.setNodeImage(leaf, 2);
    TreeNode* other = tree.addNode(a, "Sal;0,01;0,01;KG;");
    other->data = SheetItem{4, "M"};

    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(leaf->level(), 2);
    EXPECT_EQ(leaf->parentNode(), b);
    EXPECT_EQ(leaf->text(0), "Toucinho");
    EXPECT_EQ(leaf->text(3), "KG");
    EXPECT_EQ(b->text(2), "");
    // The alignment may carry vertical flags too, so only the right-align bit is compared.
    EXPECT_EQ(leaf->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(leaf->dataAs<SheetItem>()->type, "M");
    // Asking for a type other than the stored one gives a null pointer, not a converted value.
    EXPECT_EQ(leaf->dataAs<int>(), nullptr);

    // Display order: parents before their children, siblings in the order added.
    QStringList order;
    for (TreeNode* n : tree.nodes())
        order << n->text(0);
    EXPECT_EQ(order, (QStringList{"Componente A", "Componente B", "Toucinho", "Sal"}));

    // Selected image while current.
    EXPECT_FALSE(a->icon(0).isNull());
    // Pixel (5, 5) lies well inside the 12 by 12 square. It is read before the node becomes
    // current, to be compared with the colour during and after.
    const qint64 normal = a->icon(0).pixmap(12).toImage().pixel(5, 5);
    tree.setCurrentItem(a);
    EXPECT_NE(a->icon(0).pixmap(12).toImage().pixel(5, 5), normal);
    tree.setCurrentItem(leaf);
    EXPECT_EQ(a->icon(0).pixmap(12).toImage().pixel(5, 5), normal);

    tree.expandAll();
    EXPECT_TRUE(b->isExpanded());
    tree.collapseAll();
    EXPECT_FALSE(a->isExpanded());
    tree.expandAll();
    tree.resize(520, 160);
    tree.show();
    if (!QTest::qWaitForWindowExposed(&tree))
        ADD_FAILURE() << "the window was not shown";
    // Saving does not create missing folders, so the path is made first.
    QDir().mkpath(PCP_TEST_PICTURES);
    tree.grab().save(QDir(PCP_TEST_PICTURES).filePath("tree_list.png"));
}
