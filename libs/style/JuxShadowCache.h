#pragma once

#include "style/JuxStyleGlobal.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>

class QPainter;
class QPainterPath;

// A painter path in its colour over a blurred contrasting halo (dark for light shapes, light for
// dark ones), rendered once and painted on demand.
class JUXSTYLE_EXPORT JuxShadowCache
{
public:
    void generateShadowCache(const QPainterPath& path, int blurRadius, QColor color);
    void paintTo(QPainter* painter);
    QPixmap getShadowPixmap() const { return pixmap; }

    QPixmap pixmap;
    QPointF offset;
};
