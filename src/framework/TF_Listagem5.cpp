/*
 * Turns a grid into a printed list. The constructor adjusts the inherited bands and adds one for
 * column headings and one for the rows; CriaRelatorio() then walks the grid's columns from left to
 * right and puts a heading and a data field at the same position in each, turning the page to
 * landscape when they no longer fit.
 */
#include "framework/TF_Listagem5.h"

#include "db/DataSet.h"
#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"

using namespace report;

TF_Listagem5::TF_Listagem5()
{
    QRBand2->height = 66;
    QRLabel1->rect.moveTop(40);
    QRImage1->rect.setHeight(61);
    QRShape2->enabled = false;
    QRBand4->frameTop = true;
    ShapeRodape->enabled = false;
    QRLabel5->rect.moveLeft(393);
    QRSysData1->rect.moveLeft(451);

    ColumnHeaderBand1 = addBand(QStringLiteral("ColumnHeaderBand1"), Band::ColumnHeader, 20);
    ColumnHeaderBand1->color = QColor(0xC0, 0xC0, 0xC0);
    DetailBand1 = addBand(QStringLiteral("DetailBand1"), Band::Detail, 17);
    DetailBand1->color = Qt::white;
}

namespace {

bool isTextOrDate(const db::Field& field)
{
    switch (field.type) {
    case QMetaType::QString:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return true;
    default:
        return false;
    }
}

} // namespace

void TF_Listagem5::CriaRelatorio(widgets::DBGrid* grid, GridKind kind)
{
    dataSet = grid ? grid->dataSet() : nullptr;
    if (!dataSet)
        return;
    const bool view = kind != GridKind::DataGrid;
    int count = 0;
    for (int i = 0; i < grid->columnCount(); ++i) {
        const widgets::GridColumn& column = *grid->column(i);
        if (kind == GridKind::BandedView && !column.visible)
            continue;
        const db::Field* field = dataSet->findField(column.fieldName);
        // Numbers go to the right in every kind of grid; text and dates do so only in the two view
        // kinds. A column without a matching field goes to the left.
        const bool right = field && (field->isNumeric() || (view && isTextOrDate(*field)));
        const Qt::Alignment alignment = right ? Qt::AlignRight : Qt::AlignLeft;

        // Columns after the first leave a gap of 10: if the last heading ends at 100, the next
        // starts at 110.
        const double left = ColumnHeaderBand1->rightmostEdge() + (ColumnHeaderBand1->controls.empty() ? 0 : 10);
        const QString suffix = QString::number(++count);
        Label* header = ColumnHeaderBand1->add<Label>(QStringLiteral("QRLabelColuna") + suffix,
                                                      QRectF(left, 2, column.width, 16));
        header->caption = grid->gridModel()->headerData(i, Qt::Horizontal).toString();
        header->font = reportFont(QStringLiteral("Arial"), 10, true);
        header->alignment = alignment;
        DBText* text = DetailBand1->add<DBText>(QStringLiteral("QRDBText") + suffix, QRectF(left, 1, column.width, 15));
        text->dataSet = dataSet;
        text->fieldName = column.fieldName;
        text->alignment = alignment;

        // The orientation test lets this happen once, so the four footer controls are shifted a
        // single time.
        if (text->rect.right() > bandWidth() && orientation == QPageLayout::Portrait) {
            orientation = QPageLayout::Landscape;
            for (Control* c : {static_cast<Control*>(QRLabel5), static_cast<Control*>(QRSysData1),
                               static_cast<Control*>(QRLabel6), static_cast<Control*>(QRSysData2)})
                c->rect.translate(landscapeShift, 0);
        }
        // Measured again because the page may just have been turned. Heading and field are removed
        // together to keep the bands aligned, and the loop goes on, so a narrower column further
        // right is still tried.
        if (text->rect.right() > bandWidth()) {
            ColumnHeaderBand1->remove(header);
            DetailBand1->remove(text);
        }
    }
}
