#pragma once

#include "base/seams/NotificationSeam.h"
#include "base/seams/ScreenshotSeam.h"
#include "support/StoreFolder.h"

#include <QList>
#include <QString>

// Seams that record what the application core asked of them.
class RecordingScreenshotSeam : public ScreenshotSeam
{
public:
    RecordingScreenshotSeam();
    ~RecordingScreenshotSeam() override;
    bool screenShot(int action) override;

    QList<int> actions;
    QList<quint32> flagsSeen; // the command object's flags at each call
};

class RecordingNotificationSeam : public NotificationSeam
{
public:
    RecordingNotificationSeam();
    ~RecordingNotificationSeam() override;
    bool showNotification(const AppNotice& notice) override;
    bool showToast(int kind, const QString& text, int displayMs) override;

    QList<AppNotice> notices;
    QStringList toasts;
};

// The local key store on a file of a fresh temporary folder for one test.
class ScopedLocalStorage
{
public:
    ScopedLocalStorage();
    QString path() const;

private:
    velmo::test::StoreFolder mDir;
};
