#include "screenshot/TrigerGraphicRectSelectItem.h"

#include "base/ShotSettings.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/RectAnimationTimer.h"
#include "screenshot/ScreenShotView.h"
#include "zoneprobe/ZoneProbeThreadWarp.h"

#include <QCursor>
#include <QDebug>

int TrigerGraphicRectSelectItem::initZoneProbe(QRect* firstRect, qint64 serial)
{
    QPointer<TrigerGraphicRectSelectItem> self(this);
    *firstRect = QRect();
    if (mDetector) {
        ZoneProbeThreadWarp* old = mDetector;
        old->StopAndDeleteLater();
        if (!self) {
            return 2;
        }
        if (mSerial != serial || mDetector != old) {
            return 1;
        }
        mDetector = nullptr;
    }
    if (mDetectorType == 0 || (mView && mView->isQuickShot())) {
        return 0;
    }
    ZoneProbeParams params;
    params.enhance = false;
    params.origin = mOrigin;
    JuxScreenManager* manager = JuxScreenManager::instance();
    params.area = manager ? manager->wholeRect() : QRect();
    if (mView) {
        params.skipWindowIds = mView->ownWindowIds();
    }
    params.onlyWindow = mDetectorType == 1;
    params.firstPoint = QCursor::pos() - mOrigin;
    mDetector = new ZoneProbeThreadWarp(params);
    // The overlay shows without waiting for the detector: a first answer ready by now is taken,
    // a later one arrives through sigNewRectDetected like every other answer.
    mDetector->getFirstRect(firstRect);
    // The detector answers on this thread, in a turn of its own.
    connect(mDetector, &ZoneProbeThreadWarp::sigNewRectDetected, this, &TrigerGraphicRectSelectItem::onZoneProbeRect);
    mDetectionActive = true;
    return 0;
}

void TrigerGraphicRectSelectItem::onZoneProbeRect(QRect rect, QPoint point, qulonglong, qlonglong, qlonglong,
                                                  qlonglong)
{
    if (mStatus != StatusPreset || !mDetectionActive) {
        return;
    }
    if (isDetectionCurrent(rect, point, QCursor::pos() - mOrigin)) {
        applyDetectedRect(rect);
    }
}

QRect TrigerGraphicRectSelectItem::offeredRect(QRect rect) const
{
    const int padding = ShotSettings::getInt(QStringLiteral("Screenshot.ElementDetectionPadding"), 0);
    if (padding > 0) {
        rect.adjust(-padding, -padding, padding, padding);
    }
    if (mBounds.isValid()) {
        rect = rect & mBounds.toRect();
    }
    return rect;
}

void TrigerGraphicRectSelectItem::applyDetectedRect(QRect rect)
{
    if (mStatus != StatusPreset) {
        return;
    }
    rect = offeredRect(rect);
    if (mSelectMode == ModeWindow) {
        if (rect != mLastWindowRect) {
            mLastWindowRect = rect;
            mWindowInflate = 0;
        }
        rect = mLastWindowRect.adjusted(-mWindowInflate, -mWindowInflate, mWindowInflate, mWindowInflate);
    }
    if (ShotSettings::getBool(QStringLiteral("Appearance.Screenshot.ShowPresetSwitchAnimation"), true) &&
        mRectApplied) {
        mAnimation->animate(mCurRect, rect);
    } else {
        setRect(rect);
    }
    if (rect.isValid()) {
        mRectApplied = true;
    }
}

void TrigerGraphicRectSelectItem::requestDetectionAt(QPoint itemPoint)
{
    if (mStatus != StatusPreset) {
        return;
    }
    if (mDetectionActive && mDetector && mDetectorType != 0) {
        mDetector->AsyncGetWinRectByPoint(itemPoint);
    } else {
        setRect(QRectF());
    }
}

void TrigerGraphicRectSelectItem::switchDetectWindowOrElement()
{
    if (mSelectMode == ModeWindow || !mDetector || !mDetectionActive || mDetectorType == 0) {
        return;
    }
    mDetectorType = mDetectorType == 1 ? 2 : 1;
    mDetector->setIsOnlyWindow(mDetectorType == 1);
    requestDetectionAt(QCursor::pos() - mOrigin);
}

std::optional<QPoint> TrigerGraphicRectSelectItem::pickedPoint() const
{
    std::optional<QPoint> at = mPickedAt;
    // Preset, the selection is what the detector found under the pointer.
    if (mStatus == StatusPreset) {
        at = QCursor::pos() - mOrigin;
    }
    if (at && mCurRect.contains(QPointF(*at))) {
        return at;
    }
    return std::nullopt;
}

QRect TrigerGraphicRectSelectItem::getZoneProbeRect(QPoint itemPoint)
{
    if (mDetectorType == 0 || !mDetector) {
        return QRect();
    }
    if (mStatus == StatusCustom) {
        QPointer<TrigerGraphicRectSelectItem> self(this);
        QPointer<ZoneProbeThreadWarp> detector(mDetector);
        mDetector->resetCache();
        if (!self || !detector || detector != mDetector) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::getZoneProbeRect] Item or detector changed while resetting "
                   "detector cache";
            return QRect();
        }
    }
    return mDetector->SyncGetWinRectByPoint(itemPoint);
}

QString TrigerGraphicRectSelectItem::getRectWinTitle()
{
    if (!mDetector) {
        return QStringLiteral("Velmo");
    }
    return mDetector->GetWinTitle(mCurRect.toRect().center() + mOrigin);
}

QString TrigerGraphicRectSelectItem::getRectWinProcessName()
{
    if (!mDetector) {
        return QStringLiteral("Velmo.exe");
    }
    try {
        return mDetector->GetWinProcessName(mCurRect.toRect().center() + mOrigin);
    } catch (...) {
        qWarning()
            << "[TrigerGraphicRectSelectItem::getRectWinProcessName] ZoneProbe threw while reading process "
               "name; using fallback";
    }
    return QStringLiteral("Velmo.exe");
}
