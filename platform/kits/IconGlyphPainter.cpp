#include "platform/kits/IconGlyphPainter.h"

#include "platform/kits/VelmoIcon.h"

#include <QFont>
#include <QPainter>

namespace velmo::kits {

void paintIconGlyph(QPainter& painter, const QRect& rect, const QChar& glyph, int size, const QColor& colour,
                    const QFont& fallback)
{
    if (glyph.isNull() || size <= 0) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = getVelmoIconFontPath(glyph, size);
    const QRectF square(rect.x() + (rect.width() - size) / 2.0, rect.y() + (rect.height() - size) / 2.0, size,
                        size);
    if (path.isEmpty()) {
        QFont font(fallback);
        font.setPixelSize(size);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(square, Qt::AlignCenter, QString(glyph));
    } else {
        painter.translate(square.topLeft());
        painter.fillPath(path, colour);
    }
    painter.restore();
}

} // namespace velmo::kits
