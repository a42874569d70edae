#include "base/WidgetNotifications.h"

#include "notification/JuxMsgBox.h"
#include "notification/JuxNotification.h"
#include "notification/JuxToastsMessage.h"

#include <QDebug>

bool WidgetNotifications::showNotification(const AppNotice& notice)
{
    JuxNotificationParams params;
    params.title = notice.title;
    params.text = notice.text;
    params.displayTime = notice.displayMs;
    params.staysUntilClosed = notice.staysUntilClosed;
    params.cause = notice.cause;
    if (notice.action) {
        params.mainButtonText = notice.actionText;
        params.onMainButtonClicked = notice.action;
    }
    JuxNotificationShow(params);
    // Titles are the program's own texts; the body may name user data and stays out of the log.
    qInfo().noquote()
        << QStringLiteral("[WidgetNotifications::showNotification] Shown title=%1").arg(notice.title);
    return JuxNotificationExists();
}

bool WidgetNotifications::showToast(int kind, const QString& text, int displayMs)
{
    JuxToastsMessage::Params params;
    params.type = kind;
    params.text = text;
    params.displayTime = displayMs;
    JuxToastsMessage::showMessage(params, nullptr);
    return true;
}

bool WidgetNotifications::showWarningBox(const QString& title, const QString& text)
{
    JuxMsgBox::warning(nullptr, title, text);
    return true;
}
