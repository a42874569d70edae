#include "pins/PinThumbnailMode.h"

#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/PinWindowTransfer.h"
#include "pins/RoiRegionSelectItem.h"

#include <QGraphicsScene>

#include <algorithm>
#include <climits>

namespace PinThumbnailModeDetail {
const QString kCenterPos = QStringLiteral("CenterPos");
const QString kRoi = QStringLiteral("ROI");
const QString kDisplayMode = QStringLiteral("DisplayMode");
const QString kRoiSize = QStringLiteral("RoiStandardImageSize");
const QString kNormalSavedScale = QStringLiteral("NormalSavedScale");
const QString kRoiSavedScale = QStringLiteral("RoiSavedScale");
const QString kFromSelection = QStringLiteral("IsRoiFromSelection");
constexpr int kDragThreshold = 16;
constexpr double kSmallestRegion = 24;
constexpr int kThumbnailSide = 60;
// Moves a rectangle (not resizes it) inside the source.
QRectF keepInside(QRectF r, const QSizeF& source)
{
    if (r.left() < 0) {
        r.moveLeft(0);
    } else if (r.right() > source.width()) {
        r.moveRight(source.width());
    }
    if (r.top() < 0) {
        r.moveTop(0);
    } else if (r.bottom() > source.height()) {
        r.moveBottom(source.height());
    }
    return r;
}
} // namespace PinThumbnailModeDetail

PinThumbnailMode::~PinThumbnailMode()
{
    delete mRoiItem;
}

void PinThumbnailMode::loadState()
{
    const PinWindowData& data = mPin.data;
    mRememberedRoiSize = data.contains(PinThumbnailModeDetail::kRoiSize)
                             ? data.value(PinThumbnailModeDetail::kRoiSize).toSizeF()
                             : QSizeF();
    mNormalSavedScale = data.contains(PinThumbnailModeDetail::kNormalSavedScale)
                            ? data.getDouble(PinThumbnailModeDetail::kNormalSavedScale)
                            : 0.0;
    mRoiSavedScale = data.contains(PinThumbnailModeDetail::kRoiSavedScale)
                         ? data.getDouble(PinThumbnailModeDetail::kRoiSavedScale)
                         : 0.0;
    mRoiFromSelection = data.getBool(PinThumbnailModeDetail::kFromSelection, false);
    mStateLoaded = true;
}

void PinThumbnailMode::saveState()
{
    if (!mStateLoaded) {
        return;
    }
    PinWindowData& data = mPin.data;
    if (mRememberedRoiSize.isEmpty()) {
        data.remove(PinThumbnailModeDetail::kRoiSize);
    } else {
        data.setValue(PinThumbnailModeDetail::kRoiSize, mRememberedRoiSize);
    }
    auto keepPositive = [&data](const QString& key, double value) {
        if (value > 0) {
            data.setDouble(key, value);
        } else {
            data.remove(key);
        }
    };
    keepPositive(PinThumbnailModeDetail::kNormalSavedScale, mNormalSavedScale);
    keepPositive(PinThumbnailModeDetail::kRoiSavedScale, mRoiSavedScale);
    if (mRoiFromSelection) {
        data.setBool(PinThumbnailModeDetail::kFromSelection, true);
    } else {
        data.remove(PinThumbnailModeDetail::kFromSelection);
    }
}

void PinThumbnailMode::beginRoiMove(const QPoint& global)
{
    mMovingRoi = true;
    mRoiMoveInverse = mPin.viewTransform().inverted();
    mRoiMoveStart = mPin.roiRect();
    mRoiPressGlobal = global;
}

void PinThumbnailMode::roiMoveTo(const QPoint& global)
{
    const QPoint d = mRoiMoveInverse.map(QPointF(mRoiPressGlobal)).toPoint() -
                     mRoiMoveInverse.map(QPointF(global)).toPoint();
    const QRect src = mPin.srcGeometry();
    QRectF region = mRoiMoveStart;
    region.moveTopLeft(QPointF(qBound(0.0, mRoiMoveStart.left() + d.x(), src.width() - region.width()),
                               qBound(0.0, mRoiMoveStart.top() + d.y(), src.height() - region.height())));
    mPin.data.setValue(PinThumbnailModeDetail::kRoi, region);
    mPin.layoutWindow();
}

void PinThumbnailMode::beginSelect(const QPoint& global)
{
    delete mRoiItem;
    mRoiItem = nullptr;
    mSelectingRoi = true;
    mRoiPressGlobal = global;
    const QRect src = mPin.srcGeometry();
    const QPointF start = mPin.globalToScene(global);
    mRoiSelectStart = QPointF(qBound(0.0, start.x(), double(src.width())), qBound(0.0, start.y(), double(src.height())));
}

void PinThumbnailMode::fullContentRectForRoi(QRectF& roi, QRectF& content) const
{
    const QTransform t = mPin.viewTransform();
    const QRect src = mPin.srcGeometry();
    const QPointF c = mPin.contentRect().center();
    const QPointF m = t.map(mPin.roiRect().center());
    const QRectF b = t.mapRect(QRectF(0, 0, src.width(), src.height()));
    content = b;
    content.moveTopLeft(c - (m - b.topLeft()));
    roi = t.mapRect(mPin.roiRect());
    roi.moveCenter(c);
}

void PinThumbnailMode::setDisplayMode(int mode, QPoint globalPos)
{
    if (!mPin.mThumbnailAllowed) {
        return;
    }
    const int current = mPin.displayMode();
    const QRect src = mPin.srcGeometry();
    const QSizeF source(src.width(), src.height());
    if (mode == 1) {
        if (current == 0) {
            mRoiFromSelection = false;
        }
        const double side = PinThumbnailModeDetail::kThumbnailSide * mPin.screenPixelRatio();
        const QRectF content = mPin.contentRect();
        const QPointF global = globalPos.x() == INT_MIN ? content.center() : QPointF(globalPos);
        const QPointF p = mPin.globalToScene(global);
        const QTransform t0 = mPin.viewTransform();
        const QRectF shown0 = t0.mapRect(mPin.displayedRegion());
        if (current == 0) {
            mNormalSavedScale = mPin.scale();
            if (mRoiSavedScale > 0) {
                mPin.setScale(mRoiSavedScale);
            }
        }
        const QRectF mapped = mPin.viewTransform().mapRect(QRectF(QPointF(0, 0), source)).toAlignedRect();
        if (mapped.width() < side || mapped.height() < side) {
            mPin.setScale(side / std::max(1.0, std::min(source.width(), source.height())));
        }
        const double e = mPin.scale();
        const double n = qRound(side / e);
        const bool hasRoi = mPin.data.contains(PinThumbnailModeDetail::kRoi);
        QRectF region;
        if (!mRememberedRoiSize.isEmpty() && hasRoi && current != 1) {
            region = QRectF(QPointF(0, 0), mRememberedRoiSize);
            region.moveCenter(p);
        } else if (hasRoi && (mRoiFromSelection || !mRememberedRoiSize.isEmpty())) {
            region = mPin.roiRect();
            region.setWidth(std::max(region.width(), n));
            region.setHeight(std::max(region.height(), n));
            if (!mRoiFromSelection && current != 1) {
                region.moveCenter(p);
            }
        } else {
            region = QRectF(0, 0, n, n);
            region.moveCenter(p);
        }
        region = PinThumbnailModeDetail::keepInside(region, source);
        mPin.data.setValue(PinThumbnailModeDetail::kCenterPos,
                      t0.map(region.center()) - shown0.topLeft() + content.topLeft());
        mPin.data.setValue(PinThumbnailModeDetail::kRoi, region);
        if (mRememberedRoiSize.isEmpty() && !mRoiFromSelection) {
            mRememberedRoiSize = region.size();
        }
    } else if (mode == 0 && current == 1) {
        mRememberedRoiSize = mPin.roiRect().size();
        mRoiSavedScale = mPin.scale();
        if (mNormalSavedScale > 0) {
            mPin.setScale(mNormalSavedScale);
        }
        QRectF roi;
        QRectF full;
        fullContentRectForRoi(roi, full);
        mPin.data.setValue(PinThumbnailModeDetail::kCenterPos, full.center());
    }
    mPin.data.setValue(PinThumbnailModeDetail::kDisplayMode, mode);
    mPin.layoutWindow();
    mPin.updateWindowAppearance();
}

bool PinThumbnailMode::selectRoiMove(const QPoint& global)
{
    if (!mSelectingRoi || !mPin.scene()) {
        return false;
    }
    if (!mRoiItem) {
        if ((global - mRoiPressGlobal).manhattanLength() < PinThumbnailModeDetail::kDragThreshold) {
            return true;
        }
        const QColor color = PinWindowRoute::groupManage()
                                 ? PinWindowRoute::groupManage()->currentGroupColor()
                                 : QColor(51, 136, 255);
        mRoiItem = new RoiRegionSelectItem(mPin.screenPixelRatio() / std::max(mPin.scale(), 1e-9), color);
        mPin.scene()->addItem(mRoiItem);
    }
    const QRect src = mPin.srcGeometry();
    QPointF at = mPin.globalToScene(global);
    at.setX(qBound(0.0, at.x(), double(src.width())));
    at.setY(qBound(0.0, at.y(), double(src.height())));
    mRoiItem->setRect(QRectF(mRoiSelectStart, at).normalized());
    return true;
}

bool PinThumbnailMode::selectRoiRelease()
{
    mSelectingRoi = false;
    if (!mRoiItem) {
        return false;
    }
    const QRectF r = mRoiItem->rect();
    delete mRoiItem;
    mRoiItem = nullptr;
    if (r.width() < PinThumbnailModeDetail::kSmallestRegion ||
        r.height() < PinThumbnailModeDetail::kSmallestRegion) {
        return false;
    }
    const QTransform t = mPin.viewTransform();
    const QRectF shown = t.mapRect(mPin.displayedRegion());
    const QRectF content = mPin.contentRect();
    if (mPin.displayMode() == 1) {
        const QPointF shift = t.map(r.center()) - t.map(mPin.roiRect().center());
        mPin.data.setValue(PinThumbnailModeDetail::kCenterPos, mPin.centerPos() + shift);
    } else {
        mPin.data.setValue(PinThumbnailModeDetail::kCenterPos,
                      t.map(r.center()) - shown.topLeft() + content.topLeft());
        mNormalSavedScale = mPin.scale();
        mPin.data.setValue(PinThumbnailModeDetail::kDisplayMode, 1);
    }
    mPin.data.setValue(PinThumbnailModeDetail::kRoi, r);
    mRememberedRoiSize = r.size();
    mRoiFromSelection = true;
    mPin.layoutWindow();
    mPin.updateWindowAppearance();
    return true;
}

void PinThumbnailMode::zoomThumbnailContent(const QPointF& anchor, double newScale)
{
    const QRectF r = mPin.roiRect();
    const double s = mPin.scale();
    const QRect src = mPin.srcGeometry();
    if (r.isEmpty() || s <= 1e-12 || src.isEmpty()) {
        return;
    }
    // Zooming out stops once the content would no longer cover the thumbnail.
    const double next = std::max(newScale, s * std::max(r.width() / src.width(), r.height() / src.height()));
    if (qFuzzyCompare(next, s)) {
        return;
    }
    const QPointF q = mPin.globalToScene(anchor);
    QRectF region(QPointF(0, 0), r.size() * (s / next));
    region.moveCenter(r.center());
    mPin.setScale(next);
    mPin.data.setValue(PinThumbnailModeDetail::kRoi, region);
    region.translate(q - mPin.globalToScene(anchor));
    region.moveTopLeft(QPointF(qBound(0.0, region.left(), src.width() - region.width()),
                               qBound(0.0, region.top(), src.height() - region.height())));
    mPin.data.setValue(PinThumbnailModeDetail::kRoi, region);
    mRememberedRoiSize = region.size();
    mPin.layoutWindow();
}
