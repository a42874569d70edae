#include "auth/storage/JuxStorage.h"

#include "auth/JuxAuthConfig.h"
#include "auth/storage/JuxSecureStorageStrategy2.h"
#include "utils/JuxMetaDataClass.h"
#include "utils/LogSafe.h"

#include <QJsonDocument>

namespace JuxAuth {

namespace {

const QString kAccessToken = QStringLiteral("juxAccessToken");
const QString kAccessTokenExpiresAt = QStringLiteral("juxAccessTokenExpiresAt");
const QString kRefreshToken = QStringLiteral("juxRefreshToken");
const QString kRefreshTokenExpiresAt = QStringLiteral("juxRefreshTokenExpiresAt");
const QString kUserInfo = QStringLiteral("juxUserInfo");

std::unique_ptr<JuxStorage>& current()
{
    static std::unique_ptr<JuxStorage> storage;
    return storage;
}

QString expiryText(const Token& token)
{
    return token.expiresAtDateTime().toString(Qt::ISODate);
}

} // namespace

JuxStorage* JuxStorage::instance()
{
    const AuthConfig& active = config();
    const QString basePath = active.loginDataDir + QStringLiteral("/") + active.storageName;
    std::unique_ptr<JuxStorage>& storage = current();
    if (storage && storage->basePath() != basePath) {
        qInfo("[JuxStorage::instance] Storage path changed; recreating instance from=%s to=%s",
              qUtf8Printable(describePathForLog(storage->basePath())), qUtf8Printable(describePathForLog(basePath)));
        storage.reset();
    }
    if (!storage) {
        storage = std::make_unique<JuxStorage>(basePath);
    }
    return storage.get();
}

JuxStorage::JuxStorage(const QString& basePath)
    : m_store(std::make_unique<JuxSecureStorageStrategy2>(basePath)), m_basePath(basePath)
{
    const bool healthy = m_store->isReady() && m_store->lastError() == SecureStorageError::None;
    const QString line =
        QStringLiteral("[JuxStorage::JuxStorage] Secure storage initialized path=%1 region=%2 storageSuffix=.bin3 "
                       "isReady=%3 lastError=%4")
            .arg(describePathForLog(basePath),
                 JuxMetaDataClass::instance()->region() == JuxMetaDataClass::MainlandChina ? QStringLiteral("cn")
                                                                                            : QStringLiteral("intl"))
            .arg(int(m_store->isReady()))
            .arg(errorNumber(m_store->lastError()));
    if (healthy) {
        qInfo("%s", qUtf8Printable(line));
    } else {
        qWarning("%s", qUtf8Printable(line));
    }
}

JuxStorage::~JuxStorage() = default;

QString JuxStorage::accessToken() const
{
    return m_store->read(kAccessToken);
}

QDateTime JuxStorage::accessTokenExpiresAt() const
{
    return QDateTime::fromString(m_store->read(kAccessTokenExpiresAt), Qt::ISODate);
}

QString JuxStorage::refreshToken() const
{
    return m_store->read(kRefreshToken);
}

QDateTime JuxStorage::refreshTokenExpiresAt() const
{
    return QDateTime::fromString(m_store->read(kRefreshTokenExpiresAt), Qt::ISODate);
}

bool JuxStorage::isRefreshTokenExpired() const
{
    const QString text = m_store->read(kRefreshTokenExpiresAt);
    if (text.isEmpty()) {
        return true;
    }
    const QDateTime expiry = QDateTime::fromString(text, Qt::ISODate);
    return !expiry.isValid() || expiry < QDateTime::currentDateTime();
}

QJsonObject JuxStorage::userInfo() const
{
    const QString text = m_store->read(kUserInfo);
    if (text.isEmpty()) {
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

bool JuxStorage::saveLoginInfo(const Token& accessToken, const Token& refreshToken, const QJsonObject& profile)
{
    return m_store->writeValues({{kAccessToken, accessToken.value()},
                                 {kAccessTokenExpiresAt, expiryText(accessToken)},
                                 {kRefreshToken, refreshToken.value()},
                                 {kRefreshTokenExpiresAt, expiryText(refreshToken)},
                                 {kUserInfo, QString::fromUtf8(QJsonDocument(profile).toJson(QJsonDocument::Compact))}},
                                true);
}

bool JuxStorage::saveTokens(const Token& accessToken, const Token* refreshToken)
{
    SettingsMap entries{{kAccessToken, accessToken.value()}, {kAccessTokenExpiresAt, expiryText(accessToken)}};
    if (refreshToken) {
        entries.insert(kRefreshToken, refreshToken->value());
        entries.insert(kRefreshTokenExpiresAt, expiryText(*refreshToken));
    }
    return m_store->writeValues(entries, false);
}

void JuxStorage::setUserInfo(const QJsonObject& profile)
{
    m_store->writeValues({{kUserInfo, QString::fromUtf8(QJsonDocument(profile).toJson(QJsonDocument::Indented))}},
                         false);
}

bool JuxStorage::clearSession()
{
    if (!m_store->removeValues(SessionKeyNames())) {
        qWarning("[JuxStorage::clearSession] The session could not be removed from disk");
        return false;
    }
    return true;
}

} // namespace JuxAuth
