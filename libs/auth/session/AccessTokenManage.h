#pragma once

#include "auth/JuxAuthGlobal.h"
#include "auth/JuxAuthToken.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class JuxNetworkInterfaceFetchJWT;

namespace JuxAuth {

// Hands out the stored access token while it has more than ten minutes left; otherwise refreshes
// it with the refresh token, one request at a time, and answers every provider that waited
// meanwhile with the same result. Refreshed tokens are stored before anybody receives them.
class JUXAUTH_EXPORT AccessTokenManage : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 AccessTokenRefreshMargin = 600;
    static constexpr int kRefreshTimeoutMs = 60000;

    static AccessTokenManage* instance();

    // The failures that only signing in mends: no stored login, or a login past its expiry. They
    // end the messages users see, and are recognised by their ending.
    static QString notSignedInFailure() { return tr("Sign in to use this feature"); }
    static QString signInExpiredFailure() { return tr("Your sign-in has expired: sign in again"); }

    // Answers through the provider's own signals, inside this call or later.
    void requestAccessToken(JuxNetworkInterfaceFetchJWT* provider);
    void startFetchAccessToken();

    bool isFetching() const { return m_fetching; }

private:
    AccessTokenManage() = default;

    void onRefreshReply(const QByteArray& body);
    void failPendingRequests(const QString& message);
    QList<QPointer<JuxNetworkInterfaceFetchJWT>> takePendingRequests();
    void removePendingRequest(QObject* provider);
    // The session the running refresh was started for is still the current one.
    bool sameSessionAsRefresh() const;

    QSet<JuxNetworkInterfaceFetchJWT*> m_pendingRequests;
    bool m_fetching = false;
    // Who the running refresh speaks for: a sign-out or region switch in between voids its answer.
    quint64 m_refreshSession = 0;
    QString m_refreshStorePath;
    QString m_refreshTokenSent;
};

} // namespace JuxAuth
