#include "auth/pages/LoginWidget.h"

#include "auth/pages/SignInCommon.h"
#include "auth/pages/SignInWidget.h"
#include "auth/pages/SignInWithWidget.h"
#include "auth/pages/StandardSignInPages.h"
#include "auth/session/JuxAuthApplication.h"
#include "notification/JuxMsgBox.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "utils/JuxMetaDataClass.h"

#include <QDebug>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace JuxAuth {

namespace {

QHash<int, LoginWidget::PageFactory>& pageFactories()
{
    static QHash<int, LoginWidget::PageFactory> factories;
    return factories;
}

} // namespace

void LoginWidget::setPageFactory(LoginState state, PageFactory factory)
{
    pageFactories().insert(state, std::move(factory));
}

LoginWidget::LoginWidget(QWidget* parent) : QWidget(parent)
{
    // Once per process: pages registered later (tests) are kept.
    static const bool standardPagesRegistered = (registerStandardSignInPages(), true);
    Q_UNUSED(standardPagesRegistered)
    setAttribute(Qt::WA_StyledBackground);
    updateQSS();
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_lblRegion = new QLabel(this);
    m_lblRegion->setObjectName(QStringLiteral("lblRegion"));
    m_lblRegion->setAlignment(Qt::AlignCenter);
    m_lblRegion->setWordWrap(true);
    m_lblRegion->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_layout->addWidget(m_lblRegion);
    setWindowTitle(tr("Sign In"));
    setLoginState(SignIn);
    updateRegionLabel();
    connect(m_lblRegion, &QLabel::linkActivated, this, &LoginWidget::onRegionLinkActivated);
}

void LoginWidget::updateQSS()
{
    setFixedWidth(int(getPixelRatio(static_cast<const QWidget*>(this)) * 400));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxAuthOS/qss/LoginWidget.qss")};
    params.pixelRatio = 0;
    params.withCommonWindowQss = true;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
}

QWidget* LoginWidget::createFactoryPage(LoginState state)
{
    const PageFactory factory = pageFactories().value(state);
    if (!factory) {
        qWarning().noquote() << "[LoginWidget::createFactoryPage] No page for state" << int(state);
        return nullptr;
    }
    PageHooks hooks;
    QPointer<LoginWidget> self(this);
    hooks.backToSignIn = [self] {
        if (self)
            self->setLoginState(SignIn);
    };
    hooks.signedIn = [self](const QJsonObject& loginInfo) {
        if (self)
            self->completeLogin(loginInfo);
    };
    return factory(this, hooks);
}

void LoginWidget::setLoginState(LoginState state)
{
    m_loginState = state;
    m_lblRegion->setVisible(state != ResetPassword);
    QWidget* page = nullptr;
    switch (state) {
    case SignIn: {
        auto* signIn = new SignInWidget(this);
        connect(signIn, &SignInWidget::sigForgotPassword, this, [this] { setLoginState(ResetPassword); });
        connect(signIn, &SignInWidget::sigCreateAccount, this, [this] { setLoginState(CreateAccount); });
        connect(signIn, &SignInWidget::sigSignInWith, this, [this](const QString& type) {
            m_signInWithType = type;
            setLoginState(SignInWith);
        });
        connect(signIn, &SignInWidget::sigSignInSuccess, this, &LoginWidget::completeLogin);
        page = signIn;
        break;
    }
    case SignInWith: {
        auto* social = new SignInWithWidget(m_signInWithType, this);
        connect(social, &SignInWithWidget::sigBackSignIn, this, [this] { setLoginState(SignIn); });
        connect(social, &SignInWithWidget::sigSignInSuccess, this, &LoginWidget::completeLogin);
        page = social;
        break;
    }
    case ResetPassword:
    case CreateAccount:
        page = createFactoryPage(state);
        if (!page) {
            // Without that page the sign-in page stays; nothing stands in for it.
            m_loginState = SignIn;
            m_lblRegion->show();
            return;
        }
        break;
    }
    if (page)
        setMainWidget(page);
}

void LoginWidget::setMainWidget(QWidget* page)
{
    if (m_mainWidget) {
        m_layout->removeWidget(m_mainWidget);
        m_mainWidget->hide();
        m_mainWidget->deleteLater();
    }
    m_mainWidget = page;
    m_layout->insertWidget(0, page);
    page->show();
}

void LoginWidget::completeLogin(const QJsonObject& loginInfo)
{
    if (Application::instance()->onReceiveLoginInfo(loginInfo)) {
        setLoginState(SignIn);
        return;
    }
    JuxMsgBox::warning(this, tr("Sign In Failed"), tr("Unable to save your sign-in information. Please try again."),
                       QMessageBox::Ok, QMessageBox::NoButton);
}

void LoginWidget::updateRegionLabel()
{
    const bool international = JuxMetaDataClass::instance()->region() == JuxMetaDataClass::International;
    const QString text = international ? tr("Switch to China Mainland Account") : tr("Switch to Global Account");
    m_lblRegion->setText(
        QStringLiteral("<p><a href=\"switchRegion\"><span style=\"color: #3388ff; text-decoration: none;\">%1</span></a></p>")
            .arg(text.toHtmlEscaped()));
}

void LoginWidget::onRegionLinkActivated()
{
    JuxMetaDataClass* meta = JuxMetaDataClass::instance();
    meta->setRegion(meta->region() == JuxMetaDataClass::International ? JuxMetaDataClass::MainlandChina
                                                                      : JuxMetaDataClass::International);
    updateRegionLabel();
    Application::instance()->reloadUserInfo();
    if (!Application::instance()->isLogined())
        setLoginState(SignIn);
}

} // namespace JuxAuth
