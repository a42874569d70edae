#include "InstanceListener.h"

#include "InstanceChannel.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>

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

InstanceListener::InstanceListener(QObject* parent) : QObject(parent) {}

bool InstanceListener::listen(const QString& serverName)
{
    // Only called once the lock says no other instance runs: a socket file is from a crashed one.
    QLocalServer::removeServer(serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName)) {
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceListener::onNewConnection);
    return true;
}

QString InstanceListener::errorString() const
{
    return m_server ? m_server->errorString() : QString();
}

void InstanceListener::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(socket)) {
            qWarning() << "[InstanceListener::onNewConnection] Refusing a connection from another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readFrom(socket);
    }
}

void InstanceListener::readFrom(QLocalSocket* socket)
{
    constexpr qint64 kHeader = InstanceChannel::kHeaderSize;
    if (socket->property("done").toBool() || socket->bytesAvailable() < kHeader) {
        return;
    }
    quint32 id = 0;
    quint32 length = 0;
    if (!InstanceChannel::readFrameHeader(socket->peek(kHeader), &id, &length)) {
        qWarning() << "[InstanceListener::readFrom] Dropping a malformed message";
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
    // Answered once the message is on its way to the program's thread, where it waits until run.
    emit sigReceived(id, message);
    socket->write(&InstanceChannel::kAck, 1);
    socket->flush();
}
