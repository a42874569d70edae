#pragma once

// What the saving tests share: settings of the "Save" group bound to values the tests set,
// a recorder of notifications, waiting for background saves, and small images.
#include "base/seams/NotificationSeam.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace savingtest {

// The "Save" settings the saving functions read, registered once and reset by reset().
struct SaveSettings
{
    int quality = 100;
    bool writeExif = false;
    bool cleanupEnabled = false;
    int cleanupDays = 7;
    QString manualSave;

    static SaveSettings& instance();
    void reset();
};

class RecordingNotifications : public NotificationSeam
{
public:
    RecordingNotifications();
    ~RecordingNotifications() override;
    bool showNotification(const AppNotice& notice) override;

    QStringList texts;
    QList<AppNotice> notices;
};

// Waits until the background pool is idle and the GUI thread has run what the jobs queued.
void waitForSaves();
// A picture with different colours everywhere, so that shifted or rounded pixels show.
QImage pattern(int width, int height, bool alpha = false);
QByteArray fileBytes(const QString& path);
// Runs a tool; its standard output, or empty with the test failed when it did not exit cleanly.
QString tool(const QString& program, const QStringList& args);

} // namespace savingtest
