#include "auth/session/AccessTokenManage.h"

#include "auth/pages/JuxAuthDevice.h"
#include "auth/session/JuxAuthApplication.h"
#include "auth/session/SessionReplies.h"
#include "auth/storage/JuxStorage.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkInterfaceFetchJWT.h"
#include "network/JuxNetworkReply.h"

#include <QDebug>
#include <QJsonDocument>

namespace JuxAuth {

AccessTokenManage* AccessTokenManage::instance()
{
    static AccessTokenManage* manager = new AccessTokenManage;
    return manager;
}

void AccessTokenManage::requestAccessToken(JuxNetworkInterfaceFetchJWT* provider)
{
    if (!provider) {
        return;
    }
    const Token access = Application::instance()->getAccessToken();
    if (!access.isExpired(AccessTokenRefreshMargin)) {
        emit provider->sigJwtFetched(access.value());
        return;
    }
    if (!m_pendingRequests.contains(provider)) {
        connect(provider, &QObject::destroyed, this, &AccessTokenManage::removePendingRequest);
        m_pendingRequests.insert(provider);
    }
    startFetchAccessToken();
}

void AccessTokenManage::startFetchAccessToken()
{
    if (m_fetching) {
        return;
    }
    m_fetching = true;
    Application* session = Application::instance();
    const Token refresh = session->getRefreshToken();
    if (!refresh.isValid()) {
        m_fetching = false;
        failPendingRequests(notSignedInFailure());
        return;
    }
    if (refresh.isExpired(AccessTokenRefreshMargin)) {
        m_fetching = false;
        failPendingRequests(signInExpiredFailure());
        return;
    }
    m_refreshSession = session->sessionSerial();
    m_refreshStorePath = JuxStorage::instance()->basePath();
    m_refreshTokenSent = refresh.value();

    const QJsonObject body{{QStringLiteral("refreshToken"), refresh.value()},
                           {QStringLiteral("osinfo"), deviceInfoJson()}};
    JuxNetwork::PostParams params;
    params.api = QStringLiteral("NewAccessToken");
    params.body = QJsonDocument(body).toJson();
    params.timeoutMs = kRefreshTimeoutMs;
    JuxNetworkReply* reply = JuxNetwork::instance()->post(params, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &AccessTokenManage::onRefreshReply);
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& error) {
        m_fetching = false;
        m_refreshTokenSent.clear();
        failPendingRequests(error);
    });
}

bool AccessTokenManage::sameSessionAsRefresh() const
{
    JuxStorage* storage = JuxStorage::instance();
    return Application::instance()->sessionSerial() == m_refreshSession &&
           storage->basePath() == m_refreshStorePath && storage->refreshToken() == m_refreshTokenSent;
}

void AccessTokenManage::onRefreshReply(const QByteArray& body)
{
    m_fetching = false;
    const bool sameSession = sameSessionAsRefresh();
    m_refreshTokenSent.clear();
    if (!sameSession) {
        // Signed out or another region meanwhile: these tokens belong to no store any more.
        qWarning() << "[AccessTokenManage::onRefreshReply] Session ended during the refresh; reply dropped";
        failPendingRequests(notSignedInFailure());
        return;
    }
    const RefreshReply reply = parseRefreshReply(body);
    if (!reply.failure.isEmpty()) {
        failPendingRequests(reply.failure);
        return;
    }
    if (!JuxStorage::instance()->saveTokens(reply.access, reply.rotated ? &reply.refresh : nullptr)) {
        qWarning() << "[AccessTokenManage::onRefreshReply] Cannot persist refreshed tokens";
        failPendingRequests(tr("Cannot save login information"));
        return;
    }
    qInfo().noquote() << "[AccessTokenManage::onRefreshReply] Access token refreshed, ExpiresAt"
                      << reply.access.expiresAtDateTime().toUTC().toString(Qt::ISODateWithMs)
                      << "refreshRotated=" + QString::number(int(reply.rotated));
    const QString token = reply.access.value();
    for (const QPointer<JuxNetworkInterfaceFetchJWT>& provider : takePendingRequests()) {
        if (provider) {
            emit provider->sigJwtFetched(token);
        }
    }
}

void AccessTokenManage::failPendingRequests(const QString& message)
{
    for (const QPointer<JuxNetworkInterfaceFetchJWT>& provider : takePendingRequests()) {
        if (provider) {
            emit provider->sigJwtFetchFailed(message);
        }
    }
}

QList<QPointer<JuxNetworkInterfaceFetchJWT>> AccessTokenManage::takePendingRequests()
{
    QList<QPointer<JuxNetworkInterfaceFetchJWT>> taken;
    for (JuxNetworkInterfaceFetchJWT* provider : qAsConst(m_pendingRequests)) {
        disconnect(provider, &QObject::destroyed, this, &AccessTokenManage::removePendingRequest);
        taken.append(provider);
    }
    m_pendingRequests.clear();
    return taken;
}

void AccessTokenManage::removePendingRequest(QObject* provider)
{
    // The object is being destroyed: compare addresses only, never cast it down.
    for (auto it = m_pendingRequests.begin(); it != m_pendingRequests.end(); ++it) {
        if (static_cast<QObject*>(*it) == provider) {
            m_pendingRequests.erase(it);
            return;
        }
    }
}

} // namespace JuxAuth
