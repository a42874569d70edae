#include "config/NetworkProxyVerifier.h"

#include "network/JuxNetwork.h"

namespace {
QString gTargetHost = QStringLiteral("www.debian.org");
quint16 gTargetPort = 443;
} // namespace

NetworkProxyVerifier::NetworkProxyVerifier(const NetworkProxyConfig& config, QObject* parent)
    : QObject(parent)
    , mConfig(config)
{
}

void NetworkProxyVerifier::setTargetForTest(const QString& host, quint16 port)
{
    gTargetHost = host;
    gTargetPort = port;
}

void NetworkProxyVerifier::verify()
{
    JuxNetwork::instance()->verifyProxy(mConfig.toProxy(), gTargetHost, gTargetPort, kTimeoutMs, this,
                                        [this](bool ok, const QString& message) { emit sigVerified(ok, message); });
}
