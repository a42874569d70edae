#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

class QImage;
class QScreen;
class QWidget;

namespace JuxWidget {

enum AdaptiveImagePlacement
{
    AdaptiveImagePlacementBeside = 0,
    AdaptiveImagePlacementStacked = 1,
};

// Stacked for images flatter than the threshold (height / width below it; 1/3 when the threshold
// is not positive), beside otherwise and for empty sizes.
JUXWIDGET_EXPORT AdaptiveImagePlacement ResolveAdaptiveImagePlacement(const QSize& imageSize,
                                                                      double threshold);
JUXWIDGET_EXPORT Qt::Orientation SplitterOrientationForImagePlacement(AdaptiveImagePlacement placement);
// The top-left moved so that a box of the size stays inside the screen's work area grown by the
// margin; a box larger than that area is aligned to its left or top edge.
JUXWIDGET_EXPORT QPoint BoundTopLeftToScreen(const QPoint& topLeft, const QSize& size, const QScreen* screen,
                                             int margin);
JUXWIDGET_EXPORT QSize LimitSizeToScreen(const QSize& size, const QScreen* screen, int margin);
// The image's size in logical pixels (its device pixel ratio taken as at least 1); 1 x 1 for null.
JUXWIDGET_EXPORT QSizeF LogicalImageSize(const QImage& image);
JUXWIDGET_EXPORT int HorizontalLayoutMargins(const QWidget* widget);
JUXWIDGET_EXPORT int VerticalLayoutMargins(const QWidget* widget);
// For dialogs that rescale with the screen's ratio; a widget without a layout is left alone.
JUXWIDGET_EXPORT void SetLayoutMargins(QWidget* widget, int left, int top, int right, int bottom);
JUXWIDGET_EXPORT void SetLayoutSpacing(QWidget* widget, int spacing);
// The rectangle grown from one pixel ratio to another (at least 1 x 1) about the anchor, so that
// the spot under the cursor stays under it when a window changes screens.
JUXWIDGET_EXPORT QRect ScaleRectAboutPoint(const QRect& rect, const QPoint& anchor, double oldRatio, double newRatio);

} // namespace JuxWidget
