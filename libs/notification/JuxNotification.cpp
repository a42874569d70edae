#include "notification/JuxNotification.h"

#include "notification/JuxNotificationWindow.h"
#include "utils/JuxLocalStorage.h"

#include <QThread>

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
    window->applyParams(params);
    window->show();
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
