#include "auth/pages/VerifyOldPhoneWidget.h"

#include "auth/session/JuxAuthApplication.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QString profilePhone()
{
    return JuxAuth::Application::instance()->userInfo()->phone();
}

QLineEdit* oldPhoneField()
{
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("edtOldPhone"));
    field->setReadOnly(true);
    field->setPlaceholderText(VerifyOldPhoneWidget::tr("Current phone number"));
    field->setText(profilePhone());
    return field;
}

VerifyCodePage::Texts oldPhoneTexts()
{
    VerifyCodePage::Texts texts;
    texts.verifyType = QStringLiteral("Phone");
    texts.sendState7 = VerifyOldPhoneWidget::tr("Failed to send verification code");
    texts.verifyState7 = VerifyOldPhoneWidget::tr("Verification failed");
    texts.verifyWithoutState = VerifyOldPhoneWidget::tr("Network error");
    texts.countdownText = VerifyOldPhoneWidget::tr("Resend (%1)");
    return texts;
}

} // namespace

VerifyOldPhoneWidget::VerifyOldPhoneWidget(QWidget* parent)
    : VerifyCodePage(parent, oldPhoneField(), makeDigitsField(), QStringLiteral("btnVerify"), oldPhoneTexts())
{
    setObjectName(QStringLiteral("VerifyOldPhoneWidget"));
    titleLabel()->setText(tr("Verify Old Phone Number"));
    resize(400, 278);
}

VerifyOldPhoneWidget::~VerifyOldPhoneWidget() = default;

void VerifyOldPhoneWidget::setVerifyFor(const QString& tag)
{
    verifyFor = tag;
}

QString VerifyOldPhoneWidget::account() const
{
    // The bound number as the profile has it, even when empty.
    return profilePhone();
}

QString VerifyOldPhoneWidget::verifyInputError() const
{
    if (codeField()->text().trimmed().isEmpty()) {
        return tr("Please enter verification code");
    }
    if (sessionId().isEmpty()) {
        return tr("Please get verification code first");
    }
    return QString();
}
