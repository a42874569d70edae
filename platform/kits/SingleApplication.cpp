#include "SingleApplication.h"

#include "InstanceChannel.h"
#include "InstanceListener.h"

#include <QDebug>
#include <QLockFile>
#include <QThread>

QString SingleApplication::channelFolder()
{
    return InstanceChannel::channelFolder();
}

QString SingleApplication::serverName(const QString& userData)
{
    return InstanceChannel::serverName(userData);
}

SingleApplication::SingleApplication(int& argc, char** argv, bool allowSecondary, Options options,
                                     int timeout, const QString& userData)
    : QApplication(argc, argv)
{
    Q_UNUSED(allowSecondary);
    Q_UNUSED(options); // always per user: the channel lives in the user's own runtime folder
    m_serverName = serverName(userData);
    m_lock = std::make_unique<QLockFile>(m_serverName + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    // A primary that already listens answers at once; only one that is still starting (lock
    // taken, socket not yet open) is worth waiting for.
    m_primary = m_lock->tryLock(0) ||
                (!InstanceChannel::isListening(m_serverName) && m_lock->tryLock(qMax(0, timeout)));
    if (m_primary) {
        startPrimary();
    } else {
        m_instanceId = static_cast<quint32>(QCoreApplication::applicationPid());
    }
}

SingleApplication::~SingleApplication()
{
    if (m_listener) {
        QMetaObject::invokeMethod(
            m_listener, [listener = m_listener]() { delete listener; }, Qt::BlockingQueuedConnection);
        m_listener = nullptr;
    }
    if (m_listenerThread) {
        m_listenerThread->quit();
        m_listenerThread->wait();
    }
    if (m_lock && m_primary) {
        m_lock->unlock();
    }
}

void SingleApplication::startPrimary()
{
    m_listenerThread = std::make_unique<QThread>();
    m_listenerThread->setObjectName(QStringLiteral("InstanceListener"));
    m_listener = new InstanceListener;
    m_listener->moveToThread(m_listenerThread.get());
    // Queued: a message that arrives before the event loop runs waits for it, and so for the
    // connections the program makes before starting the loop.
    connect(m_listener, &InstanceListener::sigReceived, this, &SingleApplication::receivedMessage,
            Qt::QueuedConnection);
    m_listenerThread->start();
    bool listening = false;
    QString error;
    QMetaObject::invokeMethod(
        m_listener,
        [listener = m_listener, name = m_serverName, &listening, &error]() {
            listening = listener->listen(name);
            error = listener->errorString();
        },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        qWarning().noquote() << "[SingleApplication::startPrimary] Cannot listen for other instances:"
                             << error;
    }
}

bool SingleApplication::sendMessage(const QByteArray& message, int timeoutMs, SendMode mode)
{
    return !m_primary && InstanceChannel::send(m_serverName, m_instanceId, message, timeoutMs,
                                               mode == BlockUntilPrimaryExit) == InstanceChannel::Delivered;
}
