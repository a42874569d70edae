#include "InstanceChannel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How often a start looks again for an instance that is still starting: a command fired with the
// start (a login script, a hotkey tool) is served this much later at worst; a look is a failed
// connect and a lock tried, some tens of microseconds.
constexpr int kStartPollMs = 2;

QString shortHash(const QByteArray& seed)
{
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex().left(16));
}

QString appKey(const QString& userData)
{
    QByteArray seed = QCoreApplication::applicationName().toUtf8();
    seed += '\0';
    seed += userData.toUtf8();
    return shortHash(seed);
}

// What a local socket's path may take (sun_path without its closing zero).
bool fitsSocketPath(const QString& path)
{
    return size_t(QFile::encodeName(path).size()) < sizeof(sockaddr_un::sun_path);
}

// "velmo-<uid>" in `base`, made for the user alone; empty when it is a link, another user's or
// open to others.
QString userFolderIn(const QString& base)
{
    const QString folder = base + QStringLiteral("/velmo-") + QString::number(getuid());
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        qWarning().noquote() << "[userFolderIn] cannot make the channel's folder:" << strerror(errno);
        return QString();
    }
    struct stat st
    {
    };
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & 077) != 0) {
        qWarning().noquote() << "[userFolderIn] the channel's folder is not the user's alone";
        return QString();
    }
    return folder;
}

} // namespace

QString InstanceChannel::channelFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath() + QStringLiteral("/velmo-") + QString::number(getuid());
    }
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString InstanceChannel::serverName(const QString& userData)
{
    const QString folder = channelFolder();
    const QString key = appKey(userData);
    const QString name = folder + QStringLiteral("/single-") + key + QStringLiteral(".sock");
    if (fitsSocketPath(name)) {
        return name;
    }
    // Below a deep runtime folder the socket could not be made: it goes to a short folder of the
    // user's own, named after the folder it stands for (each session its own).
    const QString shortName = QStringLiteral("/single-") +
                              shortHash((folder + QLatin1Char('\0') + key).toUtf8()) +
                              QStringLiteral(".sock");
    for (const QString& base : {QDir::tempPath(), QStringLiteral("/tmp")}) {
        const QString user = base + QStringLiteral("/velmo-") + QString::number(getuid());
        if (fitsSocketPath(user + shortName)) {
            const QString made = userFolderIn(base);
            // A folder that is not the user's alone is not taken: the listen fails and says so.
            return made.isEmpty() ? name : made + shortName;
        }
    }
    return name;
}

QString InstanceChannel::lockPath(const QString& serverName)
{
    return serverName + QStringLiteral(".lock");
}

bool InstanceChannel::isListening(const QString& serverName)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    const bool listening = socket.state() == QLocalSocket::ConnectedState || socket.waitForConnected(0);
    socket.abort();
    return listening;
}

InstanceChannel::SendResult InstanceChannel::send(const QString& serverName, quint32 senderId,
                                                  const QByteArray& message, int timeoutMs, bool waitForClose)
{
    if (static_cast<quint64>(message.size()) > kMaxMessage) {
        return NoAnswer;
    }
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs)) {
        return NoInstance;
    }
    socket.write(encodeFrame(senderId, message));
    if (!socket.waitForBytesWritten(timeoutMs) && socket.bytesToWrite() > 0) {
        return NoAnswer;
    }
    char ack = 0;
    if (!socket.waitForReadyRead(qMax(timeoutMs, kAnswerWaitMs)) || socket.read(&ack, 1) != 1 || ack != kAck) {
        return NoAnswer;
    }
    if (waitForClose) {
        socket.waitForDisconnected(-1);
    }
    return Delivered;
}

InstanceChannel::StartResult InstanceChannel::sendOrClaim(const QString& serverName, quint32 senderId,
                                                          const QByteArray& message, int timeoutMs,
                                                          int startWaitMs,
                                                          std::unique_ptr<QLockFile>* claimed)
{
    QElapsedTimer waited;
    waited.start();
    auto lock = std::make_unique<QLockFile>(lockPath(serverName));
    lock->setStaleLockTime(0); // stale only when its process is gone
    for (;;) {
        switch (send(serverName, senderId, message, timeoutMs)) {
        case Delivered:
            return HandedOver;
        case NoAnswer:
            return NotHandedOver;
        case NoInstance:
            break;
        }
        if (claimed && lock->tryLock(0)) {
            *claimed = std::move(lock);
            return Claimed;
        }
        const bool heldByAnother = !claimed || lock->error() == QLockFile::LockFailedError;
        if (!heldByAnother || waited.hasExpired(startWaitMs)) {
            return NotHandedOver;
        }
        QThread::msleep(kStartPollMs);
    }
}

QByteArray InstanceChannel::encodeFrame(quint32 senderId, const QByteArray& message)
{
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out << kMagic << senderId << static_cast<quint32>(message.size());
    frame += message;
    return frame;
}

bool InstanceChannel::readFrameHeader(const QByteArray& bytes, quint32* senderId, quint32* length)
{
    if (bytes.size() < kHeaderSize) {
        return false;
    }
    QDataStream in(bytes);
    quint32 magic = 0;
    in >> magic >> *senderId >> *length;
    return magic == kMagic && *length <= kMaxMessage;
}
