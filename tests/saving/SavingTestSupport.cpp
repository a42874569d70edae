#include "SavingTestSupport.h"

#include "configuration/ConfStorage.h"
#include "support/ChildProcess.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace savingtest {

SaveSettings& SaveSettings::instance()
{
    static SaveSettings* settings = [] {
        auto* s = new SaveSettings;
        // The local key store lives in the test's private home.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        LocalStorage.init(folder + QStringLiteral("/LocalStorage.data"));
        ConfStorage* store = ConfStorage::instance();
        store->registerConf(QStringLiteral("Save.SaveQuality"), &s->quality);
        store->registerConf(QStringLiteral("Save.WriteExif"), &s->writeExif);
        store->registerConf(QStringLiteral("Save.AutoSave.autoCleanupEnabled"), &s->cleanupEnabled);
        store->registerConf(QStringLiteral("Save.AutoSave.cleanupDays"), &s->cleanupDays);
        store->registerConf(QStringLiteral("Save.ManualSave"), &s->manualSave);
        return s;
    }();
    return *settings;
}

void SaveSettings::reset()
{
    quality = 100;
    writeExif = false;
    cleanupEnabled = false;
    cleanupDays = 7;
    manualSave = QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.png");
}

RecordingNotifications::RecordingNotifications()
{
    NotificationSeam::install(this);
}

RecordingNotifications::~RecordingNotifications()
{
    NotificationSeam::install(nullptr);
}

bool RecordingNotifications::showNotification(const AppNotice& notice)
{
    texts << notice.text;
    notices << notice;
    return true;
}

void waitForSaves()
{
    // A job may post another (the clean-up after a save), and queue reports to the GUI thread.
    for (int round = 0; round < 3; ++round) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
}

QImage pattern(int width, int height, bool alpha)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgba(x * 7 % 256, y * 5 % 256, (x + y) * 3 % 256, alpha ? 255 - (x + y) % 200 : 255);
        }
    }
    return image;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString tool(const QString& program, const QStringList& args)
{
    const velmo::test::ChildResult result = velmo::test::runChild(program, args);
    EXPECT_EQ(result.exitCode, 0) << program.toStdString() << " " << args.join(' ').toStdString() << ": "
                                  << result.err.toStdString();
    return result.exitCode == 0 ? result.out : QString();
}

} // namespace savingtest
