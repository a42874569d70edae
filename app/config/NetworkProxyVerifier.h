#pragma once

#include "config/NetworkProxyConfig.h"

#include <QObject>

// One connection test through a proxy being edited; each verify() gives one sigVerified.
class NetworkProxyVerifier : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 10000;

    NetworkProxyVerifier(const NetworkProxyConfig& config, QObject* parent = nullptr);
    void verify();

    // The target reached through the proxy; tests point it at a local server.
    static void setTargetForTest(const QString& host, quint16 port);

signals:
    void sigVerified(bool success, const QString& error);

private:
    NetworkProxyConfig mConfig;
};
