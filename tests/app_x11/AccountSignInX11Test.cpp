// Signing in from the settings' account page of the real program against a loopback account
// service, driven as a user drives it: its controls found through the program's accessibility
// tree, clicks and typing with xdotool, the system browser replaced by an argument recorder named
// xdg-open.
#include "AccountSeed.h"
#include "ProgramWindows.h"
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/ReturningUser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace AccountSignInX11Test {

using appx11::VelmoCopy;
using appx11::xdotool;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

constexpr const char* kPasswordPath = "/auth3/login/password";
constexpr const char* kProfilePath = "/auth3/info/userinfo";
constexpr const char* kSocialNewPath = "/auth3/login/social/new";
constexpr const char* kSocialCheckPath = "/auth3/login/social/check";
const QString kAccess = QStringLiteral("acc-program-51d2");

QString expiryIn(qint64 ms)
{
    return QDateTime::currentDateTimeUtc().addMSecs(ms).toString(Qt::ISODateWithMs);
}

QJsonObject profile()
{
    return {{QStringLiteral("userId"), QStringLiteral("10001")}, {QStringLiteral("nickName"), QStringLiteral("Nick")}};
}

// A returning user's copy of the program, its settings' account page on the screen.
class AccountPage
{
public:
    AccountPage()
    {
        server.on(kProfilePath, [](const HttpRequest&) { return HttpResponse::json(profile()); });
    }
    ~AccountPage() { velmo.quitAndReadLog(); }

    void start()
    {
        ASSERT_TRUE(server.isListening());
        ASSERT_TRUE(velmo.ok());
        velmo::test::seedReturningUser(velmo.programDir());
        velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                     QStringLiteral("unix:path=/nonexistent/velmo-no-bus"));
        velmo.setEnv(QStringLiteral("VELMO_API_ROOT"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
        ASSERT_TRUE(velmo.start());
        ASSERT_TRUE(velmo.waitRunning());
    }

    void openAccountPage() { ASSERT_TRUE(appx11::openSettingsAccountPage(velmo)) << qPrintable(shown().lastText()); }

    velmo::test::ProgramWidgets& shown() { return velmo.widgets(); }

    VelmoCopy velmo;
    velmo::test::LoopbackHttpServer server;
};

TEST(AccountSignInProgram, APasswordSignInFromTheSettingsSurvivesARestart)
{
    AccountPage page;
    page.server.on(kPasswordPath, [](const HttpRequest&) {
        const QJsonObject token{{"access", kAccess},
                                {"accessExpiresAt", expiryIn(3600 * 1000)},
                                {"refresh", QStringLiteral("ref-program-77e0")},
                                {"refreshExpiresAt", expiryIn(24 * 3600 * 1000)}};
        return HttpResponse::json({{"state", 2}, {"loginInfo", QJsonObject{{"token", token}, {"userInfo", profile()}}}});
    });
    ASSERT_NO_FATAL_FAILURE(page.start());
    ASSERT_NO_FATAL_FAILURE(page.openAccountPage());
    ASSERT_TRUE(page.shown().waitText(QStringLiteral("Sign in to Velmo"))) << qPrintable(page.shown().lastText());
    EXPECT_TRUE(page.shown().lastTextContains(QStringLiteral("Verification Code"))) << "the code tab comes first";

    ASSERT_TRUE(page.shown().clickNamed(QStringLiteral("Password"), QStringLiteral("StaticText")))
        << qPrintable(page.shown().lastTree());
    // The password field follows the account field in the focus order.
    ASSERT_TRUE(page.shown().waitNamed(QStringLiteral("Password"), QStringLiteral("EditableText")).has_value())
        << qPrintable(page.shown().lastTree());
    ASSERT_TRUE(page.shown().clickNamed(QStringLiteral("Email"), QStringLiteral("EditableText")))
        << qPrintable(page.shown().lastTree());
    xdotool({QStringLiteral("type"), QStringLiteral("a@b.cn")});
    xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
    xdotool({QStringLiteral("type"), QStringLiteral("Secret123")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    ASSERT_TRUE(page.server.waitForRequests(1, 15000, kPasswordPath)) << qPrintable(page.velmo.log());
    const HttpRequest request = page.server.requests(kPasswordPath).first();
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.value("account").toString(), QStringLiteral("a@b.cn"));
    EXPECT_EQ(body.value("password").toString(), QStringLiteral("1561482c1292222496d39bb43eb61619184a51c9"));
    EXPECT_TRUE(body.value("osinfo").isObject());
    EXPECT_TRUE(page.shown().waitText(QStringLiteral("Device Manage")))
        << "the account page replaces the sign-in form: " << qPrintable(page.shown().lastText());
    EXPECT_FALSE(page.shown().lastTextContains(QStringLiteral("Sign in to Velmo")));

    const QString firstLog = page.velmo.quitAndReadLog();
    EXPECT_FALSE(firstLog.contains(QStringLiteral("Secret123")));
    EXPECT_FALSE(firstLog.contains(kAccess));

    const int profilesBefore = page.server.requests(kProfilePath).size();
    ASSERT_TRUE(page.velmo.start());
    ASSERT_TRUE(page.velmo.waitRunning());
    ASSERT_TRUE(page.server.waitForRequests(profilesBefore + 1, 20000, kProfilePath)) << qPrintable(page.velmo.log());
    EXPECT_EQ(page.server.requests(kProfilePath).at(profilesBefore).header("Authorization"),
              "Bearer " + kAccess.toUtf8())
        << "the restarted program asks with the stored session";
    ASSERT_NO_FATAL_FAILURE(page.openAccountPage());
    EXPECT_TRUE(page.shown().waitText(QStringLiteral("Device Manage"))) << qPrintable(page.shown().lastText());
    EXPECT_FALSE(page.shown().lastTextContains(QStringLiteral("Sign in to Velmo")));
}

TEST(AccountSignInProgram, OnlyAWebAddressFromTheServiceReachesTheBrowser)
{
    const struct
    {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://id.example.com/auth?x=1", true},
        {"file:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        AccountPage page;
        const QString url = QString::fromLatin1(c.url);
        page.server.on(kSocialNewPath, [url](const HttpRequest&) {
            return HttpResponse::json({{"sid", QStringLiteral("soc-1")}, {"url", url}});
        });
        page.server.on(kSocialCheckPath, [](const HttpRequest&) { return HttpResponse::json({{"state", 0}}); });
        QTemporaryDir tools;
        ASSERT_FALSE(velmo::test::copyHelperProgram(QStringLiteral("velmo_arg_recorder"), tools.path()).isEmpty());
        ASSERT_TRUE(QFile::rename(tools.filePath(QStringLiteral("velmo_arg_recorder")), tools.filePath(QStringLiteral("xdg-open"))));
        const QString record = tools.filePath(QStringLiteral("opened.txt"));
        page.velmo.setEnv(QStringLiteral("PATH"), tools.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        page.velmo.setEnv(QStringLiteral("VELMO_ARG_RECORD"), record);
        ASSERT_NO_FATAL_FAILURE(page.start());
        ASSERT_NO_FATAL_FAILURE(page.openAccountPage());
        ASSERT_TRUE(page.shown().clickNamed(QStringLiteral("Sign in with Google"), QStringLiteral("Button")))
            << qPrintable(page.shown().lastTree());
        ASSERT_TRUE(page.server.waitForRequests(1, 15000, kSocialNewPath)) << qPrintable(page.velmo.log());
        if (c.opened) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 10000))
                << qPrintable(page.velmo.quitAndReadLog());
            QFile file(record);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll().contains(c.url));
        } else {
            EXPECT_TRUE(page.shown().waitText(QStringLiteral("Failed to get the login URL")))
                << qPrintable(page.shown().lastText());
            // A browser the program would start wrongly has this long to show up.
            QTest::qWait(1500);
            EXPECT_FALSE(QFile::exists(record)) << "nothing was handed to the browser";
        }
    }
}

} // namespace AccountSignInX11Test
