// The usage-statistics start: what it sends, what the identifier says, and the bar's state name
// on a damaged store.
#include "core/UsageStatistics.h"
#include "base/GlobalSettings.h"
#include "base/seams/ShotHandoffSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "core/Velmo.h"
#include "desktopbar/DesktopBarLocalStore.h"
#include "support/StoreFolder.h"
#include "support/TrackRecorder.h"
#include "utils/JuxLocalStorage.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace UsageStatisticsTest {

using velmo::test::TrackRecorder;

class UsageStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocalStorage.init(mDir.filePath(QStringLiteral("LocalStorage.data")));
        mSaved = GlobalSettings::instance().system;
    }
    void TearDown() override
    {
        if (Velmo::exists()) {
            delete Velmo::instance();
        }
        GlobalSettings::instance().system = mSaved;
        JuxTrack::instance()->init({});
        JuxTrack::instance()->identifier({});
    }
    // A new command object, which reads the first-run flag when it is built.
    void restartAs(bool firstRun)
    {
        if (Velmo::exists()) {
            delete Velmo::instance();
        }
        LocalStorage.set(QStringLiteral("IsFirstRun"), firstRun);
        Velmo::instance();
    }
    QStringList eventNames(const TrackRecorder& recorder)
    {
        QStringList names;
        for (const JuxTrackRecord& record : recorder.records()) {
            names << record.name;
        }
        return names;
    }
    velmo::test::StoreFolder mDir;
    GlobalSettings::System mSaved;
};

TEST_F(UsageStart, FirstRunAndAppStartFollowTheSetting)
{
    const struct
    {
        bool firstRun;
        bool allowed;
        QStringList want;
    } cases[] = {
        {true, true, {"FirstRun", "AppStart"}},
        {false, true, {"AppStart"}},
        {true, false, {}},
    };
    for (const auto& c : cases) {
        restartAs(c.firstRun);
        GlobalSettings::instance().system.uploadCrashInformation = c.allowed;
        TrackRecorder recorder;
        startUsageStatistics();
        EXPECT_EQ(eventNames(recorder), c.want) << c.firstRun << c.allowed;
    }
}

TEST_F(UsageStart, TurningTheSettingOffLaterStopsTheEvents)
{
    restartAs(false);
    GlobalSettings::instance().system.uploadCrashInformation = true;
    TrackRecorder recorder;
    startUsageStatistics();
    GlobalSettings::instance().system.uploadCrashInformation = false;
    JuxTrack::instance()->trackEvent(QStringLiteral("Later"), {});
    EXPECT_EQ(eventNames(recorder), QStringList({"AppStart"}));
}

TEST_F(UsageStart, TheRecordsCarryTheIdentifier)
{
    restartAs(false);
    GlobalSettings::instance().system.uploadCrashInformation = true;
    GlobalSettings::instance().system.runAsAdmin = true;
    GlobalSettings::instance().system.desktopToolBar = 1;
    TrackRecorder recorder;
    startUsageStatistics();
    const QList<JuxTrackRecord> records = recorder.records();
    ASSERT_EQ(records.size(), 1);
    const QJsonObject identity = records.first().identifier;
    const QSize primary = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(identity.value("primaryScreenSize").toString(),
              QStringLiteral("%1x%2").arg(primary.width()).arg(primary.height()));
    EXPECT_EQ(identity.value("screenCount").toInt(), QGuiApplication::screens().size());
    EXPECT_TRUE(identity.value("runAsAdmin").toBool());
    EXPECT_EQ(identity.value("buildType").toString(), "Debug");
    EXPECT_EQ(identity.value("version").toString(), VELMO_VERSION);
    EXPECT_EQ(identity.value("desktopBarSetting").toString(), "Toolbar");
    // The first run has no bar setting to report.
    EXPECT_FALSE(usageStatisticsIdentifier(true).contains("desktopBarSetting"));
}

TEST_F(UsageStart, TheBarStateNameTrustsOnlyAHidingForTheDay)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const struct
    {
        const char* what;
        QVariant closeUntil;
        int mode;
        const char* want;
    } cases[] = {
        {"not hidden", QVariant(), 0, "Ball"},
        {"hidden for today", QVariant(now + 60000), 0, "HideToday"},
        {"hidden until long past", QVariant(now - 60000), 1, "Toolbar"},
        {"a moment centuries ahead", QVariant(now + 1000LL * 3600 * 24 * 365 * 300), 2, "Disabled"},
        {"a mode outside 0-2", QVariant(), 5, "Unknown"},
    };
    for (const auto& c : cases) {
        LocalStorage.remove(DesktopBarLocalStore::kCloseUntil);
        if (c.closeUntil.isValid()) {
            LocalStorage.set(DesktopBarLocalStore::kCloseUntil, c.closeUntil);
        }
        GlobalSettings::instance().system.desktopToolBar = c.mode;
        EXPECT_EQ(desktopBarStateName(), c.want) << c.what;
    }
}

} // namespace UsageStatisticsTest

namespace UsageStatisticsTest {

// The program's usage events and failures, sent through the seams, reach the tracker.
TEST(UsageSeams, EventsAndFailuresReachTheTracker)
{
    TrackRecorder recorder;
    UsageTrackSeam::current().trackEvent(QStringLiteral("PinFromFiles"), {{"FileCount", "2"}});
    UsageTrackSeam::current().trackFailure(QStringLiteral("pin"), QStringLiteral("selected_file_unavailable"),
                                           QStringLiteral("pin_from_selected_file"));
    ShotHandoffSeam::current().trackShotAction(QStringLiteral("Pin"), QStringLiteral("Hotkey"), true);
    ShotHandoffSeam::current().trackShotFailure(QStringLiteral("capture_failed"), QStringLiteral("Copy"));
    const QList<JuxTrackRecord> records = recorder.records();
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0].name, "PinFromFiles");
    EXPECT_EQ(records[0].properties.value("FileCount").toString(), "2");
    EXPECT_EQ(records[1].kind, JuxTrackRecord::Failure);
    EXPECT_EQ(records[1].name, "pin");
    EXPECT_EQ(records[1].properties.value("Detail").toString(), "pin_from_selected_file");
    EXPECT_EQ(records[2].name, "ShotAction");
    EXPECT_EQ(records[2].properties,
              QJsonObject({{"Action", "Pin"}, {"RunFrom", "Hotkey"}, {"UseShortcut", true}}));
    EXPECT_EQ(records[3].kind, JuxTrackRecord::Failure);
    EXPECT_EQ(records[3].name, "screenshot");
    EXPECT_EQ(records[3].properties.value("Reason").toString(), "capture_failed");
}

} // namespace UsageStatisticsTest
