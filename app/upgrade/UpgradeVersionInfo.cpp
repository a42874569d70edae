#include "upgrade/UpgradeVersionInfo.h"

#include <QJsonArray>
#include <QUrl>

UpgradeVersionInfo UpgradeVersionInfo::fromJson(const QJsonObject& object)
{
    UpgradeVersionInfo info;
    info.version = object.value("version").toString();
    info.createdAt = object.value("created_at").toString();
    info.desc = object.value("desc").toString();
    info.descUrl = object.value("desc_url").toString();
    info.md5 = object.value("direct_md5").toString();
    info.signature = object.value("direct_signature").toString();
    info.downWebsite = object.value("down_website").toString();
    info.type = object.value("type").toInt();
    const QJsonValue urls = object.value("direct_url");
    if (urls.isArray()) {
        for (const QJsonValue& url : urls.toArray()) {
            info.urls.append(url.toString());
        }
    }
    return info;
}

bool IsWebAddress(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && !parsed.host().isEmpty() && (scheme == "http" || scheme == "https");
}
