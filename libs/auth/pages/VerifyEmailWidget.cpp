#include "auth/pages/VerifyEmailWidget.h"

#include "auth/pages/VerifyCodeLineEdit.h"
#include "auth/session/JuxAuthApplication.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit* emailField()
{
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("edtEmail"));
    field->setPlaceholderText(VerifyEmailWidget::tr("Enter email address"));
    return field;
}

VerifyCodePage::Texts emailTexts()
{
    VerifyCodePage::Texts texts;
    texts.verifyType = QStringLiteral("Email");
    texts.sendState7 = VerifyEmailWidget::tr("Account already registered");
    texts.verifyState7 = VerifyEmailWidget::tr("Account already registered");
    texts.verifyWithoutState = VerifyEmailWidget::tr("Network error");
    texts.countdownText = VerifyEmailWidget::tr("Resend (%1)");
    return texts;
}

} // namespace

VerifyEmailWidget::VerifyEmailWidget(QWidget* parent)
    : VerifyCodePage(parent, emailField(), new JuxAuth::VerifyCodeLineEdit, QStringLiteral("btnVerify"),
                     emailTexts())
{
    setObjectName(QStringLiteral("VerifyEmailWidget"));
    titleLabel()->setText(tr("Verify Email"));
    resize(400, 278);
}

VerifyEmailWidget::~VerifyEmailWidget() = default;

void VerifyEmailWidget::setVerifyFor(const QString& tag)
{
    verifyFor = tag;
}

void VerifyEmailWidget::setEmail(const QString& email)
{
    accountField()->setText(email);
    accountField()->setReadOnly(true);
}

void VerifyEmailWidget::setTitle(const QString& title)
{
    titleLabel()->setText(title);
}

QString VerifyEmailWidget::account() const
{
    return accountField()->text().trimmed();
}

QString VerifyEmailWidget::sendInputError() const
{
    return account().isEmpty() ? tr("Please enter email address") : QString();
}

QString VerifyEmailWidget::verifyInputError() const
{
    if (account().isEmpty()) {
        return tr("Please enter email address");
    }
    if (codeField()->text().trimmed().isEmpty()) {
        return tr("Please enter verification code");
    }
    if (sessionId().isEmpty()) {
        return tr("Please get verification code first");
    }
    return QString();
}

VerifyNewEmailWidget::VerifyNewEmailWidget(QWidget* parent) : VerifyEmailWidget(parent)
{
    setVerifyFor(QStringLiteral("BindEmailVey"));
    setTitle(tr("Verify New Email"));
}

VerifyNewEmailWidgetForChange::VerifyNewEmailWidgetForChange(QWidget* parent) : VerifyEmailWidget(parent)
{
    setVerifyFor(QStringLiteral("BindEmailVeyNew"));
    setTitle(tr("Verify New Email"));
}

VerifyOldEmailWidget::VerifyOldEmailWidget(QWidget* parent) : VerifyEmailWidget(parent)
{
    setVerifyFor(QStringLiteral("BindEmailVeyOld"));
    setTitle(tr("Verify Current Email"));
    const QString email = JuxAuth::Application::instance()->userInfo()->email();
    if (!email.isEmpty()) {
        setEmail(email);
    }
}
