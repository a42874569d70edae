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
#include "pins/PinWindowTransferKeys.h"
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
    mIndicator->setPixelRatio(screenPixelRatio());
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
    mMouseThrough->updateGeometry(content, area, screenPixelRatio());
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




bool PinWindowTransfer::confirmClose()
{
    return confirmEnding(tr("Close this pin?"), 4, 1);
}

bool PinWindowTransfer::confirmDestroy()
{
    return confirmEnding(tr("Destroy this pin?"), 8, 2);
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
