#include "config/NetworkProxyUtils.h"

#include "config/NetworkProxyConfig.h"
#include "configuration/ConfStorage.h"

#include <QDebug>
#include <QNetworkProxyFactory>

void NetworkProxyUtils::ApplyConfigProxyToAppliction()
{
    ConfStorage* store = ConfStorage::instance();
    const QString key = QLatin1String(settingKey());
    const QString text = store->contains(key) ? store->get<QString>(key) : QString();
    const NetworkProxyConfig config = NetworkProxyConfig::fromJson(text);
    if (NetworkProxyConfig::hasClearPassword(text)) {
        // Reseal an older value; the set runs this callback again with the sealed text.
        store->set(key, config.toJson());
        return;
    }
    if (config.type == 0) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        qInfo().noquote() << "[NetworkProxyUtils::ApplyConfigProxyToAppliction] Using system proxy configuration";
        return;
    }
    QNetworkProxy::setApplicationProxy(config.toProxy());
    qInfo().noquote() << "[NetworkProxyUtils::ApplyConfigProxyToAppliction] Applied proxy type" << config.type;
}
