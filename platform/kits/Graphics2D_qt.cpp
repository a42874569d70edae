#include "Graphics2D_qt.h"

#include "platform/kits/TypesetEngine.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tex {

namespace {

QByteArray coloured(const QByteArray& svg, color fg)
{
    QByteArray rgb = QByteArray::number(fg & 0xffffffu, 16).rightJustified(6, '0');
    QByteArray out = svg;
    out.replace("currentColor", "#" + rgb);
    return out;
}

} // namespace

Graphics2D_qt::Graphics2D_qt(QPainter* painter) : m_painter(painter) {}

Graphics2D_qt::~Graphics2D_qt() = default;

void Graphics2D_qt::drawPicture(const velmo::kits::TypesetPicture& picture, double x, double y, color fg)
{
    if (!m_painter || picture.width < 1 || picture.height < 1) {
        return;
    }
    QSvgRenderer main(coloured(picture.main, fg));
    if (!main.isValid()) {
        return;
    }
    const QRectF target(x, y, picture.width, picture.height);
    const QRectF box = main.viewBoxF();
    if (box.width() <= 0 || box.height() <= 0) {
        return;
    }
    const double sx = target.width() / box.width();
    const double sy = target.height() / box.height();

    m_painter->save();
    // Glyphs seldom overlap, so a translucent colour is the painter's opacity.
    m_painter->setOpacity(m_painter->opacity() * ((fg >> 24) & 0xff) / 255.0);
    renderSvg(main, target);
    for (const velmo::kits::TypesetPicture::Piece& piece : picture.pieces) {
        QSvgRenderer part(coloured(piece.svg, fg));
        if (!part.isValid()) {
            continue;
        }
        m_painter->save();
        if (piece.clip.isValid()) {
            m_painter->setClipRect(QRectF(x + (piece.clip.x() - box.x()) * sx, y + (piece.clip.y() - box.y()) * sy,
                                          piece.clip.width() * sx, piece.clip.height() * sy),
                                   Qt::IntersectClip);
        }
        renderSvg(part, target);
        m_painter->restore();
    }
    m_painter->restore();
}

void Graphics2D_qt::renderSvg(QSvgRenderer& svg, const QRectF& target)
{
    svg.render(m_painter, target);
}

} // namespace tex
