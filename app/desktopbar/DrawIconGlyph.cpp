#include "desktopbar/DrawIconGlyph.h"

#include "platform/kits/VelmoIcon.h"

#include <QPainter>
#include <QPainterPath>

void drawIconGlyph(QPainter* painter, QChar glyph, const QColor& colour, const QRect& rect)
{
    if (!painter || glyph.isNull() || rect.isEmpty()) {
        return;
    }
    const QPainterPath path = getVelmoIconFontPath(glyph, rect.width());
    if (path.isEmpty()) {
        return;
    }
    const QRectF box = path.boundingRect();
    painter->save();
    painter->translate(rect.x() + (rect.width() - box.width()) / 2.0 - box.left(),
                       rect.y() + (rect.height() - box.height()) / 2.0 - box.top());
    painter->fillPath(path, QBrush(colour));
    painter->restore();
}
