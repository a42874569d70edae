// The settings' account page of the real program with a stored session and the account service
// on loopback, read off the screen with tesseract: the masked profile, the hide switch, and the
// switch still on after a restart (in the settings file and on the page).
#include "AccountSeed.h"
#include "ScreenWords.h"
#include "VelmoCopy.h"
#include "support/LoopbackHttpServer.h"
#include "support/ReturningUser.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using appx11::ScreenWords;
using appx11::VelmoCopy;

bool openAccountPage(VelmoCopy& velmo, ScreenWords& screen)
{
    return appx11::openSettingsAccountPage(velmo, screen) && screen.waitText(QStringLiteral("Device Manage"));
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

    ScreenWords screen;
    ASSERT_TRUE(openAccountPage(velmo, screen)) << qPrintable(screen.lastText);
    for (const QString& shown : {QStringLiteral("Lena"), QStringLiteral("ID: 10001"), QStringLiteral("138****5678"),
                                 QStringLiteral("ab*****@example.com")}) {
        EXPECT_TRUE(screen.waitText(shown)) << qPrintable(shown) << " in " << qPrintable(screen.lastText);
    }
    ASSERT_TRUE(screen.clickWord(QStringLiteral("Hide"))) << qPrintable(screen.lastText);
    ASSERT_TRUE(screen.waitText(QStringLiteral("Show Personal Info"))) << qPrintable(screen.lastText);
    EXPECT_TRUE(screen.text().contains(QStringLiteral("ID: ****"))) << qPrintable(screen.lastText);
    EXPECT_FALSE(screen.lastText.contains(QStringLiteral("10001")));
    EXPECT_FALSE(screen.lastText.contains(QStringLiteral("Lena")));
    velmo.quitAndReadLog();

    const QString settingsFile = velmo.env().value(QStringLiteral("XDG_CONFIG_HOME")) +
                                 QStringLiteral("/Unknown Organization/Velmo.conf");
    QFile file(settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(settingsFile);
    EXPECT_TRUE(file.readAll().contains("hidePersonalInfo=true"));

    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    ScreenWords restarted;
    ASSERT_TRUE(openAccountPage(velmo, restarted)) << qPrintable(restarted.lastText);
    EXPECT_TRUE(restarted.waitText(QStringLiteral("Show Personal Info"))) << qPrintable(restarted.lastText);
    EXPECT_TRUE(restarted.text().contains(QStringLiteral("ID: ****"))) << qPrintable(restarted.lastText);
    EXPECT_FALSE(restarted.lastText.contains(QStringLiteral("10001")));
    velmo.quitAndReadLog();
}

} // namespace
