#include "widget2/RotatedGlyph.h"

#include "platform/kits/VelmoIcon.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace JuxWidget2::Internal {

void RotatedGlyph::fill(QPainter& painter, QChar glyph, const QRectF& square, double degrees,
                        const QColor& colour)
{
    if (glyph.isNull() || square.width() <= 0.0) {
        return;
    }
    const QPainterPath path = getVelmoIconFontPath(glyph, square.width());
    if (path.isEmpty()) {
        return;
    }
    painter.save();
    painter.translate(square.center());
    painter.rotate(degrees);
    painter.translate(-path.boundingRect().center());
    painter.fillPath(path, colour);
    painter.restore();
}

} // namespace JuxWidget2::Internal
