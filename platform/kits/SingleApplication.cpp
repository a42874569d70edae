#include "SingleApplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Frame: magic, instance id, length, bytes; the primary answers with one acknowledgement byte.
constexpr quint32 kMagic = 0x564c4d31; // "VLM1"
constexpr char kAck = 'A';
constexpr quint32 kMaxMessage = 16 * 1024 * 1024;

QString appKey(const QString& userData)
{
    QByteArray seed = QCoreApplication::applicationName().toUtf8();
    seed += '\0';
    seed += userData.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex().left(16));
}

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
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath() + QStringLiteral("/velmo-") + QString::number(getuid());
    }
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString SingleApplication::serverName(const QString& userData)
{
    return channelFolder() + QStringLiteral("/single-") + appKey(userData) + QStringLiteral(".sock");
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
    m_primary = m_lock->tryLock(qMax(0, timeout));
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
    constexpr qint64 kHeader = 12;
    if (socket->property("done").toBool() || socket->bytesAvailable() < kHeader) {
        return;
    }
    QDataStream peek(socket->peek(kHeader));
    quint32 magic = 0;
    quint32 id = 0;
    quint32 length = 0;
    peek >> magic >> id >> length;
    if (magic != kMagic || length > kMaxMessage) {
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
    socket->write(&kAck, 1);
    socket->flush();
    emit receivedMessage(id, message);
}

bool SingleApplication::sendMessage(const QByteArray& message, int timeoutMs, SendMode mode)
{
    if (m_primary || static_cast<quint64>(message.size()) > kMaxMessage) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out << kMagic << m_instanceId << static_cast<quint32>(message.size());
    frame += message;
    socket.write(frame);
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    if (!socket.waitForReadyRead(timeoutMs)) {
        return false;
    }
    char ack = 0;
    if (socket.read(&ack, 1) != 1 || ack != kAck) {
        return false;
    }
    if (mode == BlockUntilPrimaryExit) {
        socket.waitForDisconnected(-1);
    }
    return true;
}
