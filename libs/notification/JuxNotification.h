#pragma once

#include "notification/JuxNotificationGlobal.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// What one desktop notification shows and whom it calls back.
struct JUXNOTIFICATION_EXPORT JuxNotificationParams
{
    QString title = QObject::tr("Velmo Notification");
    QString text;
    // Positive: the auto-close interval; otherwise the window keeps its interval (4000 ms when new).
    int displayTime = -1;
    // Never closes by itself: what the user must read. Notifications shown while it is on the
    // screen wait until it is closed.
    bool staysUntilClosed = false;
    // The action button shows only when this is set.
    std::function<void()> onMainButtonClicked;
    QString mainButtonText;
    // Null: the application's window icon.
    QPixmap icon;
    std::function<void()> onClosedByUser;
    std::function<void()> onTimeout;
    // Not empty: a "Don't ask again" box; once ticked, notifications with this key are suppressed.
    QString noAskAgainKey;
    // The window whose action the notification answers: the card is its transient and stays
    // above it. Null: no owner.
    QPointer<QWidget> cause;
};

enum NotificationCloseType
{
    NotificationCloseByUser = 0,
    NotificationCloseByTimeout = 1,
    NotificationCloseByMainButton = 2,
};

// Fills and shows the one shared notification window (reused while it is on screen, unless it
// shows one that stays until closed: then this one follows when that is closed).
JUXNOTIFICATION_EXPORT void JuxNotificationShow(JuxNotificationParams params);
// Removes the shared window and the notifications waiting for it at once: no callbacks, no
// fade; then waits 100 ms.
JUXNOTIFICATION_EXPORT void JuxNotificationClear();
JUXNOTIFICATION_EXPORT bool JuxNotificationExists();
