#include "config/NetworkProxyConfig.h"

#include "utils/JuxEncryption.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace {

QString unseal(const QString& sealed)
{
    try {
        return LocalDecrypt(sealed);
    } catch (const std::exception&) {
        qWarning().noquote() << "[unseal] sealed proxy password can't be opened";
        return QString();
    }
}

} // namespace

NetworkProxyConfig NetworkProxyConfig::fromJson(const QString& text)
{
    NetworkProxyConfig config;
    const QJsonObject obj = QJsonDocument::fromJson(text.toUtf8()).object();
    if (obj.isEmpty()) {
        return config;
    }
    config.type = obj.value(QLatin1String("type")).toInt();
    config.host = obj.value(QLatin1String("host")).toString();
    config.port = obj.value(QLatin1String("port")).toInt();
    config.username = obj.value(QLatin1String("username")).toString();
    const QString sealed = obj.value(QLatin1String("passwordSealed")).toString();
    config.password = sealed.isEmpty() ? obj.value(QLatin1String("password")).toString() : unseal(sealed);
    return config;
}

QString NetworkProxyConfig::toJson() const
{
    QJsonObject obj;
    obj.insert(QLatin1String("type"), type);
    obj.insert(QLatin1String("host"), host);
    obj.insert(QLatin1String("port"), port);
    obj.insert(QLatin1String("username"), username);
    if (!password.isEmpty()) {
        obj.insert(QLatin1String("passwordSealed"), LocalEncrypt(password));
    }
    return QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Compact));
}

bool NetworkProxyConfig::hasClearPassword(const QString& text)
{
    const QJsonObject obj = QJsonDocument::fromJson(text.toUtf8()).object();
    return !obj.value(QLatin1String("password")).toString().isEmpty();
}

QNetworkProxy NetworkProxyConfig::toProxy() const
{
    QNetworkProxy proxy(static_cast<QNetworkProxy::ProxyType>(type));
    if (type != QNetworkProxy::NoProxy) {
        proxy.setHostName(host);
        proxy.setPort(static_cast<quint16>(port));
        proxy.setUser(username);
        proxy.setPassword(password);
    }
    return proxy;
}
