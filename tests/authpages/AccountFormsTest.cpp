// The account creation and password reset pages against the scripted service: the request
// bodies (passwords only as SHA-1), what each answer shows, the creation page's rule that only
// the latest send for the current account counts, the field checks and what pasting can enter.
#include "PagesFixture.h"

#include "auth/pages/CreateAccountWidget.h"
#include "auth/pages/ResetPasswordWidget.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "utils/JuxMetaDataClass.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

using namespace authpages_test;

namespace {

const QString kAccount = QStringLiteral("a@b.cn");
const QString kPassword = QStringLiteral("Secret123");
const QString kPasswordSha1 = QStringLiteral("1561482c1292222496d39bb43eb61619184a51c9");
const QString kCode = QStringLiteral("482916");

const JuxAuth::AccountFormWidgets& formOf(QWidget* page)
{
    if (auto* create = qobject_cast<CreateAccountWidget*>(page)) {
        return create->form();
    }
    return qobject_cast<ResetPasswordWidget*>(page)->form();
}

// A creation or a reset page.
std::unique_ptr<QWidget> formPage(bool reset)
{
    if (reset) {
        return std::make_unique<ResetPasswordWidget>();
    }
    return std::make_unique<CreateAccountWidget>();
}

// A stand-in for the phone-binding step with the step's signals and slot.
class BindStep : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QString context;

signals:
    void sigSignInSuccess(QJsonObject loginInfo);
    void sigBack();

public slots:
    void setSignInContext(QString sessionId) { context = sessionId; }
};

class AccountForms : public AccountPages
{
protected:
    void TearDown() override
    {
        CreateAccountWidget::setBindPhoneStepFactory({});
        AccountPages::TearDown();
    }

    // Account typed, a code sent (the service answers `id`), code and passwords typed.
    void fillAndSend(QWidget* page, const char* sendPath, const QString& id = QStringLiteral("sid-1"))
    {
        const JuxAuth::AccountFormWidgets& form = formOf(page);
        form.edtAccount->setText(kAccount);
        serve(sendPath, Body::json({{"session_id", id}, {"expireTimeS", 300}}));
        const int before = m_server.requestCount(sendPath);
        QMetaObject::invokeMethod(page, "onSendCodeClicked");
        ASSERT_TRUE(m_server.waitForRequests(before + 1, 5000, sendPath));
        ASSERT_TRUE(waitFor([&] { return form.lblSendCode->text().contains(QStringLiteral("Resend (60)")); }));
        form.edtVerificationCode->setText(kCode);
        form.edtPassword->setText(kPassword);
        form.edtConfirmPassword->setText(kPassword);
    }
};

} // namespace

TEST_F(AccountForms, CreationSendsDigestAndHandsOnTheLoginInfo)
{
    velmo::test::LogCapture log;
    CreateAccountWidget page;
    fillAndSend(&page, kSignUpSend);
    EXPECT_EQ(lastBody(kSignUpSend), (QJsonObject{{"account", kAccount}, {"isregister", true}}));
    ASSERT_TRUE(page.form().mainButton->isEnabled());
    const QJsonObject loginInfo{{"token", QJsonObject{{"access", "t"}}}, {"userInfo", QJsonObject{{"userId", "u"}}}};
    serve(kSignUpVerify, Body::json({{"state", 2}, {"loginInfo", loginInfo}}));
    QSignalSpy created(&page, &CreateAccountWidget::sigCreateAccountSuccess);
    page.form().mainButton->click();
    ASSERT_TRUE(created.wait(5000));
    EXPECT_EQ(created.first().first().toJsonObject(), loginInfo);
    const QJsonObject body = lastBody(kSignUpVerify);
    EXPECT_EQ(body.value("sid").toString(), QStringLiteral("sid-1"));
    EXPECT_EQ(body.value("account").toString(), kAccount);
    EXPECT_EQ(body.value("verifyCode").toString(), kCode);
    EXPECT_EQ(body.value("registerPassword").toString(), kPasswordSha1);
    EXPECT_TRUE(body.value("osinfo").isObject());
    for (const velmo::test::HttpRequest& request : m_server.requests()) {
        EXPECT_FALSE(request.body.contains(kPassword.toUtf8()));
    }
    for (const QString& secret : {kPassword, kCode, kAccount}) {
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
    }
}

TEST_F(AccountForms, CreationAnswersShowTheirMessage)
{
    struct Case
    {
        const char* name;
        Body reply;
        QString message;
    };
    const QString failed = QStringLiteral("Account creation failed. Please try again.");
    const Case cases[] = {
        {"too simple", Body::json({{"state", 8}}), "Password is too simple. Please use a stronger password."},
        {"registered", Body::json({{"state", 7}}), "Account already exists. Please try signing in instead."},
        {"wrong code", Body::json({{"state", 4}}), "Invalid verification code"},
        {"state 3", Body::json({{"state", 3}}), failed},
        {"success without login info", Body::json({{"state", 2}}), failed},
        {"login info as text", Body::json({{"state", 2}, {"loginInfo", "x"}}), failed},
        {"JSON but no object", Body::raw("[]"), failed},
        {"service error with markup", Body::json({{"error", "<img src=x>"}}), "<img src=x>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        velmo::test::LogCapture log;
        CreateAccountWidget page;
        fillAndSend(&page, kSignUpSend);
        serve(kSignUpVerify, c.reply);
        const int before = m_server.requestCount(kSignUpVerify);
        page.form().mainButton->click();
        EXPECT_EQ(page.form().mainButton->text(), QStringLiteral("Creating account..."));
        EXPECT_FALSE(page.form().edtAccount->isEnabled());
        ASSERT_TRUE(m_server.waitForRequests(before + 1, 5000, kSignUpVerify));
        ASSERT_TRUE(waitFor([&] { return page.form().edtAccount->isEnabled(); }));
        EXPECT_EQ(page.form().lblErrorLabel->text(), c.message);
        EXPECT_FALSE(page.form().lblErrorLabel->isHidden());
        EXPECT_EQ(page.form().lblErrorLabel->textFormat(), Qt::PlainText);
        EXPECT_EQ(page.form().mainButton->text(), QStringLiteral("Create account"));
        EXPECT_TRUE(page.form().mainButton->isEnabled());
        EXPECT_FALSE(log.contains(kPassword));
        EXPECT_FALSE(log.contains(kAccount));
    }
}

TEST_F(AccountForms, SendAnswersShowTheirMessage)
{
    struct Case
    {
        const char* name;
        const char* path;
        Body reply;
        QString message;
    };
    const QString failed = QStringLiteral("Failed to send verification code. Please try again.");
    const QString tooOften = QStringLiteral("Sending too frequently. Please wait a moment and try again.");
    const Case cases[] = {
        {"creation: registered", kSignUpSend, Body::json({{"state", 7}}),
         "Account already exists. Please try signing in instead."},
        {"creation: too often", kSignUpSend, Body::json({{"state", 6}}), tooOften},
        {"creation: no expiry", kSignUpSend, Body::json({{"session_id", "s"}}), failed},
        {"creation: id as number", kSignUpSend, Body::json({{"session_id", 1}, {"expireTimeS", 1}}), failed},
        {"reset: unknown account", kResetSend, Body::json({{"state", 9}}),
         "Account not found. Please check your email or phone number."},
        {"reset: too often", kResetSend, Body::json({{"state", 6}}), tooOften},
        {"reset: empty", kResetSend, Body::json({}), failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> page;
        if (c.path == kSignUpSend) {
            page = std::make_unique<CreateAccountWidget>();
        } else {
            page = std::make_unique<ResetPasswordWidget>();
        }
        const JuxAuth::AccountFormWidgets& form = formOf(page.get());
        form.edtAccount->setText(kAccount);
        serve(c.path, c.reply);
        QMetaObject::invokeMethod(page.get(), "onSendCodeClicked");
        ASSERT_TRUE(waitFor([&] { return !form.lblErrorLabel->isHidden(); }));
        EXPECT_EQ(form.lblErrorLabel->text(), c.message);
        // The link is back at once.
        EXPECT_TRUE(form.sendCodeIsLink());
        EXPECT_TRUE(form.lblSendCode->isEnabled());
    }
}

TEST_F(AccountForms, CreationActsOnlyOnTheLatestSendForTheCurrentAccount)
{
    CreateAccountWidget page;
    // The first send is answered late; meanwhile the account changes.
    m_server.on(kSignUpSend, [](const velmo::test::HttpRequest&) {
        velmo::test::HttpResponse response =
            velmo::test::HttpResponse::json({{"session_id", "late"}, {"expireTimeS", 300}});
        response.delayMs = 300;
        return response;
    });
    page.form().edtAccount->setText(kAccount);
    page.onSendCodeClicked();
    ASSERT_TRUE(m_server.waitForRequests(1, 5000, kSignUpSend));
    page.form().edtAccount->setText(QStringLiteral("c@d.cn"));
    settle(600);
    EXPECT_FALSE(page.form().lblSendCode->text().contains(QStringLiteral("Resend")));
    EXPECT_TRUE(page.form().lblErrorLabel->isHidden());

    // Typing the old account back brings nothing back either.
    page.form().edtAccount->setText(kAccount);
    page.form().edtVerificationCode->setText(kCode);
    page.form().edtPassword->setText(kPassword);
    page.form().edtConfirmPassword->setText(kPassword);
    EXPECT_FALSE(page.form().mainButton->isEnabled());
    page.onCreateAccountClicked();
    EXPECT_EQ(page.form().lblErrorLabel->text(), QStringLiteral("Please get a verification code for this account"));

    // Two sends: the answer of the first one is void.
    int sends = 0;
    m_server.on(kSignUpSend, [&sends](const velmo::test::HttpRequest&) {
        ++sends;
        velmo::test::HttpResponse response = velmo::test::HttpResponse::json(
            {{"session_id", sends == 1 ? "first" : "second"}, {"expireTimeS", 300}});
        response.delayMs = sends == 1 ? 400 : 0;
        return response;
    });
    page.onSendCodeClicked();
    ASSERT_TRUE(m_server.waitForRequests(2, 5000, kSignUpSend));
    page.onSendCodeClicked();
    settle(700);
    page.form().edtVerificationCode->setText(kCode);
    ASSERT_TRUE(page.form().mainButton->isEnabled());
    serve(kSignUpVerify, Body::json({{"state", 4}}));
    page.form().mainButton->click();
    ASSERT_TRUE(m_server.waitForRequests(1, 5000, kSignUpVerify));
    EXPECT_EQ(lastBody(kSignUpVerify).value("sid").toString(), QStringLiteral("second"));
}

TEST_F(AccountForms, CreationCountdownStepsEachSecond)
{
    CreateAccountWidget page;
    fillAndSend(&page, kSignUpSend);
    EXPECT_FALSE(page.form().lblSendCode->isEnabled());
    ASSERT_TRUE(waitFor([&] { return page.form().lblSendCode->text().contains(QStringLiteral("Resend (59)")); }, 1500));
}

TEST_F(AccountForms, PhoneBindingStepTakesOverWhenAsked)
{
    BindStep* step = nullptr;
    CreateAccountWidget::setBindPhoneStepFactory([&step](QWidget* parent) {
        step = new BindStep(parent);
        return step;
    });
    CreateAccountWidget page;
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->isHidden());
    fillAndSend(&page, kSignUpSend, QStringLiteral("sid-bind"));
    serve(kSignUpVerify, Body::json({{"needBindPhone", true}}));
    page.form().mainButton->click();
    ASSERT_TRUE(waitFor([&] { return !step->isHidden(); }));
    EXPECT_EQ(step->context, QStringLiteral("sid-bind"));
    EXPECT_TRUE(page.form().widAccountInputs->isHidden());
    QSignalSpy created(&page, &CreateAccountWidget::sigCreateAccountSuccess);
    QSignalSpy back(&page, &CreateAccountWidget::sigBackToSignIn);
    emit step->sigSignInSuccess(QJsonObject{{"token", 1}});
    emit step->sigBack();
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.first().first().toJsonObject(), (QJsonObject{{"token", 1}}));
    EXPECT_EQ(back.count(), 1);
}

TEST_F(AccountForms, FieldChecksOnFocusLoss)
{
    struct Case
    {
        const char* name;
        QString account;
        QString code;
        QString password;
        QString confirmation;
        QString accountError;
        QString codeError;
        QString passwordError;
        QString confirmationError;
    };
    const Case cases[] = {
        {"six zeros", "", "000000", "", "", "", "Must be 6 digits", "", ""},
        {"five digits", "", "12345", "", "", "", "Must be 6 digits", "", ""},
        {"bad account", "abc", "", "", "", "Must be a valid email address or phone number", "", "", ""},
        {"phone of 12", "12800138000", "", "", "", "Must be a valid email address or phone number", "", "", ""},
        {"phone with a line break", "13800138000\n", "", "", "", "Must be a valid email address or phone number", "",
         "", ""},
        {"address with a line break", "a@b.cn\n", "", "", "", "Must be a valid email address or phone number", "", "",
         ""},
        {"short password", "", "", "short", "", "", "", "Must be at least 8 characters", ""},
        {"mismatch", "", "", "Secret123", "Secret124", "", "", "", "Passwords do not match"},
        {"all fine", "13800138000", "000001", "Secret123", "Secret123", "", "", "", ""},
    };
    for (bool reset : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reset ? "reset: " : "creation: ") + c.name);
            std::unique_ptr<QWidget> page = formPage(reset);
            const JuxAuth::AccountFormWidgets& form = formOf(page.get());
            form.edtAccount->setText(c.account);
            form.edtVerificationCode->setText(c.code);
            form.edtPassword->setText(c.password);
            form.edtConfirmPassword->setText(c.confirmation);
            for (QLineEdit* field : {form.edtAccount, form.edtVerificationCode, form.edtPassword, form.edtConfirmPassword}) {
                emit field->editingFinished();
            }
            const auto shown = [](QLabel* label) { return label->isHidden() ? QString() : label->text(); };
            EXPECT_EQ(shown(form.lblAccountError), c.accountError);
            EXPECT_EQ(shown(form.lblCodeError), c.codeError);
            EXPECT_EQ(shown(form.lblPasswordError), c.passwordError);
            EXPECT_EQ(shown(form.lblConfirmPasswordError), c.confirmationError);
        }
    }
}

TEST_F(AccountForms, PastedTextObeysTheFieldRules)
{
    struct Case
    {
        const char* name;
        bool codeField;
        QString clipboard;
        QString after;
    };
    const Case cases[] = {
        {"code with letters", true, "12ab34", ""},
        {"ten digits", true, "1234567890", "123456"},
        {"forty-character password", false, QString(40, QLatin1Char('p')), QString(32, QLatin1Char('p'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateAccountWidget page;
        QLineEdit* field = c.codeField ? page.form().edtVerificationCode : page.form().edtPassword;
        QApplication::clipboard()->setText(c.clipboard);
        field->paste();
        EXPECT_EQ(field->text(), c.after);
    }
}

TEST_F(AccountForms, ResetSendsDigestAndWaitsForACode)
{
    velmo::test::LogCapture log;
    ResetPasswordWidget page;
    page.setAccount(kAccount);
    EXPECT_TRUE(page.form().edtAccount->isReadOnly());
    page.setBackToSignInVisible(false);
    EXPECT_TRUE(page.form().lblBackToSignIn->isHidden());
    // Acceptable fields enable the button before any code was sent; the press then asks for one.
    page.form().edtVerificationCode->setText(kCode);
    page.form().edtPassword->setText(kPassword);
    page.form().edtConfirmPassword->setText(kPassword);
    ASSERT_TRUE(page.form().mainButton->isEnabled());
    page.form().mainButton->click();
    EXPECT_EQ(page.form().lblErrorLabel->text(), QStringLiteral("Please send verification code first"));

    fillAndSend(&page, kResetSend, QStringLiteral("reset-sid"));
    EXPECT_EQ(lastBody(kResetSend), (QJsonObject{{"account", kAccount}}));
    serve(kResetVerify, Body::json({{"state", 2}}));
    QSignalSpy done(&page, &ResetPasswordWidget::sigResetPasswordSuccess);
    page.form().mainButton->click();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(lastBody(kResetVerify), (QJsonObject{{"sid", "reset-sid"},
                                                   {"account", kAccount},
                                                   {"verifyCode", kCode},
                                                   {"password", kPasswordSha1}}));
    EXPECT_FALSE(page.form().mainButton->isEnabled());
    EXPECT_EQ(page.form().mainButton->text(), QStringLiteral("Resetting password..."));
    for (const QString& secret : {kPassword, kCode, kAccount}) {
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
    }
}

TEST_F(AccountForms, ResetAnswersShowTheirMessage)
{
    struct Case
    {
        const char* name;
        Body reply;
        QString message;
    };
    const QString failed = QStringLiteral("Password reset failed. Please try again.");
    const Case cases[] = {
        {"wrong code", Body::json({{"state", 4}}), "Invalid verification code"},
        {"too simple", Body::json({{"state", 8}}), "Password is too simple. Please use a stronger password."},
        {"state 5", Body::json({{"state", 5}}), failed},
        {"JSON but no object", Body::raw("[]"), failed},
        {"service error", Body::json({{"error", "<u>x</u>"}}), "<u>x</u>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPasswordWidget page;
        fillAndSend(&page, kResetSend);
        serve(kResetVerify, c.reply);
        page.form().mainButton->click();
        ASSERT_TRUE(waitFor([&] { return page.form().mainButton->isEnabled(); }));
        EXPECT_EQ(page.form().mainButton->text(), QStringLiteral("Reset password"));
        EXPECT_EQ(page.form().lblErrorLabel->text(), c.message);
    }
}

TEST_F(AccountForms, InternationalAccountLabelReadsEmail)
{
    for (const auto& [region, label] : {std::pair{JuxMetaDataClass::International, "Email"},
                                        std::pair{JuxMetaDataClass::MainlandChina, "Email/Phone"}}) {
        JuxMetaDataClass::instance()->setRegion(region);
        CreateAccountWidget create;
        ResetPasswordWidget reset;
        EXPECT_EQ(create.form().lblAccount->text(), QString::fromLatin1(label));
        EXPECT_EQ(reset.form().lblAccount->text(), QString::fromLatin1(label));
    }
}

#include "AccountFormsTest.moc"

// The form the two pages share reads its own texts (the account and password captions, the link
// that sends a code) in the context of the page that builds it; no language file held them
// there, so a Chinese or German user saw them in English.
TEST_F(AccountForms, TheSharedFormSpeaksTheShippedLanguages)
{
    for (const char* code : {"zh-cn", "de-de"}) {
        SCOPED_TRACE(code);
        QTranslator language;
        ASSERT_TRUE(language.load(velmo::test::TestEnvironment::binDir() + QStringLiteral("/language/%1.qm")
                                                                             .arg(QLatin1String(code))));
        QCoreApplication::installTranslator(&language);
        for (const bool creation : {true, false}) {
            SCOPED_TRACE(creation ? "creation" : "reset");
            std::unique_ptr<QWidget> page = formPage(!creation);
            const JuxAuth::AccountFormWidgets& form = formOf(page.get());
            for (QLabel* label : {form.lblAccount, form.lblPassword, form.lblSendCode}) {
                for (const char* english : {"Email", "Phone", "Password", "Get code"}) {
                    EXPECT_FALSE(label->text().contains(QLatin1String(english)))
                        << qPrintable(label->objectName()) << ": " << qPrintable(label->text());
                }
            }
        }
        QCoreApplication::removeTranslator(&language);
    }
}
