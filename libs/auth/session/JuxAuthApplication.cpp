#include "auth/session/JuxAuthApplication.h"

#include "auth/JuxAuthConfig.h"
#include "auth/pages/LoginDialog.h"
#include "auth/session/SessionReplies.h"
#include "auth/storage/JuxStorage.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "notification/JuxNotification.h"
#include "utils/JuxMetaDataClass.h"
#include "utils/LogSafe.h"

#include <QApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QTimer>

namespace JuxAuth {

namespace {

Token storedToken(const QString& value, const QDateTime& expiresAt)
{
    return Token(value, expiresAt.isValid() ? expiresAt.toMSecsSinceEpoch() : 0);
}

QString sessionMessage(const QString& code)
{
    if (code == QLatin1String("SessionLoginState.ForceLogout")) {
        return QObject::tr("Your account has been logged out because it was used on too many devices.");
    }
    if (code == QLatin1String("SessionLoginState.Logout")) {
        return QObject::tr("Your account has been logged out.");
    }
    if (code == QLatin1String("SessionLoginState.AdminForceLogout")) {
        return QObject::tr("Your account has been logged out from this device.");
    }
    if (code == QLatin1String("SessionLoginState.Unknown")) {
        return QObject::tr("An unknown error occurred. Please log in again.");
    }
    return QString();
}

} // namespace

Application* Application::instance()
{
    static Application* service = new Application;
    return service;
}

Application::Application()
{
    loadUserInfo();
}

Token Application::getAccessToken() const
{
    const JuxStorage* storage = JuxStorage::instance();
    return storedToken(storage->accessToken(), storage->accessTokenExpiresAt());
}

Token Application::getRefreshToken() const
{
    const JuxStorage* storage = JuxStorage::instance();
    return storedToken(storage->refreshToken(), storage->refreshTokenExpiresAt());
}

void Application::loadUserInfo()
{
    JuxStorage* storage = JuxStorage::instance();
    if (storage->isRefreshTokenExpired()) {
        return;
    }
    m_userInfo.loadFromJson(storage->userInfo());
}

void Application::beginNewSession()
{
    // A running profile request may be inside its own error transform here: it is left to finish
    // and its answer dropped by the serial, and the next session may ask again at once.
    ++m_sessionSerial;
    m_profileReply.clear();
}

bool Application::onReceiveLoginInfo(const QJsonObject& loginInfo)
{
    bool hasMembers = false;
    const LoginReply reply = parseLoginReply(loginInfo, &hasMembers);
    if (!hasMembers) {
        return false;
    }
    if (reply.usable && JuxStorage::instance()->saveLoginInfo(reply.access, reply.refresh, reply.profile)) {
        beginNewSession();
        JuxMetaDataClass::instance()->persistRegion();
        m_userInfo.loadFromJson(reply.profile);
        emit sigUserLogined();
        emit sigUserInfoRefreshed();
        return true;
    }
    qWarning() << "[Application::onReceiveLoginInfo] Cannot persist login information";
    return false;
}

void Application::fetchUserInfo(bool active)
{
    if (!isLogined()) {
        return;
    }
    emit sigStartFetchUserInfo();
    if (m_profileReply) {
        return;
    }
    JuxNetwork::GetParams params;
    params.api = QStringLiteral("FetchUserInfo");
    if (active) {
        params.query.addQueryItem(QStringLiteral("active"), QStringLiteral("true"));
    }
    params.timeoutMs = kProfileTimeoutMs;
    params.maxBodyBytes = kMaxProfileBytes;
    JuxNetworkReply* reply = JuxNetwork::instance()->get(params, this);
    m_profileReply = reply;
    const quint64 serial = m_sessionSerial;
    connect(reply, &JuxNetworkReply::replyFinished, this,
            [this, serial](const QByteArray& body) { onUserInfoReply(body, serial); });
    connect(reply, &JuxNetworkReply::replyError, this,
            [this, serial](const QString& error) { onUserInfoError(error, serial); });
}

void Application::onUserInfoReply(const QByteArray& body, quint64 serial)
{
    if (serial != m_sessionSerial) {
        return; // the session it was asked for has ended; the next one asks again
    }
    m_profileReply.clear();
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    if (!object.contains(QLatin1String("userId"))) {
        return;
    }
    if (!isProfileObject(object)) {
        qWarning().noquote() << "[Application::onUserInfoReply] Unusable profile in reply"
                             << replyShapeForLog(object);
        return;
    }
    JuxStorage* storage = JuxStorage::instance();
    if (storage->isRefreshTokenExpired()) {
        // No session to attach it to: storing it would sign in a user without tokens.
        qWarning() << "[Application::onUserInfoReply] Profile reply without a stored session dropped";
        return;
    }
    m_userInfo.loadFromJson(object);
    storage->setUserInfo(object);
    emit sigUserInfoRefreshed();
}

void Application::onUserInfoError(const QString& error, quint64 serial)
{
    QString copy = error;
    onSessionError(copy);
    if (serial == m_sessionSerial) {
        m_profileReply.clear();
    }
    qWarning().noquote() << "[Application::onUserInfoError] fetchUserInfo error" << describeTextForLog(error);
    emit sigFetchUserInfoFailed(error);
}

void Application::clearLoginInfo()
{
    beginNewSession();
    m_userInfo.clear();
    if (!JuxStorage::instance()->clearSession()) {
        qWarning() << "[Application::clearLoginInfo] The stored session could not be removed";
    }
    emit sigUserLogout();
}

void Application::logout()
{
    JuxNetwork::PostParams params;
    params.api = QStringLiteral("Logout");
    params.body = QJsonDocument(QJsonObject()).toJson();
    params.timeoutMs = kLogoutTimeoutMs;
    JuxNetworkReply* reply = JuxNetwork::instance()->post(params, this);
    connect(reply, &JuxNetworkReply::replyError, this, [](const QString& error) {
        qWarning().noquote() << "[Application::logout] error" << describeTextForLog(error);
    });
    QTimer::singleShot(kLocalSignOutDelayMs, this, [this] { clearLoginInfo(); });
}

void Application::forceSignOut()
{
    const bool wasSignedIn = isLogined();
    beginNewSession();
    m_userInfo.clear();
    if (!JuxStorage::instance()->clearSession()) {
        qWarning() << "[Application::forceSignOut] The stored session could not be removed";
    }
    // Several requests may carry the code of one ended session: it ends once.
    if (wasSignedIn) {
        emit sigUserLogout();
    }
}

QString Application::onSessionError(QString& error)
{
    const QString message = sessionMessage(error);
    if (message.isEmpty()) {
        return error;
    }
    qWarning() << "[Application::onSessionError] The service ended the session";
    error = message;
    instance()->forceSignOut();
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        JuxNotificationParams notice;
        notice.title = QObject::tr("Velmo Notification");
        notice.text = message;
        notice.displayTime = 30000;
        const AuthCallback& host = callback();
        if (host.openAccountPage) {
            notice.mainButtonText = QObject::tr("Login");
            notice.onMainButtonClicked = host.openAccountPage;
        }
        JuxNotificationShow(notice);
    }
    return message;
}

void Application::openLoginDialog(QWidget* parent, const QString& triggerSource)
{
    Q_UNUSED(parent);
    Q_UNUSED(triggerSource);
    LoginDialog::showLoginDialog();
}

void Application::reloadUserInfo()
{
    const bool wasSignedIn = isLogined();
    beginNewSession();
    m_userInfo.clear();
    loadUserInfo();
    if (isLogined()) {
        qInfo() << "[Application::reloadUserInfo] User info reloaded for selected region";
        emit sigUserLogined();
        emit sigUserInfoRefreshed();
        return;
    }
    if (wasSignedIn) {
        emit sigUserLogout();
    }
    qInfo() << "[Application::reloadUserInfo] Selected region has no active login";
}

} // namespace JuxAuth
