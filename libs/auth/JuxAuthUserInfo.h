#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QJsonObject>
#include <QString>

namespace JuxAuth {

// The signed-in user's profile as the account service describes it; valid with a user id.
class JUXAUTH_EXPORT UserInfo
{
public:
    UserInfo() = default;
    UserInfo(const UserInfo& other) = default;
    UserInfo& operator=(const UserInfo& other) = default;
    ~UserInfo() = default;

    const QString& avatar() const { return m_avatar; }
    const QString& nickname() const { return m_nickname; }
    const QString& phone() const { return m_phone; }
    const QString& email() const { return m_email; }
    const QString& wechat() const { return m_wechat; }
    const QString& userId() const { return m_userId; }
    const QString& configHash() const { return m_configHash; }

    void clear();
    bool isValid() const { return !m_userId.isEmpty(); }
    // Replaces every field from the service's profile object; members that are absent or not
    // strings leave their field empty, further members are ignored.
    void loadFromJson(const QJsonObject& profile);

private:
    QString m_avatar;
    QString m_nickname;
    QString m_phone;
    QString m_email;
    QString m_wechat;
    QString m_userId;
    QString m_configHash;
};

} // namespace JuxAuth
