// The settings' account page of the real program with a stored session and the account service
// on loopback, read through the program's accessibility tree: the masked profile, the hide
// switch, and the switch still on after a restart (in the settings file and on the page).
#include "AccountSeed.h"
#include "VelmoCopy.h"
#include "support/LoopbackHttpServer.h"
#include "support/ReturningUser.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using appx11::VelmoCopy;

bool openAccountPage(VelmoCopy& velmo)
{
    return appx11::openSettingsAccountPage(velmo) && velmo.widgets().waitText(QStringLiteral("Device Manage"));
}

TEST(AccountPageProgram, HidesTheProfileAndStillHidesItAfterARestart)
{
    velmo::test::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.on("/auth3/info/userinfo", [](const velmo::test::HttpRequest&) {
        return velmo::test::HttpResponse::json({{"userId", "10001"},
                                                {"nickName", "Lena"},
                                                {"phone", "13812345678"},
                                                {"email", "ab@example.com"}});
    });
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo::test::seedReturningUser(velmo.programDir());
    ASSERT_TRUE(appx11::seedSession(velmo, QStringLiteral("tok-page-access"), QStringLiteral("tok-page-refresh")));
    velmo.setEnv(QStringLiteral("VELMO_API_ROOT"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    ASSERT_TRUE(server.waitForRequests(1, 20000, "/auth3/info/userinfo"));

    velmo::test::ProgramWidgets& screen = velmo.widgets();
    ASSERT_TRUE(openAccountPage(velmo)) << qPrintable(screen.lastText());
    for (const QString& shown : {QStringLiteral("Lena"), QStringLiteral("ID: 10001"), QStringLiteral("138****5678"),
                                 QStringLiteral("ab*****@example.com")}) {
        EXPECT_TRUE(screen.waitText(shown)) << qPrintable(shown) << " in " << qPrintable(screen.lastText());
    }
    ASSERT_TRUE(screen.click([](const velmo::test::ShownWidget& w) {
        return w.role == QLatin1String("CheckBox") && w.name == QLatin1String("Hide Personal Info");
    })) << qPrintable(screen.lastTree());
    ASSERT_TRUE(screen.waitText(QStringLiteral("Show Personal Info"))) << qPrintable(screen.lastText());
    EXPECT_TRUE(screen.waitText(QStringLiteral("ID: ****"))) << qPrintable(screen.lastText());
    EXPECT_FALSE(screen.lastTextContains(QStringLiteral("10001")));
    EXPECT_FALSE(screen.lastTextContains(QStringLiteral("Lena")));
    velmo.quitAndReadLog();

    const QString settingsFile = velmo.env().value(QStringLiteral("XDG_CONFIG_HOME")) +
                                 QStringLiteral("/Unknown Organization/Velmo.conf");
    QFile file(settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(settingsFile);
    EXPECT_TRUE(file.readAll().contains("hidePersonalInfo=true"));

    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    ASSERT_TRUE(openAccountPage(velmo)) << qPrintable(screen.lastText());
    EXPECT_TRUE(screen.waitText(QStringLiteral("Show Personal Info"))) << qPrintable(screen.lastText());
    EXPECT_TRUE(screen.waitText(QStringLiteral("ID: ****"))) << qPrintable(screen.lastText());
    EXPECT_FALSE(screen.lastTextContains(QStringLiteral("10001")));
    velmo.quitAndReadLog();
}

} // namespace
