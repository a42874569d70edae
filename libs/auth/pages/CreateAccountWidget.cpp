#include "auth/pages/CreateAccountWidget.h"

#include "auth/JuxAuthConfig.h"
#include "auth/pages/AccountRequest.h"
#include "auth/pages/AccountRules.h"
#include "auth/pages/JuxAuthDevice.h"
#include "auth/session/SessionReplies.h"
#include "network/JuxNetworkReply.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using JuxAuth::AccountRules::buttonMessage;
using JuxAuth::AccountRules::isCode;
using JuxAuth::AccountRules::isPasswordLength;

namespace {

constexpr int kCountdownSeconds = 60;

CreateAccountWidget::BindPhoneStepFactory& bindPhoneFactory()
{
    static CreateAccountWidget::BindPhoneStepFactory factory;
    return factory;
}

} // namespace

void CreateAccountWidget::setBindPhoneStepFactory(BindPhoneStepFactory factory)
{
    bindPhoneFactory() = std::move(factory);
}

CreateAccountWidget::CreateAccountWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<JuxAuth::AccountFormWidgets>())
{
    JuxAuth::AccountFormTexts texts;
    texts.context = "CreateAccountWidget";
    texts.title = tr("Create your Velmo account");
    texts.codeLabelName = QStringLiteral("lblCode");
    texts.codeLabel = tr("Verification Code");
    texts.confirmLabel = tr("Confirm Password");
    texts.buttonName = QStringLiteral("btnCreateAccount");
    texts.buttonText = tr("Create account");
    texts.lineName = QStringLiteral("lineBeforeCreateAccount");
    texts.backQuestion = tr("Already have an account?");
    ui->build(this, texts);

    if (bindPhoneFactory()) {
        widLoginBindPhone = bindPhoneFactory()(this);
    }
    if (widLoginBindPhone) {
        widLoginBindPhone->setObjectName(QStringLiteral("widLoginBindPhone"));
        widLoginBindPhone->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        ui->verticalLayout->addWidget(widLoginBindPhone);
        connect(widLoginBindPhone, SIGNAL(sigSignInSuccess(QJsonObject)), this,
                SIGNAL(sigCreateAccountSuccess(QJsonObject)));
        connect(widLoginBindPhone, SIGNAL(sigBack()), this, SIGNAL(sigBackToSignIn()));
        widLoginBindPhone->hide();
    }
    ui->widAccountInputs->show();
    ui->lblSendCode->setEnabled(false);
    countdownTimer.setParent(this);
    countdownTimer.setInterval(1000);

    JuxAuth::connectFormFields(this, *ui);
    connect(ui->mainButton, &QPushButton::clicked, this, &CreateAccountWidget::onCreateAccountClicked);
    connect(&countdownTimer, &QTimer::timeout, this, &CreateAccountWidget::onCountdownTick);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

CreateAccountWidget::~CreateAccountWidget() = default;

bool CreateAccountWidget::accountValid(const QString& text) const
{
    return JuxAuth::AccountRules::isAccount(text, JuxAuth::config().loginMethods);
}

void CreateAccountWidget::dropPendingCode()
{
    ++requestSerial;
    sessionId.clear();
    codeSentAccount.clear();
    countdownTimer.stop();
    countdownSeconds = 0;
    ui->edtVerificationCode->clear();
}

void CreateAccountWidget::updateUiState()
{
    const QString account = ui->edtAccount->text();
    const QString password = ui->edtPassword->text();
    const QString confirmation = ui->edtConfirmPassword->text();
    const QString code = ui->edtVerificationCode->text();
    const bool valid = accountValid(account);
    if (valid && countdownSeconds == 0 && !loading) {
        ui->lblSendCode->setEnabled(true);
        ui->setSendCodeLink();
    } else {
        ui->lblSendCode->setEnabled(false);
        if (countdownSeconds == 0) {
            ui->setSendCodeGrey(ui->translate("Get code"));
        }
    }
    ui->mainButton->setEnabled(!loading && !sessionId.isEmpty() && codeSentAccount == account && valid &&
                               isPasswordLength(password) && !confirmation.isEmpty() &&
                               password == confirmation && isCode(code));
}

void CreateAccountWidget::setLoading(bool on)
{
    loading = on;
    for (QLineEdit* field : {ui->edtAccount, ui->edtVerificationCode, ui->edtPassword, ui->edtConfirmPassword}) {
        field->setEnabled(!on);
    }
    ui->mainButton->setText(on ? tr("Creating account...") : tr("Create account"));
    updateUiState();
}

void CreateAccountWidget::onAccountInputChanged(QString text)
{
    currentAccount = text;
    if (text != codeSentAccount) {
        dropPendingCode();
    }
    ui->lblAccountError->hide();
    ui->showError(QString());
    updateUiState();
}

void CreateAccountWidget::onCodeInputChanged(QString)
{
    ui->codeChanged();
    updateUiState();
}

void CreateAccountWidget::onPasswordInputChanged(QString text)
{
    ui->passwordChanged(text);
    updateUiState();
}

void CreateAccountWidget::onConfirmPasswordInputChanged(QString)
{
    ui->confirmationChanged();
    updateUiState();
}

void CreateAccountWidget::onAccountFocusLost()
{
    ui->checkAccountField();
}

void CreateAccountWidget::onCodeFocusLost()
{
    ui->checkCodeField();
}

void CreateAccountWidget::onPasswordFocusLost()
{
    ui->checkPasswordField();
}

void CreateAccountWidget::onConfirmPasswordFocusLost()
{
    ui->checkConfirmationField();
}

void CreateAccountWidget::onSendCodeClicked()
{
    currentAccount = ui->edtAccount->text();
    if (accountValid(currentAccount)) {
        sendCode(currentAccount);
    } else {
        ui->showError(buttonMessage(JuxAuth::config().loginMethods));
    }
}

void CreateAccountWidget::sendCode(const QString& account)
{
    ui->showError(QString());
    dropPendingCode();
    const quint64 serial = requestSerial;
    ui->lblSendCode->setEnabled(false);
    ui->setSendCodeGrey(tr("Sending..."));
    setFocus(Qt::OtherFocusReason);
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(
        QStringLiteral("LoginSendCode"),
        QJsonObject{{QStringLiteral("account"), account}, {QStringLiteral("isregister"), true}}, this);
    connect(reply, &JuxNetworkReply::replyFinished, this,
            [this, serial, account](const QByteArray& body) { onSendCodeReply(body, serial, account); });
    connect(reply, &JuxNetworkReply::replyError, this,
            [this, serial, account](const QString& message) { onSendCodeError(message, serial, account); });
}

void CreateAccountWidget::onSendCodeReply(const QByteArray& body, quint64 serial, const QString& account)
{
    if (serial != requestSerial || ui->edtAccount->text() != account) {
        return;
    }
    const QJsonObject reply = JuxAuth::replyObject(body);
    QString id;
    if (JuxAuth::replyText(reply, QStringLiteral("session_id"), &id) && reply.contains(QStringLiteral("expireTimeS"))) {
        sessionId = id;
        codeSentAccount = account;
        countdownSeconds = kCountdownSeconds;
        ui->setSendCodeGrey(tr("Resend (%1)").arg(countdownSeconds));
        countdownTimer.start();
        return;
    }
    ui->lblSendCode->setEnabled(true);
    ui->setSendCodeLink();
    int state = -1;
    JuxAuth::replyState(reply, &state);
    if (state == 7) {
        ui->showError(tr("Account already exists. Please try signing in instead."));
        qWarning() << "[CreateAccountWidget::onSendCodeReply] Account already registered";
    } else if (state == 6) {
        ui->showError(tr("Sending too frequently. Please wait a moment and try again."));
        qWarning() << "[CreateAccountWidget::onSendCodeReply] Send code too frequently";
    } else {
        ui->showError(tr("Failed to send verification code. Please try again."));
        qWarning().noquote() << "[CreateAccountWidget::onSendCodeReply] Send code failed"
                             << JuxAuth::replyShapeForLog(reply);
    }
}

void CreateAccountWidget::onSendCodeError(const QString& message, quint64 serial, const QString& account)
{
    if (serial != requestSerial || ui->edtAccount->text() != account) {
        return;
    }
    updateUiState();
    ui->showError(message);
    qWarning().noquote() << "[CreateAccountWidget::onSendCodeError] Send code failed:"
                         << describeTextForLog(message);
}

void CreateAccountWidget::onCountdownTick()
{
    --countdownSeconds;
    if (countdownSeconds < 1) {
        countdownTimer.stop();
        countdownSeconds = 0;
        ui->lblSendCode->setEnabled(true);
        ui->setSendCodeLink();
        updateUiState();
        return;
    }
    ui->setSendCodeGrey(tr("Resend (%1)").arg(countdownSeconds));
}

void CreateAccountWidget::onCreateAccountClicked()
{
    if (loading) {
        return;
    }
    currentAccount = ui->edtAccount->text();
    const QString password = ui->edtPassword->text();
    const QString confirmation = ui->edtConfirmPassword->text();
    const QString code = ui->edtVerificationCode->text();
    if (!accountValid(currentAccount)) {
        ui->showError(buttonMessage(JuxAuth::config().loginMethods));
    } else if (!isPasswordLength(password)) {
        ui->showError(tr("Password must be 8-32 characters and contain both letters and numbers"));
    } else if (password != confirmation) {
        ui->showError(tr("Passwords do not match"));
    } else if (!isCode(code)) {
        ui->showError(tr("Please enter a valid 6-digit verification code"));
    } else {
        createAccount(currentAccount, password, code);
    }
}

void CreateAccountWidget::createAccount(const QString& account, const QString& password, const QString& code)
{
    if (sessionId.isEmpty() || codeSentAccount != account) {
        ui->showError(tr("Please get a verification code for this account"));
        return;
    }
    ui->showError(QString());
    setLoading(true);
    setFocus(Qt::OtherFocusReason);
    const QJsonObject body{{QStringLiteral("sid"), sessionId},
                           {QStringLiteral("account"), account},
                           {QStringLiteral("verifyCode"), code},
                           {QStringLiteral("osinfo"), JuxAuth::deviceInfoJson()},
                           {QStringLiteral("registerPassword"), JuxAuth::passwordDigest(password)}};
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(QStringLiteral("LoginVerifyCode"), body, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &CreateAccountWidget::onCreateReply);
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& message) {
        setLoading(false);
        ui->showError(message);
        qWarning().noquote() << "[CreateAccountWidget::createAccount] Create account failed:"
                             << describeTextForLog(message);
    });
}

void CreateAccountWidget::onCreateReply(const QByteArray& body)
{
    setLoading(false);
    const QJsonObject reply = JuxAuth::replyObject(body);
    if (reply.contains(QStringLiteral("needBindPhone"))) {
        showBindPhoneStep();
        return;
    }
    int state = -1;
    const bool hasState = JuxAuth::replyState(reply, &state);
    const QJsonValue loginInfo = reply.value(QStringLiteral("loginInfo"));
    if (hasState && state == 2 && loginInfo.isObject()) {
        emit sigCreateAccountSuccess(loginInfo.toObject());
        return;
    }
    if (state == 7) {
        ui->showError(tr("Account already exists. Please try signing in instead."));
        qWarning() << "[CreateAccountWidget::onCreateReply] Account already registered";
    } else if (state == 4) {
        ui->showError(tr("Invalid verification code"));
        qWarning() << "[CreateAccountWidget::onCreateReply] Invalid verification code";
    } else if (state == 8) {
        ui->showError(tr("Password is too simple. Please use a stronger password."));
        qWarning() << "[CreateAccountWidget::onCreateReply] Password too simple";
    } else {
        ui->showError(tr("Account creation failed. Please try again."));
        qWarning() << "[CreateAccountWidget::onCreateReply] Account creation failed with state:" << state;
    }
}

void CreateAccountWidget::showBindPhoneStep()
{
    if (!widLoginBindPhone) {
        // This build carries no phone-binding step: the creation cannot complete here.
        ui->showError(tr("Account creation failed. Please try again."));
        qWarning() << "[CreateAccountWidget::showBindPhoneStep] Phone binding asked for, but no binding step";
        return;
    }
    QMetaObject::invokeMethod(widLoginBindPhone, "setSignInContext", Q_ARG(QString, sessionId));
    ui->widAccountInputs->hide();
    widLoginBindPhone->show();
}
