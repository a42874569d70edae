#include "JuxAuthUserInfo.h"

#include <QJsonValue>

namespace JuxAuth {

namespace {

QString stringMember(const QJsonObject& object, const QString& name)
{
    const QJsonValue value = object.value(name);
    return value.isString() ? value.toString() : QString();
}

} // namespace

void UserInfo::clear()
{
    m_avatar.clear();
    m_nickname.clear();
    m_phone.clear();
    m_email.clear();
    m_wechat.clear();
    m_userId.clear();
    m_configHash.clear();
}

void UserInfo::loadFromJson(const QJsonObject& profile)
{
    clear();
    m_userId = stringMember(profile, QStringLiteral("userId"));
    m_avatar = stringMember(profile, QStringLiteral("avatar"));
    m_nickname = stringMember(profile, QStringLiteral("nickName"));
    m_phone = stringMember(profile, QStringLiteral("phone"));
    m_email = stringMember(profile, QStringLiteral("email"));
    m_wechat = stringMember(profile, QStringLiteral("wechat"));
    m_configHash = stringMember(profile, QStringLiteral("config_hash"));
}

} // namespace JuxAuth
