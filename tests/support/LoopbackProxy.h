#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace velmo::test {

// A real proxy on 127.0.0.1 for the life of the object: HTTP (tinyproxy; it accepts clients
// from loopback only and tunnels CONNECT to any port) or SOCKS5 (microsocks, no login).
class LoopbackProxy
{
public:
    enum Kind
    {
        Http,
        Socks5,
    };
    explicit LoopbackProxy(Kind kind = Http);
    ~LoopbackProxy();
    LoopbackProxy(const LoopbackProxy&) = delete;
    LoopbackProxy& operator=(const LoopbackProxy&) = delete;

    // Starts the proxy and waits until it accepts connections.
    bool start(int timeoutMs = 5000);
    quint16 port() const { return m_port; }
    // What the proxy printed so far (for failure messages).
    QString output();

    // A loopback port nobody listens on (at the moment of the call).
    static quint16 closedPort();

private:
    bool startOnce(quint16 port, int timeoutMs);
    bool waitUntilAccepting(quint16 port, int timeoutMs);

    Kind m_kind;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_output;
};

} // namespace velmo::test
