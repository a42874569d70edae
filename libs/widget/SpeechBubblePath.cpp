#include "widget/SpeechBubblePath.h"

QPainterPath SpeechBubblePath(const QRectF& body, double radius, SpeechBubbleSide side, double position,
                              double tail)
{
    QPainterPath outline;
    outline.addRoundedRect(body, radius, radius);
    const double s = tail;
    QPainterPath tip;
    if (side == SpeechBubbleSide::Bottom || side == SpeechBubbleSide::Top) {
        const double x = body.left() + 1.5 * radius + position * (body.width() - 3 * radius);
        const double edge = side == SpeechBubbleSide::Bottom ? body.bottom() : body.top();
        const double out = side == SpeechBubbleSide::Bottom ? 1.0 : -1.0;
        const double tipY = edge + out * s;
        tip.moveTo(x - s, edge);
        tip.lineTo(x - 0.2 * s, tipY - out * 0.2 * s);
        tip.quadTo(x - 0.15 * s, tipY - out * 0.1 * s, x, tipY);
        tip.quadTo(x + 0.15 * s, tipY - out * 0.1 * s, x + 0.2 * s, tipY - out * 0.2 * s);
        tip.lineTo(x + s, edge);
        tip.closeSubpath();
    } else if (side == SpeechBubbleSide::Left || side == SpeechBubbleSide::Right) {
        const double y = body.top() + 1.5 * radius + position * (body.height() - 3 * radius);
        const double edge = side == SpeechBubbleSide::Right ? body.right() : body.left();
        const double out = side == SpeechBubbleSide::Right ? 1.0 : -1.0;
        const double tipX = edge + out * s;
        tip.moveTo(edge, y - s);
        tip.lineTo(tipX - out * 0.2 * s, y - 0.2 * s);
        tip.quadTo(tipX - out * 0.1 * s, y - 0.15 * s, tipX, y);
        tip.quadTo(tipX - out * 0.1 * s, y + 0.15 * s, tipX - out * 0.2 * s, y + 0.2 * s);
        tip.lineTo(edge, y + s);
        tip.closeSubpath();
    } else {
        return outline;
    }
    return outline.united(tip);
}
