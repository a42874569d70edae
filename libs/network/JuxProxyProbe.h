#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTcpSocket;
class QTimer;

// One proxy test: a plain TCP connection through the proxy, reported once and then gone.
class JuxProxyProbe : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(bool ok, const QString& message)>;

    JuxProxyProbe(const QNetworkProxy& proxy, QObject* context, Callback callback, QObject* parent);

    void start(const QString& host, quint16 port, int timeoutMs);

private:
    void finish(bool ok, const QString& message);

    QTcpSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
    // The test may outlive the object that asked for it (a settings page closed meanwhile).
    QPointer<QObject> m_context;
    bool m_hasContext = false;
    Callback m_callback;
    bool m_done = false;
};
