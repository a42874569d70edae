#include "network/JuxProxyProbe.h"

#include <QTcpSocket>
#include <QTimer>

JuxProxyProbe::JuxProxyProbe(const QNetworkProxy& proxy, QObject* context, Callback callback, QObject* parent)
    : QObject(parent), m_socket(new QTcpSocket(this)), m_timer(new QTimer(m_socket)), m_context(context),
      m_hasContext(context != nullptr), m_callback(std::move(callback))
{
    m_socket->setProxy(proxy);
    m_timer->setSingleShot(true);
    connect(m_socket, &QTcpSocket::connected, this, [this] { finish(true, QString()); });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { finish(false, m_socket->errorString()); });
    connect(m_timer, &QTimer::timeout, this, [this] { finish(false, tr("Request timeout")); });
}

void JuxProxyProbe::start(const QString& host, quint16 port, int timeoutMs)
{
    m_timer->start(timeoutMs);
    m_socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void JuxProxyProbe::finish(bool ok, const QString& message)
{
    if (m_done) {
        return;
    }
    m_done = true;
    m_timer->stop();
    m_socket->disconnectFromHost();
    deleteLater();
    if (!m_callback) {
        return;
    }
    if (!m_context) {
        if (m_hasContext) {
            qInfo("[JuxProxyProbe::finish] The context is gone; the proxy test result is dropped");
        }
        return;
    }
    // Always queued: the caller hears of the outcome from its own thread's event loop, never
    // inside verifyProxy, and not at all when the context dies before the call runs.
    QMetaObject::invokeMethod(
        m_context.data(), [callback = m_callback, ok, message] { callback(ok, message); },
        Qt::QueuedConnection);
}
