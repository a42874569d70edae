#include "screenshot/ScreenShotWindow.h"

#include "utils/PageResidency.h"

#include "base/ScriptEnums.h"
#include "pins/kinds/winroi/FrozenDesktopWindow.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/JuxAbstractShot.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotView.h"
#include "systemutils/WindowStateUtils.h"
#include "systemutils/WindowUtils.h"

#include "platform/desktop/InputHold.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QDebug>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWindow>

namespace {

// True when the frozen screens paint every pixel of the desktop rectangle, so no part of the
// overlay is ever see-through.
bool screensCoverWholeRect(const JuxScreenManager* manager)
{
    if (!manager || manager->screenList().isEmpty()) {
        return false;
    }
    QRegion covered;
    for (const JuxScreen* screen : manager->screenList()) {
        covered += screen->geometry();
    }
    return QRegion(manager->wholeRect()).subtracted(covered).isEmpty();
}

} // namespace

ScreenShotWindow::ScreenShotWindow(ScreenShotBgLayer* bgLayer, QWidget* parent) : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    FrozenDesktopWindow::mark(this);
    // Before anything asks for the native window: its visual (with or without alpha) is fixed when
    // it is made, and the view's own native child must match it.
    // Only where screens leave gaps in the desktop rectangle: an alpha window on an X server without
    // a compositor is redirected and blended by the server itself, some twenty milliseconds on
    // every show, and where the screens cover everything nothing of it would show through.
    JuxScreenManager* manager = JuxScreenManager::instance();
    mTranslucent = !screensCoverWholeRect(manager);
    if (mTranslucent) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    paintOnlyTheView(manager);
    SetWindowTopmost(this, true);
    setStyleSheet(QStringLiteral("QMainWindow{background: transparent;}"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QRect r = manager ? manager->wholeRect() : QRect();
    setFixedSize(r.size());
    mFixedRect = r;
    setGeometry(r);
    mView = new ScreenShotView(bgLayer, this);
    mView->setFrameShape(QFrame::NoFrame);
    mView->setObjectName(QStringLiteral("centralWidget"));
    mView->setOwnWindowIdsProvider([this]() { return ownWindowIds(); });
    setCentralWidget(mView);
    connect(mView, &ScreenShotView::sigLongScreenShot, this, &ScreenShotWindow::sigLongScreenShot);
    connect(mView, &ScreenShotView::sigGifScreenShot, this, &ScreenShotWindow::sigGifScreenShot);
    connect(mView, &ScreenShotView::sigExitShot, this, &ScreenShotWindow::closeAndRestoreActiveWindow);
    qApp->setProperty("ScreenShotWindow", QVariant::fromValue<QWidget*>(this));
}

ScreenShotWindow::~ScreenShotWindow()
{
    finishFaultIn();
    qApp->setProperty("ScreenShotWindow", QVariant());
}

ScreenShotBgLayer* ScreenShotWindow::prepareScreenShotBgLayer()
{
    return ScreenShotView::prepareScreenShotBgLayer();
}

void ScreenShotWindow::refreshScreenShot()
{
    JuxScreenManager* manager = JuxScreenManager::instance();
    const QRect r = manager ? manager->wholeRect() : QRect();
    paintOnlyTheView(manager);
    if (r != geometry()) {
        // The store is resized: its old pages are not to be faulted in meanwhile.
        finishFaultIn();
        mFixedRect = r;
        setFixedSize(r.size());
        setGeometry(r);
    }
    if (!mView) {
        qWarning() << "[ScreenShotWindow::refreshScreenShot] Screenshot view is unavailable";
        return;
    }
    QPointer<ScreenShotView> view(mView);
    mView->refreshScreenShot();
    if (!view) {
        qWarning() << "[ScreenShotWindow::refreshScreenShot] Screenshot view was destroyed during refresh";
        return;
    }
    mView->setGeometry(0, 0, r.width(), r.height());
    mView->setFocus(Qt::OtherFocusReason);
}

void ScreenShotWindow::paintOnlyTheView(JuxScreenManager* manager)
{
    // Where the screens cover the window the view paints every pixel, and a fill of the whole
    // window before it was one more full-screen write per paint (33 MB at 4K). Where they leave
    // gaps the fill clears them.
    setAttribute(Qt::WA_NoSystemBackground, !mTranslucent && screensCoverWholeRect(manager));
}

void ScreenShotWindow::prepareBackingStore()
{
    // A full-screen store is fresh shared memory, made here rather than while the user waits for
    // the overlay.
    QBackingStore* store = backingStore();
    QWindow* native = windowHandle();
    if (!store || !native) {
        return;
    }
    // The native window of a widget never shown keeps its first size until the show; a store
    // prepared for the full screen must not meet a paint of that size first.
    if (native->geometry() != geometry()) {
        native->setGeometry(geometry());
    }
    if (store->size() != size()) {
        store->resize(size());
    }
    // While the window waits its store's pages go back to the system (a 4K store is 33 MB); the
    // shot faults them in again in one call. They go untouched: clearing them first, as a paint
    // does, only faulted them in one by one (2,000 faults at 1920x1080, about 10 ms of the loop)
    // for what was given back anyway.
    QImage* pixels = storeImage();
    if (pixels && PageResidency::release(pixels->bits(), size_t(pixels->sizeInBytes()))) {
        mStoreReleased = true;
        return;
    }
    // Memory that cannot be given back is faulted in now, so that the first paint does not: a
    // translucent window's paint starts by clearing it, an opaque one's is filled here.
    const QRegion all(QRect(QPoint(), size()));
    store->beginPaint(all);
    if (!mTranslucent) {
        QPainter painter(store->paintDevice());
        painter.fillRect(rect(), Qt::black);
    }
    store->endPaint();
}

QImage* ScreenShotWindow::storeImage()
{
    QBackingStore* store = backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

void ScreenShotWindow::faultInBackingStore()
{
    if (!mStoreReleased || mFaultIn.running()) {
        return;
    }
    mStoreReleased = false;
    if (QImage* pixels = storeImage()) {
        mFaultIn.start(pixels->bits(), size_t(pixels->sizeInBytes()));
    }
}

void ScreenShotWindow::finishFaultIn()
{
    mFaultIn.finish();
}

void ScreenShotWindow::setShown()
{
    mShown = true;
    if (mView && mView->bgLayer() && mView->bgLayer()->coverWindow()) {
        // The server's cover goes once the view's first paint is out (the window shows the same
        // picture then, whichever is above), or, should that never come, after a while.
        mView->viewport()->installEventFilter(this);
        mCoverWatched = true;
        QTimer::singleShot(kCoverAtMostMs, this, [this] {
            if (mCoverWatched) {
                qWarning() << "[ScreenShotWindow::setShown] The overlay did not paint: the still's cover goes";
                dropCover();
            }
        });
    }
    if (mMenuDismissed) {
        QTimer::singleShot(0, this, &ScreenShotWindow::closeAfterMenuDismissal);
    }
}

void ScreenShotWindow::waitForMenuDismissal(unsigned int threadId)
{
    if (mMenuPollTimer || threadId == 0 || !mView) {
        return;
    }
    mMenuPollTimer = new QTimer(this);
    mMenuPollTimer->setInterval(10);
    mMenuPollTimer->setTimerType(Qt::PreciseTimer);
    mView->viewport()->installEventFilter(this);
    connect(mMenuPollTimer, &QTimer::timeout, this, [this, threadId]() {
        if (IsPopupMenuActive(threadId)) {
            return;
        }
        mMenuPollTimer->stop();
        mMenuDismissed = true;
        QTimer::singleShot(0, this, &ScreenShotWindow::closeAfterMenuDismissal);
    });
    mMenuPollTimer->start();
}

void ScreenShotWindow::closeAfterMenuDismissal()
{
    if (!mShown || !mMenuDismissed || !mView) {
        return;
    }
    mMenuDismissed = false;
    const int status = mView->getScreenshotStatus();
    if (status < ScreenShotView::StatusSelecting) {
        qInfo() << "[ScreenShotWindow::closeAfterMenuDismissal] External menu dismissed; closing screenshot, "
                   "status="
                << status;
        mView->close();
    } else {
        qInfo() << "[ScreenShotWindow::closeAfterMenuDismissal] Selection already started; keeping "
                   "screenshot, status="
                << status;
    }
}

void ScreenShotWindow::dropCover()
{
    mCoverWatched = false;
    if (mView && mView->bgLayer()) {
        mView->bgLayer()->dropServerStill();
    }
    releaseInputWhenReady();
    keepPicturesInServerWhenReady();
    // A window that never gets the keyboard gives its copy up all the same.
    QTimer::singleShot(kInputHeldAtMostMs, this, [this] { keepPicturesInServerWhenReady(true); });
}

void ScreenShotWindow::keepPicturesInServerWhenReady(bool evenWithoutKeyboard)
{
    // Not on the way to the keyboard: giving the copy up and the repaints read back then would
    // come before it.
    const bool covered = mCoverWatched || (mView && mView->bgLayer() && mView->bgLayer()->coverWindow());
    if (mView && mView->bgLayer() && !covered && (evenWithoutKeyboard || isActiveWindow())) {
        mView->bgLayer()->keepPicturesInServer();
    }
}

void ScreenShotWindow::keepInputUntilReady(std::unique_ptr<velmo::platform::HeldInput> held)
{
    mHeldInput = std::move(held);
    if (!mHeldInput) {
        return;
    }
    QTimer::singleShot(kInputHeldAtMostMs, this, [this] {
        if (mHeldInput) {
            qWarning() << "[ScreenShotWindow::keepInputUntilReady] The overlay did not take the keyboard: the "
                          "input held goes on";
            mHeldInput.reset();
        }
    });
    releaseInputWhenReady();
}

void ScreenShotWindow::releaseInputWhenReady()
{
    // The window manager may hand the keyboard over after the first paint or before it; the
    // still's cover, above this window until it goes, would take the pointer's input.
    const bool covered = mCoverWatched || (mView && mView->bgLayer() && mView->bgLayer()->coverWindow());
    if (mHeldInput && isActiveWindow() && !covered) {
        qInfo() << "[ScreenShotWindow::releaseInputWhenReady] The overlay has the keyboard: the input held goes on";
        mHeldInput.reset();
    }
}

void ScreenShotWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        releaseInputWhenReady();
        // After the activation's own repaint.
        QTimer::singleShot(0, this, [this] { keepPicturesInServerWhenReady(); });
    }
}

bool ScreenShotWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (mCoverWatched && event->type() == QEvent::Paint && mView && watched == mView->viewport()) {
        // Dropped once this paint has gone out to the server.
        mCoverWatched = false;
        QTimer::singleShot(0, this, &ScreenShotWindow::dropCover);
    }
    // The event's type first: the view's last events come from its base destructors, when the
    // view pointer no longer names a view.
    if (event->type() == QEvent::MouseButtonPress && mMenuPollTimer && mView && watched == mView->viewport() &&
        static_cast<QMouseEvent*>(event)->button() == mView->selectionButton()) {
        delete mMenuPollTimer.data();
        mMenuDismissed = false;
        mView->viewport()->removeEventFilter(this);
        qInfo() << "[ScreenShotWindow::eventFilter] Selection started; menu-dismiss fallback cancelled";
    }
    return QMainWindow::eventFilter(watched, event);
}

void ScreenShotWindow::pinScreenShot()
{
    if (mView) {
        mView->JuxAbstractShot::runAction(ShotAction::Pin);
    }
}

QVector<quint64> ScreenShotWindow::ownWindowIds() const
{
    QVector<quint64> ids{quint64(const_cast<ScreenShotWindow*>(this)->winId())};
    if (mView && mView->bgLayer()) {
        if (const quint64 cover = mView->bgLayer()->coverWindow()) {
            ids.append(cover);
        }
    }
    for (QWidget* widget : mExtraWindows) {
        if (widget) {
            ids.append(quint64(widget->winId()));
        }
    }
    return ids;
}

void ScreenShotWindow::closeAndRestoreActiveWindow()
{
    delete mMenuPollTimer.data();
    mCloseBlocked = false;
    close();
    RestoreActiveWindow();
    EmitScreenshotFeatureUsed();
}

void ScreenShotWindow::closeEvent(QCloseEvent* event)
{
    // The window manager's close (Alt+F4) asks as Escape does, and ends the shot as it does.
    if (event->spontaneous() && mView) {
        event->ignore();
        QPointer<ScreenShotView> view(mView);
        QTimer::singleShot(0, view, [view] {
            if (view) {
                view->close();
            }
        });
        return;
    }
    if (mCloseBlocked) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void ScreenShotWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (event->spontaneous() && !mFixedRect.isNull() && pos() != mFixedRect.topLeft()) {
        move(mFixedRect.topLeft());
    }
}
