/*
 * Turns a Glyph value into an icon drawn from an SVG picture in the program's resources. glyph()
 * maps the value to a file name and gives a GlyphEngine to the QIcon, which owns it. The engine
 * keeps just the path: paint() and pixmap() both go through scaledPixmap(), which renders and
 * tints the picture anew on each call.
 */
#include "framework/Glyphs.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

// Stands outside any namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initGlyphResources() { Q_INIT_RESOURCE(glyphs); }

namespace {

// Draws a one-colour picture in the buttons' ink (grey when disabled), at the
// size and screen scale asked for.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(QString file) : file_(std::move(file)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // Sized in device pixels: 16x16 at scale 2 gives a 32x32 pixmap, which still draws as
        // 16x16 once its ratio is set below.
        QPixmap pm(size * scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        QSvgRenderer(file_).render(&p, QRectF(QPointF(), QSizeF(pm.size())));
        // SourceIn keeps the alpha already drawn and replaces the colour, so only the shape of the
        // SVG counts, not its own colours.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pm.rect(), mode == QIcon::Disabled ? QColor(0xA0, 0xA4, 0xAB) : QColor(0x1F, 0x3A, 0x6E));
        p.end();
        // Set after painting: an earlier ratio would make the painter work in logical units, while
        // the rectangles above are in device pixels.
        pm.setDevicePixelRatio(scale);
        return pm;
    }
    QIconEngine* clone() const override { return new GlyphEngine(file_); }

private:
    QString file_;
};

const char* fileOf(Glyph which)
{
    switch (which) {
    case Glyph::New: return "new";
    case Glyph::Edit: return "edit";
    case Glyph::Delete: return "delete";
    case Glyph::Find: return "find";
    case Glyph::Filter: return "filter";
    case Glyph::Print: return "print";
    case Glyph::Exit: return "exit";
    case Glyph::Save: return "save";
    case Glyph::Ok: return "ok";
    case Glyph::Cancel: return "cancel";
    case Glyph::SelectAll: return "select-all";
    case Glyph::SelectNone: return "select-none";
    case Glyph::Invert: return "invert";
    case Glyph::Key: return "key";
    case Glyph::Copy: return "copy";
    case Glyph::MotherOrder: return "mother-order";
    case Glyph::Consumption: return "consumption";
    case Glyph::Release: return "release";
    case Glyph::End: return "end";
    case Glyph::Pause: return "pause";
    case Glyph::Lock: return "lock";
    case Glyph::Inputs: return "inputs";
    case Glyph::Refresh: return "refresh";
    case Glyph::Export: return "export";
    }
    // Reached only by a value outside the enum.
    return "new";
}

} // namespace

QIcon glyph(Glyph which)
{
    // The static makes the registration run once, on the first call, before any picture is loaded.
    static const bool loaded = (initGlyphResources(), true);
    (void)loaded;
    return QIcon(new GlyphEngine(QStringLiteral(":/glyphs/%1.svg").arg(QLatin1String(fileOf(which)))));
}
