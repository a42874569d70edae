#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QChar>
#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace JuxWidget2::Internal {

// An icon-font glyph as wide as a square, centred on it, turned about the centre and filled with
// one colour (disclosure arrows turn by their expand state).
struct JUXWIDGET2_EXPORT RotatedGlyph
{
    static void fill(QPainter& painter, QChar glyph, const QRectF& square, double degrees,
                     const QColor& colour);
};

} // namespace JuxWidget2::Internal
