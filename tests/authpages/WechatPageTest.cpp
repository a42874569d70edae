// The WeChat page against the scripted service: the QR reply (good, missing, mistyped, too long
// for a code), then the polls until the user confirmed, and every way polling ends.
#include "PagesFixture.h"

#include "auth/pages/JuxAuthLoadingIndicator.h"
#include "auth/pages/VerifyWechatWidget.h"
#include "auth/session/JuxAuthInit.h"
#include "network/JuxNetworkReply.h"
#include "support/MsgBoxAnswerer.h"
#include "widget/JuxQrCodeWidget.h"

#include <QLabel>
#include <QSignalSpy>

using namespace authpages_test;

namespace {

class WechatPage : public AccountPages
{
protected:
    void SetUp() override
    {
        AccountPages::SetUp();
        signInWith(QString(), QString());
    }

    void serveQrCode()
    {
        serve(kWxNew, Body::json({{"qrcode", "https://wx.example/q/abc"}, {"session_id", "wx-1"}}));
    }

    void servePolls(const QList<Body>& replies)
    {
        QList<velmo::test::HttpResponse> responses;
        for (const Body& body : replies) {
            responses << velmo::test::HttpResponse::raw(200, body.bytes, "application/json");
        }
        m_server.onSequence(kWxCheck, responses);
    }
};

} // namespace

TEST_F(WechatPage, QrReplyShowsTheCodeOrFails)
{
    struct Case
    {
        const char* name;
        Body reply;
        QString failure; // empty: the code is shown
    };
    const QString noCode = QStringLiteral("Failed to get QR code");
    const Case cases[] = {
        {"code and session", Body::json({{"qrcode", "https://wx.example/q/abc"}, {"session_id", "wx-1"}}), QString()},
        {"no session", Body::json({{"qrcode", "https://wx.example/q/abc"}}), noCode},
        {"session as a number", Body::json({{"qrcode", "https://wx.example/q/abc"}, {"session_id", 7}}), noCode},
        {"code as an object", Body::json({{"qrcode", QJsonObject{}}, {"session_id", "wx-1"}}), noCode},
        {"empty code", Body::json({{"qrcode", ""}, {"session_id", "wx-1"}}), noCode},
        {"a long code", Body::json({{"qrcode", QString(100000, QLatin1Char('x'))}, {"session_id", "wx-1"}}), noCode},
        // An account answer is never a megabyte: it is not even read.
        {"a megabyte of code", Body::json({{"qrcode", QString(1 << 20, QLatin1Char('x'))}, {"session_id", "wx-1"}}),
         JuxNetworkReply::tooLargeText(JuxAuth::kAccountReplyBytes)},
        {"JSON but no object", Body::raw("[]"), noCode},
        {"service error", Body::json({{"error", "<b>maintenance</b>"}}), QStringLiteral("<b>maintenance</b>")},
    };
    servePolls({Body::json({{"state", 0}})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serve(kWxNew, c.reply);
        VerifyWechatWidget page;
        page.setVerifyFor(QStringLiteral("BindWxVey"));
        QSignalSpy failed(&page, &VerifyWechatWidget::verificationFailed);
        const int before = m_server.requestCount(kWxNew);
        ASSERT_TRUE(m_server.waitForRequests(before + 1, 5000, kWxNew));
        EXPECT_EQ(lastBody(kWxNew).value("verifyFor").toString(), QStringLiteral("BindWxVey"));
        if (c.failure.isEmpty()) {
            ASSERT_TRUE(waitFor([&] { return page.qrCodeWidget() != nullptr; }));
            EXPECT_EQ(page.qrCodeWidget()->text(), QStringLiteral("https://wx.example/q/abc"));
            EXPECT_FALSE(page.qrCodeWidget()->codeImage().isNull());
            EXPECT_EQ(failed.count(), 0);
        } else {
            ASSERT_TRUE(failed.wait(5000));
            EXPECT_EQ(failed.first().first().toString(), c.failure);
            EXPECT_EQ(page.qrCodeWidget(), nullptr);
        }
        settle(20);
        // Whatever the answer, the spinner is gone once it came.
        EXPECT_EQ(page.loadingIndicator(), nullptr);
    }
}

TEST_F(WechatPage, ASpinnerTurnsUntilTheServiceAnswers)
{
    m_server.on(kWxNew, [](const velmo::test::HttpRequest&) { return velmo::test::HttpResponse::hang(); });
    VerifyWechatWidget page;
    ASSERT_TRUE(m_server.waitForRequests(m_server.requestCount(kWxNew) + 1, 5000, kWxNew));
    JuxAuth::LoadingIndicator* spinner = page.loadingIndicator();
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isTurning());
    EXPECT_EQ(page.instructionLabel()->text(), QStringLiteral("Connecting to server..."));
    EXPECT_EQ(page.qrCodeWidget(), nullptr);
}

TEST_F(WechatPage, PollsEndAsTheServiceAnswers)
{
    struct Case
    {
        const char* name;
        QList<Body> polls;
        QString completed; // the session id handed on, or empty
        QString failure;
        QStringList boxes;
    };
    const QString failedText = QStringLiteral("Verification failed");
    const Case cases[] = {
        {"scanned, confirmed", {Body::json({{"state", 0}}), Body::json({{"state", 1}}), Body::json({{"state", 2}})},
         QStringLiteral("wx-1"), QString(), {}},
        // An answer outside the known states must not leave a dead code on screen.
        {"unknown state", {Body::json({{"state", 5}})}, QString(), failedText, {}},
        {"no state", {Body::json({})}, QString(), failedText, {}},
        {"state as text", {Body::json({{"state", "2"}})}, QString(), failedText, {}},
        {"JSON but no object", {Body::raw("[2]")}, QString(), failedText, {}},
        {"another WeChat account", {Body::json({{"state", 17}})}, QString(),
         QStringLiteral("WeChat account does not match"), {QStringLiteral("WeChat account does not match this account")}},
        {"service error", {Body::json({{"error", "gone"}})}, QString(), QStringLiteral("gone"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.clearRequests();
        serveQrCode();
        servePolls(c.polls);
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        VerifyWechatWidget page;
        QSignalSpy completed(&page, &VerifyWechatWidget::verificationCompleted);
        QSignalSpy failed(&page, &VerifyWechatWidget::verificationFailed);
        ASSERT_TRUE(waitFor([&] { return completed.count() + failed.count() > 0; }, 3000 + 1500 * c.polls.size()));
        if (!c.completed.isEmpty()) {
            EXPECT_EQ(completed.first().first().toString(), c.completed);
            EXPECT_EQ(page.instructionLabel()->text(), QStringLiteral("Please confirm in WeChat"));
        } else {
            EXPECT_EQ(failed.first().first().toString(), c.failure);
        }
        EXPECT_EQ(answerer.messages, c.boxes);
        const QJsonObject poll = lastBody(kWxCheck);
        EXPECT_EQ(poll.value("sessionID").toString(), QStringLiteral("wx-1"));
        EXPECT_EQ(poll.value("verifyFor").toString(), QStringLiteral("BindPhoneVeyOld"));
        // Polling is over: no request follows the last answer.
        const int polls = m_server.requestCount(kWxCheck);
        settle(1300);
        EXPECT_EQ(m_server.requestCount(kWxCheck), polls);
    }
}
