#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class JuxNetworkReply;
class QObject;

namespace JuxAuth {

// Posts an account request the way every account page does: indented JSON body, no query,
// 60 s, the JSON-error check on; the reply belongs to `parent`, so a closed page drops it.
JUXAUTH_EXPORT JuxNetworkReply* postAccountRequest(const QString& endpoint, const QJsonObject& body,
                                                   QObject* parent);

// A reply body read as a JSON object; anything else reads as an empty object.
JUXAUTH_EXPORT QJsonObject replyObject(const QByteArray& body);

// The integer "state" of a reply; false when it is missing or not a whole number.
JUXAUTH_EXPORT bool replyState(const QJsonObject& reply, int* state);

// A text member; false when it is missing or not a string.
JUXAUTH_EXPORT bool replyText(const QJsonObject& reply, const QString& key, QString* text);

// Passwords leave the program only as the lower-case hex SHA-1 of their UTF-8 bytes.
JUXAUTH_EXPORT QString passwordDigest(const QString& password);

} // namespace JuxAuth
