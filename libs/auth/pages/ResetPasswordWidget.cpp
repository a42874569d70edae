#include "auth/pages/ResetPasswordWidget.h"

#include "auth/JuxAuthConfig.h"
#include "auth/pages/AccountRequest.h"
#include "auth/pages/AccountRules.h"
#include "auth/session/SessionReplies.h"
#include "network/JuxNetworkReply.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using JuxAuth::AccountRules::buttonMessage;
using JuxAuth::AccountRules::isCode;
using JuxAuth::AccountRules::isPasswordLength;

ResetPasswordWidget::ResetPasswordWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<JuxAuth::AccountFormWidgets>())
{
    JuxAuth::AccountFormTexts texts;
    texts.context = "ResetPasswordWidget";
    texts.title = tr("Reset your Velmo password");
    texts.codeLabelName = QStringLiteral("lblVerificationCode");
    texts.codeLabel = tr("Verification code");
    texts.confirmLabel = tr("Confirm password");
    texts.buttonName = QStringLiteral("btnResetPassword");
    texts.buttonText = tr("Reset password");
    texts.lineName = QStringLiteral("lineBeforeResetPassword");
    texts.backQuestion = tr("Remember your password?");
    ui->build(this, texts);
    countdownTimer.setParent(this);
    countdownTimer.setInterval(1000);

    JuxAuth::connectFormFields(this, *ui);
    connect(ui->mainButton, &QPushButton::clicked, this, &ResetPasswordWidget::onResetPasswordClicked);
    connect(&countdownTimer, &QTimer::timeout, this, &ResetPasswordWidget::onCountdownTick);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

ResetPasswordWidget::~ResetPasswordWidget() = default;

void ResetPasswordWidget::setAccount(QString account)
{
    ui->edtAccount->setText(account);
    ui->edtAccount->setReadOnly(true);
}

void ResetPasswordWidget::setBackToSignInVisible(bool visible)
{
    ui->lblBackToSignIn->setVisible(visible);
}

bool ResetPasswordWidget::accountValid(const QString& text) const
{
    return JuxAuth::AccountRules::isAccount(text, JuxAuth::config().loginMethods);
}

void ResetPasswordWidget::updateUiState()
{
    const QString account = ui->edtAccount->text();
    const QString password = ui->edtPassword->text();
    const QString confirmation = ui->edtConfirmPassword->text();
    const bool valid = accountValid(account);
    if (valid && countdownSeconds == 0) {
        ui->setSendCodeLink();
    } else if (countdownSeconds <= 0) {
        ui->setSendCodeGrey(ui->translate("Get code"));
    } else {
        ui->setSendCodeGrey(tr("Resend (%1)").arg(countdownSeconds));
    }
    ui->mainButton->setEnabled(valid && isPasswordLength(password) && !confirmation.isEmpty() &&
                               password == confirmation && isCode(ui->edtVerificationCode->text()));
}

void ResetPasswordWidget::onAccountInputChanged(QString text)
{
    currentAccount = text;
    ui->lblAccountError->hide();
    ui->showError(QString());
    updateUiState();
}

void ResetPasswordWidget::onCodeInputChanged(QString)
{
    ui->codeChanged();
    updateUiState();
}

void ResetPasswordWidget::onPasswordInputChanged(QString text)
{
    ui->passwordChanged(text);
    updateUiState();
}

void ResetPasswordWidget::onConfirmPasswordInputChanged(QString)
{
    ui->confirmationChanged();
    updateUiState();
}

void ResetPasswordWidget::onAccountFocusLost()
{
    ui->checkAccountField();
}

void ResetPasswordWidget::onCodeFocusLost()
{
    ui->checkCodeField();
}

void ResetPasswordWidget::onPasswordFocusLost()
{
    ui->checkPasswordField();
}

void ResetPasswordWidget::onConfirmPasswordFocusLost()
{
    ui->checkConfirmationField();
}

void ResetPasswordWidget::onSendCodeClicked()
{
    currentAccount = ui->edtAccount->text();
    if (!ui->sendCodeIsLink()) {
        return;
    }
    if (accountValid(currentAccount)) {
        sendCode(currentAccount);
    } else {
        ui->showError(buttonMessage(JuxAuth::config().loginMethods));
    }
}

void ResetPasswordWidget::sendCode(const QString& account)
{
    ui->showError(QString());
    ui->setSendCodeGrey(tr("Sending..."));
    setFocus(Qt::OtherFocusReason);
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(QStringLiteral("ResetPasswordSend"),
                                                         QJsonObject{{QStringLiteral("account"), account}}, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &ResetPasswordWidget::onSendCodeReply);
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& message) {
        ui->setSendCodeLink();
        ui->showError(message);
        qWarning().noquote() << "[ResetPasswordWidget::sendCode] Send code failed:" << describeTextForLog(message);
    });
}

void ResetPasswordWidget::onSendCodeReply(const QByteArray& body)
{
    const QJsonObject reply = JuxAuth::replyObject(body);
    QString id;
    if (JuxAuth::replyText(reply, QStringLiteral("session_id"), &id) && reply.contains(QStringLiteral("expireTimeS"))) {
        sessionId = id;
        countdownSeconds = 60;
        ui->setSendCodeGrey(tr("Resend (%1)").arg(countdownSeconds));
        countdownTimer.start();
        return;
    }
    ui->setSendCodeLink();
    int state = -1;
    JuxAuth::replyState(reply, &state);
    if (state == 9) {
        ui->showError(tr("Account not found. Please check your email or phone number."));
        qWarning() << "[ResetPasswordWidget::onSendCodeReply] Account not found";
    } else if (state == 6) {
        ui->showError(tr("Sending too frequently. Please wait a moment and try again."));
        qWarning() << "[ResetPasswordWidget::onSendCodeReply] Send code too frequently";
    } else {
        ui->showError(tr("Failed to send verification code. Please try again."));
        qWarning().noquote() << "[ResetPasswordWidget::onSendCodeReply] Send code failed"
                             << JuxAuth::replyShapeForLog(reply);
    }
}

void ResetPasswordWidget::onCountdownTick()
{
    --countdownSeconds;
    if (countdownSeconds < 1) {
        countdownTimer.stop();
        countdownSeconds = 0;
        ui->setSendCodeLink();
        updateUiState();
        return;
    }
    ui->setSendCodeGrey(tr("Resend (%1)").arg(countdownSeconds));
}

void ResetPasswordWidget::restoreButton()
{
    ui->mainButton->setEnabled(true);
    ui->mainButton->setText(tr("Reset password"));
}

void ResetPasswordWidget::onResetPasswordClicked()
{
    currentAccount = ui->edtAccount->text();
    const QString password = ui->edtPassword->text();
    const QString confirmation = ui->edtConfirmPassword->text();
    const QString code = ui->edtVerificationCode->text();
    if (!accountValid(currentAccount)) {
        ui->showError(buttonMessage(JuxAuth::config().loginMethods));
        return;
    }
    if (!isPasswordLength(password)) {
        ui->showError(tr("Password must be at least 8 characters"));
        return;
    }
    if (password != confirmation) {
        ui->showError(tr("Passwords do not match"));
        return;
    }
    if (!isCode(code)) {
        ui->showError(tr("Please enter a valid 6-digit verification code"));
        return;
    }
    if (sessionId.isEmpty()) {
        ui->showError(tr("Please send verification code first"));
        return;
    }
    ui->showError(QString());
    ui->mainButton->setEnabled(false);
    ui->mainButton->setText(tr("Resetting password..."));
    setFocus(Qt::OtherFocusReason);
    const QJsonObject body{{QStringLiteral("sid"), sessionId},
                           {QStringLiteral("account"), currentAccount},
                           {QStringLiteral("verifyCode"), code},
                           {QStringLiteral("password"), JuxAuth::passwordDigest(password)}};
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(QStringLiteral("ResetPasswordVerify"), body, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &ResetPasswordWidget::onResetReply);
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& message) {
        restoreButton();
        ui->showError(message);
        qWarning().noquote() << "[ResetPasswordWidget::onResetPasswordClicked] Reset password failed:"
                             << describeTextForLog(message);
    });
}

void ResetPasswordWidget::onResetReply(const QByteArray& body)
{
    int state = -1;
    JuxAuth::replyState(JuxAuth::replyObject(body), &state);
    if (state == 2) {
        emit sigResetPasswordSuccess();
        return;
    }
    restoreButton();
    if (state == 4) {
        ui->showError(tr("Invalid verification code"));
        qWarning() << "[ResetPasswordWidget::onResetReply] Invalid verification code";
    } else if (state == 8) {
        ui->showError(tr("Password is too simple. Please use a stronger password."));
        qWarning() << "[ResetPasswordWidget::onResetReply] Password too simple";
    } else {
        ui->showError(tr("Password reset failed. Please try again."));
        qWarning() << "[ResetPasswordWidget::onResetReply] Password reset failed with state:" << state;
    }
}
