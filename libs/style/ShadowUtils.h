#pragma once

#include "style/JuxStyleGlobal.h"

#include <QColor>
#include <QPixmap>
#include <QRectF>

class QPainter;
class QWidget;

// Gives a window a blurred shadow (JuxGraphicWindowShadowEffect) scaled to the pixel ratio at the
// cursor; a widget that already has one keeps it.
JUXSTYLE_EXPORT void AddShadowToWindow(QWidget* widget, double blurRadius, const QColor& color,
                                       double offsetX, double offsetY);
JUXSTYLE_EXPORT void AddShadowToWindow(QWidget* widget);

// The blurred corner pieces of one rounded rectangle's shadow and the key they were made for;
// owned by the painting item and kept between paints.
struct JUXSTYLE_EXPORT RoundedRectShadowCache
{
    QPixmap topLeft;
    QPixmap topRight;
    QPixmap bottomLeft;
    QPixmap bottomRight;
    int width = 0;
    int height = 0;
    int radius = 0;
    int blurSize = 0;
    QColor color;
    double offsetY = 0;

    bool isValid(int width, int height, int radius, int blurSize, const QColor& color, double offsetY) const;
    void invalidate() { topLeft = QPixmap(); }
};

// Paints the shadow of a rounded rectangle from four cached corners and stretched edge strips;
// the blur runs only when the key changes.
JUXSTYLE_EXPORT void DrawRoundedRectShadow(QPainter* painter, RoundedRectShadowCache& cache,
                                           const QRectF& rect, int radius, int blurSize, const QColor& color,
                                           double offsetY);
