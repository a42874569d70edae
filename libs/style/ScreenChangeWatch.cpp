#include "style/ScreenChangeWatch.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

ScreenChangeWatch::ScreenChangeWatch(QWidget* window) : QObject(window), mWindow(window)
{
    window->installEventFilter(this);
    bindWindow();
}

bool ScreenChangeWatch::eventFilter(QObject* watched, QEvent* event)
{
    // The native window, and with it the screen it is on, comes at the first show.
    if (watched == mWindow && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)) {
        bindWindow();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenChangeWatch::bindWindow()
{
    QWindow* handle = mWindow->windowHandle();
    if (!handle || handle == mHandle) {
        return;
    }
    disconnect(mWindowScreen);
    mHandle = handle;
    mWindowScreen = connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
        bindScreen(screen);
        schedule();
    });
    bindScreen(handle->screen());
}

void ScreenChangeWatch::bindScreen(QScreen* screen)
{
    for (const QMetaObject::Connection& c : qAsConst(mScreen)) {
        disconnect(c);
    }
    mScreen.clear();
    if (!screen) {
        return;
    }
    mScreen << connect(screen, &QScreen::geometryChanged, this, &ScreenChangeWatch::schedule)
            << connect(screen, &QScreen::availableGeometryChanged, this, &ScreenChangeWatch::schedule)
            << connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenChangeWatch::schedule);
}

void ScreenChangeWatch::schedule()
{
    if (mScheduled) {
        return;
    }
    mScheduled = true;
    QTimer::singleShot(0, this, [this] {
        mScheduled = false;
        if (mWindow->isVisible()) {
            emit sigScreenChanged();
        }
    });
}
