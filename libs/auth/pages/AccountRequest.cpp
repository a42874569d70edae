#include "auth/pages/AccountRequest.h"

#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace JuxAuth {

JuxNetworkReply* postAccountRequest(const QString& endpoint, const QJsonObject& body, QObject* parent)
{
    JuxNetwork::PostParams params;
    params.api = endpoint;
    params.body = QJsonDocument(body).toJson(QJsonDocument::Indented);
    params.timeoutMs = 60000;
    params.checkJsonError = true;
    return JuxNetwork::instance()->post(params, parent);
}

QJsonObject replyObject(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() ? document.object() : QJsonObject();
}

bool replyState(const QJsonObject& reply, int* state)
{
    const QJsonValue value = reply.value(QStringLiteral("state"));
    if (!value.isDouble()) {
        return false;
    }
    const double number = value.toDouble();
    if (std::floor(number) != number || number < -2147483648.0 || number > 2147483647.0) {
        return false;
    }
    *state = int(number);
    return true;
}

bool replyText(const QJsonObject& reply, const QString& key, QString* text)
{
    const QJsonValue value = reply.value(key);
    if (!value.isString()) {
        return false;
    }
    *text = value.toString();
    return true;
}

QString passwordDigest(const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace JuxAuth
