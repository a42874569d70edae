#include "SingleApplication.h"

#include "InstanceChannel.h"

#include <QDataStream>
#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Only processes of this user may hand the program a command line (it can run scripts).
bool peerIsThisUser(QLocalSocket* socket)
{
    struct ucred cred = {};
    socklen_t length = sizeof(cred);
    const int fd = static_cast<int>(socket->socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0) {
        return false;
    }
    return cred.uid == getuid();
}

} // namespace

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
    m_primary = m_lock->tryLock(0) || (!InstanceChannel::isListening(m_serverName) && m_lock->tryLock(qMax(0, timeout)));
    if (m_primary) {
        startPrimary();
    } else {
        m_instanceId = static_cast<quint32>(QCoreApplication::applicationPid());
    }
}

SingleApplication::~SingleApplication()
{
    if (m_server) {
        m_server->close();
    }
    if (m_lock && m_primary) {
        m_lock->unlock();
    }
}

void SingleApplication::startPrimary()
{
    // The lock says no other primary runs: a socket file left behind is from a crashed one.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        qWarning().noquote() << "[SingleApplication::startPrimary] Cannot listen for other instances:"
                             << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplication::onNewConnection);
}

void SingleApplication::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(socket)) {
            qWarning() << "[SingleApplication::onNewConnection] Refusing a connection from another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readFrom(socket);
    }
}

void SingleApplication::readFrom(QLocalSocket* socket)
{
    constexpr qint64 kHeader = InstanceChannel::kHeaderSize;
    if (socket->property("done").toBool() || socket->bytesAvailable() < kHeader) {
        return;
    }
    QDataStream peek(socket->peek(kHeader));
    quint32 magic = 0;
    quint32 id = 0;
    quint32 length = 0;
    peek >> magic >> id >> length;
    if (magic != InstanceChannel::kMagic || length > InstanceChannel::kMaxMessage) {
        qWarning() << "[SingleApplication::readFrom] Dropping a malformed message";
        socket->setProperty("done", true);
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < kHeader + length) {
        return;
    }
    socket->read(kHeader);
    const QByteArray message = socket->read(length);
    socket->setProperty("done", true);
    socket->write(&InstanceChannel::kAck, 1);
    socket->flush();
    emit receivedMessage(id, message);
}

bool SingleApplication::sendMessage(const QByteArray& message, int timeoutMs, SendMode mode)
{
    return !m_primary && InstanceChannel::send(m_serverName, m_instanceId, message, timeoutMs,
                                               mode == BlockUntilPrimaryExit) == InstanceChannel::Delivered;
}
