#pragma once

#include "auth/JuxAuthGlobal.h"
#include "auth/JuxAuthToken.h"
#include "auth/JuxAuthUserInfo.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class JuxNetworkReply;

namespace JuxAuth {

class AccessTokenManage;

// The session service: who is signed in in the current region, sign-in replies turned into a
// stored session, the profile fetched from the service, sign-out (asked for, or forced by the
// service's session codes) and the switch to another region's session.
class JUXAUTH_EXPORT Application : public QObject
{
    Q_OBJECT
    friend class AccessTokenManage;

public:
    static constexpr int kProfileTimeoutMs = 30000;
    static constexpr int kLogoutTimeoutMs = 5000;
    static constexpr int kLocalSignOutDelayMs = 100;
    // A profile is a few hundred bytes; a reply far beyond that is no profile.
    static constexpr qint64 kMaxProfileBytes = 1 << 20;

    static Application* instance();

    bool isLogined() const { return m_userInfo.isValid(); }
    const UserInfo* userInfo() const { return &m_userInfo; }

    void fetchUserInfo(bool active);
    void clearLoginInfo();
    void loadUserInfo();
    void logout();
    bool onReceiveLoginInfo(const QJsonObject& loginInfo);
    // Maps the service's session codes to messages and signs the user out; other texts pass.
    static QString onSessionError(QString& error);
    void openLoginDialog(QWidget* parent, const QString& triggerSource);
    void reloadUserInfo();

    // Changes whenever a session ends, starts or is switched; a reply carrying an older value
    // belongs to a session that no longer exists.
    quint64 sessionSerial() const { return m_sessionSerial; }

signals:
    void sigUserLogined();
    void sigUserLogout();
    void sigStartFetchUserInfo();
    void sigUserInfoRefreshed();
    void sigFetchUserInfoFailed(QString error);
    void sigLoginInfoExpired();

private:
    Application();

    Token getAccessToken() const;
    Token getRefreshToken() const;
    void onUserInfoReply(const QByteArray& body, quint64 serial);
    void onUserInfoError(const QString& error, quint64 serial);
    // Voids the answers still due to the current session.
    void beginNewSession();
    void forceSignOut();

    UserInfo m_userInfo;
    quint64 m_sessionSerial = 0;
    QPointer<JuxNetworkReply> m_profileReply;
};

} // namespace JuxAuth
