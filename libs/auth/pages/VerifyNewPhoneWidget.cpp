#include "auth/pages/VerifyNewPhoneWidget.h"

#include "auth/pages/AccountRequest.h"
#include "auth/pages/AccountRules.h"
#include "auth/session/JuxAuthApplication.h"
#include "network/JuxNetworkReply.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* newPhoneField()
{
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("edtNewPhone"));
    field->setMinimumWidth(200);
    field->setMaxLength(11);
    field->setPlaceholderText(VerifyNewPhoneWidget::tr("Enter new phone number"));
    return field;
}

VerifyCodePage::Texts newPhoneTexts()
{
    VerifyCodePage::Texts texts;
    texts.verifyType = QStringLiteral("Phone");
    texts.sendState7 = VerifyNewPhoneWidget::tr("This phone number is already bound to another account");
    texts.verifyState7 = VerifyNewPhoneWidget::tr("Verification failed");
    texts.verifyWithoutState = VerifyNewPhoneWidget::tr("Verification failed");
    texts.countBeforeDecrement = true;
    texts.countdownText = VerifyNewPhoneWidget::tr("Resend (%1s)");
    return texts;
}

} // namespace

VerifyNewPhoneWidget::VerifyNewPhoneWidget(QWidget* parent)
    : VerifyCodePage(parent, newPhoneField(), makeDigitsField(), QStringLiteral("btnBind"), newPhoneTexts())
{
    setObjectName(QStringLiteral("VerifyNewPhoneWidget"));
    titleLabel()->setText(tr("Verify New Phone Number"));
    resize(400, 290);
    connect(accountField(), &QLineEdit::textChanged, this, &VerifyNewPhoneWidget::onPhoneNumberChanged);
    updateSendCodeButton();
}

VerifyNewPhoneWidget::~VerifyNewPhoneWidget() = default;

void VerifyNewPhoneWidget::setOldSessionId(const QString& id)
{
    oldSessionId = id;
}

QString VerifyNewPhoneWidget::phoneNumber() const
{
    return accountField()->text().trimmed();
}

bool VerifyNewPhoneWidget::phoneValid() const
{
    return JuxAuth::AccountRules::isMobileNumber(phoneNumber());
}

void VerifyNewPhoneWidget::onPhoneNumberChanged()
{
    hideError();
    updateSendCodeButton();
}

void VerifyNewPhoneWidget::updateSendCodeButton()
{
    sendButton()->setEnabled(phoneValid() && countdownSeconds() == 0);
}

QString VerifyNewPhoneWidget::sendInputError() const
{
    if (!phoneValid()) {
        return tr("Please enter a valid phone number");
    }
    if (phoneNumber() == JuxAuth::Application::instance()->userInfo()->phone()) {
        return tr("New phone number cannot be the same as current phone number");
    }
    return QString();
}

QString VerifyNewPhoneWidget::verifyInputError() const
{
    if (!phoneValid()) {
        return tr("Please enter a valid phone number");
    }
    if (codeField()->text().trimmed().isEmpty()) {
        return tr("Please enter verification code");
    }
    if (sessionId().isEmpty()) {
        return tr("Please get verification code first");
    }
    return QString();
}

void VerifyNewPhoneWidget::onCodeAccepted()
{
    confirmButton()->setText(tr("Binding..."));
    confirmButton()->setEnabled(false);
    const QJsonObject body{{QStringLiteral("verifySessionOld"), oldSessionId},
                           {QStringLiteral("verifySessionNew"), sessionId()}};
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(QStringLiteral("UserBindPhone"), body, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, [this](const QByteArray& replyBody) {
        restoreConfirmButton();
        int state = 0;
        if (JuxAuth::replyState(JuxAuth::replyObject(replyBody), &state) && state == 2) {
            emit verificationCompleted(sessionId());
        } else {
            emit verificationFailed(tr("Phone binding failed"));
        }
    });
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& message) {
        restoreConfirmButton();
        emit verificationFailed(message);
    });
}
