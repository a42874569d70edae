#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace JuxAuth {

// Tolerant reading of the account service's replies to the sign-in pages: a member of the wrong
// type counts as missing.
namespace SignInReplyFields {

// A body that is no JSON object reads as an empty object.
JUXAUTH_EXPORT QJsonObject parseObject(const QByteArray& body);
// "state" when it is a number; `missing` when absent or of another type.
JUXAUTH_EXPORT int replyState(const QJsonObject& reply, int missing = 0);
// A member as text only when it is a string.
JUXAUTH_EXPORT QString replyText(const QJsonObject& reply, const QString& key);

} // namespace SignInReplyFields
} // namespace JuxAuth
