#include "base/seams/NotificationSeam.h"

bool NotificationSeam::showNotification(const AppNotice& notice)
{
    Q_UNUSED(notice);
    return false;
}

bool NotificationSeam::showToast(int kind, const QString& text, int displayMs)
{
    Q_UNUSED(kind);
    Q_UNUSED(text);
    Q_UNUSED(displayMs);
    return false;
}

bool NotificationSeam::showWarningBox(const QString& title, const QString& text)
{
    Q_UNUSED(title);
    Q_UNUSED(text);
    return false;
}
