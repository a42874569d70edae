#include "support/LoopbackProxy.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace velmo::test {

LoopbackProxy::LoopbackProxy(Kind kind)
    : m_kind(kind)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

LoopbackProxy::~LoopbackProxy()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

quint16 LoopbackProxy::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

bool LoopbackProxy::start(int timeoutMs)
{
    // The port is picked free and handed over; another process may take it in between, so try again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (startOnce(closedPort(), timeoutMs)) {
            return true;
        }
    }
    return false;
}

bool LoopbackProxy::startOnce(quint16 port, int timeoutMs)
{
    if (m_kind == Socks5) {
        m_process.start(QStringLiteral("microsocks"),
                        {QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port)});
        return waitUntilAccepting(port, timeoutMs);
    }
    const QString config = m_dir.filePath(QStringLiteral("tinyproxy.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    file.write(
        "Port " + QByteArray::number(port) +
        "\nListen 127.0.0.1\nBind 127.0.0.1\nTimeout 30\nMaxClients 20\nAllow 127.0.0.1\nLogLevel Info\n");
    file.close();

    m_process.start(QStringLiteral("tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), config});
    return waitUntilAccepting(port, timeoutMs);
}

bool LoopbackProxy::waitUntilAccepting(quint16 port, int timeoutMs)
{
    if (!m_process.waitForStarted(timeoutMs)) {
        return false;
    }
    const bool accepting = QTest::qWaitFor(
        [&] {
            if (m_process.state() == QProcess::NotRunning) {
                return true;
            }
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(100);
        },
        timeoutMs);
    if (!accepting || m_process.state() == QProcess::NotRunning) {
        m_output += QString::fromLocal8Bit(m_process.readAll());
        m_process.kill();
        m_process.waitForFinished(3000);
        return false;
    }
    m_port = port;
    return true;
}

QString LoopbackProxy::output()
{
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return m_output;
}

} // namespace velmo::test
