#include "base/seams/NotificationSeam.h"

#include <QDebug>

bool NotificationSeam::showNotification(const AppNotice& notice)
{
    qWarning().noquote() << QStringLiteral(
                                "[NotificationSeam::showNotification] Notification window not available "
                                "title=%1")
                                .arg(notice.title);
    return false;
}

bool NotificationSeam::showToast(int kind, const QString& text, int displayMs)
{
    Q_UNUSED(displayMs);
    qWarning().noquote() << QStringLiteral(
                                "[NotificationSeam::showToast] Toast not available kind=%1 text=%2")
                                .arg(kind)
                                .arg(text);
    return false;
}

bool NotificationSeam::showWarningBox(const QString& title, const QString& text)
{
    Q_UNUSED(text);
    qWarning().noquote()
        << QStringLiteral("[NotificationSeam::showWarningBox] Message box not available title=%1").arg(title);
    return false;
}
