#include "widget/JuxBorderCorner.h"

#include <QPainter>

void JuxBorderCorner::drawMarker(QPainter* painter, const QPointF& centre, double radius, double ring,
                                 const QColor& fill, const QColor& border)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(border);
    painter->drawEllipse(centre, radius + ring, radius + ring);
    painter->setBrush(fill);
    painter->drawEllipse(centre, radius, radius);
    painter->restore();
}

void JuxBorderCorner::drawCornerMarker(QPainter* painter, const QPointF& centre, double radius,
                                       const QColor& fill, const QColor& border)
{
    drawMarker(painter, centre, radius, qMax(1.0, radius / 3), fill, border);
}

void JuxBorderCorner::drawEdgeMarker(QPainter* painter, const QPointF& centre, double radius,
                                     const QColor& fill, const QColor& border)
{
    drawMarker(painter, centre, radius, qMax(1.0, radius / 4), fill, border);
}

void JuxBorderCorner::drawRectCornerMarkers(QPainter* painter, const QRectF& rect, double radius,
                                            const QColor& fill, const QColor& border)
{
    const double least = 4 * radius + 10;
    if (rect.width() < least || rect.height() < least) {
        return;
    }
    drawCornerMarker(painter, rect.topLeft(), radius, fill, border);
    drawCornerMarker(painter, rect.topRight(), radius, fill, border);
    drawCornerMarker(painter, rect.bottomRight(), radius, fill, border);
    drawCornerMarker(painter, rect.bottomLeft(), radius, fill, border);
}

void JuxBorderCorner::drawRectEdgeMarkers(QPainter* painter, const QRectF& rect, double radius,
                                          const QColor& fill, const QColor& border)
{
    if (2 * radius > rect.width() || 2 * radius > rect.height()) {
        return;
    }
    const QPointF c = rect.center();
    drawEdgeMarker(painter, QPointF(c.x(), rect.top()), radius, fill, border);
    drawEdgeMarker(painter, QPointF(c.x(), rect.bottom()), radius, fill, border);
    drawEdgeMarker(painter, QPointF(rect.left(), c.y()), radius, fill, border);
    drawEdgeMarker(painter, QPointF(rect.right(), c.y()), radius, fill, border);
}
