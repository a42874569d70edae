#include "auth/pages/AccountFormWidgets.h"

#include "auth/JuxAuthConfig.h"
#include "auth/pages/AccountRules.h"
#include "utils/JuxMetaDataClass.h"
#include "utils/ShownText.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace JuxAuth {

namespace {

QLabel* formErrorLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Service texts land here: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setProperty("InputErrorTips", QStringLiteral("1"));
    label->hide();
    return label;
}

QWidget* labelledField(QWidget* parent, const QString& name, const QString& layoutName, QLabel* label,
                       QWidget* field)
{
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->setObjectName(layoutName);
    label->setParent(box);
    field->setParent(box);
    layout->addWidget(label);
    layout->addWidget(field);
    return box;
}

QLineEdit* passwordField(const QString& name)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(32);
    return field;
}

QString agreementRun(const QString& text, const char* colour)
{
    return QStringLiteral("<span style=\"color:%1;\">%2</span>").arg(QLatin1String(colour), text.toHtmlEscaped());
}

QString agreementLink(const QString& url, const QString& text)
{
    return QStringLiteral("<a href=\"%1\" style=\"color:#3388ff; text-decoration:none;\">%2</a>")
        .arg(url.toHtmlEscaped(), text.toHtmlEscaped());
}

// The form's own texts are read in the context of the page that builds it: lupdate finds them
// here, once for each page.
[[maybe_unused]] constexpr const char* kFormTexts[] = {
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Email"),
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Email/Phone"),
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Password"),
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Please read the "),
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Terms of Service"),
    QT_TRANSLATE_NOOP("CreateAccountWidget", " and "),
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Privacy Policy"),
    QT_TRANSLATE_NOOP("CreateAccountWidget", " carefully. By continuing, you are indicating your agreement."),
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Sign in"),
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Get code"),
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Passwords do not match"),
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Must be 6 digits"),
    QT_TRANSLATE_NOOP("CreateAccountWidget", "Must be at least 8 characters"),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Email"),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Email/Phone"),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Password"),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Please read the "),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Terms of Service"),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", " and "),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Privacy Policy"),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", " carefully. By continuing, you are indicating your agreement."),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Sign in"),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Get code"),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Passwords do not match"),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Must be 6 digits"),
    QT_TRANSLATE_NOOP("ResetPasswordWidget", "Must be at least 8 characters"),
};

} // namespace

QString AccountFormWidgets::translate(const char* text) const
{
    return QCoreApplication::translate(m_context, text);
}

void AccountFormWidgets::build(QWidget* page, const AccountFormTexts& texts)
{
    m_context = texts.context;
    page->resize(570, 547);
    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    title = new QLabel(texts.title, page);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(title);

    widAccountInputs = new QWidget(page);
    widAccountInputs->setObjectName(QStringLiteral("widAccountInputs"));
    auto* inputs = new QVBoxLayout(widAccountInputs);
    inputs->setObjectName(QStringLiteral("verticalLayout_2"));
    const QMargins margins = inputs->contentsMargins();
    inputs->setContentsMargins(0, margins.top(), 0, margins.bottom());

    lblAccount = new QLabel;
    lblAccount->setObjectName(QStringLiteral("lblAccount"));
    lblAccount->setText(JuxMetaDataClass::instance()->region() == JuxMetaDataClass::International
                            ? translate("Email")
                            : translate("Email/Phone"));
    edtAccount = new QLineEdit;
    edtAccount->setObjectName(QStringLiteral("edtAccount"));
    inputs->addWidget(labelledField(widAccountInputs, QStringLiteral("widAccount"),
                                    QStringLiteral("accountVerticalLayout"), lblAccount, edtAccount));
    lblAccountError = formErrorLabel(widAccountInputs, QStringLiteral("lblAccountError"));
    inputs->addWidget(lblAccountError);

    auto* codeBox = new QWidget(widAccountInputs);
    codeBox->setObjectName(QStringLiteral("widVerificationCode"));
    auto* codeLayout = new QVBoxLayout(codeBox);
    codeLayout->setObjectName(QStringLiteral("codeVerticalLayout"));
    lblCode = new QLabel(texts.codeLabel, codeBox);
    lblCode->setObjectName(texts.codeLabelName);
    codeLayout->addWidget(lblCode);
    auto* codeRow = new QHBoxLayout;
    codeRow->setObjectName(QStringLiteral("horizontalLayout_code"));
    edtVerificationCode = new QLineEdit(codeBox);
    edtVerificationCode->setObjectName(QStringLiteral("edtVerificationCode"));
    edtVerificationCode->setMaxLength(6);
    codeValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), page);
    edtVerificationCode->setValidator(codeValidator);
    lblSendCode = new QLabel(codeBox);
    lblSendCode->setObjectName(QStringLiteral("lblSendCode"));
    lblSendCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSendCode->setTextFormat(Qt::RichText);
    codeRow->addWidget(edtVerificationCode);
    codeRow->addWidget(lblSendCode);
    codeLayout->addLayout(codeRow);
    inputs->addWidget(codeBox);
    lblCodeError = formErrorLabel(widAccountInputs, QStringLiteral("lblCodeError"));
    inputs->addWidget(lblCodeError);

    lblPassword = new QLabel(translate("Password"));
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    edtPassword = passwordField(QStringLiteral("edtPassword"));
    inputs->addWidget(labelledField(widAccountInputs, QStringLiteral("widPassword"),
                                    QStringLiteral("passwordVerticalLayout"), lblPassword, edtPassword));
    lblPasswordError = formErrorLabel(widAccountInputs, QStringLiteral("lblPasswordError"));
    inputs->addWidget(lblPasswordError);

    lblConfirmPassword = new QLabel(texts.confirmLabel);
    lblConfirmPassword->setObjectName(QStringLiteral("lblConfirmPassword"));
    edtConfirmPassword = passwordField(QStringLiteral("edtConfirmPassword"));
    inputs->addWidget(labelledField(widAccountInputs, QStringLiteral("widConfirmPassword"),
                                    QStringLiteral("confirmPasswordVerticalLayout"), lblConfirmPassword,
                                    edtConfirmPassword));
    lblConfirmPasswordError = formErrorLabel(widAccountInputs, QStringLiteral("lblConfirmPasswordError"));
    inputs->addWidget(lblConfirmPasswordError);

    lblErrorLabel = formErrorLabel(widAccountInputs, QStringLiteral("lblErrorLabel"));
    lblErrorLabel->setAlignment(Qt::AlignCenter);
    inputs->addWidget(lblErrorLabel);

    mainButton = new QPushButton(texts.buttonText, widAccountInputs);
    mainButton->setObjectName(texts.buttonName);
    mainButton->setProperty("MainButton", QStringLiteral("1"));
    mainButton->setEnabled(false);
    inputs->addWidget(mainButton);

    line = new QFrame(widAccountInputs);
    line->setObjectName(texts.lineName);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    inputs->addWidget(line);

    const AuthConfig& config = JuxAuth::config();
    lblAgree = new QLabel(widAccountInputs);
    lblAgree->setObjectName(QStringLiteral("lblAgree"));
    lblAgree->setAlignment(Qt::AlignCenter);
    lblAgree->setWordWrap(true);
    lblAgree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    lblAgree->setOpenExternalLinks(true);
    lblAgree->setTextFormat(Qt::RichText);
    lblAgree->setText(QStringLiteral("<p>%1%2%3%4%5</p>")
                          .arg(agreementRun(translate("Please read the "), "#6e757c"),
                               agreementLink(config.termsOfServiceUrl, translate("Terms of Service")),
                               agreementRun(translate(" and "), "#6e757c"),
                               agreementLink(config.privacyPolicyUrl, translate("Privacy Policy")),
                               agreementRun(translate(" carefully. By continuing, you are indicating your agreement."),
                                   "#6e757c")));
    inputs->addWidget(lblAgree);

    lblBackToSignIn = new QLabel(widAccountInputs);
    lblBackToSignIn->setObjectName(QStringLiteral("lblBackToSignIn"));
    lblBackToSignIn->setAlignment(Qt::AlignCenter);
    lblBackToSignIn->setOpenExternalLinks(false);
    lblBackToSignIn->setTextFormat(Qt::RichText);
    lblBackToSignIn->setText(
        QStringLiteral("<p>%1 <a href=\"#signin\"><span style=\"color:#3388ff; text-decoration:none;\">%2</span></a></p>")
            .arg(texts.backQuestion.toHtmlEscaped(), translate("Sign in").toHtmlEscaped()));
    inputs->addWidget(lblBackToSignIn);

    verticalLayout->addWidget(widAccountInputs);
    setSendCodeGrey(translate("Get code"));
}

void AccountFormWidgets::setSendCodeLink()
{
    m_sendCodeLink = true;
    lblSendCode->setText(
        QStringLiteral("<a href=\"#send\" style=\"color:#3388ff; text-decoration:none;\">%1</a>")
            .arg(translate("Get code").toHtmlEscaped()));
}

void AccountFormWidgets::setSendCodeGrey(const QString& text)
{
    m_sendCodeLink = false;
    lblSendCode->setText(
        QStringLiteral("<span style=\"color:#888888;\">%1</span>").arg(text.toHtmlEscaped()));
}

void AccountFormWidgets::showError(const QString& text)
{
    if (text.isEmpty()) {
        lblErrorLabel->hide();
        lblErrorLabel->clear();
        return;
    }
    lblErrorLabel->setText(ShownText::line(text));
    lblErrorLabel->show();
}

void AccountFormWidgets::showFieldError(QLabel* label, const QString& text)
{
    label->setText(text);
    label->show();
}

void AccountFormWidgets::codeChanged()
{
    lblCodeError->hide();
    showError(QString());
}

void AccountFormWidgets::passwordChanged(const QString& text)
{
    lblPasswordError->hide();
    showError(QString());
    const QString confirmation = edtConfirmPassword->text();
    if (confirmation.isEmpty()) {
        return;
    }
    if (confirmation == text) {
        lblConfirmPasswordError->hide();
    } else {
        showFieldError(lblConfirmPasswordError, translate("Passwords do not match"));
    }
}

void AccountFormWidgets::confirmationChanged()
{
    lblConfirmPasswordError->hide();
    showError(QString());
}

void AccountFormWidgets::checkAccountField()
{
    const QString account = edtAccount->text();
    const int methods = config().loginMethods;
    if (!account.isEmpty() && !AccountRules::isAccount(account, methods)) {
        showFieldError(lblAccountError, AccountRules::fieldMessage(methods));
    }
}

void AccountFormWidgets::checkCodeField()
{
    const QString code = edtVerificationCode->text();
    if (!code.isEmpty() && !AccountRules::isCode(code)) {
        showFieldError(lblCodeError, translate("Must be 6 digits"));
    }
}

void AccountFormWidgets::checkPasswordField()
{
    const QString password = edtPassword->text();
    if (!password.isEmpty() && password.size() < 8) {
        showFieldError(lblPasswordError, translate("Must be at least 8 characters"));
    }
}

void AccountFormWidgets::checkConfirmationField()
{
    const QString password = edtPassword->text();
    const QString confirmation = edtConfirmPassword->text();
    if (!password.isEmpty() && !confirmation.isEmpty() && password != confirmation) {
        showFieldError(lblConfirmPasswordError, translate("Passwords do not match"));
    }
}

} // namespace JuxAuth
