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
                                     int timeout, const QString& userData, QLockFile* heldLock)
    : QApplication(argc, argv), m_timeout(qMax(0, timeout))
{
    Q_UNUSED(allowSecondary);
    Q_UNUSED(options); // always per user: the channel lives in the user's own runtime folder
    m_serverName = serverName(userData);
    if (heldLock && heldLock->isLocked()) {
        m_primary = true;
    } else {
        m_lock = std::make_unique<QLockFile>(InstanceChannel::lockPath(m_serverName));
        m_lock->setStaleLockTime(0); // a lock is stale only when its process is gone
        m_primary = m_lock->tryLock(0);
    }
    if (m_primary) {
        startPrimary();
        // A message taken while quitting would never run: a later start waits for the lock.
        connect(this, &QCoreApplication::aboutToQuit, this, &SingleApplication::stopListening);
    } else {
        m_instanceId = static_cast<quint32>(QCoreApplication::applicationPid());
    }
}

SingleApplication::~SingleApplication()
{
    stopListening();
    if (m_listenerThread) {
        m_listenerThread->quit();
        m_listenerThread->wait();
    }
    if (m_lock && m_primary) {
        m_lock->unlock();
    }
}

void SingleApplication::stopListening()
{
    if (m_listener) {
        QMetaObject::invokeMethod(
            m_listener, [listener = m_listener]() { delete listener; }, Qt::BlockingQueuedConnection);
        m_listener = nullptr;
    }
}

void SingleApplication::startPrimary()
{
    m_listenerThread = std::make_unique<QThread>();
    m_listenerThread->setObjectName(QStringLiteral("InstanceListener"));
    m_listener = new InstanceListener;
    m_listener->moveToThread(m_listenerThread.get());
    // Queued: messages reach this thread in the order they came, and wait in the inbox until the
    // program is ready for them.
    connect(m_listener, &InstanceListener::sigReceived, this, &SingleApplication::onListenerMessage,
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

void SingleApplication::onListenerMessage(quint32 instanceId, const QByteArray& message)
{
    m_inbox.append({instanceId, message});
    if (m_delivering) {
        startDelivery();
    }
}

void SingleApplication::startDelivery()
{
    m_delivering = true;
    // A receiver may run an event loop of its own, in which further messages arrive: each is
    // taken from the inbox before it is emitted, so every one is emitted once, in order.
    while (!m_inbox.isEmpty()) {
        const QPair<quint32, QByteArray> next = m_inbox.takeFirst();
        emit receivedMessage(next.first, next.second);
    }
}

bool SingleApplication::sendMessage(const QByteArray& message, int timeoutMs, SendMode mode)
{
    if (m_primary) {
        return false;
    }
    if (mode == BlockUntilPrimaryExit) {
        return InstanceChannel::send(m_serverName, m_instanceId, message, timeoutMs, true) ==
               InstanceChannel::Delivered;
    }
    // The primary may still be starting: it holds the lock but does not listen yet.
    return InstanceChannel::sendOrClaim(m_serverName, m_instanceId, message, timeoutMs, m_timeout, nullptr) ==
           InstanceChannel::HandedOver;
}
