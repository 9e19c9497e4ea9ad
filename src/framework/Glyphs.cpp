#include "framework/Glyphs.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

// A funnel: the style has no filter picture.
QIcon funnel()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(1.5, 2.5);
    path.lineTo(14.5, 2.5);
    path.lineTo(9.5, 8.5);
    path.lineTo(9.5, 14);
    path.lineTo(6.5, 12.5);
    path.lineTo(6.5, 8.5);
    path.closeSubpath();
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x6E), 1));
    p.setBrush(QColor(0x6A, 0x9B, 0xD8));
    p.drawPath(path);
    return QIcon(pm);
}

// A printer: paper in, the body, paper out.
QIcon printer()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x6E), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 4));
    p.setBrush(QColor(0x8F, 0xA8, 0xC8));
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.setPen(QColor(0x1F, 0x3A, 0x6E));
    p.drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
    p.drawLine(QPointF(6, 13), QPointF(10, 13));
    return QIcon(pm);
}

// A key, for the login dialog.
QIcon key()
{
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8A, 0x6D, 0x1A), 2));
    p.setBrush(QColor(0xE8, 0xC3, 0x4A));
    p.drawEllipse(QRectF(4, 4, 18, 18));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(9, 9, 8, 8));
    p.setBrush(QColor(0xE8, 0xC3, 0x4A));
    QPainterPath shaft;
    shaft.addRect(QRectF(19, 17, 24, 6));
    shaft.addRect(QRectF(35, 23, 4, 7));
    shaft.addRect(QRectF(29, 23, 4, 5));
    p.drawPath(shaft.simplified());
    return QIcon(pm);
}

} // namespace

QIcon glyph(Glyph which)
{
    QStyle* s = QApplication::style();
    switch (which) {
    case Glyph::New: return s->standardIcon(QStyle::SP_FileIcon);
    case Glyph::Edit: return s->standardIcon(QStyle::SP_FileDialogDetailedView);
    case Glyph::Delete: return s->standardIcon(QStyle::SP_TrashIcon);
    case Glyph::Find: return s->standardIcon(QStyle::SP_FileDialogContentsView);
    case Glyph::Filter: return funnel();
    case Glyph::Print: return printer();
    case Glyph::Exit: return s->standardIcon(QStyle::SP_DialogCloseButton);
    case Glyph::Save: return s->standardIcon(QStyle::SP_DialogSaveButton);
    case Glyph::Ok: return s->standardIcon(QStyle::SP_DialogApplyButton);
    case Glyph::Cancel: return s->standardIcon(QStyle::SP_DialogCancelButton);
    case Glyph::SelectAll: return s->standardIcon(QStyle::SP_DialogYesButton);
    case Glyph::Key: return key();
    }
    return {};
}
