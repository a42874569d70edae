#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// One version offered by the upgrade service.
struct UpgradeVersionInfo
{
    QString version;
    QString createdAt;
    QString desc;    // release notes in Markdown
    QString descUrl; // page with the release notes
    QString md5;     // expected MD5 of the package, hexadecimal
    QString signature; // the maker's Ed25519 signature over the package, base64
    QString downWebsite;
    int type = 0; // not 0: a beta version
    QStringList urls;

    static UpgradeVersionInfo fromJson(const QJsonObject& object);
};

// True only for http and https addresses: the service's links are opened in the browser.
bool IsWebAddress(const QString& url);
