// The session service: sign-in replies, the profile, sign-out asked for or forced by the service,
// region switches, and the endpoints it registers.
#include "SessionFixture.h"

#include "auth/session/JuxAuthApplication.h"
#include "auth/session/JuxAuthInit.h"
#include "auth/storage/JuxMachineDpapiStorage.h"
#include "auth/storage/JuxStorage.h"
#include "network/JuxNetwork.h"
#include "notification/JuxNotification.h"
#include "support/FileTree.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "utils/JuxMetaDataClass.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace JuxAuth;
using namespace authsession_test;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

Application* session()
{
    return Application::instance();
}

// A shown window has a label or button with this text.
bool noticeShows(const QString& text)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text() == text) {
                return true;
            }
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->text() == text) {
                return true;
            }
        }
    }
    return false;
}

class SessionService : public AccountSession
{
};

TEST_F(SessionService, EveryEndpointLivesUnderTheAccountRoot)
{
    int count = 0;
    const EndpointRecord* endpoints = accountEndpoints(&count);
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromLatin1(endpoints[i].name);
        SCOPED_TRACE(endpoints[i].name);
        ASSERT_TRUE(JuxNetwork::instance()->hasEndpoint(name));
        const JuxNetwork::EndpointInfo& info = JuxNetwork::instance()->getEndpointInfo(name);
        EXPECT_TRUE(info.url.startsWith(QStringLiteral("{API_ENDPOINT}/auth3/")));
        EXPECT_FALSE(info.url.contains(QStringLiteral("%1")));
        EXPECT_EQ(info.needJwtAuth, endpoints[i].needJwt);
        EXPECT_EQ(bool(info.errorTextTransform), endpoints[i].sessionErrorTransform);
        EXPECT_EQ(info.maxReplyBytes, endpoints[i].maxReplyBytes);
    }
    struct Expected
    {
        const char* name;
        bool jwt;
        bool transform;
        qint64 maxReplyBytes;
    };
    const Expected spotChecks[] = {{"NewAccessToken", false, false, 256 * 1024},
                                   {"Logout", true, false, 256 * 1024},
                                   {"UserConfigGet", true, false, 4 * 1024 * 1024},
                                   {"UserConfigUpdate", true, true, 256 * 1024},
                                   {"LoginPassword", false, false, 256 * 1024},
                                   {"GetLoginSessionList", true, true, 1024 * 1024}};
    for (const Expected& e : spotChecks) {
        SCOPED_TRACE(e.name);
        const JuxNetwork::EndpointInfo& info =
            JuxNetwork::instance()->getEndpointInfo(QString::fromLatin1(e.name));
        EXPECT_EQ(info.needJwtAuth, e.jwt);
        EXPECT_EQ(bool(info.errorTextTransform), e.transform);
        EXPECT_EQ(info.maxReplyBytes, e.maxReplyBytes);
    }
}

TEST_F(SessionService, ASignInReplyIsStoredAndAnnounced)
{
    QSignalSpy logined(session(), &Application::sigUserLogined);
    QSignalSpy refreshed(session(), &Application::sigUserInfoRefreshed);
    signIn(QStringLiteral("acc-1"), 60 * kMinute, QStringLiteral("ref-1"), 30 * kDay, QStringLiteral("u-7"));
    EXPECT_TRUE(session()->isLogined());
    EXPECT_EQ(session()->userInfo()->userId(), QStringLiteral("u-7"));
    EXPECT_EQ(logined.size(), 1);
    EXPECT_EQ(refreshed.size(), 1);
    // A new process reads it back.
    JuxStorage again(m_dir.filePath(QStringLiteral("LoginData")));
    EXPECT_EQ(again.accessToken(), QStringLiteral("acc-1"));
    EXPECT_EQ(again.userInfo().value(QStringLiteral("userId")).toString(), QStringLiteral("u-7"));
}

TEST_F(SessionService, AnUnusableSignInReplyLeavesTheEarlierSession)
{
    signIn(QStringLiteral("acc-1"), 60 * kMinute, QStringLiteral("ref-1"), 30 * kDay, QStringLiteral("u-1"));
    const QJsonObject goodToken = tokenReply(QStringLiteral("acc-2"), kDay, QStringLiteral("ref-2"), kDay);
    QJsonObject emptyRefresh = goodToken;
    emptyRefresh.insert(QStringLiteral("refresh"), QString());
    QJsonObject wrongTypes = goodToken;
    wrongTypes.insert(QStringLiteral("access"), 17);
    struct Case
    {
        const char* name;
        QJsonObject reply;
    };
    const Case cases[] = {
        {"no token", {{"userInfo", profile("u-2")}}},
        {"no profile", {{"token", goodToken}}},
        {"empty refresh", {{"token", emptyRefresh}, {"userInfo", profile("u-2")}}},
        {"access of another type", {{"token", wrongTypes}, {"userInfo", profile("u-2")}}},
        {"token not an object", {{"token", "acc-2"}, {"userInfo", profile("u-2")}}},
        {"profile without user", {{"token", goodToken}, {"userInfo", QJsonObject{{"nickName", "n"}}}}},
        {"user id a number", {{"token", goodToken}, {"userInfo", QJsonObject{{"userId", 42}}}}},
    };
    QSignalSpy logined(session(), &Application::sigUserLogined);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(session()->onReceiveLoginInfo(c.reply));
        EXPECT_EQ(session()->userInfo()->userId(), QStringLiteral("u-1"));
        EXPECT_EQ(JuxStorage::instance()->accessToken(), QStringLiteral("acc-1"));
        EXPECT_EQ(JuxStorage::instance()->refreshToken(), QStringLiteral("ref-1"));
    }
    EXPECT_EQ(logined.size(), 0);
}

TEST_F(SessionService, TheProfileIsFetchedOnceAtATimeAndOnlyWhileSignedIn)
{
    m_server.on(kProfilePath, [](const HttpRequest&) {
        QJsonObject fresh = profile(QStringLiteral("u-1"));
        fresh.insert(QStringLiteral("nickName"), QStringLiteral("Renamed"));
        fresh.insert(QStringLiteral("extra"), 5);
        HttpResponse response = HttpResponse::json(fresh);
        response.delayMs = 50;
        return response;
    });
    QSignalSpy started(session(), &Application::sigStartFetchUserInfo);
    QSignalSpy refreshed(session(), &Application::sigUserInfoRefreshed);
    session()->fetchUserInfo(false);
    settle();
    EXPECT_EQ(started.size(), 0);
    EXPECT_EQ(m_server.requestCount(), 0);

    signIn(QStringLiteral("acc-1"), 60 * kMinute, QStringLiteral("ref-1"), 30 * kDay);
    refreshed.clear();
    session()->fetchUserInfo(true);
    session()->fetchUserInfo(false);
    EXPECT_EQ(started.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&refreshed] { return refreshed.size() == 1; }, 5000));
    const QList<HttpRequest> gets = m_server.requests(kProfilePath);
    ASSERT_EQ(gets.size(), 1);
    EXPECT_EQ(gets.first().query(), QByteArray("active=true"));
    EXPECT_EQ(session()->userInfo()->nickname(), QStringLiteral("Renamed"));
    // The whole object is kept, members this program does not read included.
    EXPECT_EQ(JuxStorage::instance()->userInfo().value(QStringLiteral("extra")).toInt(), 5);
}

TEST_F(SessionService, AProfileReplyThatIsNoProfileChangesNothing)
{
    struct Case
    {
        const char* name;
        QByteArray body;
    };
    const Case cases[] = {
        {"no user id", R"({"nickName":"x"})"},
        {"user id a number", R"({"userId":42})"},
        {"user id empty", R"({"userId":""})"},
        {"megabyte user id of another type", "{\"userId\":[\"" + QByteArray(1 << 20, 'a') + "\"]}"},
    };
    signIn(QStringLiteral("acc-1"), 60 * kMinute, QStringLiteral("ref-1"), 30 * kDay, QStringLiteral("u-1"));
    QSignalSpy refreshed(session(), &Application::sigUserInfoRefreshed);
    QSignalSpy logout(session(), &Application::sigUserLogout);
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray body = c.body;
        m_server.on(kProfilePath,
                    [body](const HttpRequest&) { return HttpResponse::raw(200, body, "application/json"); });
        session()->fetchUserInfo(false);
        ++sent;
        // The next call sends again: the running flag was cleared.
        ASSERT_TRUE(m_server.waitForRequests(sent, 5000, kProfilePath));
        settle(50);
        EXPECT_EQ(session()->userInfo()->userId(), QStringLiteral("u-1"));
        EXPECT_EQ(JuxStorage::instance()->userInfo().value(QStringLiteral("userId")).toString(),
                  QStringLiteral("u-1"));
    }
    session()->fetchUserInfo(false);
    EXPECT_TRUE(m_server.waitForRequests(sent + 1, 5000, kProfilePath));
    EXPECT_EQ(refreshed.size(), 0);
    EXPECT_EQ(logout.size(), 0);
}

TEST_F(SessionService, AProfileReplyAfterTheSessionEndedIsDropped)
{
    struct Case
    {
        const char* name;
        std::function<void()> endSession;
    };
    const Case cases[] = {
        {"signed out", [] { session()->clearLoginInfo(); }},
        {"region switched",
         [] {
             JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::International);
             session()->reloadUserInfo();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
        session()->reloadUserInfo();
        signIn(QStringLiteral("acc-1"), 60 * kMinute, QStringLiteral("ref-1"), 30 * kDay,
               QStringLiteral("u-old"));
        m_server.clearRequests();
        m_server.on(kProfilePath, [](const HttpRequest&) {
            HttpResponse response = HttpResponse::json(profile(QStringLiteral("u-old")));
            response.delayMs = 300;
            return response;
        });
        QSignalSpy refreshed(session(), &Application::sigUserInfoRefreshed);
        session()->fetchUserInfo(false);
        ASSERT_TRUE(m_server.waitForRequests(1, 5000, kProfilePath));
        c.endSession();
        settle(600);
        EXPECT_FALSE(session()->isLogined());
        EXPECT_EQ(refreshed.size(), 0);
        EXPECT_TRUE(JuxStorage::instance()->userInfo().isEmpty());
        // The new session asks anew at once.
        signIn(QStringLiteral("acc-3"), 60 * kMinute, QStringLiteral("ref-3"), 30 * kDay,
               QStringLiteral("u-new"));
        session()->fetchUserInfo(false);
        EXPECT_TRUE(m_server.waitForRequests(2, 5000, kProfilePath));
        settle(400);
        session()->clearLoginInfo();
    }
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
}

TEST_F(SessionService, TheServiceEndingTheSessionSignsOutOnceWithANotice)
{
    signIn(QStringLiteral("acc-9"), 60 * kMinute, QStringLiteral("ref-9"), 30 * kDay);
    m_server.on(kProfilePath, [](const HttpRequest&) {
        return HttpResponse::json({{"error", "SessionLoginState.Logout"}}, 401);
    });
    QSignalSpy logout(session(), &Application::sigUserLogout);
    QSignalSpy failed(session(), &Application::sigFetchUserInfoFailed);
    session()->fetchUserInfo(false);
    ASSERT_TRUE(QTest::qWaitFor([&failed] { return !failed.isEmpty(); }, 5000));
    const QString message = QStringLiteral("Your account has been logged out.");
    EXPECT_EQ(failed.first().first().toString(), message);
    settle(100);
    EXPECT_EQ(logout.size(), 1);
    EXPECT_FALSE(session()->isLogined());
    EXPECT_TRUE(noticeShows(message));
    EXPECT_TRUE(noticeShows(QStringLiteral("Login")));
    // Nothing of the session is left on disk, as the next start reads it.
    JuxMachineDpapiStorage file(m_dir.filePath(QStringLiteral("LoginData")), nullptr,
                                QStringLiteral("VelmoSecureStorageKey"));
    for (const char* key : {"juxAccessToken", "juxAccessTokenExpiresAt", "juxRefreshToken",
                            "juxRefreshTokenExpiresAt", "juxUserInfo"}) {
        EXPECT_TRUE(file.read(QString::fromLatin1(key)).isEmpty()) << key;
    }
}

TEST_F(SessionService, OnlyTheFourSessionCodesSignOut)
{
    struct Case
    {
        QString code;
        QString message; // empty: passed through
    };
    const Case cases[] = {
        {"SessionLoginState.ForceLogout",
         "Your account has been logged out because it was used on too many devices."},
        {"SessionLoginState.Logout", "Your account has been logged out."},
        {"SessionLoginState.AdminForceLogout", "Your account has been logged out from this device."},
        {"SessionLoginState.Unknown", "An unknown error occurred. Please log in again."},
        {"SessionLoginState.Other", ""},
        {"sessionloginstate.logout", ""},
        {"SessionLoginState.Logout ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.code));
        signIn(QStringLiteral("acc-1"), 60 * kMinute, QStringLiteral("ref-1"), 30 * kDay);
        QString text = c.code;
        const QString result = Application::onSessionError(text);
        const QString expected = c.message.isEmpty() ? c.code : c.message;
        EXPECT_EQ(result, expected);
        EXPECT_EQ(text, expected);
        EXPECT_EQ(session()->isLogined(), c.message.isEmpty());
        EXPECT_EQ(JuxStorage::instance()->refreshToken().isEmpty(), !c.message.isEmpty());
    }
}

TEST_F(SessionService, SignOutHappensLocallyEvenWhenTheServiceIsUnreachable)
{
    signIn(QStringLiteral("acc-1"), 60 * kMinute, QStringLiteral("ref-1"), 30 * kDay);
    m_server.on(kLogoutPath, [](const HttpRequest&) { return HttpResponse::drop(); });
    QSignalSpy logout(session(), &Application::sigUserLogout);
    session()->logout();
    EXPECT_TRUE(session()->isLogined());
    ASSERT_TRUE(QTest::qWaitFor([&logout] { return !logout.isEmpty(); }, 2000));
    EXPECT_FALSE(session()->isLogined());
    EXPECT_TRUE(JuxStorage::instance()->refreshToken().isEmpty());
    ASSERT_TRUE(m_server.waitForRequests(1, 5000, kLogoutPath));
    EXPECT_EQ(m_server.requests(kLogoutPath).first().header("Authorization"), QByteArray("Bearer acc-1"));
}

TEST_F(SessionService, ARegionSwitchFollowsThatRegionsSession)
{
    QSignalSpy logined(session(), &Application::sigUserLogined);
    QSignalSpy logout(session(), &Application::sigUserLogout);
    // Between two regions without a session: nothing happens.
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::International);
    session()->reloadUserInfo();
    EXPECT_EQ(logout.size() + logined.size(), 0);

    signIn(QStringLiteral("acc-g"), 60 * kMinute, QStringLiteral("ref-g"), 30 * kDay, QStringLiteral("u-g"));
    logined.clear();
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
    session()->reloadUserInfo();
    EXPECT_EQ(logout.size(), 1);
    EXPECT_FALSE(session()->isLogined());

    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::International);
    session()->reloadUserInfo();
    EXPECT_EQ(logined.size(), 1);
    EXPECT_EQ(session()->userInfo()->userId(), QStringLiteral("u-g"));
    session()->clearLoginInfo();
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
    session()->reloadUserInfo();
}

TEST_F(SessionService, NoTokenReachesAFileOrTheLog)
{
    velmo::test::LogCapture log;
    const QString access = QStringLiteral("tok-access-5b1e");
    const QString rotatedAccess = QStringLiteral("tok-access-77c2");
    const QString refresh = QStringLiteral("tok-refresh-90a4");
    const QString rotatedRefresh = QStringLiteral("tok-refresh-3f3d");
    signIn(access, kMinute, refresh, 30 * kDay);
    m_server.on(kRefreshPath, [&](const HttpRequest&) {
        return HttpResponse::json(tokenReply(rotatedAccess, 60 * kMinute, rotatedRefresh, 30 * kDay));
    });
    m_server.on(kProfilePath,
                [](const HttpRequest&) { return HttpResponse::json(profile(QStringLiteral("u-1"))); });
    QSignalSpy refreshed(session(), &Application::sigUserInfoRefreshed);
    session()->fetchUserInfo(false);
    ASSERT_TRUE(QTest::qWaitFor([&refreshed] { return !refreshed.isEmpty(); }, 5000));
    ASSERT_EQ(m_server.requestCount(kRefreshPath), 1);
    session()->logout();
    ASSERT_TRUE(QTest::qWaitFor([] { return !session()->isLogined(); }, 2000));
    settle(100);

    const QByteArray files = velmo::test::allFileBytesUnder(velmo::test::TestEnvironment::home()) +
                             velmo::test::allFileBytesUnder(m_dir.path());
    const QString lines = log.lines().join(QLatin1Char('\n'));
    for (const QString& token : {access, rotatedAccess, refresh, rotatedRefresh}) {
        SCOPED_TRACE(qPrintable(token));
        EXPECT_FALSE(files.contains(token.toUtf8()));
        EXPECT_FALSE(lines.contains(token));
    }
    EXPECT_TRUE(log.contains(QStringLiteral("Access token refreshed")));
}

} // namespace
