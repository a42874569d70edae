// The social sign-in page: session creation, browser and QR flows, polling, failures.
#include "SignInFixture.h"

#include "auth/pages/SignInWithWidget.h"
#include "auth/session/JuxAuthInit.h"
#include "network/JuxNetworkReply.h"
#include "stat/JuxTrack.h"
#include "widget/JuxQrCodeWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>

using namespace JuxAuth;
using namespace signin_test;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

QString longUrl(int length)
{
    return QStringLiteral("https://a.example/") + QString(length, QLatin1Char('a'));
}

class SocialSignIn : public SignInPages
{
public:
    std::unique_ptr<SignInWithWidget> open(const QString& type)
    {
        auto page = std::make_unique<SignInWithWidget>(type);
        page->show();
        return page;
    }
    static QString failureText(const SignInWithWidget& page)
    {
        QWidget* centre = page.centerContent();
        if (!centre || centre->objectName() != QLatin1String("errorContainer"))
            return QString();
        return centre->findChild<QLabel*>(QStringLiteral("errorText"))->text();
    }
    void serveCreate(const QJsonObject& reply)
    {
        m_server.on(kSocialNewPath, [reply](const HttpRequest&) { return HttpResponse::json(reply); });
    }
};

TEST_F(SocialSignIn, BrowserFlowOpensTheAddressAndPollsUntilSignedIn)
{
    serveCreate({{"sid", "soc-1"}, {"url", "https://id.example.com/auth?x=1"}});
    const QJsonObject info = loginInfo();
    m_server.onSequence(kSocialCheckPath, {HttpResponse::json({{"state", 0}}), HttpResponse::json({{"state", 1}}),
                                           HttpResponse::json({{"state", 2}, {"loginInfo", info}})});
    auto page = open(QStringLiteral("Google"));
    QSignalSpy success(page.get(), &SignInWithWidget::sigSignInSuccess);
    EXPECT_EQ(page->titleLabel()->text(), QStringLiteral("Sign in with Google"));
    ASSERT_TRUE(waitFor([&] { return m_browser.opened.size() == 1; }));
    EXPECT_EQ(m_browser.opened.first(), QUrl(QStringLiteral("https://id.example.com/auth?x=1")));
    ASSERT_TRUE(waitFor([&] { return page->tipsLabel()->text().contains(QStringLiteral("Please confirm on Google")); },
                        4000));
    ASSERT_TRUE(waitFor([&] { return success.count() == 1; }, 4000));
    EXPECT_EQ(success.first().first().toJsonObject(), info);

    const QJsonObject create = bodyOf(m_server.requests(kSocialNewPath).first().body);
    EXPECT_EQ(create.value("type").toString(), QStringLiteral("Google"));
    EXPECT_EQ(create.value("verifyUse").toString(), QStringLiteral("Google"));
    EXPECT_EQ(create.value("challengeCode").toString().size(), 54);
    const QList<HttpRequest> polls = m_server.requests(kSocialCheckPath);
    ASSERT_EQ(polls.size(), 3);
    const QJsonObject poll = bodyOf(polls.first().body);
    EXPECT_EQ(poll.value("sid").toString(), QStringLiteral("soc-1"));
    EXPECT_EQ(poll.value("verify").toString().size(), 43);
    EXPECT_TRUE(poll.value("osinfo").isObject());
    // The secret is only ever sent with the polls.
    EXPECT_FALSE(m_server.requests(kSocialNewPath).first().body.contains(poll.value("verify").toString().toUtf8()));
}

// Sign-in addresses that are no web address never reach the browser.
TEST_F(SocialSignIn, OnlyWebAddressesReachTheBrowser)
{
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.cn", "velmo://login?x",
                             "/usr/bin/xterm", "https://", "smb://host/share"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        serveCreate({{"sid", "soc-1"}, {"url", QString::fromUtf8(url)}});
        auto page = open(QStringLiteral("Google"));
        ASSERT_TRUE(waitFor([&] { return !failureText(*page).isEmpty(); }));
        EXPECT_EQ(failureText(*page), QStringLiteral("Failed to get the login URL"));
        EXPECT_FALSE(page->isPolling());
        // "open it manually" has nothing to open either.
        emit page->tipsLabel()->linkActivated(QStringLiteral("OpenManally"));
        authsession_test::AccountSession::settle(50);
        EXPECT_TRUE(m_browser.opened.isEmpty());
    }
    EXPECT_EQ(m_server.requestCount(kSocialCheckPath), 0);
}

TEST_F(SocialSignIn, QrFlowShowsTheAddressThenTheConfirmation)
{
    const QString url = QStringLiteral("https://open.weixin.example/connect?uuid=abc");
    serveCreate({{"sid", "soc-2"}, {"url", url}, {"type", "qrcode"}});
    m_server.onSequence(kSocialCheckPath, {HttpResponse::json({{"state", 1}}), HttpResponse::json({{"state", 1}}),
                                           HttpResponse::json({{"state", 2}})});
    auto page = open(QStringLiteral("Wechat"));
    QSignalSpy success(page.get(), &SignInWithWidget::sigSignInSuccess);
    ASSERT_TRUE(waitFor([&] { return qobject_cast<JuxQrCodeWidget*>(page->centerContent()) != nullptr; }));
    auto* qr = qobject_cast<JuxQrCodeWidget*>(page->centerContent());
    EXPECT_EQ(qr->text(), url);
    EXPECT_FALSE(qr->logo().isNull());
    EXPECT_TRUE(m_browser.opened.isEmpty());
    ASSERT_TRUE(waitFor([&] {
        return page->centerContent() && page->centerContent()->objectName() == QLatin1String("confirmContainer");
    }, 3000));
    QWidget* confirm = page->centerContent();
    EXPECT_FALSE(shown(page->tipsLabel()));
    ASSERT_TRUE(waitFor([&] { return success.count() == 1; }, 4000));
    EXPECT_EQ(page->centerContent(), confirm);
    // State 2 without "loginInfo" still signs in, with an empty object.
    EXPECT_TRUE(success.first().first().toJsonObject().isEmpty());
}

TEST_F(SocialSignIn, CreateRepliesWithoutTheirMembersFail)
{
    const QByteArray tooLarge = JuxNetworkReply::tooLargeText(JuxAuth::kAccountReplyBytes).toUtf8();
    const struct
    {
        const char* name;
        HttpResponse reply;
        const char* failure;
    } cases[] = {
        {"not JSON", HttpResponse::raw(200, "<h1>gateway</h1>"), "Failed to get session id"},
        {"sid as a number", HttpResponse::json({{"sid", 5}, {"url", "https://a.example"}}), "Failed to get session id"},
        {"no url", HttpResponse::json({{"sid", "s"}}), "Failed to get the login URL"},
        {"url as an object", HttpResponse::json({{"sid", "s"}, {"url", QJsonObject{{"a", 1}}}}),
         "Failed to get the login URL"},
        {"long url, browser",
         HttpResponse::json({{"sid", "s"}, {"url", longUrl(100000)}}),
         "Failed to get the login URL"},
        {"long url, QR code",
         HttpResponse::json({{"sid", "s"}, {"type", "qrcode"},
                             {"url", longUrl(100000)}}),
         "Failed to get the login URL"},
        // An account answer is never a megabyte: it is not even read.
        {"megabyte url", HttpResponse::json({{"sid", "s"}, {"url", longUrl(1 << 20)}}), tooLarge.constData()},
        {"url too long for a QR code",
         HttpResponse::json({{"sid", "s"}, {"type", "qrcode"},
                             {"url", longUrl(3500)}}),
         "Failed to get the login URL"},
        {"markup in a network error", HttpResponse::json({{"error", "<a href='x'>click</a>"}}, 503),
         "<a href='x'>click</a>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResponse reply = c.reply;
        m_server.on(kSocialNewPath, [reply](const HttpRequest&) { return reply; });
        auto page = open(QStringLiteral("Wechat"));
        ASSERT_TRUE(waitFor([&] { return !failureText(*page).isEmpty(); }));
        EXPECT_EQ(failureText(*page), QString::fromUtf8(c.failure));
        EXPECT_EQ(page->centerContent()->findChild<QLabel*>(QStringLiteral("errorText"))->textFormat(),
                  Qt::PlainText);
        EXPECT_TRUE(m_browser.opened.isEmpty());
    }
}

TEST_F(SocialSignIn, PollRepliesOutsideTheStatesEndPolling)
{
    const HttpResponse cases[] = {
        HttpResponse::json({{"state", 3}}),
        HttpResponse::json({{"state", "2"}, {"loginInfo", loginInfo()}}),
        HttpResponse::json({}),
        HttpResponse::raw(200, "\x01\x02"),
    };
    for (const HttpResponse& reply : cases) {
        serveCreate({{"sid", "soc-3"}, {"url", "https://id.example.com/a"}});
        m_server.on(kSocialCheckPath, [reply](const HttpRequest&) { return reply; });
        auto page = open(QStringLiteral("Apple"));
        QSignalSpy success(page.get(), &SignInWithWidget::sigSignInSuccess);
        ASSERT_TRUE(waitFor([&] { return !failureText(*page).isEmpty(); }, 4000));
        EXPECT_EQ(failureText(*page), QStringLiteral("Failed to verify"));
        EXPECT_FALSE(page->isPolling());
        EXPECT_EQ(success.count(), 0);
        m_browser.opened.clear();
        m_server.clearRequests();
    }
}

TEST_F(SocialSignIn, RetryStartsANewAttemptWithANewChallenge)
{
    m_server.onSequence(kSocialNewPath, {HttpResponse::json({{"sid", "first"}}),
                                         HttpResponse::json({{"sid", "second"}, {"url", "https://id.example.com/b"}})});
    m_server.on(kSocialCheckPath, [](const HttpRequest&) { return HttpResponse::json({{"state", 0}}); });
    auto page = open(QStringLiteral("Google"));
    ASSERT_TRUE(waitFor([&] { return !failureText(*page).isEmpty(); }));
    auto* retry = page->centerContent()->findChild<QPushButton*>(QStringLiteral("retryButton"));
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->property("MainButton").toString(), QStringLiteral("1"));
    retry->click();
    ASSERT_TRUE(waitFor([&] { return m_browser.opened.size() == 1; }));
    EXPECT_EQ(m_browser.opened.first(), QUrl(QStringLiteral("https://id.example.com/b")));
    const QList<HttpRequest> creates = m_server.requests(kSocialNewPath);
    ASSERT_EQ(creates.size(), 2);
    EXPECT_NE(bodyOf(creates[0].body).value("challengeCode"), bodyOf(creates[1].body).value("challengeCode"));
}

TEST_F(SocialSignIn, CopyLinkPutsTheAddressOnTheClipboard)
{
    serveCreate({{"sid", "soc-4"}, {"url", "https://id.example.com/copy"}});
    m_server.on(kSocialCheckPath, [](const HttpRequest&) { return HttpResponse::json({{"state", 0}}); });
    auto page = open(QStringLiteral("Google"));
    ASSERT_TRUE(waitFor([&] { return !page->loginUrl().isEmpty(); }));
    emit page->tipsLabel()->linkActivated(QStringLiteral("CopyUrl"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("https://id.example.com/copy"));
    emit page->tipsLabel()->linkActivated(QStringLiteral("OpenManally"));
    EXPECT_EQ(m_browser.opened.size(), 2);
}

TEST_F(SocialSignIn, EveryFailureIsRecorded)
{
    QMutex mutex;
    QStringList reasons;
    const int sink = JuxTrack::instance()->addSink([&](const JuxTrackRecord& record) {
        QMutexLocker lock(&mutex);
        if (record.kind == JuxTrackRecord::Failure && record.name == QLatin1String("login"))
            reasons.append(record.properties.value(QStringLiteral("Reason")).toString() + QLatin1Char('/') +
                           record.properties.value(QStringLiteral("Detail")).toString());
    });
    serveCreate({{"sid", "s"}});
    auto page = open(QStringLiteral("Apple"));
    ASSERT_TRUE(waitFor([&] { return !failureText(*page).isEmpty(); }));
    ASSERT_TRUE(JuxTrack::instance()->waitForDelivery(2000));
    JuxTrack::instance()->removeSink(sink);
    EXPECT_EQ(reasons, QStringList{QStringLiteral("social_login_failed/Apple")});
}

} // namespace
