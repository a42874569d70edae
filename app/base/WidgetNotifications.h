#pragma once

#include "base/seams/NotificationSeam.h"

// Notifications, toasts and warning boxes shown with the program's own notification widgets.
class WidgetNotifications : public NotificationSeam
{
public:
    bool showNotification(const AppNotice& notice) override;
    bool showToast(int kind, const QString& text, int displayMs) override;
    bool showWarningBox(const QString& title, const QString& text) override;
};
