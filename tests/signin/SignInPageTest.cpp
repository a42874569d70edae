// The code and password sign-in page and its embedded phone binding against the scripted service.
#include "SignInFixture.h"

#include "auth/pages/LoginBindPhoneWidget.h"
#include "auth/pages/SegmentedControl.h"
#include "auth/pages/SignInWidget.h"
#include "auth/pages/VerifyCodeLineEdit.h"
#include "support/LogCapture.h"
#include "utils/JuxMetaDataClass.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace JuxAuth;
using namespace signin_test;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

class SignInPage : public SignInPages
{
public:
    void SetUp() override
    {
        SignInPages::SetUp();
        m_page = std::make_unique<SignInWidget>();
        m_page->show();
    }
    void TearDown() override
    {
        m_page.reset();
        SignInPages::TearDown();
    }
    void usePasswordTab() { m_page->segmentedControl()->setCurrentIndex(1); }
    // Types the account and asks for a code; the service answers with the given reply.
    void requestCode(const QString& account, const HttpResponse& reply)
    {
        m_server.on(kSendCodePath, [reply](const HttpRequest&) { return reply; });
        m_page->accountEdit()->setText(account);
        ASSERT_TRUE(m_page->sendCodeLabel()->isEnabled());
        emit m_page->sendCodeLabel()->linkActivated(QStringLiteral("#"));
    }
    QString sendCodeText() const { return m_page->sendCodeLabel()->text(); }
    QString errorText() const { return shown(m_page->errorLabel()) ? m_page->errorLabel()->text() : QString(); }

    std::unique_ptr<SignInWidget> m_page;
};

TEST_F(SignInPage, StartsOnTheCodeTabWithNothingToPress)
{
    EXPECT_EQ(m_page->signInMode(), 1);
    EXPECT_EQ(m_page->segmentedControl()->currentIndex(), 0);
    EXPECT_FALSE(m_page->signInButton()->isEnabled());
    EXPECT_FALSE(m_page->sendCodeLabel()->isEnabled());
    EXPECT_FALSE(shown(m_page->errorLabel()));
    EXPECT_FALSE(shown(m_page->bindPhoneWidget()));
    EXPECT_EQ(m_page->errorLabel()->property("InputErrorTips").toString(), QStringLiteral("1"));
    EXPECT_EQ(m_page->signInButton()->property("MainButton").toString(), QStringLiteral("1"));
}

TEST_F(SignInPage, PasswordSignInSendsOnlyTheDigestAndNeverLogsSecrets)
{
    velmo::test::LogCapture log;
    const QJsonObject info = loginInfo();
    m_server.on(kPasswordPath, [info](const HttpRequest&) {
        return HttpResponse::json({{"state", 2}, {"loginInfo", info}});
    });
    QSignalSpy success(m_page.get(), &SignInWidget::sigSignInSuccess);
    usePasswordTab();
    m_page->accountEdit()->setText(QStringLiteral("a@b.cn"));
    m_page->passwordEdit()->setText(QStringLiteral("Secret123"));
    ASSERT_TRUE(m_page->signInButton()->isEnabled());
    QTest::keyClick(m_page->passwordEdit(), Qt::Key_Return);
    EXPECT_EQ(m_page->signInButton()->text(), QStringLiteral("Signing in..."));
    ASSERT_TRUE(waitFor([&] { return success.count() == 1; }));
    const QList<HttpRequest> requests = m_server.requests(kPasswordPath);
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject body = bodyOf(requests.first().body);
    EXPECT_EQ(body.value("account").toString(), QStringLiteral("a@b.cn"));
    EXPECT_EQ(body.value("password").toString(), QStringLiteral("1561482c1292222496d39bb43eb61619184a51c9"));
    EXPECT_TRUE(body.value("osinfo").isObject());
    EXPECT_EQ(body.value("osinfo").toObject().value("appid").toString(), QStringLiteral("velmo"));
    EXPECT_FALSE(requests.first().body.contains("Secret123"));
    EXPECT_EQ(success.first().first().toJsonObject(), info);
    EXPECT_FALSE(log.contains(QStringLiteral("Secret123")));
    EXPECT_FALSE(log.contains(QStringLiteral("a@b.cn")));
}

TEST_F(SignInPage, ButtonNeedsAValidAccountAndEnoughInput)
{
    m_page->accountEdit()->setText(QStringLiteral("a@b.cn"));
    m_page->codeEdit()->setText(QStringLiteral("12345"));
    EXPECT_FALSE(m_page->signInButton()->isEnabled());
    m_page->codeEdit()->setText(QStringLiteral("123456"));
    EXPECT_TRUE(m_page->signInButton()->isEnabled());
    usePasswordTab();
    m_page->passwordEdit()->setText(QStringLiteral("12345"));
    EXPECT_FALSE(m_page->signInButton()->isEnabled());
    m_page->passwordEdit()->setText(QStringLiteral("123456"));
    EXPECT_TRUE(m_page->signInButton()->isEnabled());
    m_page->accountEdit()->setText(QStringLiteral("a@bcn"));
    EXPECT_FALSE(m_page->signInButton()->isEnabled());
}

TEST_F(SignInPage, PastedTextObeysTheFieldRules)
{
    usePasswordTab();
    QApplication::clipboard()->setText(QString(40, QLatin1Char('p')));
    m_page->passwordEdit()->setFocus();
    m_page->passwordEdit()->paste();
    EXPECT_EQ(m_page->passwordEdit()->text().size(), 32);
    m_page->segmentedControl()->setCurrentIndex(0);
    QApplication::clipboard()->setText(QStringLiteral("Your code: 12 34 56 78"));
    m_page->codeEdit()->paste();
    EXPECT_EQ(m_page->codeEdit()->text(), QStringLiteral("123456"));
    QApplication::clipboard()->setText(QStringLiteral("+86 138 0013 8000 and more"));
    m_page->bindPhoneWidget()->phoneEdit()->paste();
    EXPECT_LE(m_page->bindPhoneWidget()->phoneEdit()->text().size(), 11);
    EXPECT_FALSE(m_page->bindPhoneWidget()->bindButton()->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("12ab34"));
    m_page->bindPhoneWidget()->codeEdit()->setEnabled(true);
    m_page->bindPhoneWidget()->codeEdit()->paste();
    EXPECT_TRUE(m_page->bindPhoneWidget()->codeEdit()->text().isEmpty());
}

TEST_F(SignInPage, CodeRequestCountsDownFromSixty)
{
    ASSERT_NO_FATAL_FAILURE(requestCode(QStringLiteral("13800138000"),
                                        HttpResponse::json({{"session_id", "sid-1"}, {"expireTimeS", 300}})));
    EXPECT_TRUE(sendCodeText().contains(QStringLiteral("Sending...")));
    ASSERT_TRUE(waitFor([&] { return sendCodeText().contains(QStringLiteral("Resend (60)")); }));
    EXPECT_FALSE(m_page->sendCodeLabel()->isEnabled());
    EXPECT_EQ(bodyOf(m_server.requests(kSendCodePath).first().body).value("account").toString(),
              QStringLiteral("13800138000"));
    ASSERT_TRUE(waitFor([&] { return sendCodeText().contains(QStringLiteral("Resend (59)")); }, 1500));
    // Clearing the account shows the idle text until the next tick.
    m_page->accountEdit()->clear();
    EXPECT_TRUE(sendCodeText().contains(QStringLiteral("Get code")));
    ASSERT_TRUE(waitFor([&] { return sendCodeText().contains(QStringLiteral("Resend (58)")); }, 1500));
}

TEST_F(SignInPage, CodeSignInCarriesTheSessionAndReportsAWrongCode)
{
    velmo::test::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(requestCode(QStringLiteral("a@b.cn"),
                                        HttpResponse::json({{"session_id", "sid-7"}, {"expireTimeS", 60}})));
    ASSERT_TRUE(waitFor([&] { return sendCodeText().contains(QStringLiteral("Resend")); }));
    m_server.on(kVerifyCodePath, [](const HttpRequest&) { return HttpResponse::json({{"state", 4}}); });
    m_page->codeEdit()->setText(QStringLiteral("654321"));
    m_page->signInButton()->click();
    ASSERT_TRUE(waitFor([&] { return errorText() == QStringLiteral("Invalid verification code"); }));
    const QJsonObject body = bodyOf(m_server.requests(kVerifyCodePath).first().body);
    EXPECT_EQ(body.value("sid").toString(), QStringLiteral("sid-7"));
    EXPECT_EQ(body.value("verifyCode").toString(), QStringLiteral("654321"));
    EXPECT_TRUE(body.value("osinfo").isObject());
    EXPECT_TRUE(m_page->signInButton()->isEnabled());
    EXPECT_EQ(m_page->signInButton()->text(), QStringLiteral("Sign in"));
    for (const char* secret : {"654321", "a@b.cn", "sid-7"})
        EXPECT_FALSE(log.contains(QLatin1String(secret))) << secret;
}

TEST_F(SignInPage, CodeSignInBeforeAnyCodeSendsNothing)
{
    velmo::test::LogCapture log;
    m_page->accountEdit()->setText(QStringLiteral("a@b.cn"));
    m_page->codeEdit()->setText(QStringLiteral("123456"));
    m_page->signInButton()->click();
    authsession_test::AccountSession::settle(100);
    EXPECT_EQ(m_server.requestCount(kVerifyCodePath), 0);
    EXPECT_FALSE(shown(m_page->errorLabel()));
    EXPECT_TRUE(log.contains(QStringLiteral("No session ID available")));
}

// Replies the page must survive: each ends in the error line and a usable button.
TEST_F(SignInPage, BadSignInRepliesEndInTheErrorLine)
{
    const struct
    {
        const char* name;
        HttpResponse reply;
        const char* error;
    } cases[] = {
        {"not JSON", HttpResponse::raw(200, "<html>busy</html>"), "Login failed. Please try again."},
        {"state as text", HttpResponse::json({{"state", "2"}, {"loginInfo", loginInfo()}}),
         "Login failed. Please try again."},
        {"loginInfo not an object", HttpResponse::json({{"state", 2}, {"loginInfo", "x"}}),
         "Login failed. Please try again."},
        {"wrong password", HttpResponse::json({{"state", 4}}), "Invalid account or password"},
        {"markup in an error", HttpResponse::json({{"error", "<b>down</b><img src=x>"}}, 500),
         "<b>down</b><img src=x>"},
    };
    usePasswordTab();
    m_page->accountEdit()->setText(QStringLiteral("a@b.cn"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResponse reply = c.reply;
        m_server.on(kPasswordPath, [reply](const HttpRequest&) { return reply; });
        m_page->passwordEdit()->setText(QStringLiteral("Secret123"));
        m_page->signInButton()->click();
        ASSERT_TRUE(waitFor([&] { return m_page->signInButton()->text() == QStringLiteral("Sign in"); }));
        EXPECT_TRUE(shown(m_page->errorLabel()));
        EXPECT_EQ(errorText(), QLatin1String(c.error));
        EXPECT_EQ(m_page->errorLabel()->textFormat(), Qt::PlainText);
        m_page->passwordEdit()->clear();
    }
}

TEST_F(SignInPage, BadCodeRepliesLeaveTheLinkUsable)
{
    const HttpResponse cases[] = {
        HttpResponse::raw(200, "not json"),
        HttpResponse::json({{"session_id", 42}, {"expireTimeS", 60}}),
        HttpResponse::json({{"session_id", "s"}}),
        HttpResponse::json({{"session_id", QString(1 << 20, QLatin1Char('s'))}}),
    };
    for (const HttpResponse& reply : cases) {
        ASSERT_NO_FATAL_FAILURE(requestCode(QStringLiteral("a@b.cn"), reply));
        ASSERT_TRUE(waitFor([&] { return m_page->sendCodeLabel()->isEnabled(); }));
        EXPECT_EQ(errorText(), QStringLiteral("Failed to send verification code. Please try again."));
        EXPECT_TRUE(sendCodeText().contains(QStringLiteral("Get code")));
    }
}

TEST_F(SignInPage, EnterWithTheButtonDisabledStartsTheFirstSocialSignIn)
{
    QSignalSpy social(m_page.get(), &SignInWidget::sigSignInWith);
    QTest::keyClick(m_page->accountEdit(), Qt::Key_Return);
    ASSERT_EQ(social.count(), 1);
    EXPECT_EQ(social.first().first().toString(), QStringLiteral("Wechat"));

    setLoginMethods(2 | 4, m_dir.path());
    SignInWidget plain;
    plain.show();
    QSignalSpy none(&plain, &SignInWidget::sigSignInWith);
    QTest::keyClick(plain.accountEdit(), Qt::Key_Return);
    EXPECT_EQ(none.count(), 0);
}

TEST_F(SignInPage, BindingDemandShowsThePhonePageAndItsSuccessSignsIn)
{
    m_server.on(kPasswordPath, [](const HttpRequest&) {
        // The demand wins even over a success.
        return HttpResponse::json({{"state", 2}, {"needBindPhone", true}, {"loginInfo", loginInfo("early")}});
    });
    QSignalSpy success(m_page.get(), &SignInWidget::sigSignInSuccess);
    usePasswordTab();
    m_page->accountEdit()->setText(QStringLiteral("a@b.cn"));
    m_page->passwordEdit()->setText(QStringLiteral("Secret123"));
    m_page->signInButton()->click();
    LoginBindPhoneWidget* bind = m_page->bindPhoneWidget();
    ASSERT_TRUE(waitFor([&] { return shown(bind); }));
    EXPECT_FALSE(shown(m_page->passOrCodeBlock()));
    EXPECT_EQ(success.count(), 0);

    // Bind before any code: refused locally.
    bind->phoneEdit()->setText(QStringLiteral("13800138000"));
    bind->codeEdit()->setText(QStringLiteral("000000"));
    EXPECT_FALSE(bind->bindButton()->isEnabled());
    bind->codeEdit()->setText(QStringLiteral("000001"));
    ASSERT_TRUE(bind->bindButton()->isEnabled());
    bind->bindButton()->click();
    EXPECT_EQ(bind->errorLabel()->text(), QStringLiteral("Please get verification code first"));

    m_server.on(kBindSendPath, [](const HttpRequest&) {
        return HttpResponse::json({{"state", 1}, {"session_id", "bind-1"}});
    });
    const QJsonObject bound = loginInfo("bound");
    m_server.onSequence(kBindVerifyPath, {HttpResponse::json({{"state", 4}}),
                                          HttpResponse::json({{"state", 2}, {"loginInfo", bound}})});
    emit bind->sendCodeLabel()->linkActivated(QStringLiteral("#"));
    ASSERT_TRUE(waitFor([&] { return bind->sendCodeLabel()->text().contains(QStringLiteral("Resend (60)")); }));
    EXPECT_EQ(bodyOf(m_server.requests(kBindSendPath).first().body).value("phoneNumber").toString(),
              QStringLiteral("13800138000"));
    bind->bindButton()->click();
    ASSERT_TRUE(waitFor([&] { return bind->errorLabel()->text() == QStringLiteral("Invalid verification code"); }));
    EXPECT_EQ(bind->bindButton()->text(), QStringLiteral("Bind"));
    bind->bindButton()->click();
    ASSERT_TRUE(waitFor([&] { return success.count() == 1; }));
    EXPECT_EQ(success.first().first().toJsonObject(), bound);
    const QJsonObject verify = bodyOf(m_server.requests(kBindVerifyPath).last().body);
    EXPECT_EQ(verify.value("sid").toString(), QStringLiteral("bind-1"));
    EXPECT_EQ(verify.value("verifyCode").toString(), QStringLiteral("000001"));
    EXPECT_TRUE(verify.value("osinfo").isObject());
}

TEST_F(SignInPage, BackFromTheBindingRestoresTheSignInControls)
{
    m_server.on(kPasswordPath, [](const HttpRequest&) { return HttpResponse::json({{"needBindPhone", 1}}); });
    usePasswordTab();
    m_page->accountEdit()->setText(QStringLiteral("a@b.cn"));
    m_page->passwordEdit()->setText(QStringLiteral("Secret123"));
    m_page->signInButton()->click();
    ASSERT_TRUE(waitFor([&] { return shown(m_page->bindPhoneWidget()); }));
    QLabel* back = m_page->bindPhoneWidget()->findChild<QLabel*>(QStringLiteral("lblBackSignIn"));
    ASSERT_NE(back, nullptr);
    emit back->linkActivated(QStringLiteral("#"));
    EXPECT_FALSE(shown(m_page->bindPhoneWidget()));
    EXPECT_TRUE(shown(m_page->passOrCodeBlock()));
    EXPECT_TRUE(m_page->signInButton()->isEnabled());
    EXPECT_EQ(m_page->signInButton()->text(), QStringLiteral("Sign in"));
}

TEST_F(SignInPage, BindingRefusalsNameTheirCause)
{
    const struct
    {
        HttpResponse reply;
        const char* error;
    } cases[] = {
        {HttpResponse::json({{"state", 6}}), "Sending too frequently. Please try again later."},
        {HttpResponse::json({{"state", 5}}), "This phone number is already bound to another account"},
        {HttpResponse::json({{"state", 7}}), "This phone number is already registered"},
        {HttpResponse::json({{"state", 1}}), "Failed to send verification code. Please try again."},
        {HttpResponse::json({{"state", 1}, {"session_id", 3}}), "Failed to send verification code. Please try again."},
        {HttpResponse::raw(200, "oops"), "Failed to send verification code. Please try again."},
        {HttpResponse::json({{"error", "<i>No route</i>"}}, 502), "<i>No route</i>"},
    };
    LoginBindPhoneWidget* bind = m_page->bindPhoneWidget();
    bind->setSignInContext(QStringLiteral("sid-x"));
    bind->show();
    bind->phoneEdit()->setText(QStringLiteral("13800138000"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const HttpResponse reply = c.reply;
        m_server.on(kBindSendPath, [reply](const HttpRequest&) { return reply; });
        ASSERT_TRUE(bind->sendCodeLabel()->isEnabled());
        emit bind->sendCodeLabel()->linkActivated(QStringLiteral("#"));
        ASSERT_TRUE(waitFor([&] { return bind->sendCodeLabel()->isEnabled(); }));
        EXPECT_EQ(bind->errorLabel()->text(), QLatin1String(c.error));
        EXPECT_EQ(bind->errorLabel()->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(bodyOf(m_server.requests(kBindSendPath).first().body).value("sid").toString(), QStringLiteral("sid-x"));
}

TEST_F(SignInPage, AccountLabelFollowsTheRegion)
{
    EXPECT_EQ(m_page->accountLabel()->text(), QStringLiteral("Email/Phone"));
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::International);
    SignInWidget international;
    EXPECT_EQ(international.accountLabel()->text(), QStringLiteral("Email"));
    international.accountEdit()->setText(QStringLiteral("13800138000"));
    EXPECT_TRUE(international.sendCodeLabel()->isEnabled());
}

} // namespace
