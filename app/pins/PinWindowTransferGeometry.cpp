// PinWindowTransfer: the view geometry (the stored transform, centre and shown region, the
// content rectangle they make, zooming and the window laid out around it).
#include "pins/PinWindowTransfer.h"

#include "base/GlobalSettings.h"
#include "pins/PinGraphicView.h"
#include "pins/PinThumbnailMode.h"
#include "pins/PinWindowTransferKeys.h"

#include <algorithm>
#include <cmath>

void PinWindowTransfer::storeAnchoredTransform(QTransform t)
{
    const QRect src = srcGeometry();
    const QRect b = t.mapRect(QRect(0, 0, src.width(), src.height()));
    t *= QTransform::fromTranslate(-b.x(), -b.y());
    data.setValue(PinWindowTransferDetail::kTransform, t);
    layoutWindow();
}

void PinWindowTransfer::setRotateAngle(int rotateAngle, bool /*keepCenter: the re-layout keeps it anyway*/)
{
    QTransform t = viewTransform();
    t.rotate(rotateAngle, Qt::ZAxis);
    storeAnchoredTransform(t);
}

void PinWindowTransfer::setFlip(int xflip, int yflip)
{
    storeAnchoredTransform(viewTransform() * QTransform::fromScale(xflip, yflip));
}

void PinWindowTransfer::resetTransform()
{
    data.setValue(PinWindowTransferDetail::kTransform, QTransform());
    layoutWindow();
}

double PinWindowTransfer::scale() const
{
    const QTransform t = viewTransform();
    return std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
}

QTransform PinWindowTransfer::viewTransform() const
{
    if (data.contains(PinWindowTransferDetail::kTransform)) {
        return data.value(PinWindowTransferDetail::kTransform).value<QTransform>();
    }
    const double s = data.contains(PinWindowTransferDetail::kScaleVal)
                         ? data.getDouble(PinWindowTransferDetail::kScaleVal)
                         : 1.0;
    return QTransform::fromScale(s, s);
}

QPointF PinWindowTransfer::centerPos() const
{
    if (data.contains(PinWindowTransferDetail::kCenterPos)) {
        return data.value(PinWindowTransferDetail::kCenterPos).toPointF();
    }
    const QPoint pos = dataItem.pos();
    return QPointF(pos.x() + 0.5, pos.y() + 0.5);
}

QRectF PinWindowTransfer::roiRect() const
{
    return data.value(PinWindowTransferDetail::kRoi).toRectF();
}

QRectF PinWindowTransfer::displayedRegion() const
{
    const QRect src = srcGeometry();
    if (displayMode() == 1 && data.contains(PinWindowTransferDetail::kRoi)) {
        return roiRect();
    }
    return QRectF(0, 0, src.width(), src.height());
}

QRectF PinWindowTransfer::contentRect() const
{
    QRectF bounds = viewTransform().mapRect(displayedRegion());
    bounds.moveCenter(centerPos());
    return bounds;
}

QPointF PinWindowTransfer::sceneToGlobal(const QPointF& scenePoint) const
{
    const QTransform t = viewTransform();
    return t.map(scenePoint) - t.mapRect(displayedRegion()).topLeft() + contentRect().topLeft();
}

QPointF PinWindowTransfer::globalToScene(const QPointF& global) const
{
    const QTransform t = viewTransform();
    return t.inverted().map(global - contentRect().topLeft() + t.mapRect(displayedRegion()).topLeft());
}

void PinWindowTransfer::setScale(double newScale)
{
    const double old = scale();
    if (old <= 0 || newScale <= 0) {
        return;
    }
    const double factor = newScale / old;
    data.setValue(PinWindowTransferDetail::kTransform,
                  viewTransform() * QTransform::fromScale(factor, factor));
}

double PinWindowTransfer::minScale() const
{
    const QRect src = srcGeometry();
    const int side = std::min(src.width(), src.height());
    return side > 0 ? std::min(32.0 / side, 1.0) : 1.0;
}

void PinWindowTransfer::setCenterPos(const QPointF& center)
{
    data.setValue(PinWindowTransferDetail::kCenterPos, center);
    layoutWindow();
}


void PinWindowTransfer::zoomAt(const QPointF& anchor, double newScale)
{
    if (isDisplayRoiMode() && GlobalSettings::instance().pin.thumbnailZoomMode == 1) {
        zoomThumbnailContent(anchor, qBound(PinWindowTransferDetail::kMinScale, newScale,
                                            PinWindowTransferDetail::kMaxScale));
        return;
    }
    newScale = qBound(PinWindowTransferDetail::kMinScale, newScale, PinWindowTransferDetail::kMaxScale);
    const double old = scale();
    if (old <= 0 || qFuzzyCompare(old, newScale)) {
        return;
    }
    const double factor = newScale / old;
    const QPointF center = anchor + (centerPos() - anchor) * factor;
    data.setValue(PinWindowTransferDetail::kTransform,
                  viewTransform() * QTransform::fromScale(factor, factor));
    data.setValue(PinWindowTransferDetail::kCenterPos, center);
    layoutWindow();
    if (isDisplayRoiMode()) {
        mThumbnail->rememberRoiSize(roiRect().size());
    }
}

void PinWindowTransfer::layoutWindow()
{
    refreshWindowMargin();
    const QRectF content = contentRect();
    const int m = windowMargin();
    const quint64 layout = ++mLayoutCount;
    setGeometry(content.adjusted(-m, -m, m, m).toRect());
    // The move can land the pin on another ratio and zoom it, laying it out again inside: that
    // layout stands, this one's size and margin are stale.
    if (layout != mLayoutCount) {
        return;
    }
    if (view()) {
        view()->setSceneRect(displayedRegion());
        view()->setTransform(viewTransform());
        view()->setGeometry(m, m, qRound(content.width()), qRound(content.height()));
        // A zoom or turn changes the content under the resting cursor.
        view()->pointInfoHost()->refresh();
    }
    if (data.contains(PinWindowTransferDetail::kOpacity)) {
        QWidget::setWindowOpacity(data.getDouble(PinWindowTransferDetail::kOpacity));
    }
}
