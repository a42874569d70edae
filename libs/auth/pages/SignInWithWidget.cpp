#include "auth/pages/SignInWithWidget.h"

#include "auth/pages/AccountRequest.h"
#include "auth/pages/JuxAuthChallenge.h"
#include "auth/pages/JuxAuthDevice.h"
#include "auth/pages/JuxAuthLoadingIndicator.h"
#include "auth/pages/SignInCommon.h"
#include "auth/pages/SignInReplyFields.h"
#include "auth/pages/SocialSessionReply.h"
#include "network/JuxNetworkReply.h"
#include "notification/JuxToastsMessage.h"
#include "platform/kits/JuxIconLabel.h"
#include "platform/kits/VelmoIcon.h"
#include "stat/JuxTrack.h"
#include "style/PixelRatio.h"
#include "widget/JuxQrCodeWidget.h"
#include "utils/ShownText.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace JuxAuth {

using namespace SignInCommon;
using namespace SignInReplyFields;

namespace {
const QString kWechatLogo = QStringLiteral(":/JuxAuthOS/icon/wechat.webp");
const QString kTermsUrl = QStringLiteral("https://www.velmo.cn/legal/terms");
const QString kPrivacyUrl = QStringLiteral("https://www.velmo.cn/legal/privacy");

QLabel* centredLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

SignInWithWidget::SignInWithWidget(const QString& type, QWidget* parent) : QWidget(parent), m_signInType(type)
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(35, margins.top(), 35, margins.bottom());
    m_title = new QLabel(tr("Waiting for sign in"), this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(m_title);

    m_centerWidget = new QWidget(this);
    m_centerWidget->setObjectName(QStringLiteral("centerWidget"));
    m_centerLayout = new QVBoxLayout(m_centerWidget);
    m_centerLayout->setObjectName(QStringLiteral("centerWidLayout"));
    m_centerLayout->addStretch();
    m_lblSignInWithTips = new QLabel(m_centerWidget);
    m_lblSignInWithTips->setObjectName(QStringLiteral("lblSignInWithTips"));
    m_lblSignInWithTips->setAlignment(Qt::AlignCenter);
    m_lblSignInWithTips->setWordWrap(true);
    m_lblSignInWithTips->setTextFormat(Qt::RichText);
    m_centerLayout->addWidget(m_lblSignInWithTips);
    m_centerLayout->addStretch();
    layout->addWidget(m_centerWidget);
    layout->addStretch();
    m_lblBackSignIn = new QLabel(this);
    m_lblBackSignIn->setObjectName(QStringLiteral("lblBackSignIn"));
    m_lblBackSignIn->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_lblBackSignIn);
    layout->addStretch();
    m_lblAgree = new QLabel(this);
    m_lblAgree->setObjectName(QStringLiteral("lblAgree"));
    m_lblAgree->setAlignment(Qt::AlignCenter);
    m_lblAgree->setWordWrap(true);
    m_lblAgree->setOpenExternalLinks(true);
    layout->addWidget(m_lblAgree);

    if (type == QLatin1String("Google"))
        m_title->setText(tr("Sign in with Google"));
    else if (type == QLatin1String("Apple"))
        m_title->setText(tr("Sign in with Apple"));
    else if (type == QLatin1String("Wechat"))
        m_title->setText(tr("Sign in with WeChat"));
    m_lblBackSignIn->setText(
        coloredLink(tr("Back to Sign In"), QStringLiteral("color: #3388ff; text-decoration: none;")));
    connect(m_lblBackSignIn, &QLabel::linkActivated, this, &SignInWithWidget::sigBackSignIn);
    m_lblAgree->setText(agreementHtml(kTermsUrl, kPrivacyUrl));

    m_pollTimer.setInterval(1000);
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &SignInWithWidget::pollSession);
    connect(m_lblSignInWithTips, &QLabel::linkActivated, this, &SignInWithWidget::onTipsLinkActivated);
    startSession();
}

void SignInWithWidget::startSession()
{
    m_pollTimer.stop();
    m_socialSessionId.clear();
    m_loginUrl.clear();
    m_showQrCode = 0;
    m_qrShown = false;
    const QPair<QString, QString> pair = createChallengePair();
    m_codeVerifier = pair.first;
    m_challengeCode = pair.second;
    m_confirmShown = false;
    m_lblSignInWithTips->show();
    setCenterContent(makeLoadingView());
    JuxNetworkReply* reply = postAccountRequest(QStringLiteral("LoginCreateSocialSession"),
                                                {{QStringLiteral("type"), m_signInType},
                                                 {QStringLiteral("challengeCode"), m_challengeCode},
                                                 {QStringLiteral("verifyUse"), m_signInType}},
                                                this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &SignInWithWidget::onSessionCreated);
    connect(reply, &JuxNetworkReply::replyError, this, &SignInWithWidget::showFailure);
}

void SignInWithWidget::onSessionCreated(const QByteArray& body)
{
    const SocialSessionReply reply = SocialSessionReply::parse(body);
    if (reply.outcome == SocialSessionReply::NoSessionId) {
        showFailure(tr("Failed to get session id"));
        return;
    }
    m_socialSessionId = reply.sessionId;
    if (reply.outcome == SocialSessionReply::NoLoginUrl) {
        qWarning().noquote() << "[SignInWithWidget::onSessionCreated] No usable sign-in address in the reply";
        showFailure(tr("Failed to get the login URL"));
        return;
    }
    m_loginUrl = reply.loginUrl;
    m_showQrCode = reply.qrCode ? 1 : 0;
    showLoginPage();
}

// The headline's size is relative to the label's, which the page's sheet sets at the page's
// ratio: a point size here would follow the screen's density instead.
QString SignInWithWidget::browserMarkup(const QString& headline) const
{
    const QString linkStyle = QStringLiteral(" text-decoration: underline; color:#3388ff;");
    return QStringLiteral(
               "<p align=\"center\"><span style=\" font-size:x-large; font-weight:600;\">%1</span></p>"
               "<p align=\"center\">%2<a href=\"OpenManally\"><span style=\"%6\">%3</span></a>%4"
               "<a href=\"CopyUrl\"><span style=\"%6\">%5</span></a></p>")
        .arg(headline.toHtmlEscaped(), tr("If your browser does not open the login page, ").toHtmlEscaped(),
             tr("open it manually").toHtmlEscaped(), tr(" or ").toHtmlEscaped(),
             tr("copy the URL").toHtmlEscaped(), linkStyle);
}

bool SignInWithWidget::openLoginUrl()
{
    if (!SocialSessionReply::isOpenableLoginUrl(m_loginUrl)) {
        showFailure(tr("Failed to get the login URL"));
        return false;
    }
    QDesktopServices::openUrl(QUrl(m_loginUrl, QUrl::TolerantMode));
    return true;
}

void SignInWithWidget::showLoginPage()
{
    if (m_showQrCode == 1) {
        if (JuxQrCodeWidget::generateQrCodePixmap(m_loginUrl, JuxQrCodeWidget::High).isNull()) {
            showFailure(tr("Failed to get the login URL"));
            return;
        }
        setCenterContent(makeQrCodeView());
        m_qrShown = true;
        m_lblSignInWithTips->setText(tr("Scanning QR code with WeChat").toHtmlEscaped());
        m_pollTimer.start();
        return;
    }
    if (!openLoginUrl())
        return;
    m_lblSignInWithTips->setText(browserMarkup(tr("Sign in from your browser to continue")));
    m_pollTimer.start();
}

void SignInWithWidget::pollSession()
{
    JuxNetworkReply* reply = postAccountRequest(QStringLiteral("LoginCheckSocialSession"),
                                                {{QStringLiteral("sid"), m_socialSessionId},
                                                 {QStringLiteral("verify"), m_codeVerifier},
                                                 {QStringLiteral("osinfo"), deviceInfoJson()}},
                                                this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &SignInWithWidget::onPollReply);
    connect(reply, &JuxNetworkReply::replyError, this, &SignInWithWidget::showFailure);
}

void SignInWithWidget::onPollReply(const QByteArray& body)
{
    const QJsonObject reply = parseObject(body);
    const int state = replyState(reply, -1);
    switch (state) {
    case 0:
        m_pollTimer.start();
        return;
    case 1:
        if (m_signInType != QLatin1String("Wechat")) {
            m_lblSignInWithTips->setText(browserMarkup(tr("Please confirm on %1").arg(m_signInType)));
        } else if (!m_confirmShown && m_qrShown) {
            m_confirmShown = true;
            QWidget* view = makeConfirmView();
            m_lblSignInWithTips->hide();
            setCenterContent(view);
        }
        m_pollTimer.start();
        return;
    case 2:
        emit sigSignInSuccess(reply.value(QStringLiteral("loginInfo")).toObject());
        return;
    default:
        showFailure(tr("Failed to verify"));
    }
}

void SignInWithWidget::showFailure(const QString& text)
{
    JuxTrack::instance()->trackFailure(QStringLiteral("login"), QStringLiteral("social_login_failed"),
                                       m_signInType);
    m_pollTimer.stop();
    m_qrShown = false;
    setCenterContent(makeFailureView(ShownText::line(text)));
}

void SignInWithWidget::setCenterContent(QWidget* view)
{
    if (m_centerContent) {
        m_centerContent->hide();
        m_centerLayout->removeWidget(m_centerContent);
        m_centerContent->deleteLater();
    }
    m_centerLayout->insertWidget(1, view, 0, Qt::AlignCenter);
    m_centerContent = view;
}

void SignInWithWidget::onTipsLinkActivated(const QString& link)
{
    if (link == QLatin1String("OpenManally")) {
        if (!m_loginUrl.isEmpty())
            openLoginUrl();
    } else if (link == QLatin1String("CopyUrl")) {
        QApplication::clipboard()->setText(m_loginUrl);
        JuxToastsMessage::Params params;
        params.type = JuxToastsMessage::ToastSuccess;
        params.text = tr("URL has been copied");
        params.displayTime = 2000;
        params.showCloseButton = false;
        JuxToastsMessage::showMessage(params, parentWidget());
    }
}

QWidget* SignInWithWidget::makeLoadingView()
{
    const double ratio = getPixelRatio(static_cast<const QWidget*>(this));
    auto* view = new QWidget(m_centerWidget);
    view->setFixedSize(int(210 * ratio), int(210 * ratio));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    auto* spinner = new LoadingIndicator(view);
    spinner->setSize(int(32 * ratio));
    spinner->setColor(Qt::black);
    spinner->setLineWidth(int(2 * ratio));
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    layout->addSpacing(int(16 * ratio));
    layout->addWidget(centredLabel(tr("Connecting to server"), view));
    layout->addStretch();
    return view;
}

QWidget* SignInWithWidget::makeQrCodeView()
{
    const double ratio = getPixelRatio(static_cast<const QWidget*>(this));
    const int side = qRound(210 * ratio);
    auto* view = new JuxQrCodeWidget(QSize(side, side), m_centerWidget);
    view->setFixedSize(side, side);
    view->setLogo(QPixmap(kWechatLogo));
    view->setQrCode(m_loginUrl, JuxQrCodeWidget::High);
    return view;
}

QWidget* SignInWithWidget::makeConfirmView()
{
    const double ratio = getPixelRatio(static_cast<const QWidget*>(this));
    auto* view = new QWidget(m_centerWidget);
    view->setObjectName(QStringLiteral("confirmContainer"));
    view->setFixedSize(int(210 * ratio), int(210 * ratio));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    auto* logo = new QLabel(view);
    const int logoSide = int(60 * ratio);
    logo->setPixmap(
        QPixmap(kWechatLogo).scaled(logoSide, logoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(logo, 0, Qt::AlignCenter);
    layout->addSpacing(int(16 * ratio));
    layout->addWidget(centredLabel(tr("Please confirm on WeChat"), view));
    layout->addStretch();
    return view;
}

QWidget* SignInWithWidget::makeFailureView(const QString& text)
{
    const double ratio = getPixelRatio(static_cast<const QWidget*>(this));
    auto* view = new QWidget(m_centerWidget);
    view->setObjectName(QStringLiteral("errorContainer"));
    view->setFixedSize(int(210 * ratio), int(210 * ratio));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    auto* icon = new JuxIconLabel(view);
    icon->setObjectName(QStringLiteral("errorIcon"));
    icon->setIconChar(QChar(0xE70D));
    icon->setIconSize(int(48 * ratio));
    // Red reads on the light and on the dark card alike.
    icon->setIconColor(QColor(QStringLiteral("#e5484d")));
    layout->addWidget(icon, 0, Qt::AlignCenter);
    // The text may come from the network: plain text only.
    auto* errorText = centredLabel(text, view);
    errorText->setObjectName(QStringLiteral("errorText"));
    layout->addWidget(errorText);
    auto* retry = new QPushButton(view);
    retry->setObjectName(QStringLiteral("retryButton"));
    retry->setProperty("MainButton", "1");
    auto* retryLayout = new QHBoxLayout(retry);
    retryLayout->setContentsMargins(int(16 * ratio), int(8 * ratio), int(16 * ratio), int(8 * ratio));
    retryLayout->setSpacing(int(6 * ratio));
    retryLayout->addStretch();
    auto* retryIcon = new QLabel(QString(QChar(0xE66B)), retry);
    retryIcon->setObjectName(QStringLiteral("retryIcon"));
    VelmoIcon::ensureFontLoaded();
    QFont iconFont(VelmoIcon::fontFamily());
    iconFont.setPixelSize(qMax(1, int(14 * ratio)));
    retryIcon->setFont(iconFont);
    auto* retryText = new QLabel(tr("Retry"), retry);
    retryText->setObjectName(QStringLiteral("retryText"));
    retryLayout->addWidget(retryIcon);
    retryLayout->addWidget(retryText);
    retryLayout->addStretch();
    retry->setMinimumSize(retryLayout->sizeHint());
    connect(retry, &QPushButton::clicked, this, &SignInWithWidget::startSession);
    layout->addWidget(retry, 0, Qt::AlignCenter);
    layout->addStretch();
    return view;
}

} // namespace JuxAuth
