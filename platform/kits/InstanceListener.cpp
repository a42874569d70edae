#include "InstanceListener.h"

#include "InstanceChannel.h"

#include <QDebug>
#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A failed accept is retried after this pause, doubled up to the longest while it keeps failing.
constexpr int kFirstRetryMs = 50;
constexpr int kLongestRetryMs = 1000;

// Only processes of this user may hand the program a command line (it can run scripts).
bool peerIsThisUser(int fd)
{
    struct ucred cred = {};
    socklen_t length = sizeof(cred);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0) {
        return false;
    }
    return cred.uid == getuid();
}

QString systemError(const char* step)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

InstanceListener::InstanceListener(QObject* parent, int frameDeadlineMs)
    : QObject(parent), m_frameDeadlineMs(frameDeadlineMs)
{
}

InstanceListener::~InstanceListener()
{
    // The peers go first: each one's destruction takes it off the list.
    qDeleteAll(QList<QLocalSocket*>(m_peers));
    delete m_acceptNotifier;
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        QFile::remove(m_path);
    }
}

bool InstanceListener::listen(const QString& serverName)
{
    const QByteArray path = QFile::encodeName(serverName);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (m_listenFd >= 0 || path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path)) {
        m_error = QStringLiteral("The socket's name is empty, too long or already listened on");
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // Only called once the lock says no other instance runs: a socket file is from a crashed one.
    ::unlink(path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_error = systemError("socket");
        return false;
    }
    // The folder is the user's alone already; the socket is too, from the moment it exists.
    const bool bound = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
                       ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (!bound || ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        m_error = systemError(bound ? "listen" : "bind");
        ::close(fd);
        if (bound) {
            ::unlink(path.constData());
        }
        return false;
    }
    m_listenFd = fd;
    m_path = serverName;
    m_acceptNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_acceptNotifier, &QSocketNotifier::activated, this, &InstanceListener::onAcceptReady);
    m_retryTimer = new QTimer(this);
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &InstanceListener::onRetryAccept);
    return true;
}

QString InstanceListener::errorString() const
{
    return m_error;
}

void InstanceListener::onAcceptReady()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            if (m_retryTimer->interval() != 0) {
                qInfo() << "[InstanceListener::onAcceptReady] Accepting connections again";
                m_retryTimer->setInterval(0);
            }
            adopt(fd);
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return;
        }
        if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) {
            continue;
        }
        // Out of descriptors or memory: the start waits in the backlog until there are some again.
        if (m_retryTimer->interval() == 0) {
            qWarning().noquote() << "[InstanceListener::onAcceptReady] Cannot take a connection now, retrying:"
                                 << systemError("accept");
        }
        m_acceptNotifier->setEnabled(false);
        m_retryTimer->start(qBound(kFirstRetryMs, m_retryTimer->interval() * 2, kLongestRetryMs));
        return;
    }
}

void InstanceListener::onRetryAccept()
{
    m_acceptNotifier->setEnabled(true);
    onAcceptReady();
}

void InstanceListener::adopt(int fd)
{
    if (!peerIsThisUser(fd)) {
        qWarning() << "[InstanceListener::adopt] Refusing a connection from another user";
        ::close(fd);
        return;
    }
    if (m_peers.size() >= kMaxPeers) {
        // One that has its answer goes first; else the oldest, as a start finishes in moments.
        QLocalSocket* dropped = m_peers.first();
        for (QLocalSocket* peer : std::as_const(m_peers)) {
            if (peer->property("done").toBool()) {
                dropped = peer;
                break;
            }
        }
        ++m_crowded;
        if ((m_crowded & (m_crowded - 1)) == 0) {
            qWarning() << "[InstanceListener::adopt] Too many open connections, dropped one"
                       << m_crowded << "times";
        }
        dropped->abort();
        delete dropped;
    }
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(fd, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
        ::close(fd);
        delete socket;
        return;
    }
    m_peers.append(socket);
    connect(socket, &QObject::destroyed, this, [this, socket]() { m_peers.removeOne(socket); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readFrom(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // What the peer wrote before it was taken is read now: starts that waited while this thread
    // was held are then handed on in the order they connected, not in the order their sockets
    // happen to be looked at.
    socket->waitForReadyRead(0);
    QTimer::singleShot(m_frameDeadlineMs, socket, [socket]() {
        if (!socket->property("done").toBool()) {
            qWarning() << "[InstanceListener::adopt] Dropping a connection that sent no whole message in time";
            socket->abort();
            socket->deleteLater();
        }
    });
    readFrom(socket);
}

void InstanceListener::readFrom(QLocalSocket* socket)
{
    constexpr qint64 kHeader = InstanceChannel::kHeaderSize;
    if (socket->property("done").toBool()) {
        // Nothing follows a message: a peer that writes on would fill the memory.
        if (socket->bytesAvailable() > 0) {
            qWarning() << "[InstanceListener::readFrom] Dropping a connection that wrote past its message";
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    if (socket->bytesAvailable() < kHeader) {
        return;
    }
    quint32 id = 0;
    quint32 length = 0;
    if (!InstanceChannel::readFrameHeader(socket->peek(kHeader), &id, &length)) {
        qWarning() << "[InstanceListener::readFrom] Dropping a malformed message";
        socket->setProperty("done", true);
        socket->abort();
        socket->deleteLater();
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
    readFrom(socket);
}
