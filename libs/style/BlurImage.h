#pragma once

#include <QtWidgets/qtwidgetsglobal.h>

class QImage;
class QPainter;

// Qt Widgets' own image blur (the routine behind QGraphicsBlurEffect), exported but not declared
// in a public header.
QT_BEGIN_NAMESPACE
Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                                   int transposed);
QT_END_NAMESPACE

namespace velmo::style {
// Blurs `image` with `radius` onto `target` (quality and alpha-only off).
void blurOnto(QPainter* target, QImage& image, qreal radius);
} // namespace velmo::style
