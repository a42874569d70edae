#include "auth/pages/SignInWidget.h"

#include "auth/JuxAuthConfig.h"
#include "auth/pages/AccountRules.h"
#include "auth/pages/AccountRequest.h"
#include "auth/pages/JuxAuthDevice.h"
#include "auth/pages/LoginBindPhoneWidget.h"
#include "auth/pages/SegmentedControl.h"
#include "auth/pages/SignInCommon.h"
#include "auth/pages/SignInReplyFields.h"
#include "auth/pages/VerifyCodeLineEdit.h"
#include "network/JuxNetworkReply.h"
#include "platform/kits/VelmoIcon.h"
#include "stat/JuxTrack.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "utils/JuxMetaDataClass.h"
#include "utils/LogSafe.h"
#include "utils/ShownText.h"

#include <QDebug>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace JuxAuth {

using namespace SignInCommon;
using namespace SignInReplyFields;

bool isValidAccount(const QString& text)
{
    return AccountRules::isAccount(text, config().loginMethods);
}

namespace {

const QString kGetCode = QStringLiteral("Get code");

QLabel* namedLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QFrame* horizontalLine(const char* name, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}

QPushButton* socialButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    return button;
}

} // namespace

SignInWidget::SignInWidget(QWidget* parent) : QWidget(parent)
{
    buildForm();
    m_pixelRatio = getPixelRatio(static_cast<const QWidget*>(this));
    connect(m_widLoginBindPhone, &LoginBindPhoneWidget::sigSignInSuccess, this,
            &SignInWidget::sigSignInSuccess);
    connect(m_widLoginBindPhone, &LoginBindPhoneWidget::sigBack, this, [this] {
        m_widLoginBindPhone->hide();
        m_widPassOrCode->show();
        restoreSignInButton();
    });
    m_widLoginBindPhone->hide();
    m_widPassOrCode->show();
    setUpForm();
    makeConnections();

    m_signInMode = 1;
    setUpdatesEnabled(false);
    m_passwordBlock->hide();
    m_widSignInCode->show();
    m_segmentedControl->setCurrentIndex(0);
    setUpdatesEnabled(true);
    updateUiState();

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    const int methods = config().loginMethods;
    m_signWithWechat->setVisible(methods & LoginMethod::WeChat);
    m_signWithApple->setVisible(methods & LoginMethod::Apple);
    m_signWithGoogle->setVisible(methods & LoginMethod::Google);
}

void SignInWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitSocialPair();
}

// The Google and Apple buttons side by side where both fit the page's width, else one under the
// other: a longer language, or a window below the screen's ratio, cut their texts.
void SignInWidget::fitSocialPair()
{
    QBoxLayout::Direction direction = QBoxLayout::LeftToRight;
    if (m_signWithGoogle->isVisibleTo(this) && m_signWithApple->isVisibleTo(this)) {
        const QMargins margins = layout()->contentsMargins();
        const int room = width() - margins.left() - margins.right();
        const int needed = m_signWithGoogle->sizeHint().width() + m_signWithApple->sizeHint().width() +
                           qMax(0, m_socialPair->spacing());
        if (needed > room) {
            direction = QBoxLayout::TopToBottom;
        }
    }
    if (m_socialPair->direction() != direction) {
        m_socialPair->setDirection(direction);
    }
}

void SignInWidget::buildForm()
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_title = namedLabel("title", tr("Sign in to Velmo"), this);
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);

    auto* social = new QVBoxLayout;
    social->setObjectName(QStringLiteral("verticalLayout_4"));
    m_signWithWechat = socialButton("signWithWechat", this);
    m_signWithGoogle = socialButton("signWithGoogle", this);
    m_signWithApple = socialButton("signWithApple", this);
    social->addWidget(m_signWithWechat);
    auto* pair = new QHBoxLayout;
    pair->setObjectName(QStringLiteral("horizontalLayout"));
    pair->addWidget(m_signWithGoogle);
    pair->addWidget(m_signWithApple);
    social->addLayout(pair);
    m_socialPair = pair;
    layout->addLayout(social);

    // The two rules share the row's room equally and the word keeps only its own width: a label
    // given a share of the room would sit its word at the left of that share.
    auto* orRow = new QHBoxLayout;
    orRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* lblOr = namedLabel("lblOR", tr("or"), this);
    lblOr->setAlignment(Qt::AlignCenter);
    lblOr->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    orRow->addWidget(horizontalLine("line_2", this), 1);
    orRow->addWidget(lblOr);
    orRow->addWidget(horizontalLine("line", this), 1);
    layout->addLayout(orRow);

    m_widPassOrCode = new QWidget(this);
    m_widPassOrCode->setObjectName(QStringLiteral("widPassOrCode"));
    auto* block = new QVBoxLayout(m_widPassOrCode);
    block->setObjectName(QStringLiteral("verticalLayout_2"));
    QMargins margins = block->contentsMargins();
    block->setContentsMargins(0, margins.top(), 0, margins.bottom());
    m_segmentedControl = new SegmentedControl(m_widPassOrCode);
    m_segmentedControl->setObjectName(QStringLiteral("segmentedControl"));
    m_segmentedControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    block->addWidget(m_segmentedControl);

    auto* accountBlock = new QWidget(m_widPassOrCode);
    accountBlock->setObjectName(QStringLiteral("widget_2"));
    auto* accountLayout = new QVBoxLayout(accountBlock);
    accountLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    accountLayout->setContentsMargins(0, accountLayout->contentsMargins().top(), 0, 0);
    m_lblAccount = namedLabel("lblAccount", tr("Email/Phone"), accountBlock);
    m_edtSignInAccount = new QLineEdit(accountBlock);
    m_edtSignInAccount->setObjectName(QStringLiteral("edtSignInAccount"));
    // Each field is named by its label, for screen readers too.
    m_lblAccount->setBuddy(m_edtSignInAccount);
    accountLayout->addWidget(m_lblAccount);
    accountLayout->addWidget(m_edtSignInAccount);
    block->addWidget(accountBlock);

    m_passwordBlock = new QWidget(m_widPassOrCode);
    m_passwordBlock->setObjectName(QStringLiteral("widget"));
    auto* passLayout = new QVBoxLayout(m_passwordBlock);
    passLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    passLayout->setSpacing(0);
    passLayout->setContentsMargins(0, 0, 0, 0);
    auto* passLabelRow = new QWidget(m_passwordBlock);
    passLabelRow->setObjectName(QStringLiteral("widPasswordLabel"));
    auto* passLabelLayout = new QHBoxLayout(passLabelRow);
    passLabelLayout->setObjectName(QStringLiteral("passwordLabelLayout"));
    passLabelLayout->setContentsMargins(0, 0, 0, 6);
    m_lblPassword = namedLabel("lblPassword", tr("Password"), passLabelRow);
    m_lblForgotPass = namedLabel("lblForgotPass", QStringLiteral("Forgot Password?"), passLabelRow);
    m_lblForgotPass->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    passLabelLayout->addWidget(m_lblPassword);
    passLabelLayout->addStretch();
    passLabelLayout->addWidget(m_lblForgotPass);
    m_edtSignInPass = new QLineEdit(m_passwordBlock);
    m_edtSignInPass->setObjectName(QStringLiteral("edtSignInPass"));
    // Its label sits in a row of its own, out of a buddy's reach.
    m_edtSignInPass->setAccessibleName(tr("Password"));
    passLayout->addWidget(passLabelRow);
    passLayout->addWidget(m_edtSignInPass);
    block->addWidget(m_passwordBlock);

    m_widSignInCode = new QWidget(m_widPassOrCode);
    m_widSignInCode->setObjectName(QStringLiteral("widSignInCode"));
    auto* codeLayout = new QVBoxLayout(m_widSignInCode);
    codeLayout->setObjectName(QStringLiteral("codeVerticalLayout"));
    codeLayout->setContentsMargins(0, codeLayout->contentsMargins().top(), 0, 0);
    QLabel* codeLabel = namedLabel("lblCode", tr("Verification Code"), m_widSignInCode);
    codeLayout->addWidget(codeLabel);
    auto* codeRow = new QHBoxLayout;
    codeRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    m_edtSignInCode = new VerifyCodeLineEdit(m_widSignInCode);
    codeLabel->setBuddy(m_edtSignInCode);
    m_edtSignInCode->setObjectName(QStringLiteral("edtSignInCode"));
    m_edtSignInCode->setMaxLength(6);
    m_lblSendCode = namedLabel("lblSendCode", kGetCode, m_widSignInCode);
    m_lblSendCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblSendCode->setTextFormat(Qt::RichText);
    codeRow->addWidget(m_edtSignInCode);
    codeRow->addWidget(m_lblSendCode);
    codeLayout->addLayout(codeRow);
    block->addWidget(m_widSignInCode);

    m_lblErrorLabel = namedLabel("lblErrorLabel", QString(), m_widPassOrCode);
    m_lblErrorLabel->setAlignment(Qt::AlignCenter);
    m_lblErrorLabel->setWordWrap(true);
    // Texts from the network arrive here: never rendered as markup.
    m_lblErrorLabel->setTextFormat(Qt::PlainText);
    block->addWidget(m_lblErrorLabel);
    m_btnSignIn = new QPushButton(tr("Sign in"), m_widPassOrCode);
    m_btnSignIn->setObjectName(QStringLiteral("btnSignInWithPassword"));
    m_btnSignIn->setProperty("MainButton", "1");
    m_btnSignIn->setAutoDefault(false);
    block->addWidget(m_btnSignIn);
    block->addWidget(horizontalLine("lineBeforeCreateAccount", m_widPassOrCode));
    m_lblAgree = namedLabel("lblAgree", QString(), m_widPassOrCode);
    m_lblAgree->setAlignment(Qt::AlignCenter);
    m_lblAgree->setWordWrap(true);
    m_lblAgree->setOpenExternalLinks(true);
    block->addWidget(m_lblAgree);
    m_lblCreteAccount = namedLabel("lblCreteAccount", QString(), m_widPassOrCode);
    m_lblCreteAccount->setAlignment(Qt::AlignCenter);
    block->addWidget(m_lblCreteAccount);
    layout->addWidget(m_widPassOrCode);

    m_widLoginBindPhone = new LoginBindPhoneWidget(this);
    m_widLoginBindPhone->setObjectName(QStringLiteral("widLoginBindPhone"));
    layout->addWidget(m_widLoginBindPhone);
}

void SignInWidget::setUpForm()
{
    const bool international = JuxMetaDataClass::instance()->region() == JuxMetaDataClass::International;
    m_lblAccount->setText(international ? tr("Email") : tr("Email/Phone"));
    m_lblForgotPass->setText(
        coloredLink(tr("Forgot Password?"), QStringLiteral("color: #71717a; text-decoration: none;")));
    m_lblCreteAccount->setText(
        QStringLiteral("<p>%1 %2</p>")
            .arg(tr("Don't have an account?").toHtmlEscaped(),
                 coloredLink(tr("Create an Account"),
                             QStringLiteral("color: #3388ff; text-decoration: none;"))));
    setSendCodeLabel(m_lblSendCode, tr("Get code"), false);
    m_lblAgree->setText(agreementHtml(config().termsOfServiceUrl, config().privacyPolicyUrl));
    m_edtSignInPass->setEchoMode(QLineEdit::Password);
    m_edtSignInPass->setMaxLength(32);
    m_segmentedControl->addSegment(tr("Verification Code"));
    m_segmentedControl->addSegment(tr("Password"));
    m_segmentedControl->setCurrentIndex(0);
    m_segmentedControl->adjustSize();
    m_countdownTimer.setInterval(1000);
    m_countdownTimer.setSingleShot(false);
    m_lblErrorLabel->hide();
    m_lblErrorLabel->setProperty("InputErrorTips", "1");

    const int iconSize = int(16 * m_pixelRatio);
    m_signWithWechat->setIcon(QIcon(VelmoIcon::Pixmap(QChar(0xE656), Qt::white, iconSize)));
    m_signWithWechat->setText(QStringLiteral("  %1").arg(tr("Sign in with WeChat")));
    const bool dark = JuxStyleTheme::instance()->mode() == JuxStyleTheme::Dark;
    m_signWithApple->setIcon(QIcon(dark ? QStringLiteral(":/JuxAuthOS/icon/apple_dark.webp")
                                        : QStringLiteral(":/JuxAuthOS/icon/apple.webp")));
    m_signWithApple->setText(QStringLiteral("  %1").arg(tr("Sign in with Apple")));
    m_signWithGoogle->setIcon(QIcon(QStringLiteral(":/JuxAuthOS/icon/google.webp")));
    m_signWithGoogle->setText(QStringLiteral("  %1").arg(tr("Sign in with Google")));
    for (QPushButton* button : {m_signWithGoogle, m_signWithApple}) {
        // At the page's ratio: the style's own icon size follows the screen's density, which a
        // settings window narrowed below it does not.
        button->setIconSize(QSize(iconSize, iconSize));
        auto* shadow = new QGraphicsDropShadowEffect(button);
        shadow->setBlurRadius(2 * m_pixelRatio);
        shadow->setColor(QColor(0, 0, 0, 25));
        shadow->setOffset(0, m_pixelRatio);
        button->setGraphicsEffect(shadow);
    }
}

void SignInWidget::makeConnections()
{
    connect(m_segmentedControl, &SegmentedControl::currentIndexChanged, this,
            [this](int index) { setSignInMode(index == 0 ? 1 : 0); });
    connect(m_lblForgotPass, &QLabel::linkActivated, this, &SignInWidget::sigForgotPassword);
    connect(m_lblCreteAccount, &QLabel::linkActivated, this, &SignInWidget::sigCreateAccount);
    connect(m_signWithGoogle, &QPushButton::clicked, this,
            [this] { emit sigSignInWith(QStringLiteral("Google")); });
    connect(m_signWithApple, &QPushButton::clicked, this,
            [this] { emit sigSignInWith(QStringLiteral("Apple")); });
    connect(m_signWithWechat, &QPushButton::clicked, this,
            [this] { emit sigSignInWith(QStringLiteral("Wechat")); });
    connect(m_edtSignInAccount, &QLineEdit::textChanged, this, &SignInWidget::onAccountInputChanged);
    connect(m_edtSignInPass, &QLineEdit::textChanged, this, &SignInWidget::onPasswordInputChanged);
    connect(m_edtSignInCode, &QLineEdit::textChanged, this, &SignInWidget::onCodeInputChanged);
    connect(m_btnSignIn, &QPushButton::clicked, this, &SignInWidget::onSignInClicked);
    for (QLineEdit* edit : {m_edtSignInAccount, m_edtSignInPass, static_cast<QLineEdit*>(m_edtSignInCode)})
        connect(edit, &QLineEdit::returnPressed, this, &SignInWidget::triggerSignInFromEnter);
    connect(m_lblSendCode, &QLabel::linkActivated, this, &SignInWidget::onGetCodeClicked);
    connect(&m_countdownTimer, &QTimer::timeout, this, &SignInWidget::onCountdownTick);
}

void SignInWidget::setSignInMode(int mode)
{
    m_signInMode = mode;
    setUpdatesEnabled(false);
    if (mode == 1) {
        m_passwordBlock->hide();
        m_widSignInCode->show();
        m_segmentedControl->setCurrentIndex(0);
    } else {
        m_widSignInCode->hide();
        m_passwordBlock->show();
        m_segmentedControl->setCurrentIndex(1);
        m_lblPassword->setText(tr("Password"));
    }
    setUpdatesEnabled(true);
    updateUiState();
}

void SignInWidget::updateUiState()
{
    const QString account = m_edtSignInAccount->text();
    const bool valid = isValidAccount(account);
    const bool counting = m_countdownSeconds > 0;
    if (account.isEmpty()) {
        m_btnSignIn->setEnabled(false);
        setSendCodeLabel(m_lblSendCode, tr("Get code"), false);
        m_edtSignInCode->setEnabled(true);
        return;
    }
    if (m_signInMode == 1) {
        m_btnSignIn->setEnabled(valid && m_edtSignInCode->text().size() == 6);
        if (counting || !valid) {
            m_lblSendCode->setEnabled(false);
            if (!counting)
                setSendCodeLabel(m_lblSendCode, tr("Get code"), false);
        } else {
            setSendCodeLabel(m_lblSendCode, tr("Get code"), true);
        }
        m_edtSignInCode->setEnabled(true);
    } else {
        m_btnSignIn->setEnabled(valid && m_edtSignInPass->text().size() >= 6);
    }
}

void SignInWidget::showError(const QString& text)
{
    // Messages may come from the service: a line, whatever it sent.
    m_lblErrorLabel->setText(ShownText::line(text));
    m_lblErrorLabel->setVisible(!text.isEmpty());
}

void SignInWidget::onAccountInputChanged(const QString& text)
{
    m_currentAccount = text;
    showError(QString());
    updateUiState();
}

void SignInWidget::onPasswordInputChanged(const QString&)
{
    if (m_signInMode != 0)
        return;
    showError(QString());
    updateUiState();
}

void SignInWidget::onCodeInputChanged(const QString&)
{
    if (m_signInMode != 1)
        return;
    showError(QString());
    updateUiState();
}

void SignInWidget::onGetCodeClicked()
{
    m_currentAccount = m_edtSignInAccount->text();
    if (!isValidAccount(m_currentAccount)) {
        showError(tr("Please enter a valid email address or phone number"));
        return;
    }
    showError(QString());
    setSendCodeLabel(m_lblSendCode, tr("Sending..."), false);
    JuxNetworkReply* reply = postAccountRequest(QStringLiteral("LoginSendCode"),
                                                {{QStringLiteral("account"), m_currentAccount}}, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &SignInWidget::onSendCodeReply);
    connect(reply, &JuxNetworkReply::replyError, this, &SignInWidget::onSendCodeError);
}

void SignInWidget::onSendCodeReply(const QByteArray& body)
{
    const QJsonObject reply = parseObject(body);
    const QString session = replyText(reply, QStringLiteral("session_id"));
    if (!session.isEmpty() && reply.contains(QStringLiteral("expireTimeS"))) {
        m_sessionId = session;
        m_countdownSeconds = 60;
        setSendCodeLabel(m_lblSendCode, tr("Resend (%1)").arg(m_countdownSeconds), false);
        m_countdownTimer.start();
        return;
    }
    setSendCodeLabel(m_lblSendCode, tr("Get code"), true);
    showError(tr("Failed to send verification code. Please try again."));
    qWarning().noquote() << "[SignInWidget::onSendCodeReply] Send code failed: invalid response";
}

void SignInWidget::onSendCodeError(const QString& message)
{
    JuxTrack::instance()->trackFailure(QStringLiteral("login"), QStringLiteral("send_code_failed"),
                                       QStringLiteral("send_code"));
    setSendCodeLabel(m_lblSendCode, tr("Get code"), true);
    showError(tr("Failed to send verification code. Please try again."));
    qWarning().noquote() << "[SignInWidget::onSendCodeError] Send code failed:"
                         << describeTextForLog(message);
}

void SignInWidget::onCountdownTick()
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

void SignInWidget::onSignInClicked()
{
    m_currentAccount = m_edtSignInAccount->text();
    showError(QString());
    if (m_signInMode == 1)
        signInWithCode(m_currentAccount, m_edtSignInCode->text());
    else
        signInWithPassword(m_currentAccount, m_edtSignInPass->text());
}

void SignInWidget::setBusy()
{
    m_btnSignIn->setEnabled(false);
    m_btnSignIn->setText(tr("Signing in..."));
}

void SignInWidget::restoreSignInButton()
{
    m_btnSignIn->setEnabled(true);
    m_btnSignIn->setText(tr("Sign in"));
}

void SignInWidget::signInWithCode(const QString& account, const QString& code)
{
    if (m_sessionId.isEmpty()) {
        qWarning().noquote() << "[SignInWidget::signInWithCode] No session ID available";
        return;
    }
    setBusy();
    JuxNetworkReply* reply = postAccountRequest(QStringLiteral("LoginVerifyCode"),
                                                {{QStringLiteral("sid"), m_sessionId},
                                                 {QStringLiteral("account"), account},
                                                 {QStringLiteral("verifyCode"), code},
                                                 {QStringLiteral("osinfo"), deviceInfoJson()}},
                                                this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &SignInWidget::onLoginReply);
    connect(reply, &JuxNetworkReply::replyError, this, &SignInWidget::onCodeLoginError);
}

void SignInWidget::signInWithPassword(const QString& account, const QString& password)
{
    setBusy();
    JuxNetworkReply* reply = postAccountRequest(QStringLiteral("LoginPassword"),
                                                {{QStringLiteral("account"), account},
                                                 {QStringLiteral("password"), passwordDigest(password)},
                                                 {QStringLiteral("osinfo"), deviceInfoJson()}},
                                                this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &SignInWidget::onLoginReply);
    connect(reply, &JuxNetworkReply::replyError, this, &SignInWidget::onPasswordLoginError);
}

QString SignInWidget::modeDetail() const
{
    return m_signInMode == 1 ? QStringLiteral("verification_code") : QStringLiteral("password");
}

void SignInWidget::onLoginReply(const QByteArray& body)
{
    const QJsonObject reply = parseObject(body);
    const int state = replyState(reply);
    if (reply.contains(QStringLiteral("needBindPhone"))) {
        m_widLoginBindPhone->setSignInContext(m_sessionId);
        m_widPassOrCode->hide();
        m_widLoginBindPhone->show();
        return;
    }
    const QJsonValue loginInfo = reply.value(QStringLiteral("loginInfo"));
    if (state == 2 && loginInfo.isObject()) {
        emit sigSignInSuccess(loginInfo.toObject());
        return;
    }
    JuxTrack::instance()->trackFailure(QStringLiteral("login"), QStringLiteral("authorization_rejected"),
                                       modeDetail());
    restoreSignInButton();
    if (state == 4) {
        const QString text =
            m_signInMode == 1 ? tr("Invalid verification code") : tr("Invalid account or password");
        showError(text);
        qWarning().noquote() << "[SignInWidget::onLoginReply]"
                             << (m_signInMode == 1 ? "Invalid verification code"
                                                   : "Invalid account or password");
    } else {
        showError(tr("Login failed. Please try again."));
        qWarning().noquote() << "[SignInWidget::onLoginReply] Login failed with state:" << state;
    }
}

void SignInWidget::onCodeLoginError(const QString& message)
{
    JuxTrack::instance()->trackFailure(QStringLiteral("login"), QStringLiteral("code_login_failed"),
                                       QStringLiteral("verification_code"));
    restoreSignInButton();
    showError(message);
    qWarning().noquote() << "[SignInWidget::onCodeLoginError] Code login failed:"
                         << describeTextForLog(message);
}

void SignInWidget::onPasswordLoginError(const QString& message)
{
    JuxTrack::instance()->trackFailure(QStringLiteral("login"), QStringLiteral("password_login_failed"),
                                       QStringLiteral("password"));
    restoreSignInButton();
    showError(message);
    qWarning().noquote() << "[SignInWidget::onPasswordLoginError] Password login failed:"
                         << describeTextForLog(message);
}

void SignInWidget::triggerSignInFromEnter()
{
    if (m_btnSignIn->isVisibleTo(this) && m_btnSignIn->isEnabled()) {
        m_btnSignIn->click();
        return;
    }
    for (QPushButton* button : {m_signWithWechat, m_signWithGoogle, m_signWithApple}) {
        if (button->isVisibleTo(this) && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

} // namespace JuxAuth
