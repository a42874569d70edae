#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QPainterPath>
#include <QRectF>

namespace JuxWidget2 {

// A rectangle rounded on its right side (or its left side), the radius limited to half the
// smaller side; radius 0 gives the plain rectangle.
JUXWIDGET2_EXPORT QPainterPath halfRoundedRectPath(QRectF rect, double radius, bool roundRightSide);

} // namespace JuxWidget2
