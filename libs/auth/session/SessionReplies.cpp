#include "auth/session/SessionReplies.h"

#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>

namespace JuxAuth {

namespace {

Token serviceToken(const QJsonObject& object, const char* valueName, const char* expiryName)
{
    return Token::fromValue(object.value(QLatin1String(valueName)).toString(),
                            object.value(QLatin1String(expiryName)).toString());
}

} // namespace

QString replyShapeForLog(const QJsonObject& object)
{
    return QStringLiteral("keyCount=%1 shapeHash=%2").arg(object.size()).arg(jsonShapeHashForLog(object));
}

bool isProfileObject(const QJsonObject& object)
{
    return !object.value(QLatin1String("userId")).toString().isEmpty();
}

RefreshReply parseRefreshReply(const QByteArray& body)
{
    RefreshReply reply;
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    reply.access = serviceToken(object, "access", "accessExpiresAt");
    if (!reply.access.isValid()) {
        qWarning().noquote() << "[parseRefreshReply] Invalid access token in refresh response"
                             << replyShapeForLog(object);
        reply.failure = QCoreApplication::translate("JuxAuth::AccessTokenManage", "Invalid token");
        return reply;
    }
    reply.rotated = object.contains(QLatin1String("refresh"));
    reply.refresh = serviceToken(object, "refresh", "refreshExpiresAt");
    if (reply.rotated && !reply.refresh.isValid()) {
        qWarning().noquote() << "[parseRefreshReply] Invalid refresh token in refresh response"
                             << replyShapeForLog(object);
        reply.failure = QCoreApplication::translate("JuxAuth::AccessTokenManage", "Invalid refresh token");
    }
    return reply;
}

LoginReply parseLoginReply(const QJsonObject& loginInfo, bool* hasMembers)
{
    LoginReply reply;
    *hasMembers = loginInfo.contains(QLatin1String("token")) && loginInfo.contains(QLatin1String("userInfo"));
    if (!*hasMembers) {
        return reply;
    }
    const QJsonObject token = loginInfo.value(QLatin1String("token")).toObject();
    reply.profile = loginInfo.value(QLatin1String("userInfo")).toObject();
    reply.access = serviceToken(token, "access", "accessExpiresAt");
    reply.refresh = serviceToken(token, "refresh", "refreshExpiresAt");
    // Tokens without a user would be a session nobody is signed in to.
    reply.usable = reply.access.isValid() && reply.refresh.isValid() && isProfileObject(reply.profile);
    return reply;
}

} // namespace JuxAuth
