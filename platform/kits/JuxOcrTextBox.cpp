#include "platform/kits/JuxOcrTextBox.h"

#include <QLineF>

#include <cmath>

namespace JuxOcr {

TextBox::TextBox(const QPolygonF& corners) : m_corners(corners.size() == 4 ? corners : QPolygonF())
{
}

TextBox TextBox::fromRect(const QRectF& rect, bool vertical)
{
    if (vertical) {
        // Text running downwards: the box's own top edge is the rectangle's right edge.
        return TextBox(QPolygonF({rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()}));
    }
    return TextBox(QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}));
}

RotatedRect TextBox::toRotatedRect() const
{
    RotatedRect r;
    if (!isValid()) {
        return r;
    }
    r.center = (m_corners[0] + m_corners[1] + m_corners[2] + m_corners[3]) / 4.0;
    const QLineF top(m_corners[0], m_corners[1]);
    r.size = QSizeF(top.length(), QLineF(m_corners[1], m_corners[2]).length());
    r.angle = std::atan2(top.dy(), top.dx()) * 180.0 / M_PI;
    return r;
}

QRectF TextBox::boundingRect() const
{
    return m_corners.boundingRect();
}

} // namespace JuxOcr
