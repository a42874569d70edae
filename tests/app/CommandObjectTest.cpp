// The command object's own state and its system commands.
#include "AppTestSupport.h"

#include "base/GlobalSettings.h"
#include "base/seams/AccountSeam.h"
#include "base/seams/DesktopBarSeam.h"
#include "base/seams/SettingsSyncSeam.h"
#include "core/Velmo.h"
#include "support/LogCapture.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

// The services the minute ticks reach, noting each call in one list.
class RecordingLaterServices
{
public:
    RecordingLaterServices()
    {
        AccountSeam::install(&mAccount);
        SettingsSyncSeam::install(&mSync);
        DesktopBarSeam::install(&mBar);
    }
    ~RecordingLaterServices()
    {
        AccountSeam::install(nullptr);
        SettingsSyncSeam::install(nullptr);
        DesktopBarSeam::install(nullptr);
    }

    bool loggedIn = false;
    QStringList calls;

private:
    struct Account : AccountSeam
    {
        explicit Account(RecordingLaterServices& owner) : mOwner(owner) {}
        bool isSignedIn() override { return mOwner.loggedIn; }
        void fetchUserInfo(bool) override { mOwner.calls << QStringLiteral("user"); }
        RecordingLaterServices& mOwner;
    };
    struct Sync : SettingsSyncSeam
    {
        explicit Sync(RecordingLaterServices& owner) : mOwner(owner) {}
        void syncIfLocalChanged() override { mOwner.calls << QStringLiteral("sync"); }
        RecordingLaterServices& mOwner;
    };
    struct Bar : DesktopBarSeam
    {
        explicit Bar(RecordingLaterServices& owner) : mOwner(owner) {}
        void apply() override { mOwner.calls << QStringLiteral("bar"); }
        RecordingLaterServices& mOwner;
    };
    Account mAccount{*this};
    Sync mSync{*this};
    Bar mBar{*this};
};

void tick()
{
    QMetaObject::invokeMethod(Velmo::instance(), "onMinuteTimer", Qt::DirectConnection);
}

TEST(CommandObject, MinuteTicksRunThePeriodicWork)
{
    ScopedLocalStorage storage;
    RecordingLaterServices later;
    // Automatic update checks off, so the upgrade client only notes that it was asked.
    int& upgradeMode = GlobalSettings::instance().system.upgradeMode;
    const int savedUpgradeMode = upgradeMode;
    upgradeMode = 0;
    const qint64 start = Velmo::instance()->minuteCount();
    // Line the counter up with a fresh object: tick 1 syncs, tick 599 is the ten-hour work.
    while (Velmo::instance()->minuteCount() % 600 != 0) {
        tick();
    }
    later.calls.clear();
    LogCapture log;
    for (int i = 1; i <= 600; ++i) {
        tick();
    }
    const int syncs = later.calls.count(QStringLiteral("sync"));
    EXPECT_EQ(syncs, 120); // ticks 1, 6, ..., 596
    // The upgrade client is asked once; without its settings bound it skips the check.
    EXPECT_EQ(
        log.lines(QtInfoMsg).count("[JuxUpgrade::checkNewVersion] Update check skipped by user setting"), 1);
    EXPECT_EQ(later.calls.count(QStringLiteral("user")), 0); // nobody signed in
    EXPECT_EQ(log.lines(QtWarningMsg),
              (QStringList{"[Velmo::onMinuteTimer] Minute Task: Ten Hour Timer Triggered",
                           "[Velmo::onMinuteTimer] Time Task: Check for New Version",
                           "[Velmo::onMinuteTimer] Time Task: Ten Hour Timer Finished"}));
    later.loggedIn = true;
    for (int i = 0; i < 600; ++i) {
        tick();
    }
    EXPECT_EQ(later.calls.count(QStringLiteral("user")), 1);
    EXPECT_GT(Velmo::instance()->minuteCount(), start);
    upgradeMode = savedUpgradeMode;
}

TEST(CommandObject, RunSystemSyncReturnsCodeAndOutput)
{
    const QJsonObject result =
        Velmo::instance()->runSystemSync(QStringLiteral("sh -c \"echo printed; exit 3\""));
    EXPECT_EQ(result.value(QStringLiteral("code")).toInt(), 3);
    EXPECT_EQ(result.value(QStringLiteral("output")).toString(), QStringLiteral("printed\n"));
    EXPECT_EQ(result.value(QStringLiteral("error")).toString(), QString());

    LogCapture log;
    const QJsonObject empty = Velmo::instance()->runSystemSync(QStringLiteral("   "));
    EXPECT_EQ(empty.value(QStringLiteral("output")).toString(), QString());
    EXPECT_TRUE(log.contains(QStringLiteral("[Velmo::runSystemSync] Empty command, nothing started")));
}

TEST(CommandObject, RunSystemStartsAQuotedProgramPath)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("with blank"));
    QDir().mkpath(folder);
    const QString script = folder + QStringLiteral("/write.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho \"$1\" > \"$2\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    Velmo::instance()->runSystem(QStringLiteral("\"%1\" hello %2").arg(script, out));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QFile(out).size() > 0; }, 5000));
    QFile result(out);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), QByteArray("hello\n"));
}

TEST(CommandObject, OnlySignInCallbacksAreKept)
{
    qApp->setProperty("LoginCallback", QVariant());
    Velmo::instance()->onUrlHandler(QStringLiteral("VELMO://login?code=1"));
    EXPECT_FALSE(qApp->property("LoginCallback").isValid());
    Velmo::instance()->onUrlHandler(QStringLiteral("velmo://login?code=1"));
    EXPECT_EQ(qApp->property("LoginCallback").toString(), QStringLiteral("velmo://login?code=1"));
    qApp->setProperty("LoginCallback", QVariant());
}

} // namespace
