#include "screenshot/ScreenShotLauncher.h"

#include "base/IdleMemoryRelease.h"
#include "base/ThreadWorker.h"
#include "base/TurnQueue.h"
#include "base/seams/AppEventsSeam.h"
#include "base/seams/ApplicationSeam.h"
#include "base/seams/CaptureWindowsSeam.h"
#include "base/seams/PinSeam.h"
#include "base/seams/ScreenshotSeam.h"
#include "configuration/ZuvConfManage.h"
#include "desktopbar/JuxDesktopBar.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/JuxAbstractShot.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotDirect.h"
#include "screenshot/ScreenShotPrechecks.h"
#include "screenshot/ScreenShotWindow.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "screenshot/WechatCaptureTips.h"
#include "screenshot/custom/CustomScreenshot.h"
#include "screenshot/custom/CustomShotRectUtils.h"
#include "systemutils/WindowStateUtils.h"
#include "systemutils/WindowUtils.h"
#include "widget/JuxCountdownDialog.h"

#include "platform/capture/GraphicsCapture.h"
#include "platform/capture/ServerStill.h"
#include "platform/capture/ServerStillSystem.h"
#include "platform/desktop/InputHold.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>

#include <cmath>

namespace {

constexpr int kSpareWindowDelayMs = 500;

void logStage(const char* stage)
{
    qInfo().noquote() << QStringLiteral("[logStage] Stage reached stage=%1").arg(QLatin1String(stage));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

ScreenShotLauncher* ScreenShotLauncher::instance()
{
    static ScreenShotLauncher* launcher = new ScreenShotLauncher;
    return launcher;
}

ScreenShotLauncher::ScreenShotLauncher()
{
    mDelayTimer.setSingleShot(true);
    // The spare window's texts were set in the language it was made in: it is made again.
    connect(ZuvConf::ZuvConfManage::instance(), &ZuvConf::ZuvConfManage::sigLanguageChange, this,
            &ScreenShotLauncher::remakeSpareWindow);
}

void ScreenShotLauncher::remakeSpareWindow()
{
    if (!mSpare) {
        return;
    }
    ScreenShotWindow* stale = mSpare;
    mSpare.clear();
    stale->deleteLater();
    scheduleSpareWindow();
}

ScreenShotLauncher::~ScreenShotLauncher() = default;

bool ScreenShotLauncher::logResult(bool success, const QString& detail)
{
    qInfo().noquote()
        << QStringLiteral("[ScreenShotLauncher::logResult] Screenshot response finished success=%1 detail=%2")
               .arg(boolText(success), detail);
    return success;
}

bool ScreenShotLauncher::screenShot(int action)
{
    return screenShot(action, nullptr);
}

bool ScreenShotLauncher::screenShot(int action, const QuickShotParams* quick)
{
    if (mInScreenShot) {
        return false;
    }
    mInScreenShot = true;
    // A shot that ends before its window shows lets go of the input it held.
    struct Clear
    {
        bool& flag;
        std::unique_ptr<velmo::platform::HeldInput>& held;
        ~Clear()
        {
            flag = false;
            held.reset();
        }
    } clear{mInScreenShot, mHeldInput};
    const bool hotkey = ApplicationSeam::current().isFromShortcut();
    qInfo().noquote() << QStringLiteral(
                             "[ScreenShotLauncher::screenShot] Screenshot response started globalHotkey=%1 "
                             "quickShot=%2 afterSelectAction=%3")
                             .arg(boolText(hotkey), boolText(quick != nullptr))
                             .arg(action);
    if (WechatCaptureTips::check()) {
        return logResult(false, QStringLiteral("wechat capture tips dialog shown"));
    }
    if (!quick) {
        ApplicationSeam::current().resetGlobalMouseState();
    }
    if (mWindow && mWindow->isVisible()) {
        mLastError = QStringLiteral("ScreenShotWindow is already exist");
        return logResult(false, mLastError);
    }
    if (CaptureWindowsSeam::current().isLongShotOpen()) {
        return logResult(false, QStringLiteral("long screenshot widget is active"));
    }
    if (ScreenShotPrechecks::handleRecordingWindow()) {
        return logResult(true, QStringLiteral("handled existing screen recording window"));
    }
    if (ScreenShotPrechecks::isPlaybackExporting()) {
        return logResult(false, QStringLiteral("screen playback is exporting"));
    }
    logStage("prechecksComplete");
    AppEventsSeam::current().reportScreenShotStarted();
    logStage("beforeCaptureComplete");
    // What the user types and clicks from the moment the still shows is the overlay's, kept in
    // order until its window has the keyboard: taken before, so none of it reaches the windows,
    // the window manager or the desktop under the still.
    mHeldInput = velmo::platform::InputHold::instance().hold();
    // An overlay left hidden reads its pictures from the older still, which this one supersedes.
    if (mWindow && mWindow->view() && mWindow->view()->bgLayer()) {
        mWindow->view()->bgLayer()->takePicturesBack();
    }
    // The screens as they are at this moment, on show at once; everything after reads them from
    // the still.
    std::shared_ptr<velmo::platform::ServerStill> still = freezeScreens(quick);
    logStage(still ? "screensFrozenInServer" : "screensNotFrozenInServer");
    if (mWindow) {
        mWindow->deleteLater();
        mWindow.clear();
    }
    initScreenShotWindow(std::move(still));
    logStage("screenBackgroundAndWindowInitialized");
    QPointer<ScreenShotWindow> window(mWindow);
    coverPlaybackWindow(window);
    if (window && quick && window->view()) {
        window->view()->setQuickShot(*quick);
    }
    if (!window) {
        qWarning() << "[ScreenShotLauncher::screenShot] ScreenShotWindow was destroyed before refresh";
        return logResult(false, QStringLiteral("screenshot window destroyed before refresh"));
    }
    window->refreshScreenShot();
    logStage("screenShotViewRefreshed");
    if (!window) {
        qWarning() << "[ScreenShotLauncher::screenShot] ScreenShotWindow was destroyed while refreshing";
        return logResult(false, QStringLiteral("screenshot window destroyed during refresh"));
    }
    if (window->view()) {
        window->view()->setAfterSelectAction(action);
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        focus->clearFocus();
    }
    window->finishFaultIn();
    window->show();
    window->activateWindow();
    window->raise();
    window->setShown();
    window->keepInputUntilReady(std::move(mHeldInput));
    // A second try for a window manager that did not hand over the keyboard at once; never over a
    // question the overlay has asked meanwhile (a busy machine fires this late), which would lose
    // its keys to the overlay.
    QTimer::singleShot(200, window, [window]() {
        if (window && !window->isActiveWindow() && !QApplication::activeModalWidget()) {
            window->activateWindow();
            window->raise();
        }
    });
    logStage("screenShotWindowDisplayed");
    return logResult(true, QStringLiteral("screenshot window displayed"));
}

std::shared_ptr<velmo::platform::ServerStill> ScreenShotLauncher::freezeScreens(const QuickShotParams* quick)
{
    JuxScreenManager* manager = JuxScreenManager::instance();
    if (!manager || manager->screenList().isEmpty()) {
        return nullptr;
    }
    // Dimmed as the overlay's first paint dims it.
    const QColor dim = quick && !quick->showMask ? QColor(Qt::transparent)
                                                 : TrigerGraphicRectSelectItem::unselectedAreaColor();
    return velmo::platform::ServerStillSystem::instance().freeze(manager->wholeRect(), dim);
}

void ScreenShotLauncher::initScreenShotWindow(std::shared_ptr<velmo::platform::ServerStill> still)
{
    bool menuOpen = false;
    unsigned int menuThread = 0;
    if (mSpare && mSpare->view() && mSpare->view()->bgLayer()) {
        ScreenShotWindow* window = mSpare;
        mSpare.clear();
        window->faultInBackingStore();
        ScreenShotBgLayer* layer = window->view()->bgLayer();
        bool menuDismissed = false;
        if (still) {
            // The menu is in the still already: dismissed while its pixels come.
            layer->beginGrab(std::move(still));
            menuDismissed = dismissMenu(&menuOpen, &menuThread);
            layer->finishGrab();
        } else {
            layer->syncScreens(true);
            menuDismissed = dismissMenu(&menuOpen, &menuThread);
        }
        qInfo() << "[ScreenShotLauncher::initScreenShotWindow] Screenshot background prepared";
        menuOpen = menuOpen && !menuDismissed;
        mWindow = window;
        qInfo() << "[ScreenShotLauncher::initScreenShotWindow] Screenshot window taken from the prepared one";
    } else {
        // No window made ahead: the screens are read on a thread of their own while it is made,
        // with its info bars and key tips; the still on show first, before the window's making
        // keeps the display server busy.
        if (still) {
            still->waitShown();
        }
        ScreenShotBgLayer* layer = ScreenShotView::prepareScreenShotBgLayer(false);
        layer->beginGrab(std::move(still));
        mWindow = new ScreenShotWindow(layer);
        qInfo() << "[ScreenShotLauncher::initScreenShotWindow] Screenshot window constructed";
        if (mWindow->view()) {
            mWindow->view()->prepareAhead();
        }
        layer->finishGrab();
        qInfo() << "[ScreenShotLauncher::initScreenShotWindow] Screenshot background prepared";
        // Dismissed only now: an open menu is in the picture.
        const bool menuDismissed = dismissMenu(&menuOpen, &menuThread);
        menuOpen = menuOpen && !menuDismissed;
    }
    if (menuOpen) {
        mWindow->waitForMenuDismissal(menuThread);
    }
    if (mHeldInput) {
        mHeldInput->handTo(quint64(mWindow->winId()));
    }
    mOverlayShown = true;
    if (mPrepareAhead) {
        connect(mWindow.data(), &QObject::destroyed, this, &ScreenShotLauncher::scheduleSpareWindow);
    }
    // An overlay that ends is deleted, not always hidden first.
    connect(mWindow.data(), &QObject::destroyed, this, [] { IdleMemoryRelease::schedule(); });
    qInfo() << "[ScreenShotLauncher::initScreenShotWindow] Screenshot window initialization finished";
}

bool ScreenShotLauncher::dismissMenu(bool* menuOpen, unsigned int* menuThread)
{
    // The Escape that closes another program's menu must reach it, not the held input; held
    // again once the menu is gone.
    bool letGo = false;
    const bool dismissed = DismissActivePopupMenu(menuOpen, menuThread, [this, &letGo] {
        letGo = mHeldInput != nullptr;
        mHeldInput.reset();
    });
    if (letGo) {
        mHeldInput = velmo::platform::InputHold::instance().hold();
    }
    return dismissed;
}

void ScreenShotLauncher::coverPlaybackWindow(ScreenShotWindow* window)
{
    QWidget* playback = CaptureWindowsSeam::current().playbackWindow();
    if (!playback || !window || !window->view()) {
        return;
    }
    // The playback window stays visible in the shot but must not cover the overlay.
    ScreenShotPrechecks::paintOverBackground(window->view()->bgLayer(), playback->grab(playback->rect()),
                                             playback->mapToGlobal(QPoint(0, 0)));
    SetWindowTopmost(playback, false);
    QPointer<QWidget> guarded(playback);
    connect(window, &QObject::destroyed, playback, [guarded]() {
        if (guarded && CaptureWindowsSeam::current().playbackWindow() == guarded) {
            SetWindowTopmost(guarded, true);
        }
    });
}

void ScreenShotLauncher::prepareWindowsAhead()
{
    mPrepareAhead = true;
    scheduleSpareWindow();
    // The server's memory for the first still, off this thread: none of it is the program's.
    JuxScreenManager* manager = JuxScreenManager::instance();
    const QRect area = manager ? manager->wholeRect() : QRect();
    ThreadWorker::instance()->run([area] { velmo::platform::ServerStillSystem::instance().prepare(area, false); });
}

void ScreenShotLauncher::scheduleSpareWindow()
{
    // Built once the closing overlay has given the screen back, never during a shot, and after
    // the pins of the last run are back.
    mSpareScheduled = true;
    QTimer::singleShot(kSpareWindowDelayMs, this, [this] {
        PinSeam::current().whenRestored(this, [this] {
            mSpareScheduled = false;
            buildSpareWindow();
        });
    });
}

void ScreenShotLauncher::restartForTest()
{
    delete mSpare.data();
    mPrepareAhead = false;
    mOverlayShown = false;
}

void ScreenShotLauncher::buildSpareWindow()
{
    if (!mPrepareAhead || mSpare || mInScreenShot || (mWindow && mWindow->isVisible())) {
        return;
    }
    // Everything but the screens' pictures: the window, its native handle, the scene and the
    // style are ready when the next shot starts. Each step in a turn of its own: all together
    // held the loop 25 to 45 ms of processor time. A shot that takes the window meanwhile does
    // what is left itself.
    mSpare = new ScreenShotWindow(ScreenShotView::prepareScreenShotBgLayer(false));
    mSpareReady = false;
    const QPointer<ScreenShotWindow> spare = mSpare;
    // The info bars and the key tips are the only parts whose style and text layout the idle
    // program runs nowhere else: made ahead at a start they kept 2 MB resident all day for some
    // 8 ms of the first shot. After a shot that code is in memory anyway.
    const bool withBars = mOverlayShown;
    runSpareSteps(spare, {[spare] { spare->winId(); },
                          [spare, withBars] {
                              if (spare->view() && withBars) {
                                  spare->view()->prepareInfoBarsAhead();
                              }
                          },
                          [spare, withBars] {
                              if (spare->view() && withBars) {
                                  spare->view()->prepareShortcutTipsAhead();
                              }
                          },
                          [spare] { spare->ensurePolished(); },
                          [this, spare, withBars] {
                              spare->prepareBackingStore();
                              mSpareReady = true;
                              if (withBars) {
                                  prepareStillBuffers();
                              }
                              qInfo() << "[ScreenShotLauncher::buildSpareWindow] Next screenshot window prepared";
                          }});
}

void ScreenShotLauncher::prepareStillBuffers()
{
    // The memory the next still's pixels are read into, as after a shot: off this thread (the
    // display server's first write into it holds the caller some 15 ms at 1920x1080, 60 at 4K),
    // and given back with the rest when the program idles, the release counted from its end.
    JuxScreenManager* manager = JuxScreenManager::instance();
    const QRect area = manager ? manager->wholeRect() : QRect();
    ThreadWorker::instance()->run([area] {
        if (!velmo::platform::ServerStillSystem::instance().prepare(area, true)) {
            // Without a still in the server the screens are read as before, into these.
            velmo::platform::GraphicsCapture::instance().prepareStillBuffers();
        }
        QMetaObject::invokeMethod(
            qApp, [] { IdleMemoryRelease::schedule(); }, Qt::QueuedConnection);
    });
}

void ScreenShotLauncher::runSpareSteps(const QPointer<ScreenShotWindow>& spare, QList<std::function<void()>> steps)
{
    if (steps.isEmpty() || !spare) {
        return;
    }
    TurnQueue::post(spare.data(), [this, spare, steps]() mutable {
        if (!spare || spare != mSpare) {
            return;
        }
        steps.takeFirst()();
        runSpareSteps(spare, std::move(steps));
    });
}

bool ScreenShotLauncher::openCustomScreenShot()
{
    CustomScreenshot::open();
    return true;
}

bool ScreenShotLauncher::setScreenShotRect(int x, int y, int width, int height)
{
    if (!mWindow || !mWindow->view()) {
        return false;
    }
    mWindow->view()->setShotScreenRect(QRect(x, y, width, height));
    return true;
}

bool ScreenShotLauncher::setScreenShotRectRadius(double ratio)
{
    if (!mWindow || !mWindow->view()) {
        return false;
    }
    mWindow->view()->setShotRectRatio(ratio);
    return true;
}

bool ScreenShotLauncher::switchScreenshotMode()
{
    if (!mWindow || !mWindow->isVisible() || !mWindow->view()) {
        return false;
    }
    // Only the rectangle mode exists: there is no other mode to switch to.
    return false;
}

QRect ScreenShotLauncher::fittedCursorRect(QSize size)
{
    const QPoint c = QCursor::pos();
    QRect r(c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height());
    JuxScreenManager* manager = JuxScreenManager::instance();
    const JuxScreen* screen = manager ? manager->screenAt(c, true, false) : nullptr;
    if (!screen) {
        return r;
    }
    // Moved, then clipped, onto the screen under the cursor.
    const QRect g = screen->geometry();
    r.moveLeft(qBound(g.left(), r.left(), qMax(g.left(), g.right() + 1 - r.width())));
    r.moveTop(qBound(g.top(), r.top(), qMax(g.top(), g.bottom() + 1 - r.height())));
    return r & g;
}

int ScreenShotLauncher::delayIntervalMs(double delaySeconds)
{
    // A script may pass any number: NaN or a huge delay must not reach the int conversion.
    constexpr double kMaxSeconds = 24.0 * 3600.0;
    const double seconds = std::isfinite(delaySeconds) ? qBound(0.2, delaySeconds, kMaxSeconds) : 0.2;
    return qRound(seconds * 1000);
}

QRect ScreenShotLauncher::cursorCentredRect(QSize size)
{
    QRect r(QPoint(0, 0), size);
    r.moveCenter(QCursor::pos());
    return r;
}

void ScreenShotLauncher::startPreselected(QRect rect, double rectRatio)
{
    const bool ok = ScreenshotSeam::current().screenShot(0);
    if (ok && !rect.isEmpty() && mWindow && mWindow->view()) {
        mWindow->view()->setShotScreenRect(rect);
    }
    if (ok && rectRatio > 0 && mWindow && mWindow->view()) {
        mWindow->view()->setShotRectRatio(rectRatio);
    }
}

bool ScreenShotLauncher::delayScreenShot(double delaySeconds, bool hasPos, int posX, int posY, int hasSize,
                                         int width, int height, double rectRatio)
{
    if (mDelayTimer.isActive()) {
        mDelayTimer.stop();
    }
    mDelayTimer.disconnect(this);
    mDelayTimer.setInterval(delayIntervalMs(delaySeconds));
    connect(&mDelayTimer, &QTimer::timeout, this, [=]() {
        mDelayTimer.disconnect(this);
        QRect rect;
        if (hasPos) {
            if (hasSize != 0) {
                rect = QRect(posX, posY, width, height);
            }
        } else if (hasSize != 0) {
            rect = CustomShotRectUtils::FitCustomShotRectToScreen(cursorCentredRect(QSize(width, height)));
        }
        startPreselected(rect, rectRatio);
    });
    mDelayTimer.start();
    return true;
}

void ScreenShotLauncher::delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize,
                                                 double rectRatio, QRect anchorRect)
{
    const int seconds = std::isfinite(delaySeconds) ? qRound(qBound(0.0, delaySeconds, 24.0 * 3600.0)) : 0;
    JuxCountdownDialog::Params params;
    params.seconds = seconds >= 2 ? seconds : 1;
    params.text = tr("Screenshot in %1s");
    params.flag = true;
    params.key = QStringLiteral("delayScreenshot");
    if (anchorRect.isValid()) {
        params.anchorRect = anchorRect;
    }
    JuxCountdownDialog* dialog = JuxCountdownDialog::startCountdown(params);
    if (!dialog) {
        return;
    }
    connect(dialog, &JuxCountdownDialog::sigTimeout, this, [=]() {
        // The bar must be off the screen before the capture: its windows need a moment to go.
        int captureDelayMs = 0;
        JuxDesktopBar* bar = JuxDesktopBar::instance();
        if (bar && bar->isHideOnScreenshot()) {
            bar->onScreenshotStateChanged(true);
            captureDelayMs = 60;
        }
        QTimer::singleShot(captureDelayMs, this, [=]() {
            QRect rect = shotRect;
            if (!rect.isValid() && shotSize.isValid()) {
                rect = CustomShotRectUtils::FitCustomShotRectToScreen(cursorCentredRect(shotSize));
            }
            startPreselected(rect, rectRatio);
        });
    });
}

QRect ScreenShotLauncher::getSpRect(int type)
{
    JuxScreenManager* manager = JuxScreenManager::instance();
    switch (type) {
    case 0: {
        const JuxScreen* screen = manager ? manager->screenAt(QCursor::pos(), false, false) : nullptr;
        if (!screen && manager) {
            screen = manager->primaryScreen();
        }
        return screen ? screen->geometry() : QRect();
    }
    case 1:
        return manager ? manager->wholeRect() : QRect();
    case 2:
        return getWindowRectUnderPoint(QCursor::pos());
    case 3:
        return GetHistoryShotRect(-1);
    case 4:
        return getActiveWindowRect();
    default:
        return QRect();
    }
}

void ScreenShotLauncher::directScreenShot(QRect shotRect, int shotAction)
{
    if (shotRect.isEmpty()) {
        qWarning() << "[ScreenShotLauncher::directScreenShot] Empty rectangle, nothing captured";
        return;
    }
    {
        ScreenShotDirect direct(shotRect);
        direct.runAction(shotAction);
    }
    EmitScreenshotFeatureUsed();
    // The grab and its picture are done with; nothing was shown whose closing would say so.
    IdleMemoryRelease::schedule();
}

QString ScreenShotLauncher::directScreenShotAndSaveTo(QRect shotRect, const QString& filePath)
{
    if (shotRect.isEmpty()) {
        qWarning() << "[ScreenShotLauncher::directScreenShotAndSaveTo] Empty rectangle, nothing captured";
        return {};
    }
    QString saved;
    {
        ScreenShotDirect direct(shotRect);
        saved = direct.saveTo(filePath);
    }
    EmitScreenshotFeatureUsed();
    IdleMemoryRelease::schedule();
    return saved;
}
