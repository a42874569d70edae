#pragma once

#include "auth/JuxAuthGlobal.h"
#include "auth/JuxAuthToken.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <memory>

namespace JuxAuth {

class JuxSecureStorageStrategy2;

// The signed-in session of the current region on disk: tokens, their expiry and the profile,
// under fixed keys. One instance per base path; a region switch opens the other region's file.
class JUXAUTH_EXPORT JuxStorage
{
public:
    static JuxStorage* instance();

    explicit JuxStorage(const QString& basePath);
    ~JuxStorage();
    JuxStorage(const JuxStorage&) = delete;
    JuxStorage& operator=(const JuxStorage&) = delete;

    QString accessToken() const;
    QDateTime accessTokenExpiresAt() const;
    QString refreshToken() const;
    QDateTime refreshTokenExpiresAt() const;
    bool isRefreshTokenExpired() const;
    QJsonObject userInfo() const;

    // Tokens and profile in one write; a store that could not be opened is replaced.
    bool saveLoginInfo(const Token& accessToken, const Token& refreshToken, const QJsonObject& profile);
    // The refresh token and its expiry are written only when one is given.
    bool saveTokens(const Token& accessToken, const Token* refreshToken);
    void setUserInfo(const QJsonObject& profile);
    // All session values in one write; when that fails the session file is deleted instead, so
    // a reported sign-out never comes back at the next start. False when even that failed.
    bool clearSession();

    const QString& basePath() const { return m_basePath; }

private:
    std::unique_ptr<JuxSecureStorageStrategy2> m_store;
    QString m_basePath;
};

} // namespace JuxAuth
