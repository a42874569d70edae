#include "auth/pages/LoginBindPhoneWidget.h"

#include "auth/pages/AccountRequest.h"
#include "auth/pages/AccountRules.h"
#include "auth/pages/JuxAuthDevice.h"
#include "auth/pages/SignInCommon.h"
#include "auth/pages/SignInReplyFields.h"
#include "network/JuxNetworkReply.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace JuxAuth {

using namespace SignInCommon;
using namespace SignInReplyFields;

namespace {
const QString kBlueLink = QStringLiteral("color: #3388ff; text-decoration: none;");
}

LoginBindPhoneWidget::LoginBindPhoneWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setText(
        tr("To ensure account security and normal use, please bind your phone number according to "
           "relevant regulations."));
    layout->addWidget(m_label);

    auto* phoneBlock = new QWidget(this);
    phoneBlock->setObjectName(QStringLiteral("widPhoneNumber"));
    auto* phoneLayout = new QVBoxLayout(phoneBlock);
    phoneLayout->setObjectName(QStringLiteral("phoneVerticalLayout"));
    phoneLayout->setSpacing(0);
    phoneLayout->setContentsMargins(0, 0, 0, 0);
    m_lblPhoneNumber = new QLabel(tr("Phone Number"), phoneBlock);
    m_lblPhoneNumber->setObjectName(QStringLiteral("lblPhoneNumber"));
    m_edtPhoneNumber = new QLineEdit(phoneBlock);
    m_edtPhoneNumber->setObjectName(QStringLiteral("edtPhoneNumber"));
    m_edtPhoneNumber->setMaxLength(11);
    phoneLayout->addWidget(m_lblPhoneNumber);
    phoneLayout->addWidget(m_edtPhoneNumber);
    layout->addWidget(phoneBlock);

    auto* codeBlock = new QWidget(this);
    codeBlock->setObjectName(QStringLiteral("widSignInCode"));
    auto* codeLayout = new QVBoxLayout(codeBlock);
    codeLayout->setObjectName(QStringLiteral("codeVerticalLayout"));
    codeLayout->setContentsMargins(0, codeLayout->contentsMargins().top(), 0, 0);
    m_lblCode = new QLabel(tr("Verification Code"), codeBlock);
    m_lblCode->setObjectName(QStringLiteral("lblCode"));
    auto* codeRow = new QHBoxLayout;
    codeRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    m_edtVerifyCode = new QLineEdit(codeBlock);
    m_edtVerifyCode->setObjectName(QStringLiteral("edtVerifyCode"));
    m_edtVerifyCode->setMaxLength(6);
    m_edtVerifyCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_edtVerifyCode));
    m_lblSendCode = new QLabel(codeBlock);
    m_lblSendCode->setObjectName(QStringLiteral("lblSendCode"));
    m_lblSendCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblSendCode->setTextFormat(Qt::RichText);
    codeRow->addWidget(m_edtVerifyCode);
    codeRow->addWidget(m_lblSendCode);
    codeLayout->addWidget(m_lblCode);
    codeLayout->addLayout(codeRow);
    layout->addWidget(codeBlock);

    m_lblErrorLabel = new QLabel(this);
    m_lblErrorLabel->setObjectName(QStringLiteral("lblErrorLabel"));
    m_lblErrorLabel->setAlignment(Qt::AlignCenter);
    m_lblErrorLabel->setWordWrap(true);
    // Texts from the network arrive here: never rendered as markup.
    m_lblErrorLabel->setTextFormat(Qt::PlainText);
    m_lblErrorLabel->setProperty("InputErrorTips", "1");
    m_lblErrorLabel->hide();
    layout->addWidget(m_lblErrorLabel);

    m_btnBind = new QPushButton(tr("Bind"), this);
    m_btnBind->setObjectName(QStringLiteral("btnBind"));
    m_btnBind->setProperty("MainButton", "1");
    m_btnBind->setAutoDefault(false);
    layout->addWidget(m_btnBind);

    m_lblBackSignIn = new QLabel(this);
    m_lblBackSignIn->setObjectName(QStringLiteral("lblBackSignIn"));
    m_lblBackSignIn->setAlignment(Qt::AlignCenter);
    m_lblBackSignIn->setText(QStringLiteral("<p>%1</p>").arg(coloredLink(tr("Back to Sign In"), kBlueLink)));
    layout->addWidget(m_lblBackSignIn);

    setSendCodeLabel(m_lblSendCode, tr("Get code"), false);
    m_countdownTimer.setInterval(1000);
    m_countdownTimer.setSingleShot(false);
    updateUiState();

    connect(m_edtPhoneNumber, &QLineEdit::textChanged, this, &LoginBindPhoneWidget::onPhoneNumberChanged);
    connect(m_edtVerifyCode, &QLineEdit::textChanged, this, &LoginBindPhoneWidget::onVerifyCodeChanged);
    connect(m_lblSendCode, &QLabel::linkActivated, this, &LoginBindPhoneWidget::onGetCodeClicked);
    connect(m_btnBind, &QPushButton::clicked, this, &LoginBindPhoneWidget::onBindClicked);
    connect(m_lblBackSignIn, &QLabel::linkActivated, this, &LoginBindPhoneWidget::onBackClicked);
    connect(&m_countdownTimer, &QTimer::timeout, this, &LoginBindPhoneWidget::onCountdownTick);
}

bool LoginBindPhoneWidget::isValidPhone(const QString& text)
{
    return AccountRules::isMobileNumber(text);
}

bool LoginBindPhoneWidget::isValidCode(const QString& code)
{
    return code.size() == 6 && code.toInt() > 0;
}

void LoginBindPhoneWidget::setSignInContext(const QString& sessionId)
{
    m_signInSessionId = sessionId;
    m_edtPhoneNumber->clear();
    m_edtVerifyCode->clear();
    showError(QString());
    updateUiState();
}

void LoginBindPhoneWidget::updateUiState()
{
    const bool valid = isValidPhone(m_edtPhoneNumber->text());
    const bool counting = m_countdownSeconds > 0;
    if (valid && !counting) {
        setSendCodeLabel(m_lblSendCode, tr("Get code"), true);
    } else {
        m_lblSendCode->setEnabled(false);
        if (!counting)
            setSendCodeLabel(m_lblSendCode, tr("Get code"), false);
    }
    m_btnBind->setEnabled(valid && isValidCode(m_edtVerifyCode->text()));
    m_edtVerifyCode->setEnabled(valid);
}

void LoginBindPhoneWidget::showError(const QString& text)
{
    m_lblErrorLabel->setText(text);
    m_lblErrorLabel->setVisible(!text.isEmpty());
}

void LoginBindPhoneWidget::onPhoneNumberChanged(const QString&)
{
    showError(QString());
    updateUiState();
}

void LoginBindPhoneWidget::onVerifyCodeChanged(const QString&)
{
    showError(QString());
    updateUiState();
}

void LoginBindPhoneWidget::onGetCodeClicked()
{
    if (isValidPhone(m_edtPhoneNumber->text()))
        sendBindCode();
    else
        showError(tr("Please enter a valid phone number"));
}

void LoginBindPhoneWidget::sendBindCode()
{
    showError(QString());
    setSendCodeLabel(m_lblSendCode, tr("Sending..."), false);
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    JuxNetworkReply* reply = postAccountRequest(QStringLiteral("LoginBindPhoneSend"),
                                                {{QStringLiteral("sid"), m_signInSessionId},
                                                 {QStringLiteral("phoneNumber"), m_edtPhoneNumber->text()}},
                                                this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &LoginBindPhoneWidget::onSendBindCodeReply);
    connect(reply, &JuxNetworkReply::replyError, this, &LoginBindPhoneWidget::onSendBindCodeError);
}

void LoginBindPhoneWidget::onSendBindCodeReply(const QByteArray& body)
{
    const QJsonObject reply = parseObject(body);
    const int state = replyState(reply);
    const QString session = replyText(reply, QStringLiteral("session_id"));
    if (state == 1 && !session.isEmpty()) {
        m_bindSessionId = session;
        m_countdownSeconds = 60;
        setSendCodeLabel(m_lblSendCode, tr("Resend (%1)").arg(m_countdownSeconds), false);
        m_countdownTimer.start();
        return;
    }
    setSendCodeLabel(m_lblSendCode, tr("Get code"), true);
    switch (state) {
    case 6:
        showError(tr("Sending too frequently. Please try again later."));
        break;
    case 5:
        showError(tr("This phone number is already bound to another account"));
        break;
    case 7:
        showError(tr("This phone number is already registered"));
        break;
    default:
        showError(tr("Failed to send verification code. Please try again."));
    }
}

void LoginBindPhoneWidget::onSendBindCodeError(const QString& message)
{
    setSendCodeLabel(m_lblSendCode, tr("Get code"), true);
    showError(message);
    qWarning().noquote() << "[LoginBindPhoneWidget::onSendBindCodeError] Send bind phone code failed:"
                         << describeTextForLog(message);
}

void LoginBindPhoneWidget::onCountdownTick()
{
    --m_countdownSeconds;
    if (m_countdownSeconds < 1) {
        m_countdownSeconds = 0;
        m_countdownTimer.stop();
        setSendCodeLabel(m_lblSendCode, tr("Get code"), true);
        updateUiState();
        return;
    }
    setSendCodeLabel(m_lblSendCode, tr("Resend (%1)").arg(m_countdownSeconds), false);
}

void LoginBindPhoneWidget::onBindClicked()
{
    if (!isValidPhone(m_edtPhoneNumber->text())) {
        showError(tr("Please enter a valid phone number"));
        return;
    }
    if (isValidCode(m_edtVerifyCode->text()))
        verifyBinding();
    else
        showError(tr("Please enter a valid verification code"));
}

void LoginBindPhoneWidget::verifyBinding()
{
    if (m_bindSessionId.isEmpty()) {
        showError(tr("Please get verification code first"));
        return;
    }
    showError(QString());
    m_btnBind->setEnabled(false);
    m_btnBind->setText(tr("Binding..."));
    JuxNetworkReply* reply = postAccountRequest(QStringLiteral("LoginBindPhoneVerify"),
                                                {{QStringLiteral("sid"), m_bindSessionId},
                                                 {QStringLiteral("phoneNumber"), m_edtPhoneNumber->text()},
                                                 {QStringLiteral("verifyCode"), m_edtVerifyCode->text()},
                                                 {QStringLiteral("osinfo"), deviceInfoJson()}},
                                                this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &LoginBindPhoneWidget::onBindReply);
    connect(reply, &JuxNetworkReply::replyError, this, &LoginBindPhoneWidget::onBindError);
}

void LoginBindPhoneWidget::onBindReply(const QByteArray& body)
{
    const QJsonObject reply = parseObject(body);
    const int state = replyState(reply);
    const QJsonValue loginInfo = reply.value(QStringLiteral("loginInfo"));
    if (state == 2 && loginInfo.isObject()) {
        emit sigSignInSuccess(loginInfo.toObject());
        return;
    }
    m_btnBind->setEnabled(true);
    m_btnBind->setText(tr("Bind"));
    if (state == 4)
        showError(tr("Invalid verification code"));
    else if (state == 5)
        showError(tr("This phone number is already bound to another account"));
    else
        showError(tr("Bind failed. Please try again."));
    qWarning().noquote() << "[LoginBindPhoneWidget::onBindReply] Bind phone failed with state:" << state;
}

void LoginBindPhoneWidget::onBindError(const QString& message)
{
    m_btnBind->setEnabled(true);
    m_btnBind->setText(tr("Bind"));
    showError(message);
    qWarning().noquote() << "[LoginBindPhoneWidget::onBindError] Bind phone failed:"
                         << describeTextForLog(message);
}

void LoginBindPhoneWidget::onBackClicked()
{
    emit sigBack();
}

} // namespace JuxAuth
