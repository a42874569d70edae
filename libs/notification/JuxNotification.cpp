#include "notification/JuxNotification.h"

#include "notification/JuxNotificationWindow.h"
#include "utils/JuxLocalStorage.h"

#include <QThread>
#include <QWindow>

void JuxNotificationShow(JuxNotificationParams params)
{
    if (!params.noAskAgainKey.isEmpty() &&
        LocalStorage.get(QStringLiteral("JuxNotification.NoAskAgain.%1").arg(params.noAskAgainKey), false)
            .toBool()) {
        return;
    }
    JuxNotificationWindow* window = JuxNotificationWindow::sharedWindow();
    if (!window) {
        window = new JuxNotificationWindow;
        JuxNotificationWindow::setSharedWindow(window);
    }
    // The owner is set before the card maps, so the window manager keeps it above its owner.
    QWindow* owner = nullptr;
    if (params.cause) {
        QWidget* top = params.cause->window();
        owner = top->isVisible() ? top->windowHandle() : nullptr;
    }
    window->winId();
    window->windowHandle()->setTransientParent(owner);
    window->applyParams(params);
    window->show();
    if (owner) {
        window->raise();
    }
}

void JuxNotificationClear()
{
    JuxNotificationWindow* window = JuxNotificationWindow::sharedWindow();
    if (!window) {
        return;
    }
    window->closeImmediately();
    JuxNotificationWindow::setSharedWindow(nullptr);
    QThread::msleep(100);
}

bool JuxNotificationExists()
{
    JuxNotificationWindow* window = JuxNotificationWindow::sharedWindow();
    return window && window->isVisible();
}
