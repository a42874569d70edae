#include "auth/pages/SignInReplyFields.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace JuxAuth {
namespace SignInReplyFields {

QJsonObject parseObject(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

int replyState(const QJsonObject& reply, int missing)
{
    const QJsonValue state = reply.value(QStringLiteral("state"));
    return state.isDouble() ? state.toInt() : missing;
}

QString replyText(const QJsonObject& reply, const QString& key)
{
    const QJsonValue value = reply.value(key);
    return value.isString() ? value.toString() : QString();
}

} // namespace SignInReplyFields
} // namespace JuxAuth
