#include "screenshot/ShotCaptureWindows.h"

#include "longshot/LongShotLauncher.h"
#include "longshot/LongShotWidget.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ScreenShotWindow.h"

namespace {

ScreenShotView* visibleOverlayView()
{
    ScreenShotWindow* window = ScreenShotLauncher::instance()->window();
    return window && window->isVisible() ? window->view() : nullptr;
}

} // namespace

bool ShotCaptureWindows::isOverlayVisible()
{
    ScreenShotWindow* window = ScreenShotLauncher::instance()->window();
    return window && window->isVisible();
}

bool ShotCaptureWindows::pinFromOpenCapture()
{
    if (LongShotWidget* longShot = LongShotLauncher::current()) {
        longShot->pinToScreen();
        return true;
    }
    if (!isOverlayVisible()) {
        return false;
    }
    ScreenShotLauncher::instance()->window()->pinScreenShot();
    return true;
}

bool ShotCaptureWindows::startQuickShot(int action, const QuickShotParams& params)
{
    return ScreenShotLauncher::instance()->screenShot(action, &params);
}

QWidget* ShotCaptureWindows::overlayView()
{
    return visibleOverlayView();
}

Qt::MouseButton ShotCaptureWindows::quickShotButton()
{
    ScreenShotView* view = visibleOverlayView();
    return view ? view->quickShot().button : Qt::NoButton;
}

void ShotCaptureWindows::setQuickShotRelease(const QPoint& releasePos)
{
    if (ScreenShotView* view = visibleOverlayView()) {
        view->setQuickShotRelease(releasePos);
    }
}
