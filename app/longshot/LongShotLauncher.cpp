#include "longshot/LongShotLauncher.h"

#include "base/seams/AppEventsSeam.h"
#include "longshot/LongShotWidget.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace LongShotLauncher {

namespace {
QPointer<LongShotWidget>& openWindow()
{
    static QPointer<LongShotWidget> window;
    return window;
}

// The part of the rectangle on the desktop; a capture cannot reach beyond the screens.
QRect onDesktop(const QRect& rect)
{
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop |= screen->geometry();
    }
    return desktop.isValid() ? rect.intersected(desktop) : rect;
}
} // namespace

bool open(const QRect& screenRect, const QMap<QString, QString>& vars)
{
    const QRect rect = onDesktop(screenRect.normalized());
    if (rect.width() < 8 || rect.height() < 8) {
        qWarning() << "[LongShotLauncher::open] Rectangle too small or off the desktop:" << screenRect;
        return false;
    }
    QPointer<LongShotWidget>& window = openWindow();
    if (window && !window->isClosing()) {
        window->setShotRect(rect);
        window->varMap() = vars;
        return true;
    }
    // The window reads the start-up choice itself and starts capturing when asked to.
    window = new LongShotWidget(rect);
    // The tour's long-screenshot lesson is done once a long shot has been used and has ended.
    QObject::connect(window, &QObject::destroyed, []() {
        constexpr int kLongScreenshotFeature = 1;
        AppEventsSeam::current().reportFeatureUsed(kLongScreenshotFeature);
    });
    window->varMap() = vars;
    window->show();
    window->activateWindow();
    return true;
}

LongShotWidget* current()
{
    return openWindow().data();
}

} // namespace LongShotLauncher
