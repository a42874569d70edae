#include "screenshot/TrigerGraphicRectSelectItem.h"

#include "base/ShotSettings.h"
#include "editor/TrigerGraphicScene.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/RectAnimationTimer.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/TrigerGraphicRectSelectItemDetail.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxPathPainterBlur.h"
#include "utils/JuxPathPainterOutside.h"
#include "zoneprobe/ZoneProbeThreadWarp.h"

#include <QBuffer>
#include <QCursor>
#include <QDataStream>
#include <QDebug>

#include <algorithm>

namespace {

const QString kSelectModeKey = QStringLiteral("Screenshot.SelectMode");
const QString kFreeSelectModeKey = QStringLiteral("Screenshot.FreeSelectMode");

bool fuzzyEqual(const QRectF& a, const QRectF& b)
{
    return qFuzzyCompare(a.x() + 1, b.x() + 1) && qFuzzyCompare(a.y() + 1, b.y() + 1) &&
           qFuzzyCompare(a.width() + 1, b.width() + 1) && qFuzzyCompare(a.height() + 1, b.height() + 1);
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
    mBorderWidth = RectSelectItemDetail::borderWidthSetting();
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
    setSelectPathValue(QPainterPath());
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
    mPickedAt.reset();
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
                                    .arg(RectSelectItemDetail::rectText(mCurRect),
                                         RectSelectItemDetail::rectText(rect))
                                    .arg(mStatus)
                                    .arg(mEditMode ? QStringLiteral("true") : QStringLiteral("false"));
        mCurRect = rect;
        mRectSelection.rect = rect;
        updateShape();
        return;
    }
    mScale = graphicScene->pixelRatioAt(rect.center());
    mBorderWidth = RectSelectItemDetail::borderWidthSetting();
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
    // The mask changes only inside the two rectangles, also where one of them is null (a window
    // offered where none was): the frame, anchors and labels reach a margin beyond them.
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
    mPickedAt.reset();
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
    mPickedAt.reset();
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
        setSelectPathValue(path.translated(-path.boundingRect().topLeft()));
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
