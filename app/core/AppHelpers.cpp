#include "core/AppHelpers.h"

#include "notification/JuxNotification.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

void ShowAppNotification(const QString& title, const QString& text, int, const QString& actionText,
                         std::function<void()> action)
{
    JuxNotificationParams params;
    params.title = title;
    params.text = text;
    params.mainButtonText = actionText;
    params.onMainButtonClicked = std::move(action);
    JuxNotificationShow(std::move(params));
}

void OpenUrlFromText(const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!QDesktopServices::openUrl(url)) {
        qInfo().noquote() << "[OpenUrlFromText] No handler opened" << describeUrlForLog(url);
    }
}
