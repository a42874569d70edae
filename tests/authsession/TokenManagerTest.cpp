// The access token handed to requests: at once while it has more than ten minutes left, else one
// refresh for every request waiting, stored before anybody gets it; failures reach every waiter.
#include "SessionFixture.h"

#include "auth/session/AccessTokenManage.h"
#include "auth/session/JuxAuthApplication.h"
#include "auth/session/JuxAuthFetchJWT.h"
#include "auth/session/JuxAuthInit.h"
#include "auth/storage/JuxStorage.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "utils/JuxMetaDataClass.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace JuxAuth;
using namespace authsession_test;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

// One token request as a network request makes it, with what it was answered.
struct Waiter
{
    Waiter()
        : provider(std::make_unique<FetchJWT>()), fetched(provider.get(), &FetchJWT::sigJwtFetched),
          failed(provider.get(), &FetchJWT::sigJwtFetchFailed)
    {
    }
    void ask() { provider->fetchJwt(); }
    bool answered() const { return fetched.size() + failed.size() > 0; }
    QString token() const { return fetched.isEmpty() ? QString() : fetched.first().first().toString(); }
    QString failure() const { return failed.isEmpty() ? QString() : failed.first().first().toString(); }

    std::unique_ptr<FetchJWT> provider;
    QSignalSpy fetched;
    QSignalSpy failed;
};

class TokenManager : public AccountSession
{
};

TEST_F(TokenManager, AGoodTokenIsHandedOutInsideTheCallWithoutTheService)
{
    signIn(QStringLiteral("acc-good"), 11 * kMinute, QStringLiteral("ref-good"), 30 * kDay);
    Waiter waiter;
    waiter.ask();
    ASSERT_EQ(waiter.fetched.size(), 1); // before the event loop ran
    EXPECT_EQ(waiter.token(), QStringLiteral("acc-good"));
    settle();
    EXPECT_EQ(m_server.requestCount(), 0);
}

TEST_F(TokenManager, ThreeProfileRequestsNearExpiryShareOneRefresh)
{
    signIn(QStringLiteral("acc-old"), 9 * kMinute, QStringLiteral("ref-1"), 30 * kDay);
    serveRefresh(QStringLiteral("acc-new"), 100); // all three are waiting when it answers
    m_server.on(kProfilePath,
                [](const HttpRequest&) { return HttpResponse::json(profile(QStringLiteral("u-1"))); });
    QObject owner;
    int finished = 0;
    startProfileRequests(3, &owner, &finished);
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished == 3; }, 10000));

    const QList<HttpRequest> refreshes = m_server.requests(kRefreshPath);
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes.first().method, QByteArray("POST"));
    const QJsonObject body = QJsonDocument::fromJson(refreshes.first().body).object();
    EXPECT_EQ(body.value(QStringLiteral("refreshToken")).toString(), QStringLiteral("ref-1"));
    EXPECT_TRUE(body.value(QStringLiteral("osinfo")).isObject());
    const QList<HttpRequest> gets = m_server.requests(kProfilePath);
    ASSERT_EQ(gets.size(), 3);
    for (const HttpRequest& get : gets) {
        EXPECT_EQ(get.method, QByteArray("GET"));
        EXPECT_EQ(get.header("Authorization"), QByteArray("Bearer acc-new"));
    }
    EXPECT_EQ(JuxStorage::instance()->accessToken(), QStringLiteral("acc-new"));
    EXPECT_EQ(JuxStorage::instance()->refreshToken(), QStringLiteral("ref-1")); // not rotated
}

TEST_F(TokenManager, ARotatedRefreshTokenIsStoredWithTheAccessToken)
{
    signIn(QStringLiteral("acc-old"), kMinute, QStringLiteral("ref-1"), 30 * kDay);
    m_server.on(kRefreshPath, [](const HttpRequest&) {
        return HttpResponse::json(
            tokenReply(QStringLiteral("acc-2"), 60 * kMinute, QStringLiteral("ref-2"), 60 * kDay));
    });
    Waiter waiter;
    waiter.ask();
    ASSERT_TRUE(QTest::qWaitFor([&waiter] { return waiter.answered(); }, 5000));
    EXPECT_EQ(waiter.token(), QStringLiteral("acc-2"));
    EXPECT_EQ(JuxStorage::instance()->refreshToken(), QStringLiteral("ref-2"));
    EXPECT_GT(JuxStorage::instance()->refreshTokenExpiresAt(), QDateTime::currentDateTimeUtc().addDays(59));
}

TEST_F(TokenManager, UnusableRefreshRepliesFailEveryWaiterAndStoreNothing)
{
    const QByteArray megabyte(1 << 20, 'x');
    struct Case
    {
        const char* name;
        HttpResponse response;
        QString failure;
    };
    const QString later = expiryIn(60 * kMinute);
    const QList<Case> cases = {
        {"no access member", HttpResponse::json({{"accessExpiresAt", later}}), "Invalid token"},
        {"access of another type", HttpResponse::json({{"access", 42}, {"accessExpiresAt", later}}),
         "Invalid token"},
        {"expiry not ISO 8601",
         HttpResponse::json({{"access", "acc-x"}, {"accessExpiresAt", "next tuesday"}}), "Invalid token"},
        {"long expiry",
         HttpResponse::json({{"access", "acc-x"}, {"accessExpiresAt", QString::fromLatin1(megabyte.left(100000))}}),
         "Invalid token"},
        // An account answer is never a megabyte: it is not even read.
        {"megabyte expiry",
         HttpResponse::json({{"access", "acc-x"}, {"accessExpiresAt", QString::fromLatin1(megabyte)}}),
         JuxNetworkReply::tooLargeText(JuxAuth::kAccountReplyBytes)},
        {"empty refresh",
         HttpResponse::json({{"access", "acc-x"}, {"accessExpiresAt", later}, {"refresh", ""}}),
         "Invalid refresh token"},
        {"refresh without expiry",
         HttpResponse::json({{"access", "acc-x"}, {"accessExpiresAt", later}, {"refresh", "ref-x"}}),
         "Invalid refresh token"},
        {"not JSON", HttpResponse::raw(200, "<html>", "text/html"), "Invalid token"},
        {"an array", HttpResponse::raw(200, "[1,2]", "application/json"), "Invalid token"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signIn(QStringLiteral("acc-old"), kMinute, QStringLiteral("ref-1"), 30 * kDay);
        const HttpResponse response = c.response;
        m_server.on(kRefreshPath, [response](const HttpRequest&) { return response; });
        Waiter first;
        Waiter second;
        first.ask();
        second.ask();
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.answered() && second.answered(); }, 5000));
        EXPECT_EQ(first.failure(), c.failure);
        EXPECT_EQ(second.failure(), c.failure);
        EXPECT_EQ(JuxStorage::instance()->accessToken(), QStringLiteral("acc-old"));
        EXPECT_EQ(JuxStorage::instance()->refreshToken(), QStringLiteral("ref-1"));
    }
    EXPECT_EQ(m_server.requestCount(kRefreshPath), cases.size()); // the flag is cleared every time
}

TEST_F(TokenManager, AServiceErrorReachesTheWaiterAsItsText)
{
    signIn(QStringLiteral("acc-old"), kMinute, QStringLiteral("ref-1"), 30 * kDay);
    m_server.on(kRefreshPath, [](const HttpRequest&) {
        return HttpResponse::json({{"error", "refresh token revoked"}}, 401);
    });
    Waiter waiter;
    waiter.ask();
    ASSERT_TRUE(QTest::qWaitFor([&waiter] { return waiter.answered(); }, 5000));
    EXPECT_EQ(waiter.failure(), QStringLiteral("refresh token revoked"));
    EXPECT_TRUE(Application::instance()->isLogined()); // the manager never signs out
}

TEST_F(TokenManager, WithoutAUsableRefreshTokenNothingIsSent)
{
    struct Case
    {
        const char* name;
        qint64 refreshLeftMs; // 0: signed out
        QString failure;
    };
    const Case cases[] = {
        {"signed out", 0, QStringLiteral("Sign in to use this feature")},
        {"refresh token runs out in five minutes", 5 * kMinute, QStringLiteral("Your sign-in has expired: sign in again")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::instance()->clearLoginInfo();
        if (c.refreshLeftMs > 0) {
            signIn(QStringLiteral("acc-old"), kMinute, QStringLiteral("ref-1"), c.refreshLeftMs);
        }
        Waiter waiter;
        waiter.ask();
        EXPECT_EQ(waiter.failure(), c.failure);
    }
    settle();
    EXPECT_EQ(m_server.requestCount(), 0);
}

TEST_F(TokenManager, ARequestGoneWhileWaitingIsSkippedAndTheOthersServed)
{
    signIn(QStringLiteral("acc-old"), kMinute, QStringLiteral("ref-1"), 30 * kDay);
    serveRefresh(QStringLiteral("acc-new"), 100);
    auto gone = std::make_unique<Waiter>();
    Waiter kept;
    gone->ask();
    kept.ask();
    gone.reset();
    ASSERT_TRUE(QTest::qWaitFor([&kept] { return kept.answered(); }, 5000));
    EXPECT_EQ(kept.token(), QStringLiteral("acc-new"));
}

TEST_F(TokenManager, ARefreshAnsweringAfterTheSessionEndedStoresNothing)
{
    struct Case
    {
        const char* name;
        std::function<void()> endSession;
    };
    const Case cases[] = {
        {"signed out", [] { Application::instance()->clearLoginInfo(); }},
        {"region switched",
         [] {
             JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::International);
             Application::instance()->reloadUserInfo();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
        Application::instance()->reloadUserInfo();
        signIn(QStringLiteral("acc-old"), kMinute, QStringLiteral("ref-1"), 30 * kDay);
        m_server.on(kRefreshPath, [](const HttpRequest&) {
            HttpResponse response = HttpResponse::json(
                tokenReply(QStringLiteral("acc-late"), 60 * kMinute, QStringLiteral("ref-late"), 30 * kDay));
            response.delayMs = 300;
            return response;
        });
        m_server.clearRequests();
        Waiter waiter;
        waiter.ask();
        ASSERT_TRUE(m_server.waitForRequests(1, 5000, kRefreshPath));
        c.endSession();
        ASSERT_TRUE(QTest::qWaitFor([&waiter] { return waiter.answered(); }, 5000));
        EXPECT_EQ(waiter.failure(), QStringLiteral("Sign in to use this feature"));
        EXPECT_TRUE(JuxStorage::instance()->accessToken().isEmpty());
        EXPECT_TRUE(JuxStorage::instance()->refreshToken().isEmpty());
        EXPECT_FALSE(Application::instance()->isLogined());
        EXPECT_FALSE(AccessTokenManage::instance()->isFetching());
    }
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
    // The mainland store still holds only what was there before the switch.
    EXPECT_EQ(JuxStorage::instance()->accessToken(), QStringLiteral("acc-old"));
}

} // namespace
