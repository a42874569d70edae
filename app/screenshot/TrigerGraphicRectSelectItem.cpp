#include "screenshot/TrigerGraphicRectSelectItem.h"

#include "platform/kits/VelmoIcon.h"

#include "editor/TrigerGraphicScene.h"
#include "keymouse/KeyMouseHelpers.h"
#include "saving/PaintFlags.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/RectAnimationTimer.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/SelectPathGeometry.h"
#include "screenshot/ShotSettings.h"
#include "style/PixelRatio.h"
#include "utils/JuxCursor.h"
#include "utils/JuxPathPainterBlur.h"
#include "utils/JuxPathPainterOutside.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxBorderCorner.h"
#include "zoneprobe/ZoneProbeThreadWarp.h"

#include <QBuffer>
#include <QCursor>
#include <QDataStream>
#include <QDebug>
#include <QEventLoop>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <algorithm>

namespace {

const QString kSelectModeKey = QStringLiteral("Screenshot.SelectMode");
const QString kFreeSelectModeKey = QStringLiteral("Screenshot.FreeSelectMode");

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x(), 0, 'g', 6)
        .arg(r.y(), 0, 'g', 6)
        .arg(r.width(), 0, 'g', 6)
        .arg(r.height(), 0, 'g', 6);
}

bool fuzzyEqual(const QRectF& a, const QRectF& b)
{
    return qFuzzyCompare(a.x() + 1, b.x() + 1) && qFuzzyCompare(a.y() + 1, b.y() + 1) &&
           qFuzzyCompare(a.width() + 1, b.width() + 1) && qFuzzyCompare(a.height() + 1, b.height() + 1);
}

int borderWidthSetting()
{
    return std::clamp(ShotSettings::getInt(QStringLiteral("Appearance.Screenshot.SelectionBorderWidth"), 4),
                      0, 20);
}

} // namespace

TrigerGraphicRectSelectItem::TrigerGraphicRectSelectItem(ScreenShotView* view) : mView(view)
{
    static const bool pathStreamed = []() {
        qRegisterMetaTypeStreamOperators<QPainterPath>("QPainterPath");
        return true;
    }();
    Q_UNUSED(pathStreamed);
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, true);
    setAcceptHoverEvents(true);
    setZValue(kZValue);
    mLabelFont.setPointSize(9);
    if (ShotSettings::getBool(QStringLiteral("Screenshot.enableRoundRect"), false)) {
        mRoundRadius = ShotSettings::getDouble(QStringLiteral("Screenshot.roundRectRatio"), 0.0);
    }
    mBorderWidth = borderWidthSetting();
    mHandleMargin = 2 * mBorderWidth;
    mRectSelection.handleMargin = 8.0;
    mRectSelection.keptRatio = -1;
    mRectSelection.pixelRatio = getPixelRatio();
    mRectSelection.disabledParts = 0;
    mRectSelection.interiorCursor = Qt::ForbiddenCursor;
    mRectSelection.onChanged = [this]() { emit sigSectionChange(); };
    mAnimation = new RectAnimationTimer(this);
    connect(mAnimation, &RectAnimationTimer::rectChanged, this, [this](QRectF r) {
        if (mStatus == StatusPreset) {
            setRect(r);
        }
    });
}

TrigerGraphicRectSelectItem::~TrigerGraphicRectSelectItem()
{
    stopDetector();
}

QString TrigerGraphicRectSelectItem::selectModeToString(int mode)
{
    switch (mode) {
    case ModeFree:
        return QStringLiteral("free");
    case ModePolygon:
        return QStringLiteral("polygon");
    case ModeWindow:
        return QStringLiteral("window");
    default:
        return QStringLiteral("rect");
    }
}

int TrigerGraphicRectSelectItem::selectModeFromString(const QString& text)
{
    if (text == QLatin1String("free")) {
        return ModeFree;
    }
    if (text == QLatin1String("polygon")) {
        return ModePolygon;
    }
    if (text == QLatin1String("window")) {
        return ModeWindow;
    }
    return ModeRect;
}

bool TrigerGraphicRectSelectItem::isDetectionCurrent(const QRect& rect, const QPoint& point,
                                                     const QPoint& cursor)
{
    // QRect::contains counts the edges as inside.
    return point == cursor || rect.contains(cursor);
}

QRectF TrigerGraphicRectSelectItem::boundingRect() const
{
    return mBounds;
}

QPainterPath TrigerGraphicRectSelectItem::shape() const
{
    return mHitShape;
}

bool TrigerGraphicRectSelectItem::contains(const QPointF& point) const
{
    if (!mEditMode) {
        return true;
    }
    if (!mSelectPath.isEmpty()) {
        return !mCurRect.contains(point);
    }
    return mRectSelection.hitTest(point) != RectSelection::Inside;
}

bool TrigerGraphicRectSelectItem::guardOk(const QPointer<TrigerGraphicRectSelectItem>& self, qint64 serial,
                                          const char* op, const char* step) const
{
    if (self && mSerial == serial) {
        return true;
    }
    qWarning().noquote() << QStringLiteral("[TrigerGraphicRectSelectItem::%1] Operation changed while %2")
                                .arg(QLatin1String(op), QLatin1String(step));
    return false;
}

void TrigerGraphicRectSelectItem::stopDetector()
{
    if (mDetector) {
        ZoneProbeThreadWarp* old = mDetector;
        mDetector = nullptr;
        old->StopAndDeleteLater();
    }
}

void TrigerGraphicRectSelectItem::clearShapeState()
{
    if (mSelectPath.isEmpty() && mFreePath.isEmpty() && mPolygon.isEmpty()) {
        return;
    }
    const QRectF area = mCurRect.adjusted(-12, -12, 12, 12);
    mSelectPath = QPainterPath();
    clearPreviewMask();
    mFreePath.clear();
    mPolygon.clear();
    mFreeTimer.invalidate();
    mFreeClosed = mFreeDrawing = mMovingShape = mPolygonActive = false;
    if (scene()) {
        scene()->update(mapRectToScene(area));
    }
}

int TrigerGraphicRectSelectItem::reset(QPoint origin)
{
    const qint64 serial = ++mSerial;
    QPointer<TrigerGraphicRectSelectItem> self(this);
    stopDetector();
    mAnimation->stop();
    mHoverCorner = mDragCorner = -1;
    mOverRadiusHandle = false;
    prepareGeometryChange();
    mBounds = QRectF();
    mHitShape = QPainterPath();
    clearShapeState();
    clearRegionEditState();
    mLeftPressed = false;
    mMoving = false;
    setStatus(StatusNone);
    setRect(QRectF());
    mRectSelection.dragState = 0;
    mRectSelection.grabbed = 0;
    mRectSelection.rect = QRectF();
    mRectApplied = false;
    if (!guardOk(self, serial, "reset", "clearing selection")) {
        return self ? Superseded : Destroyed;
    }
    mOrigin = origin;
    const bool free = LocalStorage.get(kFreeSelectModeKey, false).toBool();
    const QString text =
        LocalStorage.get(kSelectModeKey, free ? QStringLiteral("free") : QStringLiteral("rect")).toString();
    mSelectMode = selectModeFromString(text);
    mDetectorType =
        mSelectMode == ModeWindow ? 1 : ShotSettings::getInt(QStringLiteral("Screenshot.UIDetection"), 2);
    JuxScreenManager* manager = JuxScreenManager::instance();
    const QRect whole = manager ? manager->wholeRect() : QRect();
    prepareGeometryChange();
    mBounds = QRectF(QPointF(0, 0), QSizeF(whole.size()));
    if (mSelectMode == ModeFree || mSelectMode == ModePolygon) {
        setStatus(StatusCustom);
        if (!guardOk(self, serial, "reset", "setting custom status")) {
            return self ? Superseded : Destroyed;
        }
        setCursor(screenshotCursor());
        emit sigSectionReset();
        if (!guardOk(self, serial, "reset", "resetting selection")) {
            return self ? Superseded : Destroyed;
        }
    } else {
        QRect first;
        const int probe = initZoneProbe(&first, serial);
        if (probe != Done) {
            return probe == 2 ? Destroyed : Superseded;
        }
        setStatus(StatusPreset);
        if (!guardOk(self, serial, "reset", "setting preset status")) {
            return self ? Superseded : Destroyed;
        }
        if (first.isValid()) {
            applyDetectedRect(first);
        }
        if (!guardOk(self, serial, "reset", "applying initial detector result")) {
            return self ? Superseded : Destroyed;
        }
    }
    emit sigSelectModeChanged();
    if (!guardOk(self, serial, "reset", "emitting sigSelectModeChanged")) {
        return self ? Superseded : Destroyed;
    }
    updateShape();
    return Done;
}

void TrigerGraphicRectSelectItem::setStatus(int status)
{
    if (status == mStatus) {
        return;
    }
    QPointer<TrigerGraphicRectSelectItem> self(this);
    const qint64 serial = mSerial;
    mStatus = status;
    auto unchanged = [&]() { return self && mSerial == serial && mStatus == status; };
    if (status == StatusPreset) {
        clearShapeState();
        mLastWindowRect = QRect();
        mWindowInflate = 0;
        mAnimation->stop();
        mHoverCorner = mDragCorner = -1;
        mOverRadiusHandle = false;
        emit sigSectionReset();
        if (!unchanged()) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::setStatus] Operation changed while resetting selection";
            return;
        }
        requestDetectionAt(QCursor::pos() - mOrigin);
    } else if (status == StatusCustom && mDetector) {
        QPointer<ZoneProbeThreadWarp> detector(mDetector);
        mDetector->resetCache();
        if (!unchanged() || !detector || detector != mDetector) {
            qWarning() << "[TrigerGraphicRectSelectItem::setStatus] Item or detector changed while resetting "
                          "detector cache";
            return;
        }
    }
    if (!unchanged()) {
        qWarning()
            << "[TrigerGraphicRectSelectItem::setStatus] Operation changed before updating selection shape";
        return;
    }
    updateShape();
}

int TrigerGraphicRectSelectItem::setSelectMode(int mode)
{
    if (mode == mSelectMode) {
        return Done;
    }
    if (mLeftPressed || (mRegionEditMode == RegionEditNone && (mEditMode || hasCommittedSelection()))) {
        return Refused;
    }
    const qint64 serial = ++mSerial;
    QPointer<TrigerGraphicRectSelectItem> self(this);
    clearRadiusHandleHover();
    clearShapeState();
    if (mRegionEditMode != RegionEditNone) {
        setRect(QRectF());
        if (!guardOk(self, serial, "setSelectMode", "clearing the selection rect")) {
            return self ? Superseded : Destroyed;
        }
    }
    mSelectMode = mode == ModeFree || mode == ModePolygon || mode == ModeWindow ? mode : ModeRect;
    mLastWindowRect = QRect();
    mWindowInflate = 0;
    const int started = applyModeStart(serial, "setSelectMode");
    if (started != Done) {
        return started;
    }
    updateShape();
    update();
    emit sigSelectModeChanged();
    if (!guardOk(self, serial, "setSelectMode", "emitting sigSelectModeChanged")) {
        return self ? Superseded : Destroyed;
    }
    return Done;
}

// Free and polygon modes draw at once; rect and multi-window modes follow the detector again.
int TrigerGraphicRectSelectItem::applyModeStart(qint64 serial, const char* op)
{
    QPointer<TrigerGraphicRectSelectItem> self(this);
    const auto stop = [&](const char* step) {
        return guardOk(self, serial, op, step) ? Done : (self ? Superseded : Destroyed);
    };
    if (mSelectMode == ModeFree || mSelectMode == ModePolygon) {
        if (mView) {
            emit mView->sigPreviewShadowBoard(false);
        }
        if (int r = stop("hiding the selection preview")) {
            return r;
        }
        mDetectionActive = false;
        mAnimation->stop();
        setRect(QRectF());
        if (int r = stop("clearing the selection rect")) {
            return r;
        }
        setStatus(StatusCustom);
        if (int r = stop("setting custom status")) {
            return r;
        }
        setCursor(screenshotCursor());
        if (mDetector) {
            QPointer<ZoneProbeThreadWarp> detector(mDetector);
            mDetector->resetCache();
            if (int r = stop("resetting detector cache")) {
                return r;
            }
            if (!detector || detector != mDetector) {
                qWarning().noquote() << QStringLiteral("[TrigerGraphicRectSelectItem::%1] Item or detector "
                                                       "changed while resetting detector cache")
                                            .arg(QLatin1String(op));
                return Superseded;
            }
        }
        return Done;
    }
    mDetectorType =
        mSelectMode == ModeWindow ? 1 : ShotSettings::getInt(QStringLiteral("Screenshot.UIDetection"), 2);
    if (int r = stop("refreshing detector type")) {
        return r;
    }
    QRect first;
    const int probe = initZoneProbe(&first, serial);
    if (probe != Done) {
        return probe == 2 ? Destroyed : Superseded;
    }
    setStatus(StatusPreset);
    if (int r = stop("setting preset status")) {
        return r;
    }
    if (first.isValid()) {
        applyDetectedRect(first);
    }
    return stop("applying initial detector result");
}

void TrigerGraphicRectSelectItem::setRect(const QRectF& rect)
{
    if (fuzzyEqual(rect, mCurRect) && rect.isNull() == mCurRect.isNull()) {
        return;
    }
    TrigerGraphicScene* graphicScene = qobject_cast<TrigerGraphicScene*>(scene());
    if (!graphicScene) {
        qWarning().noquote() << QStringLiteral(
                                    "[TrigerGraphicRectSelectItem::setRect] Scene is null this=0x%1 "
                                    "oldRect=%2 newRect=%3 status=%4 editMode=%5")
                                    .arg(quintptr(this), 0, 16)
                                    .arg(rectText(mCurRect), rectText(rect))
                                    .arg(mStatus)
                                    .arg(mEditMode ? QStringLiteral("true") : QStringLiteral("false"));
        mCurRect = rect;
        mRectSelection.rect = rect;
        updateShape();
        return;
    }
    mScale = graphicScene->pixelRatioAt(rect.center());
    mBorderWidth = borderWidthSetting();
    mAnchorMinSize = mScale * 100;
    mHandleMargin = mBorderWidth * 0.5 + mScale * 4;
    const QRectF old = mCurRect;
    mCurRect = rect;
    const bool animating = mStatus == StatusPreset && mAnimation->isActive();
    if (!animating && mRectSelection.rect != rect) {
        mRectSelection.rect = rect;
    }
    repaintAround(old, rect);
    if (!animating) {
        if (mStatus == StatusCustom) {
            emit sigSectionChange();
        } else if (mStatus == StatusPreset && !mCurRect.isEmpty()) {
            emit sigSectionPresetChange();
        }
    }
}

void TrigerGraphicRectSelectItem::repaintAround(const QRectF& oldRect, const QRectF& newRect)
{
    if (!scene()) {
        return;
    }
    // The mask changes everywhere between the two rectangles; the frame, anchors and labels
    // reach a margin beyond them.
    const double m = std::max(24.0, std::max(1.0, mBorderWidth) * 5) + mRoundRadius;
    if (mShowAuxiliary) {
        scene()->update(mapRectToScene(mBounds));
        return;
    }
    QRectF area = oldRect.united(newRect);
    if (oldRect.isNull()) {
        area = newRect;
    } else if (newRect.isNull()) {
        area = oldRect;
    }
    scene()->update(mapRectToScene(area.adjusted(-m, -m, m, m)));
    if (oldRect.isNull() != newRect.isNull()) {
        scene()->update(mapRectToScene(mBounds));
    }
}

void TrigerGraphicRectSelectItem::updateShape()
{
    if (scene()) {
        prepareGeometryChange();
    }
    QPainterPath path;
    path.addRect(mBounds);
    if (mStatus == StatusCustom && mEditMode) {
        path.addRect(mCurRect);
    }
    mHitShape = path;
}

QPainterPath TrigerGraphicRectSelectItem::selectionShape() const
{
    QPainterPath path;
    if (!mSelectPath.isEmpty()) {
        return mSelectPath.translated(mCurRect.topLeft());
    }
    if (mRoundRadius > 0) {
        path.addRoundedRect(mCurRect, mRoundRadius, mRoundRadius);
    } else {
        path.addRect(mCurRect);
    }
    return path;
}

void TrigerGraphicRectSelectItem::setRoundRadius(double radius)
{
    if (isShapeSelection() || mDragCorner >= 0) {
        return;
    }
    const double old = mRoundRadius;
    mRoundRadius = std::max(0.0, radius);
    if (!ShotSettings::getBool(QStringLiteral("Screenshot.enableRoundRect"), false)) {
        mHoverCorner = mDragCorner = -1;
    }
    const double g = (std::max(mRoundRadius, old) + mHandleMargin + 4 + mScale * 80) * 2;
    if (scene()) {
        scene()->update(mapRectToScene(mCurRect.adjusted(-g, -g, g, g)));
    }
}

void TrigerGraphicRectSelectItem::selectScreenOrAll(QPoint origin)
{
    JuxScreenManager* manager = JuxScreenManager::instance();
    if (!manager) {
        return;
    }
    const JuxScreen* screen = manager->screenAt(QCursor::pos(), true, false);
    QRect target = screen ? screen->geometry().translated(-origin) : QRect();
    if (mCurRect.toRect() == target || !screen) {
        target = manager->wholeRect().translated(-origin);
    }
    setRect(target);
    setStatus(StatusCustom);
}

void TrigerGraphicRectSelectItem::setEditMode(bool on)
{
    mEditMode = on;
    setZValue(on && isShapeSelection() ? 65335.0 : kZValue);
    if (on) {
        mHoverCorner = mDragCorner = -1;
        mOverRadiusHandle = false;
        mRectSelection.disabledParts |= RectSelection::Inside;
    } else {
        mRectSelection.disabledParts &= ~RectSelection::Inside;
    }
    updateShape();
}

void TrigerGraphicRectSelectItem::setShowAuxiliary(bool show)
{
    mShowAuxiliary = show;
    update();
}

bool TrigerGraphicRectSelectItem::hasCommittedSelection() const
{
    return !mSelectPath.isEmpty() || ((mSelectMode == ModeRect || mSelectMode == ModeWindow) &&
                                      mStatus == StatusCustom && !mCurRect.isEmpty());
}

bool TrigerGraphicRectSelectItem::canSwitchSelectMode() const
{
    if (mLeftPressed) {
        return false;
    }
    if (mRegionEditMode != RegionEditNone) {
        return true;
    }
    return !mEditMode && !hasCommittedSelection();
}

bool TrigerGraphicRectSelectItem::isShapeSelection() const
{
    return mSelectMode == ModeFree || mSelectMode == ModePolygon || !mSelectPath.isEmpty() ||
           mRegionEditMode != RegionEditNone;
}

void TrigerGraphicRectSelectItem::clearPresetSelection()
{
    if (mStatus != StatusPreset || (mSelectMode != ModeRect && mSelectMode != ModeWindow)) {
        return;
    }
    mDetectionActive = false;
    mAnimation->stop();
    const bool hadRect = !mCurRect.isEmpty();
    setRect(QRectF());
    mRectApplied = false;
    if (hadRect) {
        emit sigSectionReset();
    }
    updateShape();
    update();
}

void TrigerGraphicRectSelectItem::resumeDetection()
{
    if (mStatus != StatusPreset || (mSelectMode != ModeRect && mSelectMode != ModeWindow)) {
        return;
    }
    mDetectionActive = true;
    requestDetectionAt(QCursor::pos() - mOrigin);
}

void TrigerGraphicRectSelectItem::saveSelectMode(int mode)
{
    LocalStorage.set(kSelectModeKey, selectModeToString(mode));
    LocalStorage.set(kFreeSelectModeKey, mode == ModeFree);
    LocalStorage.save();
}

bool TrigerGraphicRectSelectItem::saveSelection(QIODevice* device) const
{
    QVariantMap map;
    map.insert(QStringLiteral("rect"), mCurRect);
    map.insert(QStringLiteral("RoundRadius"), mRoundRadius);
    map.insert(QStringLiteral("SelectMode"), selectModeToString(mSelectMode));
    if (!mSelectPath.isEmpty()) {
        map.insert(QStringLiteral("SelectPath"), QVariant::fromValue(mSelectPath));
    }
    QDataStream stream(device);
    stream << map;
    return true;
}

bool TrigerGraphicRectSelectItem::loadSelection(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return loadSelection(&buffer);
}

bool TrigerGraphicRectSelectItem::loadSelection(QIODevice* device)
{
    QVariantMap map;
    QDataStream stream(device);
    stream >> map;
    if (!map.contains(QStringLiteral("rect"))) {
        return false;
    }
    clearShapeState();
    clearRegionEditState();
    mFreePath.clear();
    mPolygon.clear();
    clearPreviewMask();
    mFreeDrawing = mMovingShape = mPolygonActive = false;
    mLeftPressed = false;
    mMoving = false;
    mSelectMode = selectModeFromString(map.value(QStringLiteral("SelectMode")).toString());
    mDetectorType =
        mSelectMode == ModeWindow ? 1 : ShotSettings::getInt(QStringLiteral("Screenshot.UIDetection"), 2);
    if (mDetector) {
        mDetector->setIsOnlyWindow(mDetectorType == 1);
    }
    QPainterPath path = map.value(QStringLiteral("SelectPath")).value<QPainterPath>();
    if (!map.contains(QStringLiteral("SelectPath"))) {
        path = map.value(QStringLiteral("FreePath")).value<QPainterPath>();
    }
    if (!path.isEmpty()) {
        mSelectPath = path.translated(-path.boundingRect().topLeft());
    }
    const QRectF rect = map.value(QStringLiteral("rect")).toRectF();
    if (rect.isValid()) {
        setRect(rect);
        setStatus(StatusCustom);
    }
    mRoundRadius = map.value(QStringLiteral("RoundRadius"), 0.0).toDouble();
    emit sigSelectModeChanged();
    emit sigSectionChange();
    if (mView) {
        mView->setShotRect(mCurRect.toRect());
    }
    return true;
}

QRect TrigerGraphicRectSelectItem::readSelectionRect(const QByteArray& bytes, double* radius)
{
    QDataStream stream(bytes);
    QVariantMap map;
    stream >> map;
    if (radius) {
        *radius = map.value(QStringLiteral("RoundRadius"), 0.0).toDouble();
    }
    if (!map.contains(QStringLiteral("rect"))) {
        return QRect();
    }
    return map.value(QStringLiteral("rect")).toRectF().toRect();
}

// ---------------------------------------------------------------------------------------------
// Detection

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
    connect(mDetector, &ZoneProbeThreadWarp::sigNewRectDetected, this,
            &TrigerGraphicRectSelectItem::onZoneProbeRect, Qt::QueuedConnection);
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

void TrigerGraphicRectSelectItem::applyDetectedRect(QRect rect)
{
    if (mStatus != StatusPreset) {
        return;
    }
    const int padding = ShotSettings::getInt(QStringLiteral("Screenshot.ElementDetectionPadding"), 0);
    if (padding > 0) {
        rect.adjust(-padding, -padding, padding, padding);
    }
    if (mBounds.isValid()) {
        rect = rect & mBounds.toRect();
    }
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

// ---------------------------------------------------------------------------------------------
// Mouse

Qt::MouseButton TrigerGraphicRectSelectItem::selectingButton() const
{
    return mView ? mView->selectionButton() : Qt::LeftButton;
}

QPoint TrigerGraphicRectSelectItem::edgePoint(QPoint p) const
{
    const QRectF& r = mRectSelection.rect;
    if (r.x() == 0 && r.y() == 0 && r.width() == 0 && r.height() == 0) {
        return p;
    }
    // A drag of the right or bottom edge keeps the pixel under the pointer inside.
    const QPointF c = r.center();
    return QPoint(p.x() >= c.x() ? p.x() + 1 : p.x(), p.y() >= c.y() ? p.y() + 1 : p.y());
}

QCursor TrigerGraphicRectSelectItem::screenshotCursor() const
{
    return JuxCursor::getJuxCursor(JuxCursor::Cross, mRectSelection.pixelRatio);
}

void TrigerGraphicRectSelectItem::updateCursorForPart(int part)
{
    if (part != 0 && (part & ~mRectSelection.disabledParts) == 0) {
        setCursor(Qt::ForbiddenCursor);
        return;
    }
    switch (part) {
    case RectSelection::Top:
    case RectSelection::Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case RectSelection::Left:
    case RectSelection::Right:
        setCursor(Qt::SizeHorCursor);
        break;
    case RectSelection::TopLeft:
    case RectSelection::BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case RectSelection::BottomLeft:
    case RectSelection::TopRight:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case RectSelection::Inside:
        setCursor(Qt::SizeAllCursor);
        break;
    case RectSelection::Outside:
        setCursor(screenshotCursor());
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

bool TrigerGraphicRectSelectItem::showRadiusHandles() const
{
    if (mStatus != StatusCustom || mEditMode ||
        !ShotSettings::getBool(QStringLiteral("Screenshot.enableRoundRect"), false)) {
        return false;
    }
    double a = mRoundRadius;
    if (mDragCorner < 0) {
        a = std::max(a, mScale * 16);
    }
    return mCurRect.width() - 2 * a >= 128 && mCurRect.height() - 2 * a >= 128;
}

QPointF TrigerGraphicRectSelectItem::radiusHandlePos(int corner, const QRectF& rect, double radius) const
{
    const double r = std::max(radius, mScale * 16);
    switch (corner) {
    case 0:
        return QPointF(rect.left() + r, rect.top() + r);
    case 1:
        return QPointF(rect.right() - r, rect.top() + r);
    case 2:
        return QPointF(rect.right() - r, rect.bottom() - r);
    default:
        return QPointF(rect.left() + r, rect.bottom() - r);
    }
}

void TrigerGraphicRectSelectItem::clearRadiusHandleHover()
{
    if (mHoverCorner >= 0 && scene()) {
        const QPointF p = radiusHandlePos(mHoverCorner, mCurRect, mRoundRadius);
        scene()->update(mapRectToScene(QRectF(p.x() - 80, p.y() - 80, 160, 160)));
    }
    mHoverCorner = -1;
    mOverRadiusHandle = false;
}

bool TrigerGraphicRectSelectItem::leftMousePressEvent(QPointF pos)
{
    if (isShapeMode()) {
        return shapeMousePress(pos);
    }
    if (mStatus == StatusCustom) {
        if (showRadiusHandles() && mOverRadiusHandle && mHoverCorner >= 0 &&
            QLineF(pos, radiusHandlePos(mHoverCorner, mCurRect, mRoundRadius)).length() <= mScale * 14) {
            mDragCorner = mHoverCorner;
            mLastMovePos = pos.toPoint();
            mLeftPressed = true;
            return true;
        }
        mDragCorner = -1;
        mOverRadiusHandle = false;
        int part = mRectSelection.hitTest(pos.toPoint());
        QPoint snapped = pos.toPoint();
        // The press lands on the grabbed edge's own pixel column or row.
        if (part & RectSelection::Left) {
            snapped.setX(qRound(mCurRect.left()));
        } else if (part & RectSelection::Right) {
            snapped.setX(qRound(mCurRect.right()) - 1);
        }
        if (part & RectSelection::Top) {
            snapped.setY(qRound(mCurRect.top()));
        } else if (part & RectSelection::Bottom) {
            snapped.setY(qRound(mCurRect.bottom()) - 1);
        }
        part = mRectSelection.hitTest(snapped);
        const bool autoDetect =
            ShotSettings::getBool(QStringLiteral("Screenshot.AutoDetectBoundaries"), true);
        const int viewStatus = mView ? mView->getScreenshotStatus() : 0;
        if (part == RectSelection::Outside && !autoDetect && viewStatus >= 16) {
            return false;
        }
        if (mEditMode) {
            const bool limit = ShotSettings::getBool(QStringLiteral("LimitContentToSelection"), false);
            if (!(part & RectSelection::Edges) && !(limit && part != RectSelection::Inside)) {
                return false;
            }
        }
        if (snapped != pos.toPoint()) {
            QCursor::setPos(snapped + mOrigin);
        }
        mPressPos = snapped;
        if (mRectSelection.beginDrag(QPointF(edgePoint(snapped)), 0)) {
            setRect(mRectSelection.rect);
            emit sigSectionChangeBegin();
        }
        mLastMovePos = mPressPos;
        mLeftPressed = true;
        return true;
    }
    if (mView && mView->isQuickShot()) {
        mPressPos = mView->quickPressPos() - mOrigin;
    } else {
        mPressPos = pos.toPoint();
    }
    mLastMovePos = mPressPos;
    mLeftPressed = true;
    return true;
}

void TrigerGraphicRectSelectItem::leftMouseMoveEvent(QPointF pos)
{
    if (!mLeftPressed || pos.toPoint() == mLastMovePos) {
        return;
    }
    const QPoint previous = mLastMovePos;
    mLastMovePos = pos.toPoint();
    if (isShapeMode()) {
        if (mMovingShape) {
            QPointF delta = QPointF(mLastMovePos - previous);
            if (!mBounds.isEmpty()) {
                const QRectF moved = mCurRect.translated(delta);
                if (moved.left() < mBounds.left()) {
                    delta.rx() += mBounds.left() - moved.left();
                } else if (moved.right() > mBounds.right()) {
                    delta.rx() -= moved.right() - mBounds.right();
                }
                if (moved.top() < mBounds.top()) {
                    delta.ry() += mBounds.top() - moved.top();
                } else if (moved.bottom() > mBounds.bottom()) {
                    delta.ry() -= moved.bottom() - mBounds.bottom();
                }
            }
            if (std::abs(delta.x()) < 1e-12 && std::abs(delta.y()) < 1e-12) {
                return;
            }
            const QRectF old = mCurRect;
            setRect(mCurRect.translated(delta));
            if (scene()) {
                scene()->update(mapRectToScene(old.united(mCurRect).adjusted(-12, -12, 12, 12)));
            }
            emit sigSectionChange();
            return;
        }
        shapeMouseMove(pos);
        return;
    }
    if (mDragCorner >= 0) {
        const double limit = std::min(std::min(mCurRect.width(), mCurRect.height()) * 0.5, 60.0);
        double d = 0;
        switch (mDragCorner) {
        case 0:
            d = std::min(pos.y() - mCurRect.top(), pos.x() - mCurRect.left());
            break;
        case 1:
            d = std::min(mCurRect.right() - pos.x(), pos.y() - mCurRect.top());
            break;
        case 2:
            d = std::min(mCurRect.right() - pos.x(), mCurRect.bottom() - pos.y());
            break;
        default:
            d = std::min(mCurRect.bottom() - pos.y(), pos.x() - mCurRect.left());
            break;
        }
        const double old = mRoundRadius;
        mRoundRadius = std::max(0.0, std::min(limit, d));
        const double g = (std::max(mRoundRadius, old) + mHandleMargin + 4 + mScale * 80) * 2;
        if (scene()) {
            scene()->update(mapRectToScene(mCurRect.adjusted(-g, -g, g, g)));
        }
        emit sigRoundRadiusChange(mRoundRadius);
        return;
    }
    if (mStatus == StatusPreset) {
        const QPoint p = pos.toPoint();
        if (p.x() == mPressPos.x() || p.y() == mPressPos.y()) {
            return;
        }
        if (QLineF(QPointF(p), QPointF(mPressPos)).length() < 3) {
            return;
        }
        mAnimation->stop();
        QPointer<TrigerGraphicRectSelectItem> self(this);
        setStatus(StatusCustom);
        if (!self) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::leftMouseMoveEvent] Item was destroyed while changing "
                   "selection status";
            return;
        }
        mRectSelection.dragState = 0;
        mRectSelection.grabbed = 0;
        mRectSelection.setRect(QRectF());
        setRect(QRectF());
        // The rectangle is drawn from where the button went down.
        leftMousePressEvent(QPointF(mPressPos));
        mLastMovePos = p;
    }
    const bool quick = mView && mView->isQuickShot();
    TrigerGraphicScene* graphicScene = qobject_cast<TrigerGraphicScene*>(scene());
    const bool shift = !quick && graphicScene && graphicScene->isShiftPressed();
    const bool space = !quick && graphicScene && graphicScene->isSpacePressed();
    const bool alt = !quick && graphicScene && graphicScene->isAltPressed();
    if (!mMoving) {
        mMoving = true;
        update();
    }
    if (mRectSelection.dragState) {
        mRectSelection.dragTo(QPointF(edgePoint(pos.toPoint())), mBounds, shift, shift, space, alt);
        setRect(mRectSelection.rect);
    }
}

void TrigerGraphicRectSelectItem::leftMouseReleaseEvent(QPointF pos)
{
    mLeftPressed = false;
    mMoving = false;
    if (isShapeMode()) {
        shapeMouseRelease(pos);
        return;
    }
    if (mDragCorner >= 0) {
        mDragCorner = -1;
        update();
        return;
    }
    QPointer<TrigerGraphicRectSelectItem> self(this);
    if (mStatus == StatusCustom) {
        if (!mRectSelection.dragState) {
            update();
            return;
        }
        mRectSelection.dragState = 0;
        mRectSelection.grabbed = 0;
        mRectSelection.lastPoint = pos;
        setRect(mRectSelection.rect);
        if (mRegionEditMode != RegionEditNone) {
            QPainterPath area;
            area.addRect(mCurRect);
            completeRegionEdit(area);
            return;
        }
        emit sigSectionChangeEnd();
        if (!self) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::leftMouseReleaseEvent] Item was destroyed while emitting "
                   "sigSectionChangeEnd";
            return;
        }
        updateShape();
        update();
        return;
    }
    if (mStatus == StatusPreset) {
        if (mSelectMode == ModeWindow && !mCurRect.isValid()) {
            return;
        }
        mAnimation->stop();
        // A click takes the window on show, wherever an animation towards it had got to.
        const QRectF shown = mCurRect;
        setStatus(StatusCustom);
        if (!self) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::leftMouseReleaseEvent] Item was destroyed while setting "
                   "custom status";
            return;
        }
        if (!shown.isValid()) {
            const QPoint p = pos.toPoint();
            const int left = std::min(p.x(), mPressPos.x());
            const int top = std::min(p.y(), mPressPos.y());
            int right = std::max(p.x(), mPressPos.x());
            int bottom = std::max(p.y(), mPressPos.y());
            if (right == left) {
                right += 1;
            }
            if (bottom == top) {
                bottom += 1;
            }
            const QRectF r(QPointF(left, top), QPointF(right, bottom));
            mRectSelection.setRect(r);
            setRect(r);
        } else {
            mRectSelection.setRect(mCurRect);
            emit sigSectionChange();
        }
        if (mRegionEditMode != RegionEditNone) {
            QPainterPath area;
            area.addRect(mCurRect);
            completeRegionEdit(area);
            return;
        }
        emit sigSectionChangeEnd();
    }
}

void TrigerGraphicRectSelectItem::rightMouseReleaseEvent(QPointF)
{
    const qint64 serial = ++mSerial;
    QPointer<TrigerGraphicRectSelectItem> self(this);
    if (mSelectMode == ModePolygon && mPolygonActive) {
        if (finishPolygonSelection()) {
            return;
        }
        if (!self) {
            return;
        }
        if (mRegionEditMode != RegionEditNone) {
            cancelRegionEdit();
            return;
        }
        if (clearShapeSelection(serial, "clearing polygon selection", "resetting polygon selection")) {
            update();
        }
        return;
    }
    if (mRegionEditMode != RegionEditNone) {
        cancelRegionEdit();
        return;
    }
    if (mStatus == StatusCustom) {
        if (mDetector) {
            QPointer<ZoneProbeThreadWarp> detector(mDetector);
            mDetector->resetCache();
            if (!self || mSerial != serial || !detector || detector != mDetector) {
                qWarning()
                    << "[TrigerGraphicRectSelectItem::rightMouseReleaseEvent] Operation or detector changed "
                       "while resetting detector cache";
                return;
            }
        }
        if (mView) {
            mView->endQuickShot();
        }
        mRectSelection.dragState = 0;
        mRectSelection.grabbed = 0;
        if (!hasCommittedSelection()) {
            setStatus(StatusPreset);
            guardOk(self, serial, "rightMouseReleaseEvent", "setting preset status");
            return;
        }
        if (mSelectMode == ModeWindow && !mSelectPath.isEmpty()) {
            clearShapeState();
            setRect(QRectF());
            if (!guardOk(self, serial, "rightMouseReleaseEvent", "clearing window selection")) {
                return;
            }
            mDetectionActive = true;
        } else if (isShapeSelection()) {
            if (clearShapeSelection(serial, "clearing path selection", "resetting path selection")) {
                emit sigSelectModeChanged();
            }
            return;
        }
        setStatus(StatusPreset);
        if (!guardOk(self, serial, "rightMouseReleaseEvent", "setting preset status")) {
            return;
        }
        emit sigSelectModeChanged();
        return;
    }
    if (mStatus == StatusPreset && mView) {
        mView->exitShot();
    }
}

bool TrigerGraphicRectSelectItem::clearShapeSelection(qint64 serial, const char* clearStep,
                                                      const char* resetStep)
{
    QPointer<TrigerGraphicRectSelectItem> self(this);
    clearShapeState();
    setRect(QRectF());
    if (!guardOk(self, serial, "rightMouseReleaseEvent", clearStep)) {
        return false;
    }
    emit sigSectionReset();
    if (!guardOk(self, serial, "rightMouseReleaseEvent", resetStep)) {
        return false;
    }
    updateShape();
    return true;
}

void TrigerGraphicRectSelectItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == selectingButton()) {
        if (!leftMousePressEvent(event->pos())) {
            event->ignore();
        }
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TrigerGraphicRectSelectItem::dropsDetachedMouseEvent(QGraphicsSceneMouseEvent* event, const char* method,
                                                          const char* what) const
{
    if (scene() && mView) {
        return false;
    }
    qWarning().noquote()
        << QStringLiteral("[TrigerGraphicRectSelectItem::%1] Invalid mouse %2 state status=%3 curRect=%4")
               .arg(QLatin1String(method), QLatin1String(what))
               .arg(mStatus)
               .arg(rectText(mCurRect));
    event->ignore();
    return true;
}

void TrigerGraphicRectSelectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (dropsDetachedMouseEvent(event, "mouseMoveEvent", "move")) {
        return;
    }
    if (event->buttons() & selectingButton()) {
        leftMouseMoveEvent(event->pos());
    }
}

void TrigerGraphicRectSelectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (dropsDetachedMouseEvent(event, "mouseReleaseEvent", "release")) {
        return;
    }
    if (event->button() == selectingButton()) {
        leftMouseReleaseEvent(event->pos());
    } else if (event->button() == Qt::RightButton) {
        rightMouseReleaseEvent(event->pos());
    } else {
        event->ignore();
    }
}

void TrigerGraphicRectSelectItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QPointF pos = event->pos();
    if (isShapeMode()) {
        hoverShapeAt(pos);
        return;
    }
    if (mStatus == StatusPreset) {
        requestDetectionAt(pos.toPoint());
        setCursor(screenshotCursor());
        return;
    }
    const int part = mRectSelection.hitTest(pos);
    if (mEditMode && part == RectSelection::Inside) {
        setCursor(Qt::ArrowCursor);
    } else {
        updateCursorForPart(part);
    }
    if (showRadiusHandles() && part != RectSelection::Outside) {
        int nearest = -1;
        double best = 64;
        for (int corner = 0; corner < 4; ++corner) {
            const double d = QLineF(pos, radiusHandlePos(corner, mCurRect, mRoundRadius)).length();
            if (d <= best) {
                best = d;
                nearest = corner;
            }
        }
        if (nearest != mHoverCorner) {
            clearRadiusHandleHover();
            mHoverCorner = nearest;
            if (nearest >= 0 && scene()) {
                const QPointF p = radiusHandlePos(nearest, mCurRect, mRoundRadius);
                scene()->update(mapRectToScene(QRectF(p.x() - 80, p.y() - 80, 160, 160)));
            }
        }
        if (mHoverCorner >= 0 &&
            QLineF(pos, radiusHandlePos(mHoverCorner, mCurRect, mRoundRadius)).length() <= mScale * 14) {
            setCursor(JuxCursor::getJuxCursor(JuxCursor::RectRound, 0));
            mOverRadiusHandle = true;
            return;
        }
    } else if (mHoverCorner >= 0) {
        clearRadiusHandleHover();
    }
    mOverRadiusHandle = false;
}

void TrigerGraphicRectSelectItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    clearRadiusHandleHover();
}

void TrigerGraphicRectSelectItem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (mRegionEditMode != RegionEditNone) {
            cancelRegionEdit();
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    update();
}

void TrigerGraphicRectSelectItem::keyReleaseEvent(QKeyEvent*)
{
    update();
}

void TrigerGraphicRectSelectItem::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Scene wheel events carry no scroll phase here: every step is a gesture of its own.
    if (event->delta() == 0) {
        event->accept();
        return;
    }
    if (WheelEventLimit(event, 50, false)) {
        return;
    }
    const int wheelFunction = ShotSettings::getInt(QStringLiteral("Screenshot.ScreenshotWheelFunction"), 1);
    if (mStatus == StatusCustom && (wheelFunction & 2)) {
        QRectF r = mCurRect;
        if (event->delta() < 1) {
            if (r.width() - 2 >= 5 && r.height() - 2 >= 5) {
                r.adjust(1, 1, -1, -1);
            }
        } else {
            const QRectF grown = r.adjusted(-1, -1, 1, 1);
            if (mBounds.contains(grown)) {
                r = grown;
            }
        }
        if (mView) {
            mView->setShotRect(r.toRect());
        }
        event->ignore();
        return;
    }
    if (mStatus == StatusPreset && (wheelFunction & 1) && mDetectorType == 2 && mDetector &&
        mDetectionActive) {
        if (event->delta() < 1) {
            mDetector->AsyncGetChildWinRect(event->pos().toPoint());
        } else {
            mDetector->AsyncGetParantWinRect(event->pos().toPoint());
        }
        event->accept();
        return;
    }
    event->ignore();
}

void TrigerGraphicRectSelectItem::onSceneMouseUpdate(QPointF newPt, QPointF oldPt)
{
    if (!mShowAuxiliary || !(ShotSettings::getInt(QStringLiteral("Screenshot.AuxiliaryItem"), 0) & 1) ||
        !scene()) {
        return;
    }
    // The mouse indicator cross follows the cursor across the whole desktop.
    for (const QPointF& p : {newPt, oldPt}) {
        scene()->update(QRectF(mBounds.left(), p.y() - 2, mBounds.width(), 4));
        scene()->update(QRectF(p.x() - 2, mBounds.top(), 4, mBounds.height()));
    }
}

// ---------------------------------------------------------------------------------------------
// Painting

QColor TrigerGraphicRectSelectItem::maskColor() const
{
    return ShotSettings::getColor(QStringLiteral("Unselected Area Color When Screenshot"),
                                  QColor(0, 0, 0, 100));
}

QColor TrigerGraphicRectSelectItem::borderColor() const
{
    if (ShotSettings::getString(QStringLiteral("Appearance.Screenshot.SelectionBorderColorMode"),
                                QString()) == QLatin1String("color")) {
        return ShotSettings::getColor(QStringLiteral("Appearance.Screenshot.SelectionBorderColorMode.color"),
                                      QColor(0x1A, 0x73, 0xE8));
    }
    return ShotSettings::getColor(QStringLiteral("Theme Color"), QColor(0x1A, 0x73, 0xE8));
}

void TrigerGraphicRectSelectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const int flags = QPainterFlag::GetPaintFlags(scene());
    if (mStatus == StatusNone || (flags & QPainterFlag::NoRectSelection)) {
        return;
    }
    const bool quickWithoutMask = mView && mView->isQuickShot() && !mView->quickShowMask();
    if (!(flags & QPainterFlag::NoRectSelectionMask) && !quickWithoutMask) {
        paintMask(painter, option ? option->exposedRect : QRectF());
    }
    if (mStatus == StatusCustom && mPreviewShadowShown && mPreviewPainter) {
        const QPainterPath shape = selectionShape();
        if (shape != mPreviewPainter->path()) {
            mPreviewPainter->setPath(shape);
        }
        mPreviewPainter->draw(painter);
        return;
    }
    if (isShapeSelection()) {
        paintShapeOutline(painter);
        return;
    }
    if (mCurRect.isEmpty()) {
        return;
    }
    TrigerGraphicScene* graphicScene = qobject_cast<TrigerGraphicScene*>(scene());
    if (graphicScene && graphicScene->isShiftPressed() && mRectSelection.dragState == RectSelection::Inside) {
        paintMoveGuides(painter);
    } else if (mShowAuxiliary && !(flags & QPainterFlag::NoRectSelectionMouseIndicatorLine)) {
        paintAuxiliaryLines(painter);
    }
    const bool anchors = mStatus == StatusCustom && !mMoving && mCurRect.width() > mAnchorMinSize &&
                         mCurRect.height() > mAnchorMinSize &&
                         !(flags & QPainterFlag::NoRectSelectionCtrlbox);
    paintFrame(painter, anchors);
}

void TrigerGraphicRectSelectItem::paintMask(QPainter* painter, const QRectF& exposed)
{
    QRectF target = mBounds;
    if (exposed.isValid()) {
        target = target & exposed;
    }
    if (target.isEmpty()) {
        return;
    }
    if (isShapeSelection()) {
        paintShapeMask(painter, target);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, mRoundRadius > 0);
    painter->setClipRect(target);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(target);
    if (!mCurRect.isNull()) {
        if (mRoundRadius > 0) {
            path.addRoundedRect(mCurRect, mRoundRadius, mRoundRadius);
        } else {
            path.addRect(mCurRect);
        }
    }
    painter->fillPath(path, maskColor());
    painter->restore();
}

void TrigerGraphicRectSelectItem::paintFrame(QPainter* painter, bool showAnchors)
{
    static bool lastDrawn = false;
    static double lastWidth = 0;
    double w = mBorderWidth;
    bool draw = w > 0;
    if (!draw && mRoundRadius > std::min((mCurRect.width() - 10) / 2, (mCurRect.height() - 10) / 2)) {
        draw = true;
        w = 1;
    }
    if (draw != lastDrawn || std::abs(w - lastWidth) > 0.1) {
        if (scene()) {
            scene()->update(mapRectToScene(mCurRect.adjusted(-10, -10, 10, 10)));
        }
        lastDrawn = draw;
        lastWidth = w;
    }
    const QColor border = borderColor();
    painter->save();
    if (draw) {
        const int h = qRound(w);
        // The frame lies outside the selection, so the exported pixels never show it.
        const QRectF r = mCurRect.adjusted(-h / 2.0, -h / 2.0, h / 2.0, h / 2.0);
        QPen pen(border, h);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        if (mRoundRadius <= 0) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->drawRect(r);
        } else {
            painter->setRenderHint(QPainter::Antialiasing, true);
            const double radius = std::min(mRoundRadius, std::min(r.width(), r.height()) / 2);
            painter->drawRoundedRect(r, radius, radius);
        }
    }
    const int anchorMode = ShotSettings::getInt(QStringLiteral("Appearance.Screenshot.AnchorDisplayMode"), 2);
    const int flags = QPainterFlag::GetPaintFlags(scene());
    if (mStatus == StatusCustom && !mMoving && mDragCorner < 0 && anchorMode != 0 &&
        !(flags & QPainterFlag::NoRectSelectionCtrlbox)) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        const double half = borderWidthSetting() * 0.5;
        const QRectF r = mCurRect.adjusted(-half, -half, half, half);
        if (mRoundRadius <= 0) {
            JuxBorderCorner::drawRectCornerMarkers(painter, r, mScale * 5, border, Qt::white);
        }
        if (showAnchors && anchorMode == 2) {
            JuxBorderCorner::drawRectEdgeMarkers(painter, r, mScale * 5, border, Qt::white);
        }
    }
    painter->restore();
    if (showRadiusHandles() && mHoverCorner >= 0) {
        paintRadiusHandle(painter, mCurRect);
    }
}

void TrigerGraphicRectSelectItem::paintAuxiliaryLines(QPainter* painter)
{
    const int items = ShotSettings::getInt(QStringLiteral("Screenshot.AuxiliaryItem"), 0);
    const double w = std::max(mBorderWidth, mMinGuideWidth);
    painter->save();
    if (items & (2 | 4 | 16)) {
        const int c = qRound(mBorderWidth);
        QRectF g = mCurRect.adjusted(-c / 2.0, -c / 2.0, c / 2.0, c / 2.0);
        if (c % 2) {
            g.adjust(-1, -1, 0, 0);
        }
        QPainterPath path;
        if (items & 4) {
            for (double x : {g.left(), g.right()}) {
                path.moveTo(x, mBounds.top());
                path.lineTo(x, mBounds.bottom());
            }
            for (double y : {g.top(), g.bottom()}) {
                path.moveTo(mBounds.left(), y);
                path.lineTo(mBounds.right(), y);
            }
        }
        if (items & 2) {
            path.moveTo(g.center().x(), mBounds.top());
            path.lineTo(g.center().x(), mBounds.bottom());
            path.moveTo(mBounds.left(), g.center().y());
            path.lineTo(mBounds.right(), g.center().y());
        }
        if (items & 16) {
            for (int i = 1; i <= 2; ++i) {
                const double x = mCurRect.left() + i * mCurRect.width() / 3;
                const double y = mCurRect.top() + i * mCurRect.height() / 3;
                path.moveTo(x, mCurRect.top());
                path.lineTo(x, mCurRect.bottom());
                path.moveTo(mCurRect.left(), y);
                path.lineTo(mCurRect.right(), y);
            }
        }
        painter->setPen(QPen(borderColor(), w, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
    }
    if (items & 1) {
        TrigerGraphicScene* graphicScene = qobject_cast<TrigerGraphicScene*>(scene());
        if (graphicScene) {
            const QPointF m = mapFromScene(graphicScene->mousePos());
            painter->setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
            painter->setPen(QPen(Qt::white, 1));
            painter->drawLine(QPointF(mBounds.left(), m.y()), QPointF(mBounds.right(), m.y()));
            painter->drawLine(QPointF(m.x(), mBounds.top()), QPointF(m.x(), mBounds.bottom()));
        }
    }
    painter->restore();
}

void TrigerGraphicRectSelectItem::paintMoveGuides(QPainter* painter)
{
    const int c = qRound(mBorderWidth);
    const QRectF m = mRectSelection.rect.adjusted(-c / 2.0, -c / 2.0, c / 2.0, c / 2.0);
    QPainterPath path;
    path.moveTo(m.left(), mBounds.top());
    path.lineTo(m.left(), m.top());
    path.lineTo(mBounds.left(), m.top());
    path.moveTo(m.right(), mBounds.top());
    path.lineTo(m.right(), m.top());
    path.lineTo(mBounds.right(), m.top());
    path.moveTo(m.right(), mBounds.bottom());
    path.lineTo(m.right(), m.bottom());
    path.lineTo(mBounds.right(), m.bottom());
    path.moveTo(m.left(), mBounds.bottom());
    path.lineTo(m.left(), m.bottom());
    path.lineTo(mBounds.left(), m.bottom());
    painter->save();
    painter->setPen(QPen(borderColor(), mBorderWidth, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
}

void TrigerGraphicRectSelectItem::paintRadiusHandle(QPainter* painter, const QRectF& rect)
{
    const double radius = mDragCorner < 0 ? std::max(mRoundRadius, mScale * 16) : mRoundRadius;
    const QPointF p = radiusHandlePos(mHoverCorner, rect, radius);
    const double size = mScale * 10;
    const QColor border = borderColor();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(border, 1));
    painter->setBrush(Qt::white);
    painter->drawEllipse(p, size / 2, size / 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(border);
    painter->drawEllipse(p, size / 8, size / 8);
    TrigerGraphicScene* graphicScene = qobject_cast<TrigerGraphicScene*>(scene());
    const bool near =
        graphicScene && QLineF(mapFromScene(graphicScene->mousePos()), p).length() <= mScale * 8 + size;
    if (near || mDragCorner == mHoverCorner) {
        QFont font = painter->font();
        font.setPixelSize(15);
        painter->setFont(font);
        const QString text = QString::number(qRound(mRoundRadius));
        const int t = QFontMetrics(font).horizontalAdvance(text);
        const double u = t + 47;
        double x = (mHoverCorner == 0 || mHoverCorner == 3) ? p.x() + 12 : p.x() - 12 - u;
        double y = p.y() - 17;
        x = std::clamp(x, mBounds.left(), std::max(mBounds.left(), mBounds.right() - u));
        y = std::clamp(y, mBounds.top(), std::max(mBounds.top(), mBounds.bottom() - 34));
        painter->setBrush(QColor(40, 40, 40, 220));
        painter->drawRoundedRect(QRectF(x, y, u, 34), 8, 8);
        if (mRadiusIcon.isNull()) {
            mRadiusIcon = VelmoIcon::Pixmap(QChar(0xE6A5), Qt::white, 27);
        }
        const QRectF iconBox(x + 12, y, 18, 34);
        QRectF iconRect(QPointF(0, 0), QSizeF(mRadiusIcon.size()) / mRadiusIcon.devicePixelRatio());
        iconRect.moveCenter(iconBox.center());
        painter->drawPixmap(iconRect, mRadiusIcon, QRectF(mRadiusIcon.rect()));
        painter->setPen(Qt::white);
        painter->drawText(QRectF(iconBox.right() + 5, y, t + 2, 34), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter->restore();
}

// ---------------------------------------------------------------------------------------------
// Free, polygon and region-edited selections

bool TrigerGraphicRectSelectItem::isShapeMode() const
{
    return mSelectMode == ModeFree || mSelectMode == ModePolygon ||
           (!mSelectPath.isEmpty() && mRegionEditMode == RegionEditNone);
}

bool TrigerGraphicRectSelectItem::shapeMousePress(QPointF pos)
{
    QPointer<TrigerGraphicRectSelectItem> self(this);
    if (!mSelectPath.isEmpty()) {
        if (!mCurRect.contains(pos)) {
            return true; // swallowed
        }
        if (mEditMode) {
            return false;
        }
        mMovingShape = true;
        mLeftPressed = true;
        mLastMovePos = mPressPos = pos.toPoint();
        emit sigSectionChangeBegin();
        return true;
    }
    const QRectF spot = QRectF(pos, QSizeF(1, 1)).adjusted(-12, -12, 12, 12);
    if (mSelectMode == ModePolygon) {
        if (mPolygonActive) {
            mPolygon.addVertex(pos);
            mPolygon.setHover(pos);
            clearPreviewMask();
            mLeftPressed = true;
            mLastMovePos = pos.toPoint();
            update();
            return true;
        }
        clearShapeState();
        setStatus(StatusCustom);
        if (!self) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::leftMousePressEvent] Item was destroyed while setting "
                   "custom status";
            return true;
        }
        mPolygon.setCornerRadius(ShotSettings::getInt(QStringLiteral("Screenshot.PolygonCornerRadius"), 5));
        mPolygon.begin(pos);
        mPolygonActive = true;
    } else {
        clearShapeState();
        if (mStatus != StatusCustom) {
            setStatus(StatusCustom);
            if (!self) {
                return true;
            }
        }
        mFreePath.begin(pos);
        mFreePath.updateClosedPreview();
        clearPreviewMask();
        mCloseAnchor = mClosePrev = mFreePath.firstPoint();
        QPainterPath whole;
        whole.addRect(mBounds);
        refreshFreeSelectPreviewMaskImage(nullptr, whole);
        mFreeTimer.restart();
        mFreeClosed = false;
        qWarning() << "[TrigerGraphicRectSelectItem::leftMousePressEvent] Free select begin"
                   << "pos:" << pos;
        mFreeDrawing = true;
    }
    mMovingShape = false;
    mLeftPressed = true;
    mLastMovePos = mPressPos = pos.toPoint();
    emit sigSectionChangeBegin();
    if (self && scene()) {
        scene()->update(mapRectToScene(spot));
    }
    return true;
}

void TrigerGraphicRectSelectItem::shapeMouseMove(QPointF pos)
{
    if (mSelectMode == ModePolygon) {
        if (mPolygonActive) {
            mPolygon.setHover(pos);
            clearPreviewMask();
            update();
        }
        return;
    }
    if (mSelectMode != ModeFree || !mFreeDrawing) {
        return;
    }
    QRectF dirty = mFreePath.moveTo(pos);
    const double w = qRound(mBorderWidth);
    mFreePath.setTailCount(0);
    mFreeClosed = false;
    const QRectF dirty2 = mFreePath.updateClosedPreview();
    const QPointF first = mFreePath.firstPoint();
    const QPointF last = mFreePath.lastPoint();
    // The closing chord swings from its previous position to the new one; only that area of the
    // mask changes.
    QPointF anchor = first;
    if (!mCloseAnchor.isNull() && !mClosePrev.isNull()) {
        anchor = (mCloseAnchor + mClosePrev) / 2.0;
    } else if (!mClosePrev.isNull()) {
        anchor = mClosePrev;
    }
    QPainterPath swept;
    if (!(mCloseAnchor.isNull() && mClosePrev.isNull() && first.isNull() && last.isNull())) {
        QPolygonF triangle({anchor, first, last});
        triangle.append(anchor);
        swept.addPolygon(triangle);
        QPainterPathStroker stroker;
        stroker.setWidth(6);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        swept = swept.united(stroker.createStroke(swept));
    }
    QRectF maskDirty;
    refreshFreeSelectPreviewMaskImage(&maskDirty, swept);
    dirty = dirty.united(dirty2).united(maskDirty);
    mCloseAnchor = mClosePrev;
    mClosePrev = last;
    mFreeTimer.restart();
    if (dirty.isEmpty()) {
        dirty = QRectF(pos, QSizeF(1, 1));
    }
    const double g = std::max(12.0, w + 6);
    if (scene()) {
        scene()->update(mapRectToScene(dirty.adjusted(-g, -g, g, g)));
    }
}

void TrigerGraphicRectSelectItem::shapeMouseRelease(QPointF pos)
{
    QPointer<TrigerGraphicRectSelectItem> self(this);
    if (mMovingShape) {
        mMovingShape = false;
        emit sigSectionChangeEnd();
        if (!self) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::leftMouseReleaseEvent] Item was destroyed while ending "
                   "free-selection movement";
            return;
        }
        updateShape();
        update();
        return;
    }
    if (mSelectMode == ModeFree) {
        freeSelectRelease(pos);
        return;
    }
    update();
}

void TrigerGraphicRectSelectItem::freeSelectRelease(QPointF pos)
{
    QPointer<TrigerGraphicRectSelectItem> self(this);
    if (!mFreeDrawing) {
        update();
        return;
    }
    if (mFreePath.points().size() > 2) {
        QElapsedTimer timer;
        timer.start();
        const QPainterPath path = mFreePath.finish(pos);
        const qint64 finishMs = timer.elapsed();
        const int points = mFreePath.points().size();
        mFreePath.clear();
        mFreeTimer.invalidate();
        mFreeClosed = mFreeDrawing = mMovingShape = false;
        const QRectF bounds = path.boundingRect();
        qInfo() << "[TrigerGraphicRectSelectItem::leftMouseReleaseEvent] Free select finish"
                << "finishMs:" << finishMs << "points:" << points << "finalElements:" << path.elementCount()
                << "rectArea:" << (bounds.isEmpty() ? 0 : qRound(bounds.width() * bounds.height()));
        if (mRegionEditMode != RegionEditNone) {
            completeRegionEdit(path);
            return;
        }
        setSelectionPath(path);
        emit sigSectionChangeEnd();
        if (!self) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::leftMouseReleaseEvent] Item was destroyed while ending "
                   "free-selection drawing";
            return;
        }
        updateShape();
        mFreeDrawing = mMovingShape = false;
        update();
        return;
    }
    if (mRegionEditMode != RegionEditNone) {
        cancelRegionEdit();
        return;
    }
    clearShapeState();
    emit sigSectionReset();
    if (!self) {
        qWarning()
            << "[TrigerGraphicRectSelectItem::leftMouseReleaseEvent] Item was destroyed while resetting "
               "free selection";
        return;
    }
    mFreeDrawing = mMovingShape = false;
    update();
}

void TrigerGraphicRectSelectItem::hoverShapeAt(QPointF pos)
{
    if (mSelectMode == ModePolygon && mPolygonActive) {
        const QRectF before = mPolygon.previewPath().boundingRect();
        mPolygon.setHover(pos);
        const QRectF area = before.united(mPolygon.previewPath().boundingRect());
        clearPreviewMask();
        if (scene()) {
            scene()->update(mapRectToScene(area.adjusted(-12, -12, 12, 12)));
        }
    }
    if (!mSelectPath.isEmpty() && mCurRect.contains(pos) && !mEditMode) {
        setCursor(Qt::SizeAllCursor);
    } else {
        setCursor(screenshotCursor());
    }
    clearRadiusHandleHover();
}

bool TrigerGraphicRectSelectItem::leftMouseDoubleClickEvent(QPointF pos)
{
    if (mSelectMode != ModePolygon || !mPolygonActive) {
        return false;
    }
    mPolygon.addVertex(pos);
    finishPolygonSelection();
    return true;
}

void TrigerGraphicRectSelectItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && leftMouseDoubleClickEvent(event->pos())) {
        event->accept();
        return;
    }
    if (event->button() == selectingButton()) {
        // The view runs its double-click action.
        event->ignore();
        return;
    }
    // Anything else is a second press: two quick right clicks must still cancel, then close.
    mousePressEvent(event);
}

bool TrigerGraphicRectSelectItem::finishPolygonSelection()
{
    if (mSelectMode != ModePolygon || !mPolygonActive || mPolygon.vertices().size() <= 2) {
        return false;
    }
    const QPainterPath path = mPolygon.finalPath();
    mPolygon.clear();
    mPolygonActive = false;
    mLeftPressed = false;
    clearPreviewMask();
    if (mRegionEditMode != RegionEditNone) {
        return completeRegionEdit(path);
    }
    QPointer<TrigerGraphicRectSelectItem> self(this);
    setSelectionPath(path);
    emit sigSectionChangeEnd();
    if (!self) {
        qWarning()
            << "[TrigerGraphicRectSelectItem::finishPolygonSelection] Item was destroyed while emitting "
               "sigSectionChangeEnd";
        return true;
    }
    updateShape();
    update();
    return true;
}

void TrigerGraphicRectSelectItem::setSelectionPath(const QPainterPath& path)
{
    if (path.isEmpty()) {
        return;
    }
    QRectF r = path.boundingRect();
    if (!mBounds.isEmpty()) {
        r = r & mBounds;
    }
    const QRectF old = mCurRect;
    mSelectPath = path.translated(-r.topLeft());
    setRect(r);
    clearPreviewMask();
    if (scene()) {
        scene()->update(mapRectToScene(old.united(r).adjusted(-12, -12, 12, 12)));
    }
}

QPainterPath TrigerGraphicRectSelectItem::previewShape() const
{
    if (mRegionEditMode != RegionEditNone) {
        QPainterPath current;
        if (mSelectMode == ModePolygon) {
            current = mPolygon.previewPath();
        } else if (mSelectMode == ModeFree) {
            current = mFreePath.closedPreview();
        } else if (!mCurRect.isEmpty()) {
            current.addRect(mCurRect);
        }
        return SelectPathGeometry::combineRegion(mBaseSelectionPath, current, mRegionEditMode);
    }
    if (mSelectPath.isEmpty()) {
        if (mSelectMode == ModePolygon) {
            return mPolygon.previewPath();
        }
        return mSelectMode == ModeFree ? mFreePath.closedPreview() : QPainterPath();
    }
    return mSelectPath.translated(mCurRect.topLeft());
}

void TrigerGraphicRectSelectItem::clearPreviewMask()
{
    mPreviewMask = QImage();
    mPreviewMaskOrigin = mCloseAnchor = mClosePrev = QPointF();
}

QRectF TrigerGraphicRectSelectItem::refreshFreeSelectPreviewMaskImage(QRectF* dirtyOut,
                                                                      const QPainterPath& dirtyPath)
{
    const QPainterPath shape = previewShape();
    if (shape.isEmpty()) {
        clearPreviewMask();
        return QRectF();
    }
    const QRectF target = mBounds.isEmpty() ? shape.boundingRect() : mBounds;
    const QSize size(qCeil(target.width()), qCeil(target.height()));
    if (size.isEmpty()) {
        clearPreviewMask();
        return QRectF();
    }
    const auto clearShape = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-mPreviewMaskOrigin);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(shape, Qt::transparent);
    };
    if (!mPreviewMask.isNull() && mPreviewMask.size() == size && mPreviewMaskOrigin == target.topLeft()) {
        QPainterPath area;
        area.addRect(target);
        const QPainterPath clip = dirtyPath.intersected(area);
        const QRectF dirty = clip.boundingRect();
        if (dirty.isEmpty()) {
            return QRectF();
        }
        QElapsedTimer timer;
        timer.start();
        {
            QPainter painter(&mPreviewMask);
            painter.setClipPath(clip.translated(-mPreviewMaskOrigin));
            clearShape(painter);
        }
        if (timer.elapsed() > 7) {
            const QRectF pathBounds = shape.boundingRect();
            qInfo() << "[TrigerGraphicRectSelectItem::refreshFreeSelectPreviewMaskImage] Free select preview "
                       "mask slow"
                    << "ms:" << timer.elapsed() << "dirtyArea:" << qRound(dirty.width() * dirty.height())
                    << "pathArea:" << qRound(pathBounds.width() * pathBounds.height())
                    << "points:" << mFreePath.points().size()
                    << "previewElements:" << mFreePath.closedPreview().elementCount();
        }
        if (dirtyOut) {
            *dirtyOut = dirty;
        }
        return dirty;
    }
    mPreviewMask = QImage(size, QImage::Format_ARGB32_Premultiplied);
    mPreviewMask.fill(maskColor());
    mPreviewMaskOrigin = target.topLeft();
    {
        QPainter painter(&mPreviewMask);
        clearShape(painter);
    }
    if (dirtyOut) {
        *dirtyOut = target;
    }
    return target;
}

void TrigerGraphicRectSelectItem::paintShapeMask(QPainter* painter, const QRectF& target)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = previewShape();
    if (shape.isEmpty()) {
        painter->fillRect(target, maskColor());
    } else if (!mSelectPath.isEmpty() || mRegionEditMode != RegionEditNone) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(target);
        path.addPath(shape);
        painter->setClipRect(target);
        painter->fillPath(path, maskColor());
    } else {
        if (mPreviewMask.isNull()) {
            refreshFreeSelectPreviewMaskImage(nullptr, shape);
        }
        if (mPreviewMask.isNull()) {
            painter->fillRect(target, maskColor());
        } else {
            painter->drawImage(target, mPreviewMask, target.translated(-mPreviewMaskOrigin));
        }
    }
    painter->restore();
}

void TrigerGraphicRectSelectItem::paintShapeOutline(QPainter* painter)
{
    QPainterPath outline;
    if (!mSelectPath.isEmpty()) {
        outline = mSelectPath.translated(mCurRect.topLeft());
    } else if (mSelectMode == ModePolygon && mPolygonActive) {
        outline = mPolygon.previewPath();
    } else if (mSelectMode == ModeFree && mFreeDrawing) {
        outline = mFreePath.strokePath();
        outline.addPath(mFreePath.tailPath());
    } else if (mRegionEditMode != RegionEditNone) {
        outline = mBaseSelectionPath;
    }
    if (outline.isEmpty()) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(borderColor(), std::max(1.0, mBorderWidth / 2)));
    painter->drawPath(outline);
    painter->restore();
}

void TrigerGraphicRectSelectItem::clearRegionEditState()
{
    mRegionEditMode = RegionEditNone;
    mBaseSelectionPath = QPainterPath();
    mBaseSelectionRect = QRectF();
}

int TrigerGraphicRectSelectItem::beginRegionEdit(int mode)
{
    const bool windowRect =
        mSelectPath.isEmpty() && mSelectMode == ModeWindow && mStatus == StatusCustom && mCurRect.isValid();
    if ((mSelectPath.isEmpty() && !windowRect) || mRegionEditMode != RegionEditNone ||
        mode == RegionEditNone) {
        return Refused;
    }
    const qint64 serial = ++mSerial;
    QPointer<TrigerGraphicRectSelectItem> self(this);
    const QPainterPath base = windowRect ? selectionShape() : mSelectPath.translated(mCurRect.topLeft());
    const QRectF baseRect = windowRect ? mCurRect : QRectF();
    clearShapeState();
    mBaseSelectionPath = base;
    mBaseSelectionRect = baseRect;
    mRegionEditMode = mode == RegionEditRemove ? RegionEditRemove : RegionEditAdd;
    const auto stop = [&](const char* step) {
        return guardOk(self, serial, "beginRegionEdit", step) ? Done : (self ? Superseded : Destroyed);
    };
    setRect(QRectF());
    if (int r = stop("clearing the selection rect")) {
        return r;
    }
    clearPreviewMask();
    if (mView) {
        emit mView->sigPreviewShadowBoard(false);
    }
    if (int r = stop("hiding the selection preview")) {
        return r;
    }
    if (mSelectMode == ModeFree || mSelectMode == ModePolygon) {
        mDetectionActive = false;
        setStatus(StatusCustom);
        if (int r = stop("setting custom status")) {
            return r;
        }
        setCursor(screenshotCursor());
        emit sigSectionReset();
        if (int r = stop("resetting selection")) {
            return r;
        }
    } else {
        // The windows are detected again and the next click or drag is added or cut out.
        const int started = applyModeStart(serial, "beginRegionEdit");
        if (started != Done) {
            return started;
        }
    }
    updateShape();
    update();
    return Done;
}

bool TrigerGraphicRectSelectItem::completeRegionEdit(const QPainterPath& path)
{
    if (mRegionEditMode == RegionEditNone || path.isEmpty()) {
        return false;
    }
    const qint64 serial = ++mSerial;
    QPointer<TrigerGraphicRectSelectItem> self(this);
    const QPainterPath result = SelectPathGeometry::combineRegion(mBaseSelectionPath, path, mRegionEditMode);
    if (result.isEmpty() || result.boundingRect().isEmpty()) {
        if (mRegionEditMode == RegionEditRemove) {
            // Nothing left to capture: the shot ends rather than keeping an empty selection.
            if (mView) {
                mView->exitShot();
            }
        } else {
            cancelRegionEdit();
        }
        return true;
    }
    if (mSelectMode == ModeWindow) {
        mDetectionActive = false;
        mAnimation->stop();
        mRectApplied = false;
    }
    setStatus(StatusCustom);
    if (!guardOk(self, serial, "completeRegionEdit", "setting custom status")) {
        return true;
    }
    clearRegionEditState();
    setSelectionPath(result);
    emit sigSectionChange();
    if (!guardOk(self, serial, "completeRegionEdit", "emitting sigSectionChange")) {
        return true;
    }
    emit sigSectionChangeEnd();
    if (!guardOk(self, serial, "completeRegionEdit", "emitting sigSectionChangeEnd")) {
        return true;
    }
    updateShape();
    update();
    return true;
}

void TrigerGraphicRectSelectItem::cancelRegionEdit()
{
    if (mRegionEditMode == RegionEditNone) {
        return;
    }
    const qint64 serial = ++mSerial;
    QPointer<TrigerGraphicRectSelectItem> self(this);
    const QPainterPath base = mBaseSelectionPath;
    const QRectF baseRect = mBaseSelectionRect;
    clearShapeState();
    if (mSelectMode == ModeWindow) {
        mDetectionActive = false;
        mAnimation->stop();
        mRectApplied = false;
    }
    setStatus(StatusCustom);
    if (!guardOk(self, serial, "cancelRegionEdit", "setting custom status")) {
        return;
    }
    clearRegionEditState();
    if (mSelectMode == ModeWindow && baseRect.isValid()) {
        setRect(baseRect);
    } else {
        setSelectionPath(base);
    }
    if (!guardOk(self, serial, "cancelRegionEdit", "restoring the base selection")) {
        return;
    }
    emit sigSectionChange();
    if (!guardOk(self, serial, "cancelRegionEdit", "emitting sigSectionChange")) {
        return;
    }
    emit sigSectionChangeEnd();
    if (!guardOk(self, serial, "cancelRegionEdit", "emitting sigSectionChangeEnd")) {
        return;
    }
    updateShape();
    update();
}

void TrigerGraphicRectSelectItem::onPreviewShadowBoard(bool enable)
{
    if (!enable) {
        mPreviewPainter.reset();
        mPreviewShadowShown = false;
        update();
        return;
    }
    if (!mPreviewPainter) {
        if (ShotSettings::getInt(QStringLiteral("PostProcess.Shot.Modules"), 1) == 1) {
            mPreviewPainter = std::make_unique<JuxPathPainterBlur>();
        } else {
            mPreviewPainter = std::make_unique<JuxPathPainterOutside>();
        }
    }
    mPreviewShadowShown = true;
    refreshPreviewPainter();
}

void TrigerGraphicRectSelectItem::refreshPreviewPainter()
{
    if (!mPreviewPainter) {
        return;
    }
    double extent = 0;
    if (ShotSettings::getInt(QStringLiteral("PostProcess.Shot.Modules"), 1) == 1) {
        auto* blur = dynamic_cast<JuxPathPainterBlur*>(mPreviewPainter.get());
        if (!blur) {
            mPreviewPainter = std::make_unique<JuxPathPainterBlur>();
            blur = static_cast<JuxPathPainterBlur*>(mPreviewPainter.get());
        }
        extent = ShotSettings::getDouble(QStringLiteral("PostProcess.blur.strength"), 8.0);
        blur->setColor(ShotSettings::getColor(QStringLiteral("PostProcess.blur.color"), QColor(Qt::gray)));
        blur->setRadius(extent);
    } else {
        auto* border = dynamic_cast<JuxPathPainterOutside*>(mPreviewPainter.get());
        if (!border) {
            mPreviewPainter = std::make_unique<JuxPathPainterOutside>();
            border = static_cast<JuxPathPainterOutside*>(mPreviewPainter.get());
        }
        extent = ShotSettings::getDouble(QStringLiteral("PostProcess.border.strength"), 8.0);
        border->setColor(ShotSettings::getColor(QStringLiteral("PostProcess.border.color"), QColor(Qt::white)));
        border->setWidth(extent);
    }
    if (scene()) {
        scene()->update(mapRectToScene(mCurRect.adjusted(-2 * extent, -2 * extent, 2 * extent, 2 * extent)));
    }
}
