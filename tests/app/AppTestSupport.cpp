#include "AppTestSupport.h"

#include "core/Velmo.h"
#include "utils/JuxLocalStorage.h"

RecordingScreenshotSeam::RecordingScreenshotSeam()
{
    ScreenshotSeam::install(this);
}

RecordingScreenshotSeam::~RecordingScreenshotSeam()
{
    ScreenshotSeam::install(nullptr);
}

bool RecordingScreenshotSeam::screenShot(int action)
{
    actions << action;
    flagsSeen << Velmo::instance()->flags();
    return true;
}

RecordingNotificationSeam::RecordingNotificationSeam()
{
    NotificationSeam::install(this);
}

RecordingNotificationSeam::~RecordingNotificationSeam()
{
    NotificationSeam::install(nullptr);
}

bool RecordingNotificationSeam::showNotification(const AppNotice& notice)
{
    notices << notice;
    return true;
}

bool RecordingNotificationSeam::showToast(int kind, const QString& text, int displayMs)
{
    Q_UNUSED(kind);
    Q_UNUSED(displayMs);
    toasts << text;
    return true;
}

ScopedLocalStorage::ScopedLocalStorage()
{
    LocalStorage.init(path());
}

QString ScopedLocalStorage::path() const
{
    return mDir.filePath(QStringLiteral("LocalStorage.data"));
}
