#pragma once

#include "base/seams/SeamSlot.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

struct AppNotice
{
    QString title;
    QString text;
    QString actionText;
    int displayMs = -1;
    // Stays on the screen until the user closes it, and no later notice takes its place.
    bool staysUntilClosed = false;
    std::function<void()> action;
    // The window whose action the notice answers; the notice belongs to it and shows above it.
    QPointer<QWidget> cause;
};

// Notifications, toasts and message boxes of the widget set. Start-up installs the real ones
// (WidgetNotifications). The base shows nothing and answers false, for stand-ins in tests.
class NotificationSeam
{
public:
    virtual ~NotificationSeam() = default;
    static constexpr const char* kSeamName = "NotificationSeam";
    static NotificationSeam& current() { return InstalledSeamSlot<NotificationSeam>::get(); }
    static void install(NotificationSeam* impl) { InstalledSeamSlot<NotificationSeam>::install(impl); }
    static NotificationSeam* installed() { return InstalledSeamSlot<NotificationSeam>::installed(); }

    // True when the notification is on screen.
    virtual bool showNotification(const AppNotice& notice);
    // kind: 0 success, 1 information, 2 warning.
    virtual bool showToast(int kind, const QString& text, int displayMs);
    virtual bool showWarningBox(const QString& title, const QString& text);
};
