#include "pins/PinWindowTransfer.h"
#include "pins/selection/PinMutilSelect.h"

#include "base/GlobalSettings.h"
#include "keymouse/KeyMouseHelpers.h"
#include "utils/JuxCursor.h"
#include "pins/MouseThroughCtrl.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowAnimation.h"
#include "pins/PinGroupManage.h"
#include "pins/PinTitle.h"
#include "pins/PinWindowRoute.h"
#include "pins/PinWheelZoom.h"
#include "pins/PinThumbnailMode.h"
#include "pins/PinMouseGesture.h"
#include "pins/PinScreenRules.h"
#include "pins/RoiRegionSelectItem.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "saving/PixmapUtils.h"

#include "widget/LoadingLabel.h"
#include "style/PixelRatio.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QWindow>
#include <QGestureEvent>
#include <QGraphicsSceneMouseEvent>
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
const QString kRoi = QStringLiteral("ROI");
constexpr double kMinScale = 0.05;
constexpr double kMaxScale = 100.0;
} // namespace PinWindowTransferDetail

PinWindowTransfer::PinWindowTransfer(QWidget* parent)
    : PinWindowBase(parent), mThumbnail(new PinThumbnailMode(*this)), mGesture(new PinMouseGesture(*this))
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
    const GlobalSettings::Pin& settings = GlobalSettings::instance().pin;
    int primary = -1;
    const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(&primary);
    const QPoint cursor = QCursor::pos();
    QRect rect(QPoint(0, 0), size);
    // QRect::center() lies half a pixel up and left of the true centre.
    auto centreAt = [&rect](const QPointF& point) {
        rect.moveTopLeft((point - QPointF(rect.width() / 2.0, rect.height() / 2.0)).toPoint());
    };
    auto centreOn = [&](int screen) {
        if (screen >= 0) {
            centreAt(QRectF(screens.at(screen).geometry).center());
        }
    };
    switch (settings.pinPosition) {
    case 0:
        if (pastePos) {
            rect.moveTopLeft(*pastePos);
        } else {
            centreOn(PinScreenRules::screenAtOrNearest(screens, cursor));
        }
        break;
    case 1:
        centreAt(cursor);
        break;
    case 2:
        centreOn(primary);
        break;
    default:
        centreOn(PinScreenRules::screenAtOrNearest(screens, cursor));
        break;
    }
    data.setValue(PinWindowTransferDetail::kCenterPos, QRectF(rect).center());
    data.remove(PinWindowTransferDetail::kTransform);
    if (!pastePos && settings.fitToScreen) {
        const int screen = PinScreenRules::screenAtOrNearest(screens, QRectF(rect).center());
        const QRect g = screen >= 0 ? screens.at(screen).geometry : QRect();
        if (screen >= 0 && !g.contains(rect)) {
            data.setDouble(PinWindowTransferDetail::kScaleVal,
                           std::min(0.95 * g.width() / rect.width(), 0.95 * g.height() / rect.height()));
        }
    }
    // Set before the window's first save, so a new pin is not written twice.
    initTransformFromProperties();
    data.setDouble(PinWindowTransferDetail::kOpacity, settings.defaultTransparency / 100.0);
    initFromSrcGeometry(rect);
    if (initError().isEmpty()) {
        initFromProperties();
    }
}

void PinWindowTransfer::initFromDataItem(PinDataItem& item)
{
    PinWindowBase::initFromDataItem(item);
    if (!initError().isEmpty()) {
        return;
    }
    initFromProperties();
    if (!record().title().isEmpty()) {
        ensureTitle();
        mTitle->setTitle(record().title());
    }
    if (!isWinLocked()) {
        return;
    }
    PinMutilSelect* selection = PinMutilSelect::instance();
    if (selection->holdsTogether(this)) {
        selection->setLockedAll(true);
        return;
    }
    setLockedDirect(true);
    showLockTip();
}

void PinWindowTransfer::initFromProperties()
{
    const bool hasCenter = data.contains(PinWindowTransferDetail::kCenterPos);
    mCurrentPixelRatio = hasCenter ? getPixelRatio(centerPos().toPoint()) : getPixelRatio(this);
    mInitialPixelRatio = mCurrentPixelRatio;
    initTransformFromProperties();
    mThumbnail->loadState();
    if (!data.contains(PinWindowTransferDetail::kOpacity)) {
        data.setDouble(PinWindowTransferDetail::kOpacity, GlobalSettings::instance().pin.defaultTransparency / 100.0);
    }
    setWindowOpacityValue(windowOpacityValue());
    autoFitToScreen(0.8);
    layoutWindow();
}

void PinWindowTransfer::initTransformFromProperties()
{
    if (!data.contains(PinWindowTransferDetail::kCenterPos)) {
        data.setValue(PinWindowTransferDetail::kCenterPos, centerPos());
    }
    if (data.contains(PinWindowTransferDetail::kTransform)) {
        return;
    }
    QTransform t;
    const double s = data.contains(PinWindowTransferDetail::kScaleVal)
                         ? data.getDouble(PinWindowTransferDetail::kScaleVal)
                         : 1.0;
    if (s != 1.0) {
        t.scale(s, s);
    }
    const QPoint flip = data.contains(QStringLiteral("WinFlip")) ? data.value(QStringLiteral("WinFlip")).toPoint()
                                                                  : QPoint(1, 1);
    if (flip != QPoint(1, 1)) {
        t.scale(flip.x(), flip.y());
    }
    const int angle = data.getInt(QStringLiteral("WinRotateAngle"));
    if (angle != 0) {
        t.rotate(angle, Qt::ZAxis);
        const QRect src = srcGeometry();
        const QRect b = t.mapRect(QRect(0, 0, src.width(), src.height()));
        t *= QTransform::fromTranslate(-b.x(), -b.y());
    }
    data.setValue(PinWindowTransferDetail::kTransform, t);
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
    // A change of window flags can give the pin another native window.
    if (visible && windowHandle() && windowHandle() != mWatchedWindow) {
        windowHandle()->installEventFilter(this);
        mWatchedWindow = windowHandle();
    }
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
    if (!view()) {
        return;
    }
    repositionMouseThroughCtrl();
    PinMutilSelect* selection = PinMutilSelect::instance();
    const bool groupMove = selection->isGroupMoving() && selection->contains(this);
    if (!groupMove) {
        int primary = -1;
        const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(&primary);
        const QRectF content = contentRect();
        const double r = PinScreenRules::pixelRatioAt(screens, primary,
                                                      PinScreenRules::ratioProbe(screens, content, content.center()));
        if (std::abs(r - mCurrentPixelRatio) > 1e-9) {
            updatePixelRatio(r);
        }
    }
    view()->pointInfoHost()->setOrigin(view()->mapToGlobal(QPoint(0, 0)), true);
    if (mTitle) {
        mTitle->updatePosition();
    }
    if (!groupMove && (mPixelRatioChangeRunning || isDisplayRoiMode())) {
        return;
    }
    // A move the pin did not make itself (the window manager's): the centre follows it.
    const int m = windowMargin();
    const QRect shown = geometry().adjusted(m, m, -m, -m);
    const QRectF content = contentRect();
    if (shown == content.toRect()) {
        return;
    }
    if (!windowHandle() || !windowHandle()->isExposed()) {
        // Before the map a window manager may report the window at its new frame's origin, the
        // frame not yet moved to the place asked for, and nothing reports that move: the pin's
        // own place stands and is asked for again once the window shows.
        mPlaceToConfirm = true;
        return;
    }
    QRectF moved = content;
    moved.moveTopLeft(shown.topLeft());
    data.setValue(PinWindowTransferDetail::kCenterPos, moved.center());
}

bool PinWindowTransfer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && mPlaceToConfirm &&
        windowHandle()->isExposed()) {
        mPlaceToConfirm = false;
        const int m = windowMargin();
        if (geometry().adjusted(m, m, -m, -m) != contentRect().toRect()) {
            layoutWindow();
        }
    }
    return PinWindowBase::eventFilter(watched, event);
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

bool PinWindowTransfer::isReservedMouseAction(QGraphicsSceneMouseEvent* event) const
{
    int code = mGesture ? mGesture->runningCode() : 0;
    if (code == 0 && event) {
        code = GetMouseActionButton(event);
    }
    const GlobalSettings::PinMouse& mouse = GlobalSettings::instance().pinMouse;
    return code != 0 && (code == mouse.adjustWithoutFloatLayer || code == mouse.roi);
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
    mThumbnail->fullContentRectForRoi(roi, content);
}

void PinWindowTransfer::setDisplayMode(int mode, QPoint globalPos)
{
    mThumbnail->setDisplayMode(mode, globalPos);
}

void PinWindowTransfer::zoomThumbnailContent(const QPointF& anchor, double newScale)
{
    mThumbnail->zoomThumbnailContent(anchor, newScale);
}

void PinWindowTransfer::saveData()
{
    mThumbnail->saveState();
    PinWindowBase::saveData();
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

QScreen* PinWindowTransfer::pinScreen() const
{
    int primary = -1;
    const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(&primary);
    const QList<QScreen*> list = QGuiApplication::screens();
    const int own = windowHandle() ? list.indexOf(windowHandle()->screen()) : -1;
    return PinScreenRules::qscreen(PinScreenRules::pinScreen(screens, own, primary, contentRect()));
}

void PinWindowTransfer::autoFitToScreen(double ratio)
{
    const QRectF content = contentRect();
    if (content.isEmpty()) {
        return;
    }
    const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(nullptr);
    const int screen = PinScreenRules::screenAtOrNearest(screens, centerPos());
    if (screen < 0) {
        qWarning() << "[PinWindowTransfer::autoFitToScreen] Screen is unavailable";
        return;
    }
    double k = 1;
    QPointF center;
    if (!PinScreenRules::fitToScreen(content, centerPos(), screens.at(screen).geometry, ratio, &k, &center)) {
        return;
    }
    const double s = scale();
    if (s * k != s) {
        data.setValue(PinWindowTransferDetail::kTransform, viewTransform() * QTransform::fromScale(k, k));
    }
    setCenterPos(center);
}

void PinWindowTransfer::applyPixelRatio(double ratio)
{
    mCurrentPixelRatio = ratio;
    if (mIndicator) {
        mIndicator->setPixelRatio(ratio);
    }
}

void PinWindowTransfer::refreshPixelRatio()
{
    int primary = -1;
    const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(&primary);
    const QPointF probe = PinScreenRules::ratioProbe(screens, contentRect(), centerPos());
    const double r = PinScreenRules::pixelRatioAt(screens, primary, probe);
    if (std::abs(mCurrentPixelRatio - r) <= 0.01) {
        return;
    }
    const double k = PinScreenRules::pixelRatioFactor(mCurrentPixelRatio, r);
    data.setValue(PinWindowTransferDetail::kTransform, viewTransform() * QTransform::fromScale(k, k));
    applyPixelRatio(r);
}

void PinWindowTransfer::MakeSureDisplayed()
{
    QScreen* screen = pinScreen();
    if (!screen) {
        qWarning() << "[PinWindowTransfer::MakeSureDisplayed] Current screen is unavailable";
        screen = QGuiApplication::primaryScreen();
        if (!screen) {
            qWarning() << "[PinWindowTransfer::MakeSureDisplayed] Primary screen is unavailable";
            return;
        }
    }
    const QRectF before = contentRect();
    if (!PinScreenRules::needsRecentre(before.toRect(), screen->availableGeometry())) {
        return;
    }
    QScreen* primaryScreen = QGuiApplication::primaryScreen();
    if (!primaryScreen) {
        qWarning() << "[PinWindowTransfer::MakeSureDisplayed] Cannot center pin without a primary screen";
        return;
    }
    data.setValue(PinWindowTransferDetail::kCenterPos, QPointF(primaryScreen->availableGeometry().center()));
    int primary = -1;
    const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(&primary);
    // The ratio the pin was laid out for is judged where it was, unless that was off the desktop.
    const QPointF probe = PinScreenRules::ratioProbe(screens, before, centerPos());
    const double r = PinScreenRules::pixelRatioAt(screens, primary, probe);
    if (std::abs(mCurrentPixelRatio - r) > 0.01) {
        const double k = PinScreenRules::pixelRatioFactor(mCurrentPixelRatio, r);
        data.setValue(PinWindowTransferDetail::kTransform, viewTransform() * QTransform::fromScale(k, k));
        applyPixelRatio(r);
    }
    autoFitToScreen(0.8);
    layoutWindow();
}

void PinWindowTransfer::updatePixelRatio(double ratio)
{
    if (std::abs(ratio - mCurrentPixelRatio) < 1e-9 || mPixelRatioChangeRunning) {
        return;
    }
    mPixelRatioChangeRunning = true;
    const QPoint cursor = QCursor::pos();
    const QRectF content = contentRect();
    if (content.toRect().contains(cursor)) {
        const double k = PinScreenRules::pixelRatioFactor(mCurrentPixelRatio, ratio);
        const QTransform t = viewTransform();
        const QRectF shown = displayedRegion();
        // The content point under the cursor stays under it.
        const QPointF p = globalToScene(cursor);
        QTransform m = t;
        m.scale(k, k);
        const QRectF mapped = m.mapRect(shown);
        const QPointF q = (m.map(p) - mapped.topLeft());
        QRectF next = mapped;
        next.moveTopLeft(QPointF(cursor) - QPointF(q.toPoint()));
        int primary = -1;
        const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(&primary);
        const QPointF probe = PinScreenRules::ratioProbe(screens, next, next.center());
        if (std::abs(PinScreenRules::pixelRatioAt(screens, primary, probe) - ratio) <= 0.01) {
            applyPixelRatio(ratio);
            if (std::abs(k - 1) > 0.01) {
                data.setValue(PinWindowTransferDetail::kCenterPos, next.center());
                data.setValue(PinWindowTransferDetail::kTransform, m);
                layoutWindow();
                mGesture->restartAt(cursor);
            }
        }
    }
    mPixelRatioChangeRunning = false;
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
        // A zoom or turn changes the content under the resting cursor.
        view()->pointInfoHost()->refresh();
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

void PinWindowTransfer::mousePressEvent(QMouseEvent* event)
{
    if (!mGesture->press(event)) {
        PinWindowBase::mousePressEvent(event);
    }
}

void PinWindowTransfer::mouseMoveEvent(QMouseEvent* event)
{
    if (!mGesture->move(event)) {
        PinWindowBase::mouseMoveEvent(event);
    }
}

void PinWindowTransfer::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mGesture->release(event)) {
        PinWindowBase::mouseReleaseEvent(event);
    }
}

void PinWindowTransfer::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!mGesture->doubleClick(event)) {
        PinWindowBase::mouseDoubleClickEvent(event);
    }
}

void PinWindowTransfer::wheelEvent(QWheelEvent* event)
{
    if (!PinWheelZoom::handle(*this, event)) {
        event->ignore();
    }
}

void PinWindowTransfer::setDisplayRoiRect(const QRectF& roi)
{
    data.setValue(PinWindowTransferDetail::kRoi, roi);
}

void PinWindowTransfer::showLoading(bool show, const QString& text)
{
    if (!show) {
        if (mLoadingLabel) {
            mLoadingLabel->deleteLater();
            mLoadingLabel = nullptr;
        }
        return;
    }
    if (mLoadingLabel && mLoadingLabel->isVisible()) {
        return;
    }
    delete mLoadingLabel;
    mLoadingLabel = new LoadingLabel(text, view() ? static_cast<QWidget*>(view()) : this);
    mLoadingLabel->show();
}

bool PinWindowTransfer::isLoadingShown() const
{
    return mLoadingLabel != nullptr;
}

QPixmap PinWindowTransfer::grabPixmap(bool rawSize)
{
    if (!scene() || !view()) {
        return QPixmap();
    }
    const double ratio = view()->devicePixelRatioF();
    if (rawSize) {
        const QRect src = srcGeometry();
        return RenderSceneToPixmap(scene(), QRect(0, 0, src.width(), src.height()), ratio, 1.0, 0, QTransform());
    }
    return RenderViewToPixmap(view(), view()->rect(), ratio, 1.0, 0);
}

QMimeData* PinWindowTransfer::toMimeData(const QPixmap* exported)
{
    QMimeData* mime = getSpecificMimeData(exported);
    if (!mime) {
        return nullptr;
    }
    if (data.contains(QStringLiteral("MimeHtml"))) {
        mime->setHtml(data.value(QStringLiteral("MimeHtml")).toString());
    }
    if (data.contains(QStringLiteral("MimeText"))) {
        mime->setText(data.value(QStringLiteral("MimeText")).toString());
    }
    return mime;
}

