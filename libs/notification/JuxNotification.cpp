#include "notification/JuxNotification.h"

#include "notification/JuxNotificationWindow.h"
#include "notification/NoticeStacking.h"
#include "utils/JuxLocalStorage.h"

#include <QList>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

// Shown one after the other once the notification that stays is closed.
QList<JuxNotificationParams>& waiting()
{
    static QList<JuxNotificationParams> list;
    return list;
}

void showNextWaiting()
{
    if (waiting().isEmpty()) {
        return;
    }
    // After the closed card is gone: the next one gets a window of its own.
    QTimer::singleShot(0, [] {
        if (!waiting().isEmpty() && !JuxNotificationExists()) {
            JuxNotificationShow(waiting().takeFirst());
        }
    });
}

} // namespace

void JuxNotificationShow(JuxNotificationParams params)
{
    if (!params.noAskAgainKey.isEmpty() &&
        LocalStorage.get(QStringLiteral("JuxNotification.NoAskAgain.%1").arg(params.noAskAgainKey), false)
            .toBool()) {
        return;
    }
    JuxNotificationWindow* window = JuxNotificationWindow::sharedWindow();
    if (window && window->isVisible() && !window->isClosing() && window->staysUntilClosed()) {
        waiting().append(std::move(params));
        return;
    }
    if (!window) {
        window = new JuxNotificationWindow;
        JuxNotificationWindow::setSharedWindow(window);
        QObject::connect(window, &QObject::destroyed, [] { showNextWaiting(); });
    }
    // A notice that names its cause stacks above that window; otherwise above the window that
    // caused it as far as it can be told now.
    QWidget* cause = params.cause ? params.cause->window() : nullptr;
    if (cause && cause->isVisible()) {
        NoticeStacking::placeAbove(window, cause);
    } else if (!window->isVisible()) {
        NoticeStacking::placeAboveCause(window);
    }
    window->applyParams(params);
    window->show();
    NoticeStacking::keepRaised(window);
}

void JuxNotificationClear()
{
    waiting().clear();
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
