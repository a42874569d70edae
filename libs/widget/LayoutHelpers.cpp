#include "widget/LayoutHelpers.h"

#include <QImage>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace JuxWidget {

AdaptiveImagePlacement ResolveAdaptiveImagePlacement(const QSize& imageSize, double threshold)
{
    if (imageSize.width() <= 0 || imageSize.height() <= 0) {
        return AdaptiveImagePlacementBeside;
    }
    const double t = threshold > 0 ? threshold : 1.0 / 3.0;
    const double ratio = double(imageSize.height()) / imageSize.width();
    return ratio >= t ? AdaptiveImagePlacementBeside : AdaptiveImagePlacementStacked;
}

Qt::Orientation SplitterOrientationForImagePlacement(AdaptiveImagePlacement placement)
{
    return placement == AdaptiveImagePlacementStacked ? Qt::Vertical : Qt::Horizontal;
}

QPoint BoundTopLeftToScreen(const QPoint& topLeft, const QSize& size, const QScreen* screen, int margin)
{
    if (!screen) {
        return topLeft;
    }
    const int m = qMax(margin, 0);
    const QRect a = screen->availableGeometry().adjusted(-m, -m, m, m);
    const int x = qMax(a.left(), qMin(a.right() - size.width() + 1, topLeft.x()));
    const int y = qMax(a.top(), qMin(a.bottom() - size.height() + 1, topLeft.y()));
    return QPoint(x, y);
}

QSize LimitSizeToScreen(const QSize& size, const QScreen* screen, int margin)
{
    if (!screen) {
        return size;
    }
    const int m = qMax(margin, 0);
    const QSize available = screen->availableSize() + QSize(2 * m, 2 * m);
    return size.boundedTo(available);
}

QSizeF LogicalImageSize(const QImage& image)
{
    if (image.isNull()) {
        return QSizeF(1, 1);
    }
    const double r = qMax(image.devicePixelRatio(), 1.0);
    return QSizeF(image.width() / r, image.height() / r);
}

int HorizontalLayoutMargins(const QWidget* widget)
{
    if (!widget || !widget->layout()) {
        return 0;
    }
    const QMargins m = widget->layout()->contentsMargins();
    return m.left() + m.right();
}

int VerticalLayoutMargins(const QWidget* widget)
{
    if (!widget || !widget->layout()) {
        return 0;
    }
    const QMargins m = widget->layout()->contentsMargins();
    return m.top() + m.bottom();
}

void SetLayoutMargins(QWidget* widget, int left, int top, int right, int bottom)
{
    if (widget && widget->layout()) {
        widget->layout()->setContentsMargins(left, top, right, bottom);
    }
}

void SetLayoutSpacing(QWidget* widget, int spacing)
{
    if (widget && widget->layout()) {
        widget->layout()->setSpacing(spacing);
    }
}

QRect ScaleRectAboutPoint(const QRect& rect, const QPoint& anchor, double oldRatio, double newRatio)
{
    const double from = qMax(oldRatio, 0.01);
    const int w = qMax(1, qRound(rect.width() / from * newRatio));
    const int h = qMax(1, qRound(rect.height() / from * newRatio));
    return QRect(qRound(anchor.x() - double(w) / qMax(rect.width(), 1) * (anchor.x() - rect.left())),
                 qRound(anchor.y() - double(h) / qMax(rect.height(), 1) * (anchor.y() - rect.top())), w, h);
}

} // namespace JuxWidget
