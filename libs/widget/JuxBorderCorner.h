#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// Round handles on the corners and edge middles of a rectangle: a disc of the fill colour inside
// a slightly larger disc of the border colour.
class JUXWIDGET_EXPORT JuxBorderCorner
{
public:
    static void drawRectCornerMarkers(QPainter* painter, const QRectF& rect, double radius,
                                      const QColor& fill, const QColor& border);
    static void drawRectEdgeMarkers(QPainter* painter, const QRectF& rect, double radius, const QColor& fill,
                                    const QColor& border);

private:
    static void drawCornerMarker(QPainter* painter, const QPointF& centre, double radius, const QColor& fill,
                                 const QColor& border);
    static void drawEdgeMarker(QPainter* painter, const QPointF& centre, double radius, const QColor& fill,
                               const QColor& border);
    static void drawMarker(QPainter* painter, const QPointF& centre, double radius, double ring,
                           const QColor& fill, const QColor& border);
};
