#pragma once

#include <QNetworkProxy>
#include <QString>

// The configured network proxy, stored as a compact JSON text in the setting
// "System.Network Proxy.NetworkProxy". The password is kept sealed under the user's local key
// ("passwordSealed"); a clear "password" of older files is still read.
struct NetworkProxyConfig
{
    int type = 0; // numbered as QNetworkProxy::ProxyType; 0 uses the system's configuration
    QString host;
    int port = 0;
    QString username;
    QString password;

    // Empty or unparsable text gives the defaults.
    static NetworkProxyConfig fromJson(const QString& text);
    // Compact JSON with the password sealed.
    QString toJson() const;
    // Whether the text holds a password in clear (written by an older version).
    static bool hasClearPassword(const QString& text);

    QNetworkProxy toProxy() const;
};
