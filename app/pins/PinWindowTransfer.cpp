#include "pins/PinWindowTransfer.h"
#include "pins/selection/PinMutilSelect.h"

#include "config/GlobalSettings.h"
#include "keymouse/KeyMouseHelpers.h"
#include "utils/JuxCursor.h"
#include "pins/MouseThroughCtrl.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowAnimation.h"
#include "pins/PinGroupManage.h"
#include "pins/PinTitle.h"
#include "pins/PinWindowRoute.h"
#include "pins/RoiRegionSelectItem.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "saving/PixmapUtils.h"

#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QGraphicsScene>
#include <QMoveEvent>
#include <QPinchGesture>

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace PinWindowTransferDetail {
const QString kCenterPos = QStringLiteral("CenterPos");
const QString kTransform = QStringLiteral("Transform");
const QString kScaleVal = QStringLiteral("WinScaleVal");
const QString kOpacity = QStringLiteral("WinOpacity");
const QString kOpacityBeforePenetration = QStringLiteral("WinOpacityBeforePenetration");
const QString kLockMode = QStringLiteral("EnterLockMode");
constexpr int kLockTipDistance = 48;
const QString kRoi = QStringLiteral("ROI");
const QString kDisplayMode = QStringLiteral("DisplayMode");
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
constexpr double kMinScale = 0.05;
constexpr double kMaxScale = 100.0;
} // namespace PinWindowTransferDetail

PinWindowTransfer::PinWindowTransfer(QWidget* parent) : PinWindowBase(parent)
{
    JuxGestureWarpInit(this);
    // Moves without a button reach the pin for its hover cursor.
    setMouseTracking(true);
}

PinWindowTransfer::~PinWindowTransfer()
{
    if (mTitle) {
        // Losing the focus while going must not write the title back.
        mTitle->disconnect(this);
        delete mTitle;
        mTitle = nullptr;
    }
}

void PinWindowTransfer::onActivationChanged()
{
    if (mMouseThrough && isActiveWindow()) {
        mMouseThrough->raiseBar();
    }
}

void PinWindowTransfer::initFromContentSize(const QSize& size, const QPoint* pastePos)
{
    QPoint topLeft;
    if (pastePos) {
        topLeft = *pastePos;
    } else {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
        topLeft = area.center() - QPoint(size.width() / 2, size.height() / 2);
    }
    const QRect rect(topLeft, size);
    data.setValue(PinWindowTransferDetail::kCenterPos, QRectF(rect).center());
    data.setValue(PinWindowTransferDetail::kTransform, QTransform());
    data.setDouble(PinWindowTransferDetail::kOpacity,
                   GlobalSettings::instance().pin.defaultTransparency / 100.0);
    initFromSrcGeometry(rect);
}

void PinWindowTransfer::initFromDataItem(PinDataItem& item)
{
    PinWindowBase::initFromDataItem(item);
    if (!initError().isEmpty()) {
        return;
    }
    if (!record().title().isEmpty()) {
        ensureTitle();
        mTitle->setTitle(record().title());
    }
}

void PinWindowTransfer::ensureTitle()
{
    if (mTitle) {
        return;
    }
    mTitle = new PinTitle(this);
    connect(mTitle, &PinTitle::sigTitleChangedByUser, this, &PinWindowTransfer::onTitleChangedByUser);
    mTitle->setVisible(isVisible());
}

void PinWindowTransfer::enterChangeTitleState()
{
    ensureTitle();
    mTitle->show();
    mTitle->enterChangeTitleState();
}

void PinWindowTransfer::onTitleChangedByUser(const QString& title)
{
    record().setTitle(title);
    if (title.isEmpty() && mTitle) {
        mTitle->deleteLater();
        mTitle = nullptr;
    }
}

void PinWindowTransfer::setVisible(bool visible)
{
    PinWindowBase::setVisible(visible);
    if (mTitle) {
        mTitle->updatePosition();
        mTitle->setVisible(visible);
    }
    if (mMouseThrough) {
        mMouseThrough->setBarVisible(visible);
        if (visible) {
            repositionMouseThroughCtrl();
        }
    }
}

void PinWindowTransfer::moveEvent(QMoveEvent* event)
{
    PinWindowBase::moveEvent(event);
    if (mTitle) {
        mTitle->updatePosition();
    }
    repositionMouseThroughCtrl();
}

bool PinWindowTransfer::event(QEvent* event)
{
    if (JuxGestureWarpObjectEvent(event)) {
        return true;
    }
    return PinWindowBase::event(event);
}

bool PinWindowTransfer::canTransform()
{
    if (isLockedAgainst(1)) {
        cursorModes.insert(PinWindowTransferDetail::kLockMode);
    } else if (cursorModes.remove(PinWindowTransferDetail::kLockMode) && cursorModes.isEmpty()) {
        unsetCursor();
    }
    return cursorModes.isEmpty();
}

bool PinWindowTransfer::isLockedAgainst(int flag) const
{
    return isWinLocked() && (GlobalSettings::instance().pin.lockType & flag);
}

void PinWindowTransfer::showLockTip()
{
    if (GlobalSettings::instance().pin.showLockTips) {
        showTips(isWinLocked() ? tr("Locked, right click to unlock") : tr("Unlocked"));
    }
}

void PinWindowTransfer::setLocked(bool enable)
{
    if (PinMutilSelect::instance()->holdsTogether(this)) {
        PinMutilSelect::instance()->setLockedAll(enable);
        return;
    }
    setLockedDirect(enable);
    showLockTip();
}

void PinWindowTransfer::setLockedDirect(bool enable)
{
    data.setBool(QStringLiteral("WinIsLocked"), enable);
    if (enable) {
        unsetCursor();
    }
    updateWindowAppearance();
}

void PinWindowTransfer::showTips(const QString& text)
{
    PinWindowBase::showTips(text);
    if (!scene()) {
        return;
    }
    if (!mIndicator) {
        mIndicator = new ScaleOpacityIndicateItem;
        scene()->addItem(mIndicator);
    }
    mIndicator->setPixelRatio(devicePixelRatioF());
    mIndicator->showText(text, 1000);
}

double PinWindowTransfer::windowOpacityValue() const
{
    return data.contains(PinWindowTransferDetail::kOpacity)
               ? data.getDouble(PinWindowTransferDetail::kOpacity)
               : 1.0;
}

void PinWindowTransfer::setWindowOpacityValue(double opacity)
{
    data.setDouble(PinWindowTransferDetail::kOpacity, opacity);
    QWidget::setWindowOpacity(opacity);
    emit sigOpacityChanged(opacity);
}

void PinWindowTransfer::setWindowOpacity(double level, bool showTooltips)
{
    if (showTooltips) {
        showTips(tr("Opacity: %1%").arg(ScaleOpacityIndicateItem::percentText(level)));
    }
    setWindowOpacityValue(level);
}

void PinWindowTransfer::addOpacity(double step)
{
    setWindowOpacity(StepValue(windowOpacityValue(), step, 0.1, 1.0), true);
    if (PinMutilSelect::instance()->holdsTogether(this)) {
        PinMutilSelect::instance()->syncOpacity(this, step);
    }
}

void PinWindowTransfer::setKeepRatio(bool enable)
{
    data.setBool(QStringLiteral("WinKeepRatio"), enable);
    const QRectF content = contentRect();
    // The pin always resizes keeping its shape; the flag only travels with the pin.
    mSelection.keptRatio = content.height() > 0 ? content.width() / content.height() : -1;
}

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

void PinWindowTransfer::moveWindowBy(int x, int y)
{
    if (!canTransform()) {
        return;
    }
    // Shared by all pins, like the key repeat that drives it.
    static QElapsedTimer lastMove;
    static double factor = 1;
    factor = lastMove.isValid() && lastMove.elapsed() < 100 ? std::min(factor * 1.1, 30.0) : 1.0;
    lastMove.start();
    setCenterPos(centerPos() + QPointF(int(x * factor), int(y * factor)));
}

void PinWindowTransfer::moveWindowCenterBy(int x, int y)
{
    if (canTransform()) {
        setCenterPos(QPointF(x, y));
    }
}

void PinWindowTransfer::simulateWheel(int delta)
{
    const QPoint global = QCursor::pos();
    auto send = [&](QWidget* target) {
        QWheelEvent wheel(target->mapFromGlobal(global), QPointF(global), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false,
                          Qt::MouseEventSynthesizedByApplication);
        QCoreApplication::sendEvent(target, &wheel);
        return wheel.isAccepted();
    };
    // Qt does not pass a synthetic wheel event on to the parents: what the annotations leave
    // goes to the pin here.
    if (!view() || !send(view()->viewport())) {
        send(this);
    }
}

void PinWindowTransfer::setMousePenetration(bool enable)
{
    if (isMousePenetration() == enable) {
        return;
    }
    PinWindowBase::setMousePenetration(enable);
    const double current = windowOpacityValue();
    const double ceiling = GlobalSettings::instance().pin.maxOpacityMousePenetration / 100.0;
    if (enable) {
        if (ceiling < current) {
            setWindowOpacityValue(ceiling);
            data.setDouble(PinWindowTransferDetail::kOpacityBeforePenetration, current);
        } else {
            data.remove(PinWindowTransferDetail::kOpacityBeforePenetration);
        }
    } else if (data.contains(PinWindowTransferDetail::kOpacityBeforePenetration)) {
        setWindowOpacityValue(data.getDouble(PinWindowTransferDetail::kOpacityBeforePenetration));
        data.remove(PinWindowTransferDetail::kOpacityBeforePenetration);
    }
    if (GlobalSettings::instance().pin.showMouseThroughToolBar) {
        if (!mMouseThrough) {
            mMouseThrough = new MouseThroughCtrl(this);
        }
        mMouseThrough->setEnabled(enable);
        if (enable) {
            repositionMouseThroughCtrl();
        }
    }
}

void PinWindowTransfer::repositionMouseThroughCtrl()
{
    if (!mMouseThrough || !view()) {
        return;
    }
    const QRect content = contentRect().toRect();
    const QPoint c = content.center();
    QRect area;
    int best = -1;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const int distance = std::max({0, g.left() - c.x(), c.x() - g.right()}) +
                             std::max({0, g.top() - c.y(), c.y() - g.bottom()});
        if (best < 0 || distance < best) {
            best = distance;
            area = screen->availableGeometry();
        }
    }
    mMouseThrough->updateGeometry(content, area, devicePixelRatioF());
}

QPointF PinWindowTransfer::anchorFor(int mode, const QPointF& cursor) const
{
    const QRectF content = contentRect();
    switch (mode) {
    case 1:
        return cursor;
    case 2:
        return content.center();
    case 4:
        return content.topRight();
    case 5:
        return content.bottomLeft();
    case 6:
        return content.bottomRight();
    default:
        return content.topLeft();
    }
}

void PinWindowTransfer::toggleResetView(const QPointF& globalPos)
{
    const double o = data.contains(PinWindowTransferDetail::kOpacity) ? windowOpacityValue() : 0.0;
    const double s = scale();
    double targetOpacity = 1;
    double targetScale = 1;
    if (!qFuzzyCompare(o, 1.0) || !qFuzzyCompare(s, 1.0)) {
        mSavedOpacity = o;
        mSavedScale = s;
    } else {
        targetOpacity = mSavedOpacity;
        targetScale = mSavedScale;
    }
    zoomAt(anchorFor(GlobalSettings::instance().pin.midButtonScaleMode, globalPos), targetScale);
    setWindowOpacityValue(targetOpacity);
    if (mIndicator || scene()) {
        showTips(tr("Scale: %1%").arg(ScaleOpacityIndicateItem::percentText(scale())) + QLatin1Char('\n') +
                 tr("Opacity: %1%").arg(ScaleOpacityIndicateItem::percentText(targetOpacity)));
    }
}

bool PinWindowTransfer::JuxGestureWarpPinchTriggered(QPinchGesture* gesture)
{
    if (!canTransform()) {
        return false;
    }
    if (!(gesture->changeFlags() & QPinchGesture::ScaleFactorChanged)) {
        return true;
    }
    if (gesture->state() == Qt::GestureStarted) {
        mPinchStartScale = scale();
        const QPointF centre =
            gesture->centerPoint().isNull() ? QPointF(rect().center()) : gesture->centerPoint();
        mPinchAnchor = mapToGlobal(centre.toPoint());
    }
    const QRect src = srcGeometry();
    const double lowest = std::min(32.0 / std::max(1, std::min(src.width(), src.height())), 1.0);
    const double next = qBound(lowest, gesture->totalScaleFactor() * mPinchStartScale, 100.0);
    zoomAt(anchorFor(GlobalSettings::instance().pin.mouseWheelScaleMode, mPinchAnchor), next);
    if (gesture->state() == Qt::GestureFinished) {
        mPinchStartScale = next;
    }
    showTips(tr("Scale: %1%").arg(ScaleOpacityIndicateItem::percentText(scale())));
    return true;
}

bool PinWindowTransfer::JuxGestureWarpTwoPointDoubleTapTriggered(QPointF center)
{
    if (!canTransform()) {
        return false;
    }
    toggleResetView(mapToGlobal(center.toPoint()));
    return true;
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

void PinWindowTransfer::fullContentRectForRoi(QRectF& roi, QRectF& content) const
{
    const QTransform t = viewTransform();
    const QRect src = srcGeometry();
    const QPointF c = contentRect().center();
    const QPointF m = t.map(roiRect().center());
    const QRectF b = t.mapRect(QRectF(0, 0, src.width(), src.height()));
    content = b;
    content.moveTopLeft(c - (m - b.topLeft()));
    roi = t.mapRect(roiRect());
    roi.moveCenter(c);
}

void PinWindowTransfer::setDisplayRoiMode(bool enable)
{
    if (enable == isDisplayRoiMode()) {
        return;
    }
    if (enable) {
        const QPoint cursor = QCursor::pos();
        setDisplayMode(1, geometry().contains(cursor) ? cursor : QPoint(INT_MIN, INT_MIN));
    } else {
        setDisplayMode(0, QPoint(0, 0));
    }
}

void PinWindowTransfer::setDisplayMode(int mode, QPoint globalPos)
{
    if (!mThumbnailAllowed) {
        return;
    }
    const int current = displayMode();
    const QRect src = srcGeometry();
    const QSizeF source(src.width(), src.height());
    if (mode == 1) {
        if (current == 0) {
            mRoiFromSelection = false;
        }
        const double side = PinWindowTransferDetail::kThumbnailSide * devicePixelRatioF();
        const QRectF content = contentRect();
        const QPointF global = globalPos.x() == INT_MIN ? content.center() : QPointF(globalPos);
        const QPointF p = globalToScene(global);
        const QTransform t0 = viewTransform();
        const QRectF shown0 = t0.mapRect(displayedRegion());
        if (current == 0) {
            mNormalSavedScale = scale();
            if (mRoiSavedScale > 0) {
                setScale(mRoiSavedScale);
            }
        }
        const QRectF mapped = viewTransform().mapRect(QRectF(QPointF(0, 0), source)).toAlignedRect();
        if (mapped.width() < side || mapped.height() < side) {
            setScale(side / std::max(1.0, std::min(source.width(), source.height())));
        }
        const double e = scale();
        const double n = qRound(side / e);
        const bool hasRoi = data.contains(PinWindowTransferDetail::kRoi);
        QRectF region;
        if (!mRememberedRoiSize.isEmpty() && hasRoi && current != 1) {
            region = QRectF(QPointF(0, 0), mRememberedRoiSize);
            region.moveCenter(p);
        } else if (hasRoi && (mRoiFromSelection || !mRememberedRoiSize.isEmpty())) {
            region = roiRect();
            region.setWidth(std::max(region.width(), n));
            region.setHeight(std::max(region.height(), n));
            if (!mRoiFromSelection && current != 1) {
                region.moveCenter(p);
            }
        } else {
            region = QRectF(0, 0, n, n);
            region.moveCenter(p);
        }
        region = PinWindowTransferDetail::keepInside(region, source);
        data.setValue(PinWindowTransferDetail::kCenterPos,
                      t0.map(region.center()) - shown0.topLeft() + content.topLeft());
        data.setValue(PinWindowTransferDetail::kRoi, region);
        if (mRememberedRoiSize.isEmpty() && !mRoiFromSelection) {
            mRememberedRoiSize = region.size();
        }
    } else if (mode == 0 && current == 1) {
        mRememberedRoiSize = roiRect().size();
        mRoiSavedScale = scale();
        if (mNormalSavedScale > 0) {
            setScale(mNormalSavedScale);
        }
        QRectF roi;
        QRectF full;
        fullContentRectForRoi(roi, full);
        data.setValue(PinWindowTransferDetail::kCenterPos, full.center());
    }
    data.setValue(PinWindowTransferDetail::kDisplayMode, mode);
    layoutWindow();
    updateWindowAppearance();
}

bool PinWindowTransfer::selectRoiMove(const QPoint& global)
{
    if (!mSelectingRoi || !scene()) {
        return false;
    }
    if (!mRoiItem) {
        if ((global - mRoiPressGlobal).manhattanLength() < PinWindowTransferDetail::kDragThreshold) {
            return true;
        }
        const QColor color = PinWindowRoute::groupManage()
                                 ? PinWindowRoute::groupManage()->currentGroupColor()
                                 : QColor(51, 136, 255);
        mRoiItem = new RoiRegionSelectItem(devicePixelRatioF() / std::max(scale(), 1e-9), color);
        scene()->addItem(mRoiItem);
    }
    const QRect src = srcGeometry();
    QPointF at = globalToScene(global);
    at.setX(qBound(0.0, at.x(), double(src.width())));
    at.setY(qBound(0.0, at.y(), double(src.height())));
    mRoiItem->setRect(QRectF(mRoiSelectStart, at).normalized());
    return true;
}

bool PinWindowTransfer::selectRoiRelease()
{
    mSelectingRoi = false;
    if (!mRoiItem) {
        return false;
    }
    const QRectF r = mRoiItem->rect();
    delete mRoiItem;
    mRoiItem = nullptr;
    if (r.width() < PinWindowTransferDetail::kSmallestRegion ||
        r.height() < PinWindowTransferDetail::kSmallestRegion) {
        return false;
    }
    const QTransform t = viewTransform();
    const QRectF shown = t.mapRect(displayedRegion());
    const QRectF content = contentRect();
    if (displayMode() == 1) {
        const QPointF shift = t.map(r.center()) - t.map(roiRect().center());
        data.setValue(PinWindowTransferDetail::kCenterPos, centerPos() + shift);
    } else {
        data.setValue(PinWindowTransferDetail::kCenterPos,
                      t.map(r.center()) - shown.topLeft() + content.topLeft());
        mNormalSavedScale = scale();
        data.setValue(PinWindowTransferDetail::kDisplayMode, 1);
    }
    data.setValue(PinWindowTransferDetail::kRoi, r);
    mRememberedRoiSize = r.size();
    mRoiFromSelection = true;
    layoutWindow();
    updateWindowAppearance();
    return true;
}

void PinWindowTransfer::setCenterPos(const QPointF& center)
{
    data.setValue(PinWindowTransferDetail::kCenterPos, center);
    layoutWindow();
}

void PinWindowTransfer::zoomThumbnailContent(const QPointF& anchor, double newScale)
{
    const QRectF r = roiRect();
    const double s = scale();
    const QRect src = srcGeometry();
    if (r.isEmpty() || s <= 1e-12 || src.isEmpty()) {
        return;
    }
    // Zooming out stops once the content would no longer cover the thumbnail.
    const double next = std::max(newScale, s * std::max(r.width() / src.width(), r.height() / src.height()));
    if (qFuzzyCompare(next, s)) {
        return;
    }
    const QPointF q = globalToScene(anchor);
    QRectF region(QPointF(0, 0), r.size() * (s / next));
    region.moveCenter(r.center());
    setScale(next);
    data.setValue(PinWindowTransferDetail::kRoi, region);
    region.translate(q - globalToScene(anchor));
    region.moveTopLeft(QPointF(qBound(0.0, region.left(), src.width() - region.width()),
                               qBound(0.0, region.top(), src.height() - region.height())));
    data.setValue(PinWindowTransferDetail::kRoi, region);
    mRememberedRoiSize = region.size();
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
}

void PinWindowTransfer::makeSureDisplayed()
{
    const QPointF center = centerPos();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().contains(center.toPoint())) {
            return;
        }
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        setCenterPos(screen->availableGeometry().center());
    }
}

void PinWindowTransfer::layoutWindow()
{
    const QRectF content = contentRect();
    const int m = windowMargin();
    setGeometry(content.adjusted(-m, -m, m, m).toRect());
    if (view()) {
        view()->setSceneRect(displayedRegion());
        view()->setTransform(viewTransform());
        view()->setGeometry(m, m, qRound(content.width()), qRound(content.height()));
    }
    if (data.contains(PinWindowTransferDetail::kOpacity)) {
        QWidget::setWindowOpacity(data.getDouble(PinWindowTransferDetail::kOpacity));
    }
}

bool PinWindowTransfer::confirmClose()
{
    return confirmEnding(tr("Confirm to close the pin?"), 4, 1);
}

bool PinWindowTransfer::confirmDestroy()
{
    return confirmEnding(tr("Confirm to destory the pin?"), 8, 2);
}

// A locked pin refuses mouse or key endings as "Pin.LockType" says; otherwise the question is
// asked when "Pin.ConfirmationFlags" holds the mouse or key bit.
bool PinWindowTransfer::confirmEnding(const QString& question, int mouseBit, int keyBit)
{
    const int lockType = GlobalSettings::instance().pin.lockType;
    if (isWinLocked() && ((inMouseEvent && (lockType & 2)) || (inKeyEvent && (lockType & 4)))) {
        showLockTip();
        return false;
    }
    if (inMouseEvent) {
        return askConfirmation(question, mouseBit);
    }
    if (inKeyEvent) {
        return askConfirmation(question, keyBit);
    }
    return true;
}

bool PinWindowTransfer::runMouseAction(int code)
{
    if (code == 0) {
        return false;
    }
    const GlobalSettings::PinMouse& mouse = GlobalSettings::instance().pinMouse;
    if (code == mouse.close) {
        inMouseEvent = true;
        closePin();
        inMouseEvent = false;
        return true;
    }
    if (code == mouse.destroy) {
        inMouseEvent = true;
        destoryPin();
        inMouseEvent = false;
        return true;
    }
    if (code == mouse.roi) {
        if (isDisplayRoiMode()) {
            setDisplayMode(0, QPoint(0, 0));
        } else {
            setDisplayMode(1, QCursor::pos());
        }
        return true;
    }
    if (code == mouse.reset) {
        if (canTransform() && GlobalSettings::instance().pin.midButtonScaleMode != 0) {
            toggleResetView(QCursor::pos());
            if (PinMutilSelect::instance()->holdsTogether(this)) {
                PinMutilSelect::instance()->syncResetView(this);
            }
        }
        return true;
    }
    if (code == mouse.menu) {
        const QPoint global = QCursor::pos();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, mapFromGlobal(global), global);
        QCoreApplication::sendEvent(this, &request);
        return true;
    }
    if (code == mouse.multiSelect) {
        PinMutilSelect::instance()->toggle(this);
        return true;
    }
    return runLayerMouseAction(code);
}

void PinWindowTransfer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mLeftMovedSincePress = false;
    }
    if (event->button() == Qt::LeftButton && GetMouseActionButton(event) == GlobalSettings::instance().pinMouse.adjust) {
        mDragStartGlobal = event->globalPos();
        mDragRefused = !canTransform();
        if (mDragRefused) {
            event->accept();
            return;
        }
        mDragging = true;
        mDragStartGlobal = event->globalPos();
        mDragStartCenter = centerPos();
        // A press on the border band resizes, keeping the aspect ratio; inside it moves.
        mResizing = false;
        mSelection.rect = contentRect();
        mSelection.dragState = 0;
        mSelection.grabbed = 0;
        const int part = mSelection.hitTest(event->globalPos());
        if (GlobalSettings::instance().pin.resizeByMouseOnBorder && !isDisplayRoiMode() &&
            (part & RectSelection::Edges) && !(part & (RectSelection::Inside | RectSelection::Outside))) {
            const QRect src = srcGeometry();
            const QRectF mapped = viewTransform().mapRect(QRectF(0, 0, src.width(), src.height()));
            mSelection.keptRatio = mapped.height() > 0 ? mapped.width() / mapped.height() : -1;
            mSelection.minSide = 8;
            mResizing = mSelection.beginDrag(event->globalPos(), part) != 0;
            mDragStartTransform = viewTransform();
        }
        if (!mResizing && PinMutilSelect::instance()->contains(this)) {
            PinMutilSelect::instance()->beginGroupMove(this, event);
        }
        event->accept();
        return;
    }
    if (mThumbnailAllowed && isDisplayRoiMode() &&
        GetMouseActionButton(event) == GlobalSettings::instance().pinMouse.moveRoiRegion) {
        // The content follows the pointer inside the thumbnail.
        mMovingRoi = true;
        mRoiMoveInverse = viewTransform().inverted();
        mRoiMoveStart = roiRect();
        mRoiPressGlobal = event->globalPos();
        event->accept();
        return;
    }
    if (mThumbnailAllowed &&
        GetMouseActionButton(event) == GlobalSettings::instance().pinMouse.selectRoiRegion) {
        delete mRoiItem;
        mRoiItem = nullptr;
        mSelectingRoi = true;
        mRoiPressGlobal = event->globalPos();
        const QRect src = srcGeometry();
        const QPointF start = globalToScene(event->globalPos());
        mRoiSelectStart = QPointF(qBound(0.0, start.x(), double(src.width())),
                                  qBound(0.0, start.y(), double(src.height())));
        event->accept();
        return;
    }
    if (runMouseAction(GetMouseActionButton(event))) {
        event->accept();
        return;
    }
    PinWindowBase::mousePressEvent(event);
}

void PinWindowTransfer::updateHoverCursor(const QPoint& global)
{
    if (!canTransform()) {
        mLastHoverHit = 0;
        return;
    }
    mSelection.rect = contentRect();
    // While the glow shows, the inside wins over the border band.
    mSelection.preferInterior = animation() && animation()->isShadowVisible() ? 1 : 0;
    mSelection.disabledParts = GlobalSettings::instance().pin.resizeByMouseOnBorder ? 0 : int(RectSelection::Edges);
    const int hit = mSelection.hitTest(global);
    if (hit == mLastHoverHit) {
        return;
    }
    mLastHoverHit = hit;
    QCursor cursor(Qt::ArrowCursor);
    switch (hit) {
    case RectSelection::Left:
    case RectSelection::Right:
        cursor = QCursor(Qt::SizeHorCursor);
        break;
    case RectSelection::Top:
    case RectSelection::Bottom:
        cursor = QCursor(Qt::SizeVerCursor);
        break;
    case RectSelection::TopLeft:
    case RectSelection::BottomRight:
        cursor = QCursor(Qt::SizeFDiagCursor);
        break;
    case RectSelection::TopRight:
    case RectSelection::BottomLeft:
        cursor = QCursor(Qt::SizeBDiagCursor);
        break;
    case RectSelection::Outside:
        cursor = JuxCursor::getJuxCursor(JuxCursor::Cross, devicePixelRatioF());
        break;
    default:
        break;
    }
    setCursor(cursor);
    if (view()) {
        view()->setCursor(cursor);
    }
}

void PinWindowTransfer::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        mLeftMovedSincePress = true;
    }
    if (event->buttons() == Qt::NoButton) {
        updateHoverCursor(event->globalPos());
    }
    if (mDragging && (event->buttons() & Qt::LeftButton)) {
        if (mResizing) {
            mSelection.dragTo(event->globalPos(), QRectF(), false, false, false, false);
            const QRectF start = mSelection.startRect.normalized();
            const QRectF now = mSelection.rect.normalized();
            if (start.width() > 0 && start.height() > 0) {
                const double k = (now.width() / start.width() + now.height() / start.height()) * 0.5;
                data.setValue(PinWindowTransferDetail::kTransform,
                              mDragStartTransform * QTransform::fromScale(k, k));
            }
            data.setValue(PinWindowTransferDetail::kCenterPos, now.center());
            layoutWindow();
        } else {
            setCenterPos(mDragStartCenter + QPointF(event->globalPos() - mDragStartGlobal));
            if (PinMutilSelect::instance()->contains(this)) {
                PinMutilSelect::instance()->moveGroup(this, event);
            }
        }
        event->accept();
        return;
    }
    if (mMovingRoi && event->buttons() != Qt::NoButton) {
        const QPoint d = mRoiMoveInverse.map(QPointF(mRoiPressGlobal)).toPoint() -
                         mRoiMoveInverse.map(QPointF(event->globalPos())).toPoint();
        const QRect src = srcGeometry();
        QRectF region = mRoiMoveStart;
        region.moveTopLeft(QPointF(qBound(0.0, mRoiMoveStart.left() + d.x(), src.width() - region.width()),
                                   qBound(0.0, mRoiMoveStart.top() + d.y(), src.height() - region.height())));
        data.setValue(PinWindowTransferDetail::kRoi, region);
        layoutWindow();
        event->accept();
        return;
    }
    if (mSelectingRoi && event->buttons() != Qt::NoButton && selectRoiMove(event->globalPos())) {
        event->accept();
        return;
    }
    PinWindowBase::mouseMoveEvent(event);
}

void PinWindowTransfer::clearSelectionOnRelease(QMouseEvent* event)
{
    PinMutilSelect* selection = PinMutilSelect::instance();
    const int modifiers = GlobalSettings::instance().pinMouse.multiSelect & int(Qt::KeyboardModifierMask);
    if (modifiers == 0 || (int(event->modifiers()) & modifiers) == modifiers || selection->count() == 0) {
        return;
    }
    if (!selection->contains(this) || (event->button() == Qt::LeftButton && !mLeftMovedSincePress)) {
        selection->clear();
    }
}

void PinWindowTransfer::mouseReleaseEvent(QMouseEvent* event)
{
    clearSelectionOnRelease(event);
    if (mDragging && event->button() == Qt::LeftButton) {
        if (!mResizing && PinMutilSelect::instance()->contains(this)) {
            PinMutilSelect::instance()->endGroupMove();
        }
        mDragging = false;
        mResizing = false;
        mSelection.dragState = 0;
        mSelection.grabbed = 0;
        record().setPos(geometryRect().topLeft());
        event->accept();
        return;
    }
    if (mDragRefused && event->button() == Qt::LeftButton) {
        mDragRefused = false;
        // The user tried to move a locked pin.
        if (cursorModes == QSet<QString>{PinWindowTransferDetail::kLockMode} &&
            (event->globalPos() - mDragStartGlobal).manhattanLength() >
                PinWindowTransferDetail::kLockTipDistance) {
            showLockTip();
        }
        event->accept();
        return;
    }
    if (mMovingRoi) {
        mMovingRoi = false;
        event->accept();
        return;
    }
    // A region too small to use is a click.
    if (mSelectingRoi && selectRoiRelease()) {
        event->accept();
        return;
    }
    mSelectingRoi = false;
    if (runMouseAction(GetMouseActionButton(event))) {
        event->accept();
        return;
    }
    PinWindowBase::mouseReleaseEvent(event);
}

void PinWindowTransfer::mouseDoubleClickEvent(QMouseEvent* event)
{
    mDragging = false;
    mDragRefused = false;
    if (runMouseAction(GetMouseActionButton(event))) {
        event->accept();
        return;
    }
    PinWindowBase::mouseDoubleClickEvent(event);
}

void PinWindowTransfer::wheelEvent(QWheelEvent* event)
{
    const GlobalSettings& settings = GlobalSettings::instance();
    const int code = GetMouseActionButton(event);
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        return;
    }
    const double sign = delta > 0 ? 1.0 : -1.0;
    if (code == settings.pinMouse.scale || code == settings.pinMouse.scaleFineTune) {
        if (settings.pin.mouseWheelScaleMode == 0 || !canTransform()) {
            event->accept();
            return;
        }
        const int stepPercent =
            code == settings.pinMouse.scale ? settings.pin.wheelScaleStep : settings.pin.wheelScaleStepFine;
        // Selected pins zoom from their top-left corners so they do not run into each other.
        const bool together = PinMutilSelect::instance()->holdsTogether(this);
        const QPointF anchor = anchorFor(together ? 3 : settings.pin.mouseWheelScaleMode, event->globalPosition());
        zoomAt(anchor, StepValue(scale(), sign * stepPercent / 100.0, minScale(), PinWindowTransferDetail::kMaxScale));
        showTips(tr("Scale: %1%").arg(ScaleOpacityIndicateItem::percentText(scale())));
        if (together) {
            PinMutilSelect::instance()->syncZoom(this, sign * stepPercent / 100.0, 3);
        }
        event->accept();
        return;
    }
    if (code == settings.pinMouse.opacity) {
        addOpacity(sign * settings.pin.wheelOpacityStep / 100.0);
        event->accept();
        return;
    }
    PinWindowBase::wheelEvent(event);
}
