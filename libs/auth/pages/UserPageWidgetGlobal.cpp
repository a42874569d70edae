#include "auth/pages/UserPageWidgetGlobal.h"

#include "auth/JuxAuthConfig.h"
#include "auth/JuxAuthLogSafe.h"
#include "auth/pages/AccountPageDialogs.h"
#include "auth/pages/AccountRules.h"
#include "auth/pages/BindButton.h"
#include "auth/pages/BindDialogFrame.h"
#include "auth/pages/JuxAuthAvatar.h"
#include "auth/pages/JuxAuthWidget.h"
#include "auth/pages/PersonalInfoMask.h"
#include "auth/session/JuxAuthApplication.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace JuxAuth {

namespace {

const char* const kHideKey = "Auth/hidePersonalInfo";
const char* const kDefaultAvatar = ":/JuxAuthOS/icon/defaultAvatar.webp";
// At ratio 1.
constexpr int kAvatarSide = 64;
constexpr int kAvatarSpacing = 18;

QLabel* namedLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* namedButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

BindButton* bindButton(const char* name, BindButton::BindType type, QWidget* parent)
{
    auto* button = new BindButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("BindButton", QStringLiteral("1"));
    button->setBindInfo(type, QString());
    return button;
}

// One row of the management frame: the label on the left, the button on the right.
QWidget* row(QLabel* label, QPushButton* button, QWidget* parent, const char* name = nullptr)
{
    auto* widget = new QWidget(parent);
    if (name) {
        widget->setObjectName(QLatin1String(name));
    }
    auto* layout = new QHBoxLayout(widget);
    label->setParent(widget);
    button->setParent(widget);
    layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(button);
    return widget;
}

QWidget* itemFrame(const char* name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setProperty("class", QStringLiteral("ItemFrame"));
    frame->setAttribute(Qt::WA_StyledBackground);
    return frame;
}

} // namespace

UserPageWidgetGlobal::UserPageWidgetGlobal(JuxAuthWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UserPageWidgetGlobal"));
    setAttribute(Qt::WA_StyledBackground);
    buildUi();
    applyStyleSheet();

    const int flags = config().loginMethods;
    m_widWechatBind->setVisible((flags & LoginMethod::WeChat) != 0);
    m_widPhoneBind->setVisible((flags & LoginMethod::Phone) != 0);

    m_hidePersonalInfo = QSettings().value(QLatin1String(kHideKey), false).toBool();
    m_btnHideInfo->setChecked(m_hidePersonalInfo);
    m_btnHideInfo->setText(m_hidePersonalInfo ? tr("Show Personal Info") : tr("Hide Personal Info"));
    connect(m_btnHideInfo, &QPushButton::toggled, this, &UserPageWidgetGlobal::onHideInfoToggled);

    connect(m_btnRefreshInfo, &QPushButton::clicked, this, &UserPageWidgetGlobal::onRefreshClicked);
    connect(findChild<QPushButton*>(QStringLiteral("btnSignOut")), &QPushButton::clicked, this,
            [] { Application::instance()->logout(); });
    connect(findChild<QPushButton*>(QStringLiteral("btnDeviceManage")), &QPushButton::clicked, this,
            [this] { runDeviceManageDialog(this); });
    connect(findChild<QPushButton*>(QStringLiteral("btnDelete")), &QPushButton::clicked, this,
            &UserPageWidgetGlobal::onDeleteClicked);
    connect(findChild<QPushButton*>(QStringLiteral("btnResetPassword")), &QPushButton::clicked, this,
            &UserPageWidgetGlobal::onResetPasswordClicked);

    Application* session = Application::instance();
    connect(session, &Application::sigUserInfoRefreshed, this, &UserPageWidgetGlobal::updateUserInfo);
    connect(session, &Application::sigFetchUserInfoFailed, this, &UserPageWidgetGlobal::onFetchFailed);
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, &UserPageWidgetGlobal::applyStyleSheet);
    updateUserInfo();
}

UserPageWidgetGlobal::~UserPageWidgetGlobal() = default;

void UserPageWidgetGlobal::applyStyleSheet()
{
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxAuthOS/qss/UserPageWidgetGlobal.qss")};
    params.pixelRatio = 0;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    fitToPixelRatio();
}

// The sheet scales the texts by the page's ratio; the avatar and its spacing follow it too. The
// label scales its picture to its size in device pixels, so a picture of at least that many pixels
// stays sharp on a screen of any density.
void UserPageWidgetGlobal::fitToPixelRatio()
{
    const double ratio = getPixelRatio(static_cast<const QWidget*>(this));
    const int side = qRound(kAvatarSide * ratio);
    m_lblAvatar->setFixedSize(side, side);
    m_accountLayout->setSpacing(qRound(kAvatarSpacing * ratio));
}

void UserPageWidgetGlobal::buildUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildAccountFrame());
    layout->addWidget(buildManageFrame());
    auto* signOutRow = new QHBoxLayout;
    signOutRow->addStretch();
    signOutRow->addWidget(namedButton("btnSignOut", tr("Sign Out"), this));
    layout->addLayout(signOutRow);
    layout->addStretch();
    layout->addWidget(namedButton("btnDelete", tr("Deleting Account"), this), 0, Qt::AlignRight);
}

QWidget* UserPageWidgetGlobal::buildAccountFrame()
{
    QWidget* frame = itemFrame("frameAccountBase", this);
    auto* layout = new QHBoxLayout(frame);
    m_accountLayout = layout;
    m_lblAvatar = namedLabel("lblAvatar", QString(), frame);
    m_lblAvatar->setScaledContents(true);
    m_lblAvatar->setPixmap(QPixmap(QLatin1String(kDefaultAvatar)));
    layout->addWidget(m_lblAvatar);

    auto* texts = new QWidget(frame);
    auto* textLayout = new QVBoxLayout(texts);
    textLayout->setContentsMargins(0, 0, 0, 0);
    auto* titleRow = new QHBoxLayout;
    m_lblAccountTitle = namedLabel("lblAccountTitle", tr("Not logged in"), texts);
    m_btnHideInfo = namedButton("btnHideInfo", tr("Hide Personal Info"), texts);
    m_btnHideInfo->setCheckable(true);
    m_btnHideInfo->setFlat(true);
    titleRow->addWidget(m_lblAccountTitle);
    titleRow->addStretch();
    titleRow->addWidget(m_btnHideInfo);
    auto* idRow = new QHBoxLayout;
    m_lblAccountID = namedLabel("lblAccountID", QString(), texts);
    m_lblAccountID->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Selectable and link-enabled as in a text browser; the text itself stays plain, so markup
    // in a user id never becomes a link.
    m_lblAccountID->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_btnRefreshInfo = namedButton("btnRefreshInfo", tr("Refresh"), texts);
    idRow->addWidget(m_lblAccountID);
    idRow->addWidget(m_btnRefreshInfo);
    idRow->addStretch();
    textLayout->addLayout(titleRow);
    textLayout->addLayout(idRow);
    layout->addWidget(texts, 1);
    return frame;
}

QWidget* UserPageWidgetGlobal::buildManageFrame()
{
    QWidget* frame = itemFrame("frameAccountManage", this);
    auto* layout = new QVBoxLayout(frame);
    m_btnBindPhone = bindButton("btnBindPhone", BindButton::Phone, frame);
    m_btnBindEmail = bindButton("btnBindEmail", BindButton::Email, frame);
    m_btnBindWechat = bindButton("btnBindWechat", BindButton::Wechat, frame);
    m_widPhoneBind = row(namedLabel("label_3", tr("Phone"), frame), m_btnBindPhone, frame, "widPhoneBind");
    m_widWechatBind = row(namedLabel("label_5", tr("WeChat"), frame), m_btnBindWechat, frame, "widWechatBind");
    layout->addWidget(m_widPhoneBind);
    layout->addWidget(row(namedLabel("label_4", tr("Email"), frame), m_btnBindEmail, frame));
    layout->addWidget(m_widWechatBind);
    layout->addWidget(row(namedLabel("label_9", tr("Password"), frame),
                          namedButton("btnResetPassword", tr("Reset Password"), frame), frame));
    layout->addWidget(row(namedLabel("label_6", tr("Login device"), frame),
                          namedButton("btnDeviceManage", tr("Device Manage"), frame), frame));
    return frame;
}

void UserPageWidgetGlobal::updateUserInfo()
{
    resetRefreshButton();
    const UserInfo& info = *Application::instance()->userInfo();
    if (!info.isValid()) {
        return;
    }
    const bool hidden = m_hidePersonalInfo;
    m_lblAccountTitle->setText(PersonalInfoMask::nickname(info.nickname(), hidden));
    m_lblAccountID->setCursor(Qt::IBeamCursor);
    m_lblAccountID->setText(PersonalInfoMask::userIdLine(info.userId(), hidden));
    m_lblAvatar->setPixmap(QPixmap(QLatin1String(kDefaultAvatar)));
    if (!hidden && !info.avatar().isEmpty()) {
        setNetImageToQLabel(m_lblAvatar, info.avatar(), true);
    }
    const int flags = config().loginMethods;
    if (flags & LoginMethod::Email) {
        m_btnBindEmail->setBindInfo(BindButton::Email, PersonalInfoMask::email(info.email(), hidden));
    }
    if (flags & LoginMethod::Phone) {
        m_btnBindPhone->setBindInfo(BindButton::Phone, PersonalInfoMask::phone(info.phone(), hidden));
    }
    if (flags & LoginMethod::WeChat) {
        m_btnBindWechat->setBindInfo(BindButton::Wechat, PersonalInfoMask::wechat(info.wechat(), hidden));
    }
}

void UserPageWidgetGlobal::resetRefreshButton()
{
    m_refreshing = false;
    m_btnRefreshInfo->setText(tr("Refresh"));
    m_btnRefreshInfo->setEnabled(true);
}

void UserPageWidgetGlobal::onHideInfoToggled(bool checked)
{
    m_hidePersonalInfo = checked;
    QSettings settings;
    settings.setValue(QLatin1String(kHideKey), checked);
    // On disk at once, so the choice survives a crash or a killed session as well as a restart.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning().noquote() << "[UserPageWidgetGlobal::onHideInfoToggled] Cannot store the setting, status"
                             << int(settings.status());
    }
    m_btnHideInfo->setText(checked ? tr("Show Personal Info") : tr("Hide Personal Info"));
    updateUserInfo();
}

void UserPageWidgetGlobal::onRefreshClicked()
{
    Application* session = Application::instance();
    if (!session->isLogined()) {
        return;
    }
    m_refreshing = true;
    m_btnRefreshInfo->setText(tr("Refreshing..."));
    m_btnRefreshInfo->setEnabled(false);
    session->fetchUserInfo(true);
}

void UserPageWidgetGlobal::onFetchFailed(const QString& error)
{
    // Failures of fetches that others started are theirs to report.
    if (!m_refreshing) {
        return;
    }
    resetRefreshButton();
    qWarning().noquote() << "[UserPageWidgetGlobal::onFetchFailed] Refresh failed:" << redactTextForLog(error);
    showPlainMessageBox(this, tr("Refresh Failed"),
                        error.isEmpty() ? tr("Failed to refresh account information.") : error);
}

void UserPageWidgetGlobal::onDeleteClicked()
{
    if (runDeleteAccountDialog(this)) {
        Application::instance()->clearLoginInfo();
    }
}

void UserPageWidgetGlobal::onResetPasswordClicked()
{
    const UserInfo& info = *Application::instance()->userInfo();
    if (!info.isValid()) {
        return;
    }
    // The reset window takes only an account the region's sign-in takes: a phone number where phone
    // numbers do not sign in would sit in the e-mail field with no way to ask for a code.
    const bool phoneSignsIn = AccountRules::isAccount(info.phone(), config().loginMethods);
    const QString account = !info.phone().isEmpty() && (phoneSignsIn || info.email().isEmpty()) ? info.phone()
                                                                                               : info.email();
    if (account.isEmpty()) {
        showPlainMessageBox(this, tr("Unable to Reset Password"),
                    tr("Please bind a phone number or email address first to reset your password."));
        return;
    }
    runResetPasswordDialog(this, account);
}

} // namespace JuxAuth
