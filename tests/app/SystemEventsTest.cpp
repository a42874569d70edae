// The application controller's answers to desktop events: a display change refreshes the
// screens and reloads the main style sheet only for a new pixel ratio; unlocking the session
// refreshes the screens and installs an upgrade that waits for a restart; "Follow the system"
// switches the theme when the desktop's colour scheme changes.
#include "AppTestSupport.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "core/GlobalMouseCommands.h"
#include "core/MainApplication.h"
#include "core/Velmo.h"
#include "actions/VelmoActionManage.h"
#include "keymouse/JuxGloabalMouse.h"
#include "style/JuxStyleTheme.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/PackageSigner.h"
#include "support/ScopedEnv.h"
#include "support/TestEnvironment.h"
#include "support/fakes/FakeDesktopColorScheme.h"
#include "support/fakes/FakeGlobalInput.h"
#include "support/fakes/FakeHotkeyService.h"
#include "support/fakes/FakeSystemEventWatcher.h"
#include "upgrade/JuxUpgrade.h"
#include "widget2/ThemeControl.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using velmo::test::FakeSystemEventWatcher;
using velmo::test::LogCapture;

namespace {

constexpr int kEventsCtrlRightDrag = 0x04000000 | 0x100;
const char kScreenRefresh[] = "[JuxScreenManager::refresh] Screen refresh requested";
const char kSheetLoaded[] = "Main QSS loaded";

// A started controller on fakes, with Ctrl+right drag as a gesture whose modifier is held.
class RunningApplication : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hotkeys.install();
        m_input.install();
        m_events.install();
        m_scheme.install();
        // Nothing may reach a real upgrade service unless a test serves one.
        JuxUpgrade::setServiceRoot(QStringLiteral("http://127.0.0.1:9"));
        MainApplication::setPixelRatioSource([this]() { return m_ratio; });
    }

    void TearDown() override
    {
        m_input.held = Qt::NoModifier;
        delete m_app;
        delete Velmo::instance();
        VelmoActionManage::release();
        MainApplication::setPixelRatioSource({});
        JuxUpgrade::setServiceRoot(QString());
        JuxUpgrade::setAuxiliaryProgram(QString());
        JuxUpgrade::setPackageFolder(QString());
    }

    void startApplication()
    {
        m_app = new MainApplication;
        // Bounds only a failure waits out: a start under ThreadSanitizer on a busy machine takes
        // seconds.
        ASSERT_TRUE(QTest::qWaitFor([&]() { return m_app->isDelayInitDone(); }, kStartMs));
        // The start-up's own sheet load is behind us.
        ASSERT_TRUE(QTest::qWaitFor([&]() { return m_log.contains(kSheetLoaded); }, kStartMs));
    }
    static constexpr int kStartMs = 60000;

    // Holds Ctrl until the gestures wait for the mouse button.
    JuxGloabalMouse* holdGestureModifier()
    {
        GlobalMouseCommands* commands = Velmo::instance()->globalMouse();
        JuxGloabalMouse* mouse = commands ? commands->gestureObject() : nullptr;
        if (!mouse) {
            return nullptr;
        }
        ConfStorage::instance()->set(QStringLiteral("Global Mouse.shotAndPin"), kEventsCtrlRightDrag);
        m_input.held = Qt::ControlModifier;
        const bool held =
            QTest::qWaitFor([&]() { return mouse->state() == JuxGloabalMouse::ModifierHeld; }, 2000);
        return held ? mouse : nullptr;
    }

    // Raises a desktop event while a gesture's modifier is held: the screens are read again and
    // the gesture starts over.
    void raiseDuringAGesture(void (velmo::platform::SystemEventWatcher::*event)())
    {
        JuxGloabalMouse* mouse = holdGestureModifier();
        ASSERT_NE(mouse, nullptr);
        m_log.clear();
        (m_events.*event)();
        EXPECT_TRUE(m_log.contains(kScreenRefresh));
        EXPECT_EQ(mouse->state(), JuxGloabalMouse::WaitModifier);
    }

    ScopedLocalStorage m_storage;
    velmo::test::FakeHotkeyService m_hotkeys;
    velmo::test::FakeGlobalInput m_input;
    FakeSystemEventWatcher m_events;
    velmo::test::FakeDesktopColorScheme m_scheme;
    LogCapture m_log;
    double m_ratio = 1.0;
    MainApplication* m_app = nullptr;
};

struct RatioCase
{
    const char* name;
    double before;
    double after;
    bool reloads;
};

class DisplayChange : public RunningApplication, public ::testing::WithParamInterface<RatioCase>
{
};

TEST_P(DisplayChange, RefreshesTheScreensResetsGesturesAndReloadsTheSheetForANewRatio)
{
    m_ratio = GetParam().before;
    startApplication();
    EXPECT_TRUE(m_events.started);
    EXPECT_EQ(m_app->pixelRatio(), GetParam().before);

    m_ratio = GetParam().after;
    ASSERT_NO_FATAL_FAILURE(raiseDuringAGesture(&velmo::platform::SystemEventWatcher::sigDisplayChanged));
    EXPECT_EQ(m_app->pixelRatio(), GetParam().after);
    if (GetParam().reloads) {
        EXPECT_TRUE(QTest::qWaitFor([&]() { return m_log.contains(kSheetLoaded); }, kStartMs));
    } else {
        QTest::qWait(300); // the sheet loads 100 ms after it was asked for
        EXPECT_FALSE(m_log.contains(kSheetLoaded));
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DisplayChange,
                         ::testing::Values(RatioCase{"SameRatio", 1.0, 1.0, false},
                                           RatioCase{"Grown", 1.0, 1.5, true},
                                           RatioCase{"Shrunk", 1.5, 1.25, true},
                                           RatioCase{"FirstReadingUnknown", 0.0, 1.5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunningApplication, StoppingTheControllerStopsTheDesktopEvents)
{
    startApplication();
    EXPECT_TRUE(m_events.started);
    delete m_app;
    m_app = nullptr;
    EXPECT_FALSE(m_events.started);
}

// "Follow the system" takes the desktop's scheme at the start and each change of it while running;
// a theme chosen by hand stays.
TEST_F(RunningApplication, FollowTheSystemSwitchesTheThemeWithTheDesktop)
{
    using Scheme = velmo::platform::DesktopColorScheme::Scheme;
    using velmo::platform::DesktopColorScheme;
    const auto dark = []() {
        const bool style = JuxStyleTheme::instance()->mode() == JuxStyleTheme::Dark;
        const bool controls =
            JuxWidget2::ThemeControl::instance()->currentThemeMode() == JuxWidget2::ThemeControl::Dark;
        EXPECT_EQ(style, controls) << "the two control sets disagree";
        return style;
    };
    ConfStorage::instance()->set(QStringLiteral("Appearance.ThemeMode"), 2);
    m_scheme.current = DesktopColorScheme::PreferDark;
    startApplication();
    EXPECT_TRUE(dark());
    const struct
    {
        Scheme scheme;
        bool dark;
    } changes[] = {{DesktopColorScheme::PreferLight, false},
                   {DesktopColorScheme::PreferDark, true},
                   {DesktopColorScheme::NoPreference, false},
                   {DesktopColorScheme::Unknown, false}};
    for (const auto& change : changes) {
        SCOPED_TRACE(int(change.scheme));
        m_scheme.change(change.scheme);
        EXPECT_EQ(dark(), change.dark);
    }
    ConfStorage::instance()->set(QStringLiteral("Appearance.ThemeMode"), 0);
    m_scheme.change(DesktopColorScheme::PreferDark);
    EXPECT_FALSE(dark()) << "a light theme chosen by hand follows nothing";
    ConfStorage::instance()->setToDefault(QStringLiteral("Appearance.ThemeMode"), false);
}

// The upgrade service on loopback offers one version, which the automatic mode downloads.
class SessionUnlock : public RunningApplication
{
protected:
    void serveUpgrade()
    {
        const QByteArray package = QByteArray("velmo package ") + QByteArray(5000, 'p');
        m_server.serveFile("/pkg", velmo::test::ServedFile{package, {}, {}, true});
        QDir(m_dir.path()).mkpath("packages");
        JuxUpgrade::setPackageFolder(m_dir.filePath("packages"));
        JuxUpgrade::setServiceRoot(m_server.url(QString()));
        JuxUpgrade::setAuxiliaryProgram(velmo::test::TestEnvironment::binDir() + "/velmo_arg_recorder");
        QCoreApplication::setApplicationVersion("1.4.2");
        const QJsonObject offer{
            {"version", "1.5.0"},
            {"direct_md5",
             QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Md5).toHex())},
            {"direct_url", QJsonArray{m_server.url("/pkg")}},
            {"direct_signature", QString::fromLatin1(velmo::test::makerKeys().sign(package))}};
        const QByteArray body = QJsonDocument(QJsonArray{offer}).toJson(QJsonDocument::Compact);
        // The request path has tests of its own; every check is answered here.
        m_server.setFallback([body](const velmo::test::HttpRequest& request) {
            return request.target.startsWith("/api/check/")
                       ? velmo::test::HttpResponse::raw(200, body, "application/json")
                       : velmo::test::HttpResponse::raw(404, QByteArray());
        });
    }

    // The install quits into a counter instead of ending the test.
    void keepRunningOnInstall()
    {
        GlobalSettings::System& system = GlobalSettings::instance().system;
        JuxUpgrade::instance()->init(&system.upgradeMode, &system.upgradeType, [this]() { ++m_quits; });
    }

    QTemporaryDir m_dir;
    velmo::test::LoopbackHttpServer m_server;
    int m_quits = 0;
    QString m_record = m_dir.filePath("record.txt");
    velmo::test::ScopedEnv m_recordEnv{"VELMO_ARG_RECORD", m_dir.filePath("record.txt").toUtf8().constData()};
    velmo::test::ScopedEnv m_keyEnv{"VELMO_UPGRADE_PUBLIC_KEY",
                                    velmo::test::makerKeys().publicKey().toUtf8().constData()};
};

TEST_F(SessionUnlock, WhileRestartToUpdateIsVisibleStartsTheInstall)
{
    serveUpgrade();
    startApplication();
    QAction* restart = m_app->restartToUpdateAction();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return restart->isVisible(); }, 10000));
    keepRunningOnInstall();

    ASSERT_NO_FATAL_FAILURE(
        raiseDuringAGesture(&velmo::platform::SystemEventWatcher::sigSystemSessionUnlocked));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QFile::exists(m_record); }, 5000));
    EXPECT_EQ(m_quits, 1);
    EXPECT_EQ(m_app->trayIcon(), nullptr);
    EXPECT_EQ(JuxUpgrade::instance()->state(), JuxUpgrade::Installing);
}

TEST_F(SessionUnlock, WithoutAReadyUpgradeInstallsNothing)
{
    startApplication(); // the check fails: nothing answers on port 9
    keepRunningOnInstall();

    ASSERT_NO_FATAL_FAILURE(
        raiseDuringAGesture(&velmo::platform::SystemEventWatcher::sigSystemSessionUnlocked));
    QTest::qWait(50); // an install would start from a zero-delay timer
    EXPECT_EQ(m_quits, 0);
    EXPECT_NE(m_app->trayIcon(), nullptr);
    EXPECT_FALSE(m_app->restartToUpdateAction()->isVisible());
}

} // namespace
