#pragma once

#include "auth/JuxAuthGlobal.h"
#include "auth/JuxAuthToken.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace JuxAuth {

// What a token refresh reply carries. `rotated`: the reply names a refresh token.
struct RefreshReply
{
    Token access;
    Token refresh;
    bool rotated = false;
    // Empty when usable; else the message the waiting requests receive.
    QString failure;
};

// Reads a refresh reply body; a wrong type or a missing member makes it unusable (logged by shape).
JUXAUTH_EXPORT RefreshReply parseRefreshReply(const QByteArray& body);

// What a sign-in reply carries; usable only with two valid tokens and a profile naming its user.
struct LoginReply
{
    Token access;
    Token refresh;
    QJsonObject profile;
    bool usable = false;
};

// False in `hasMembers` when "token" or "userInfo" is missing altogether.
JUXAUTH_EXPORT LoginReply parseLoginReply(const QJsonObject& loginInfo, bool* hasMembers);

// A profile names its user by a non-empty text.
JUXAUTH_EXPORT bool isProfileObject(const QJsonObject& object);

// "keyCount=%1 shapeHash=%2": an unexpected reply described without its content.
JUXAUTH_EXPORT QString replyShapeForLog(const QJsonObject& object);

} // namespace JuxAuth
