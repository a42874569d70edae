// The sign-in window's links to the password reset and account creation pages, each flow taken to
// its end against the scripted service.
#include "SignInFixture.h"

#include "auth/pages/AccountFormWidgets.h"
#include "auth/pages/CreateAccountWidget.h"
#include "auth/pages/LoginBindPhoneWidget.h"
#include "auth/pages/LoginDialog.h"
#include "auth/pages/LoginWidget.h"
#include "auth/pages/ResetPasswordWidget.h"
#include "auth/pages/SignInWidget.h"
#include "auth/session/JuxAuthApplication.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace JuxAuth;
using namespace signin_test;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

constexpr const char* kResetSendPath = "/auth3/login/password/reset/send";
constexpr const char* kResetVerifyPath = "/auth3/login/password/reset/verify";
const QString kPasswordSha1 = QStringLiteral("1561482c1292222496d39bb43eb61619184a51c9");

class SignInWindowFlows : public SignInPages
{
public:
    void SetUp() override
    {
        SignInPages::SetUp();
        m_dialog = LoginDialog::showLoginDialog();
        ASSERT_TRUE(m_dialog);
    }
    void TearDown() override
    {
        if (m_dialog)
            m_dialog->close();
        settle();
        SignInPages::TearDown();
    }

protected:
    LoginWidget* window() const { return m_dialog->loginWidget(); }

    // Activates a link of the sign-in page, as a click on it does.
    void followSignInLink(const char* labelName)
    {
        auto* signIn = qobject_cast<SignInWidget*>(window()->currentPage());
        ASSERT_NE(signIn, nullptr);
        QLabel* link = signIn->findChild<QLabel*>(QLatin1String(labelName));
        ASSERT_NE(link, nullptr) << labelName;
        emit link->linkActivated(QStringLiteral("#"));
    }

    // Account typed, a code sent (the service answers `sessionId`), code and passwords typed.
    void fillForm(const AccountFormWidgets& form, const char* sendPath, const QString& sessionId)
    {
        m_server.on(sendPath, [sessionId](const HttpRequest&) {
            return HttpResponse::json({{"session_id", sessionId}, {"expireTimeS", 300}});
        });
        form.edtAccount->setText(QStringLiteral("a@b.cn"));
        emit form.lblSendCode->linkActivated(QStringLiteral("#"));
        ASSERT_TRUE(waitFor([&] { return form.lblSendCode->text().contains(QStringLiteral("Resend (60)")); }));
        form.edtVerificationCode->setText(QStringLiteral("482916"));
        form.edtPassword->setText(QStringLiteral("Secret123"));
        form.edtConfirmPassword->setText(QStringLiteral("Secret123"));
        ASSERT_TRUE(form.mainButton->isEnabled());
    }

    QPointer<LoginDialog> m_dialog;
};

TEST_F(SignInWindowFlows, ForgotPasswordResetsAndReturnsToSignIn)
{
    followSignInLink("lblForgotPass");
    ASSERT_EQ(window()->loginState(), LoginWidget::ResetPassword);
    auto* reset = qobject_cast<ResetPasswordWidget*>(window()->currentPage());
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(shown(window()->regionLabel()));

    fillForm(reset->form(), kResetSendPath, QStringLiteral("reset-1"));
    m_server.on(kResetVerifyPath, [](const HttpRequest&) { return HttpResponse::json({{"state", 2}}); });
    reset->form().mainButton->click();
    ASSERT_TRUE(waitFor([&] { return window()->loginState() == LoginWidget::SignIn; }));
    EXPECT_NE(qobject_cast<SignInWidget*>(window()->currentPage()), nullptr);
    EXPECT_TRUE(shown(window()->regionLabel()));
    // A new password is no session: the window stays for the sign-in with it.
    EXPECT_TRUE(m_dialog && m_dialog->isVisible());
    EXPECT_FALSE(Application::instance()->isLogined());
    const QJsonObject body = bodyOf(m_server.requests(kResetVerifyPath).last().body);
    EXPECT_EQ(body.value("password").toString(), kPasswordSha1);
    EXPECT_EQ(body.value("sid").toString(), QStringLiteral("reset-1"));
}

TEST_F(SignInWindowFlows, CreationAskedToBindAPhoneShowsTheBindingThenSignsIn)
{
    followSignInLink("lblCreteAccount");
    ASSERT_EQ(window()->loginState(), LoginWidget::CreateAccount);
    auto* create = qobject_cast<CreateAccountWidget*>(window()->currentPage());
    ASSERT_NE(create, nullptr);

    fillForm(create->form(), kSendCodePath, QStringLiteral("create-1"));
    m_server.on(kVerifyCodePath, [](const HttpRequest&) { return HttpResponse::json({{"needBindPhone", true}}); });
    create->form().mainButton->click();
    auto* bind = qobject_cast<LoginBindPhoneWidget*>(create->bindPhoneStep());
    ASSERT_NE(bind, nullptr);
    ASSERT_TRUE(waitFor([&] { return shown(bind); }));
    EXPECT_FALSE(shown(create->form().widAccountInputs));
    EXPECT_EQ(bodyOf(m_server.requests(kVerifyCodePath).last().body).value("registerPassword").toString(),
              kPasswordSha1);

    m_server.on(kBindSendPath, [](const HttpRequest&) { return HttpResponse::json({{"state", 1}, {"session_id", "bind-1"}}); });
    m_server.on(kBindVerifyPath,
                [](const HttpRequest&) { return HttpResponse::json({{"state", 2}, {"loginInfo", loginInfo("created")}}); });
    bind->phoneEdit()->setText(QStringLiteral("13800138000"));
    emit bind->sendCodeLabel()->linkActivated(QStringLiteral("#"));
    ASSERT_TRUE(waitFor([&] { return bind->sendCodeLabel()->text().contains(QStringLiteral("Resend (60)")); }));
    // The binding continues the creation's session.
    EXPECT_EQ(bodyOf(m_server.requests(kBindSendPath).last().body).value("sid").toString(), QStringLiteral("create-1"));

    QSignalSpy signedIn(Application::instance(), &Application::sigUserLogined);
    bind->codeEdit()->setText(QStringLiteral("000001"));
    bind->bindButton()->click();
    ASSERT_TRUE(waitFor([&] { return signedIn.count() == 1; }));
    EXPECT_TRUE(Application::instance()->isLogined());
    EXPECT_TRUE(waitFor([&] { return m_dialog.isNull() || !m_dialog->isVisible(); }));
}

// Each page's "back" link ends on a fresh sign-in page with the region link shown again.
TEST_F(SignInWindowFlows, BackFromEitherPageReturnsToSignIn)
{
    const struct
    {
        const char* link;
        LoginWidget::LoginState state;
    } cases[] = {{"lblForgotPass", LoginWidget::ResetPassword}, {"lblCreteAccount", LoginWidget::CreateAccount}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        followSignInLink(c.link);
        ASSERT_EQ(window()->loginState(), c.state);
        QLabel* back = window()->currentPage()->findChild<QLabel*>(QStringLiteral("lblBackToSignIn"));
        ASSERT_NE(back, nullptr);
        emit back->linkActivated(QStringLiteral("#"));
        EXPECT_EQ(window()->loginState(), LoginWidget::SignIn);
        EXPECT_NE(qobject_cast<SignInWidget*>(window()->currentPage()), nullptr);
        EXPECT_TRUE(shown(window()->regionLabel()));
    }
}

} // namespace
