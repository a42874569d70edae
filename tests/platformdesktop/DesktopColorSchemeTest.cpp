// The desktop's colour scheme for real: a stand-in XDG desktop portal (a program of the test's own)
// on a private D-Bus, read as it starts and followed through its change signal; GNOME's own setting
// where no portal answers, written with the gsettings tool into a key file of the test.
#include "platform/desktop/LinuxDesktopColorScheme.h"

#include "platform/kits/OnDemandLibrary.h"
#include "support/FakeAppearancePortal.h"
#include "support/PrivateBus.h"
#include "support/ScopedEnv.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using velmo::platform::DesktopColorScheme;
using velmo::platform::LinuxDesktopColorScheme;
using velmo::test::PrivateBus;

namespace {

struct PortalCase
{
    const char* name;
    uint first;
    bool withReadOne; // a portal of the first interface version knows only Read
    DesktopColorScheme::Scheme firstScheme;
    uint then;
    DesktopColorScheme::Scheme thenScheme;
};

class PortalScheme : public ::testing::TestWithParam<PortalCase>
{
};

TEST_P(PortalScheme, IsReadAtTheStartAndFollowedWhileRunning)
{
    const PortalCase& c = GetParam();
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    velmo::test::FakeAppearancePortal portal(bus.address(), c.first, c.withReadOne);
    ASSERT_TRUE(portal.isReady());
    LinuxDesktopColorScheme scheme({bus.address(), 5000, false});
    QSignalSpy changes(&scheme, &DesktopColorScheme::sigSchemeChanged);
    EXPECT_EQ(scheme.scheme(), c.firstScheme);
    EXPECT_EQ(scheme.source(), QStringLiteral("portal"));
    changes.clear();

    ASSERT_TRUE(portal.set(c.then));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return scheme.scheme() == c.thenScheme; }, 5000));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().first().value<DesktopColorScheme::Scheme>(), c.thenScheme);
}

INSTANTIATE_TEST_SUITE_P(
    Portal, PortalScheme,
    ::testing::Values(PortalCase{"DarkThenLight", 1, true, DesktopColorScheme::PreferDark, 2,
                                 DesktopColorScheme::PreferLight},
                      PortalCase{"FirstVersionLightThenDark", 2, false, DesktopColorScheme::PreferLight, 1,
                                 DesktopColorScheme::PreferDark},
                      PortalCase{"NoPreferenceThenDark", 0, true, DesktopColorScheme::NoPreference, 1,
                                 DesktopColorScheme::PreferDark},
                      PortalCase{"AnUnknownValueIsNoPreference", 1, true, DesktopColorScheme::PreferDark, 7,
                                 DesktopColorScheme::NoPreference}),
    [](const ::testing::TestParamInfo<PortalCase>& info) { return std::string(info.param.name); });

TEST(DesktopColorSchemeWithoutPortal, WithNothingToAskTheSchemeIsUnknown)
{
    PrivateBus bus; // nobody owns the portal's name
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    LinuxDesktopColorScheme scheme({bus.address(), 5000, false});
    EXPECT_EQ(scheme.scheme(), DesktopColorScheme::Unknown);
    EXPECT_TRUE(scheme.source().isEmpty());
}

// GNOME's setting means something only in a session built on it; elsewhere GSettings (GIO, dconf's
// module) is not even loaded.
TEST(DesktopColorSchemeWithoutPortal, GnomesSettingIsAskedOnlyInAGnomeSession)
{
    const struct
    {
        const char* currentDesktop;
        bool gnome;
    } sessions[] = {{"GNOME", true},        {"ubuntu:GNOME", true}, {"GNOME-Flashback:GNOME", true},
                    {"Budgie:GNOME", true}, {"Unity", true},        {"gnome", true},
                    {"KDE", false},         {"XFCE", false},        {"X-Cinnamon", false},
                    {"", false},            {"LXQt:KDE", false}};
    for (const auto& session : sessions) {
        SCOPED_TRACE(session.currentDesktop);
        EXPECT_EQ(LinuxDesktopColorScheme::isGnomeSession(QLatin1String(session.currentDesktop)), session.gnome);
        velmo::test::ScopedEnv desktop("XDG_CURRENT_DESKTOP", session.currentDesktop);
        EXPECT_EQ(LinuxDesktopColorScheme::sessionOptions().gnomeFallback, session.gnome);
    }

    // Outside one, with no portal to answer, the scheme is unknown and GSettings stays unloaded.
    velmo::test::ScopedEnv desktop("XDG_CURRENT_DESKTOP", "KDE");
    velmo::test::ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const bool loadedBefore = OnDemandLibrary::isLoaded("VelmoGnomeSettings");
    LinuxDesktopColorScheme scheme;
    EXPECT_EQ(scheme.scheme(), DesktopColorScheme::Unknown);
    EXPECT_TRUE(scheme.source().isEmpty());
    EXPECT_EQ(OnDemandLibrary::isLoaded("VelmoGnomeSettings"), loadedBefore);
}

// Without a portal, GNOME's "color-scheme" counts, and its changes are followed. GSettings keeps
// it in a key file of the test here, written by the gsettings tool as a user's desktop would.
TEST(DesktopColorSchemeWithoutPortal, GnomesSettingIsReadAndFollowed)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (tool.isEmpty()) {
        GTEST_SKIP() << "gsettings missing";
    }
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Read once per process by GLib: nothing here has used GSettings before.
    velmo::test::ScopedEnv backend("GSETTINGS_BACKEND", "keyfile");
    velmo::test::ScopedEnv configHome("XDG_CONFIG_HOME", config.path().toUtf8().constData());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const auto gsettings = [&](const QStringList& args) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(tool, args);
        return process.waitForFinished(10000) && process.exitCode() == 0;
    };
    const QStringList key{QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")};
    if (!gsettings(QStringList{QStringLiteral("get")} + key)) {
        GTEST_SKIP() << "GNOME's desktop schemas are not installed";
    }
    ASSERT_TRUE(
        gsettings(QStringList{QStringLiteral("set")} + key + QStringList{QStringLiteral("prefer-dark")}));

    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    LinuxDesktopColorScheme scheme({bus.address(), 5000, true});
    EXPECT_EQ(scheme.scheme(), DesktopColorScheme::PreferDark);
    EXPECT_EQ(scheme.source(), QStringLiteral("gnome"));

    const struct
    {
        const char* value;
        DesktopColorScheme::Scheme scheme;
    } changes[] = {{"prefer-light", DesktopColorScheme::PreferLight},
                   {"default", DesktopColorScheme::NoPreference},
                   {"prefer-dark", DesktopColorScheme::PreferDark}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.value);
        ASSERT_TRUE(
            gsettings(QStringList{QStringLiteral("set")} + key + QStringList{QLatin1String(change.value)}));
        EXPECT_TRUE(QTest::qWaitFor([&]() { return scheme.scheme() == change.scheme; }, 10000));
    }
}

} // namespace
