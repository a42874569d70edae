#include "platform/kits/InstanceChannel.h"
#include "platform/kits/InstanceListener.h"

#include "launcher/HandOver.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A running instance played by a thread of the test: it takes one connection, reads one frame
// and answers it (or not), so the sender's blocking calls can run on the test's thread.
class FakeInstance
{
public:
    // `answerAfterMs`: how long a busy instance takes before it answers.
    FakeInstance(QString name, bool answer, int answerAfterMs = 0) : m_name(std::move(name))
    {
        QLocalServer::removeServer(m_name);
        m_thread = std::thread([this, answer, answerAfterMs] {
            QLocalServer server;
            m_listening = server.listen(m_name);
            m_ready = true;
            if (!m_listening || !server.waitForNewConnection(5000)) {
                return;
            }
            QLocalSocket* socket = server.nextPendingConnection();
            while (socket->bytesAvailable() < InstanceChannel::kHeaderSize &&
                   socket->waitForReadyRead(5000)) {
            }
            QDataStream header(socket->read(InstanceChannel::kHeaderSize));
            header >> m_magic >> m_sender >> m_length;
            while (socket->bytesAvailable() < m_length && socket->waitForReadyRead(5000)) {
            }
            m_payload = socket->read(m_length);
            if (answer) {
                QThread::msleep(static_cast<unsigned long>(answerAfterMs));
                socket->write(&InstanceChannel::kAck, 1);
                socket->waitForBytesWritten(5000);
            }
            socket->waitForDisconnected(5000);
        });
        while (!m_ready) {
            std::this_thread::yield();
        }
    }
    ~FakeInstance() { finish(); }

    bool listening() const { return m_listening; }
    quint32 magic() const { return m_magic; }
    quint32 sender() const { return m_sender; }
    QByteArray payload() const { return m_payload; }
    void finish()
    {
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

private:
    QString m_name;
    std::thread m_thread;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_listening{false};
    quint32 m_magic = 0;
    quint32 m_sender = 0;
    quint32 m_length = 0;
    QByteArray m_payload;
};

class InstanceChannelTest : public ::testing::Test
{
protected:
    QString socketPath() const { return dir.filePath(QStringLiteral("single-test.sock")); }
    QTemporaryDir dir;
};

TEST_F(InstanceChannelTest, NothingIsSentWhenNoInstanceListens)
{
    EXPECT_FALSE(InstanceChannel::isListening(socketPath()));
    EXPECT_EQ(InstanceChannel::send(socketPath(), 7, "hello", 100), InstanceChannel::NoInstance);
}

TEST_F(InstanceChannelTest, ProbeSeesARunningInstance)
{
    FakeInstance instance(socketPath(), false);
    ASSERT_TRUE(instance.listening());
    EXPECT_TRUE(InstanceChannel::isListening(socketPath()));
    instance.finish();
}

TEST_F(InstanceChannelTest, AnsweredFrameCarriesMagicSenderAndWholePayload)
{
    // Larger than one socket buffer, so the reader sees it in pieces.
    const QByteArray message = QByteArray("[\"Velmo\", \"-r\", \"velmo.screenShot()\"]").repeated(20000);
    FakeInstance instance(socketPath(), true);
    ASSERT_EQ(InstanceChannel::send(socketPath(), 4242, message, 5000), InstanceChannel::Delivered);
    instance.finish();
    EXPECT_EQ(instance.magic(), InstanceChannel::kMagic);
    EXPECT_EQ(instance.sender(), 4242u);
    EXPECT_EQ(instance.payload(), message);
}

// A message that went out but got no answer must not count as "nobody there": the caller would
// start a second program and the command would run twice.
TEST_F(InstanceChannelTest, AnUnansweredMessageIsNotMistakenForNoInstance)
{
    FakeInstance silent(socketPath(), false);
    EXPECT_EQ(InstanceChannel::send(socketPath(), 1, "unanswered", 100), InstanceChannel::NoAnswer);
    silent.finish();
    EXPECT_EQ(silent.payload(), QByteArray("unanswered"));
}

// On a busy machine the running instance answers long after the bound of one step: the start
// that gave up then told the user the command was not delivered while it was about to run.
TEST_F(InstanceChannelTest, AnAnswerSlowerThanAStepStillCountsAsDelivered)
{
    FakeInstance busy(socketPath(), true, 400);
    EXPECT_EQ(InstanceChannel::send(socketPath(), 5, "busy", 100), InstanceChannel::Delivered);
    busy.finish();
    EXPECT_EQ(busy.payload(), QByteArray("busy"));
}

TEST_F(InstanceChannelTest, OversizedMessageIsRefusedBeforeConnecting)
{
    const QByteArray huge(static_cast<int>(InstanceChannel::kMaxMessage) + 1, 'x');
    EXPECT_EQ(InstanceChannel::send(socketPath(), 1, huge, 100), InstanceChannel::NoAnswer);
}

TEST(InstanceChannelName, SocketLivesInAFolderOnlyTheUserCanEnter)
{
    const QFileInfo folder(InstanceChannel::channelFolder());
    ASSERT_TRUE(folder.isDir());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_TRUE(InstanceChannel::serverName().startsWith(folder.absoluteFilePath() + QLatin1Char('/')));
    EXPECT_NE(InstanceChannel::serverName(), InstanceChannel::serverName(QStringLiteral("other")));
}

} // namespace

namespace {

// The running instance's listener on its own thread, as the program runs it.
class ListenerOnThread
{
public:
    // `received` is told of each message from the first one on.
    explicit ListenerOnThread(const QString& name, std::function<void(const QByteArray&)> received = nullptr,
                              int frameDeadlineMs = InstanceListener::kFrameDeadlineMs)
        : listener(new InstanceListener(nullptr, frameDeadlineMs))
    {
        if (received) {
            QObject::connect(listener, &InstanceListener::sigReceived, qApp,
                             [received](quint32, const QByteArray& message) { received(message); });
        }
        listener->moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            listener, [this, name]() { listening = listener->listen(name); }, Qt::BlockingQueuedConnection);
    }
    ~ListenerOnThread()
    {
        QMetaObject::invokeMethod(
            listener, [l = listener]() { delete l; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    QThread thread;
    InstanceListener* listener;
    bool listening = false;
};

TEST_F(InstanceChannelTest, ListenerAnswersWhileTheProgramsThreadIsBusy)
{
    ListenerOnThread running(socketPath());
    ASSERT_TRUE(running.listening);
    QList<QPair<quint32, QByteArray>> received;
    QObject::connect(running.listener, &InstanceListener::sigReceived, qApp,
                     [&](quint32 id, const QByteArray& message) {
                         received.append({id, message});
                     });

    // This thread does not run its event loop while sending, as a busy program would not.
    EXPECT_EQ(InstanceChannel::send(socketPath(), 31, "first", 2000), InstanceChannel::Delivered);
    EXPECT_EQ(InstanceChannel::send(socketPath(), 32, "second", 2000), InstanceChannel::Delivered);
    EXPECT_TRUE(received.isEmpty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
    EXPECT_EQ(received.at(0), qMakePair(31u, QByteArray("first")));
    EXPECT_EQ(received.at(1), qMakePair(32u, QByteArray("second")));
}

// A runtime folder deep enough that a socket's path below it passes the 107 bytes a socket's
// path may take, in a temp folder of the test's own.
class DeepRuntimeFolder : public ::testing::Test
{
protected:
    QString makeDeep(const QString& name) const
    {
        QString deep = temp.filePath(name);
        while (QFile::encodeName(deep).size() < 100) {
            deep += QStringLiteral("/a-deeper-folder");
        }
        EXPECT_TRUE(QDir().mkpath(deep));
        EXPECT_TRUE(QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return deep;
    }
    QString userFolder() const { return temp.filePath(QStringLiteral("velmo-%1").arg(getuid())); }

    QTemporaryDir temp;
    velmo::test::ScopedEnv tempPath{"TMPDIR", QFile::encodeName(temp.path()).constData()};
};

TEST_F(DeepRuntimeFolder, TheSocketGoesToAShortFolderOfTheUsersAloneAndIsHeardThere)
{
    const QString deep = makeDeep(QStringLiteral("one"));
    velmo::test::ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(deep).constData());
    ASSERT_GE(QFile::encodeName(deep + QStringLiteral("/single-0123456789abcdef.sock")).size(), 108);

    const QString name = InstanceChannel::serverName();
    EXPECT_LT(QFile::encodeName(name).size(), 108) << qPrintable(name);
    EXPECT_EQ(QFileInfo(name).absolutePath(), userFolder());
    struct stat st
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(userFolder()).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, getuid());
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(InstanceChannel::serverName(), name) << "every start names the same socket";
    EXPECT_NE(InstanceChannel::serverName(QStringLiteral("other")), name);
    {
        const QString other = makeDeep(QStringLiteral("two"));
        velmo::test::ScopedEnv otherRuntime("XDG_RUNTIME_DIR", QFile::encodeName(other).constData());
        EXPECT_NE(InstanceChannel::serverName(), name) << "another session has its own";
    }

    QList<QByteArray> received;
    ListenerOnThread running(name, [&](const QByteArray& message) { received.append(message); });
    ASSERT_TRUE(running.listening);
    std::unique_ptr<QLockFile> claimed;
    EXPECT_EQ(InstanceChannel::sendOrClaim(name, 5, "handed over", 2000, 2000, &claimed),
              InstanceChannel::HandedOver);
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == QList<QByteArray>{"handed over"}; }, 5000));
}

// A short folder that a link, another user or everyone may enter is not taken: the socket stays
// where it cannot be made, and the program says it cannot listen, as it did before.
TEST_F(DeepRuntimeFolder, AShortFolderOthersMayEnterOrALinkIsNotTaken)
{
    const QString deep = makeDeep(QStringLiteral("one"));
    velmo::test::ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(deep).constData());
    const QByteArray folder = QFile::encodeName(userFolder());
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
    EXPECT_TRUE(InstanceChannel::serverName().startsWith(deep + QLatin1Char('/')));
    ASSERT_EQ(::rmdir(folder.constData()), 0);

    const QByteArray target = QFile::encodeName(temp.filePath(QStringLiteral("elsewhere")));
    ASSERT_EQ(::mkdir(target.constData(), 0700), 0);
    ASSERT_EQ(::symlink(target.constData(), folder.constData()), 0);
    const QString name = InstanceChannel::serverName();
    EXPECT_TRUE(name.startsWith(deep + QLatin1Char('/')));
    ListenerOnThread running(name);
    EXPECT_FALSE(running.listening);
    EXPECT_TRUE(QDir(QFile::decodeName(target)).isEmpty());
}

TEST_F(InstanceChannelTest, ListenerDropsAFrameWithoutTheMarker)
{
    ListenerOnThread running(socketPath());
    ASSERT_TRUE(running.listening);
    int received = 0;
    QObject::connect(running.listener, &InstanceListener::sigReceived, qApp, [&] { ++received; });

    QLocalSocket socket;
    socket.connectToServer(socketPath());
    ASSERT_TRUE(socket.waitForConnected(2000));
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(0x12345678) << quint32(1) << quint32(3);
    socket.write(frame + "abc");
    socket.waitForBytesWritten(2000);
    EXPECT_TRUE(socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(2000));

    EXPECT_EQ(InstanceChannel::send(socketPath(), 2, "valid", 2000), InstanceChannel::Delivered);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == 1; }, 5000));
}

} // namespace

namespace {

// Starts: who becomes the one instance, and a command that waits for an instance still starting.
class InstanceClaim : public InstanceChannelTest
{
protected:
    QString lockPath() const { return InstanceChannel::lockPath(socketPath()); }

    // The lock as another process leaves it: its id, name and host, nothing else.
    void writeLockOf(qint64 pid)
    {
        QFile file(lockPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(pid) + "\nVelmo\n\n");
    }
};

TEST_F(InstanceClaim, AStartThatFindsNobodyTakesTheLockAndALaterOneWaitsForItToListen)
{
    std::unique_ptr<QLockFile> first;
    ASSERT_EQ(InstanceChannel::sendOrClaim(socketPath(), 1, "first", 100, 0, &first),
              InstanceChannel::Claimed);
    ASSERT_TRUE(first && first->isLocked());

    // The first is still starting: it listens only a while later. The second start neither
    // takes the lock nor gives up; its message reaches the first once that listens.
    std::unique_ptr<ListenerOnThread> running;
    QList<QByteArray> received;
    QTimer::singleShot(300, qApp, [&] {
        running = std::make_unique<ListenerOnThread>(
            socketPath(), [&](const QByteArray& message) { received.append(message); });
    });
    std::unique_ptr<QLockFile> second;
    std::atomic<int> result{-1};
    std::thread sender(
        [&] { result = InstanceChannel::sendOrClaim(socketPath(), 2, "second", 1000, 30000, &second); });
    const bool answered = QTest::qWaitFor([&] { return result >= 0; }, 40000);
    sender.join();
    ASSERT_TRUE(answered);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }, 10000));
    EXPECT_EQ(result, InstanceChannel::HandedOver);
    EXPECT_FALSE(second);
    EXPECT_EQ(received, QList<QByteArray>{"second"});
}

TEST_F(InstanceClaim, AStartGivesUpOnAnInstanceThatNeverListens)
{
    std::unique_ptr<QLockFile> first;
    ASSERT_EQ(InstanceChannel::sendOrClaim(socketPath(), 1, "first", 100, 0, &first),
              InstanceChannel::Claimed);
    std::unique_ptr<QLockFile> second;
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(InstanceChannel::sendOrClaim(socketPath(), 2, "second", 100, 300, &second),
              InstanceChannel::NotHandedOver);
    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_FALSE(second);
    // Without a claim the lock is never taken, even when nobody holds it.
    first.reset();
    EXPECT_EQ(InstanceChannel::sendOrClaim(socketPath(), 3, "third", 100, 100, nullptr),
              InstanceChannel::NotHandedOver);
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
}

TEST_F(InstanceClaim, TheLockOfAnInstanceThatIsGoneIsTakenOver)
{
    QProcess gone;
    gone.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    ASSERT_TRUE(gone.waitForFinished(5000));
    const qint64 gonePid = gone.readAllStandardOutput().trimmed().toLongLong();
    ASSERT_GT(gonePid, 0);
    writeLockOf(gonePid);
    std::unique_ptr<QLockFile> claimed;
    EXPECT_EQ(InstanceChannel::sendOrClaim(socketPath(), 1, "again", 100, 1000, &claimed),
              InstanceChannel::Claimed);
    ASSERT_TRUE(claimed);
    qint64 pid = 0;
    QString host;
    QString app;
    ASSERT_TRUE(claimed->getLockInfo(&pid, &host, &app));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
}

} // namespace

namespace {

// A peer of the running instance made of the system's own calls, so that it can misbehave.
class RawPeer
{
public:
    RawPeer() : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~RawPeer()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool connectTo(const QString& path)
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        return m_fd >= 0 && ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    bool write(const QByteArray& bytes)
    {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    // Writes until the listener cuts the connection; false when it took `limit` bytes without.
    bool writeUntilCut(qint64 limit)
    {
        const QByteArray chunk(64 * 1024, 'x');
        for (qint64 sent = 0; sent < limit;) {
            const ssize_t written = ::send(m_fd, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL);
            if (written < 0) {
                return errno == EPIPE || errno == ECONNRESET;
            }
            sent += written;
        }
        return false;
    }
    // Reads until the listener closes the connection, at most `timeoutMs`; `read` gets what came.
    bool closedByListener(int timeoutMs, QByteArray* read = nullptr) { return readUntil(timeoutMs, read, false); }
    // The first bytes the listener sends, or none when it closes first or sends none in time.
    QByteArray answer(int timeoutMs)
    {
        QByteArray read;
        readUntil(timeoutMs, &read, true);
        return read;
    }

private:
    bool readUntil(int timeoutMs, QByteArray* read, bool firstBytes)
    {
        QElapsedTimer waited;
        waited.start();
        // Looks at least once, so that a zero timeout asks whether it is closed now.
        do {
            pollfd poller = {m_fd, POLLIN, 0};
            if (::poll(&poller, 1, timeoutMs > 0 ? 50 : 0) <= 0) {
                continue;
            }
            char buffer[256];
            const ssize_t got = ::recv(m_fd, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno == ECONNRESET)) {
                return true;
            }
            if (got > 0 && read) {
                read->append(buffer, int(got));
            }
        } while (!waited.hasExpired(timeoutMs) && !(firstBytes && read && !read->isEmpty()));
        return false;
    }

    int m_fd;
};

// Another process of the same user may connect and then do anything: none of it may hold the
// running instance's channel, and the next start is heard all the same.
TEST_F(InstanceChannelTest, APeerThatStallsTricklesOrWritesOnIsDroppedAndTheNextStartIsHeard)
{
    constexpr int kDeadlineMs = 300;
    QList<QByteArray> received;
    ListenerOnThread running(
        socketPath(), [&](const QByteArray& message) { received.append(message); }, kDeadlineMs);
    ASSERT_TRUE(running.listening);

    const QByteArray frame = InstanceChannel::encodeFrame(9, "from-the-peer");
    struct Case
    {
        const char* peer;
        QByteArray bytes;
        bool writesOn;
    };
    const Case cases[] = {
        {"connects and never writes", QByteArray(), false},
        {"stops inside the header", frame.left(5), false},
        {"announces more than it sends", InstanceChannel::encodeFrame(9, QByteArray(1000, 'x')).left(40), false},
        {"sends something else", QByteArrayLiteral("GET / HTTP/1.1\r\n\r\n"), false},
        {"writes on past its message", frame, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peer);
        received.clear();
        RawPeer peer;
        ASSERT_TRUE(peer.connectTo(socketPath()));
        ASSERT_TRUE(c.bytes.isEmpty() || peer.write(c.bytes));
        if (c.writesOn) {
            EXPECT_TRUE(peer.writeUntilCut(qint64(64) * 1024 * 1024));
        }
        QByteArray answer;
        EXPECT_TRUE(peer.closedByListener(10000, &answer));
        EXPECT_EQ(InstanceChannel::send(socketPath(), 2, "next-start", 2000), InstanceChannel::Delivered);
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.contains("next-start"); }, 5000));
        // Only a whole message counts, and it is answered.
        EXPECT_EQ(received.contains("from-the-peer"), c.writesOn);
        EXPECT_EQ(answer.startsWith(InstanceChannel::kAck), c.writesOn);
    }
}

// Starts that came while the running instance was held (stopped, or busy on the listener's
// thread) find their messages handed on in the order they connected.
TEST_F(InstanceChannelTest, MessagesThatWaitedForAHeldListenerKeepTheOrderOfTheirStarts)
{
    QStringList received;
    ListenerOnThread running(socketPath(),
                             [&](const QByteArray& message) { received.append(QString::fromLatin1(message)); });
    ASSERT_TRUE(running.listening);
    constexpr int kStarts = 6;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        received.clear();
        QSemaphore held;
        QSemaphore release;
        QMetaObject::invokeMethod(running.listener, [&] {
            held.release();
            release.acquire();
        });
        held.acquire();
        QStringList sent;
        for (int i = 0; i < kStarts; ++i) {
            sent.append(QStringLiteral("start-%1").arg(i));
            RawPeer start;
            ASSERT_TRUE(start.connectTo(socketPath()));
            ASSERT_TRUE(start.write(InstanceChannel::encodeFrame(quint32(i), sent.last().toLatin1())));
            // Gone before it was answered, as a start that waited in vain.
        }
        release.release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == kStarts; }, 10000)) << received.size();
        EXPECT_EQ(received.join(QLatin1Char(' ')).toStdString(), sent.join(QLatin1Char(' ')).toStdString());
    }
}

TEST_F(InstanceChannelTest, ACrowdOfSilentPeersMakesRoomForAStart)
{
    // Long enough that only the crowding can drop a peer while the test looks.
    ListenerOnThread running(socketPath(), nullptr, 600000);
    ASSERT_TRUE(running.listening);
    RawPeer silentFirst;
    ASSERT_TRUE(silentFirst.connectTo(socketPath()));
    // A start that has its answer and stays connected, as one waiting for the instance to end.
    RawPeer answered;
    ASSERT_TRUE(answered.connectTo(socketPath()));
    ASSERT_TRUE(answered.write(InstanceChannel::encodeFrame(1, "answered")));
    ASSERT_EQ(answered.answer(10000), QByteArray(1, InstanceChannel::kAck));
    std::vector<std::unique_ptr<RawPeer>> crowd;
    for (int i = 0; i < InstanceListener::kMaxPeers - 1; ++i) {
        crowd.push_back(std::make_unique<RawPeer>());
        ASSERT_TRUE(crowd.back()->connectTo(socketPath()));
    }
    // One too many: the one that has its answer makes room.
    EXPECT_TRUE(answered.closedByListener(10000));
    EXPECT_FALSE(silentFirst.closedByListener(0));
    // Then the oldest goes, for the start.
    EXPECT_EQ(InstanceChannel::send(socketPath(), 3, "start", 2000), InstanceChannel::Delivered);
    EXPECT_TRUE(silentFirst.closedByListener(10000));
    EXPECT_FALSE(crowd.front()->closedByListener(0));
}

// Descriptors are a per-process resource the program shares with everything it does: for a while
// none may be left, and the channel must still be there afterwards.
class NoDescriptorsLeft
{
public:
    NoDescriptorsLeft()
    {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit low = m_saved;
        low.rlim_cur = std::min<rlim_t>(m_saved.rlim_cur, 64);
        setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            m_fillers.push_back(fd);
        }
        m_exhausted = errno == EMFILE;
    }
    ~NoDescriptorsLeft() { release(); }
    bool exhausted() const { return m_exhausted; }
    void release()
    {
        for (const int fd : m_fillers) {
            ::close(fd);
        }
        m_fillers.clear();
        setrlimit(RLIMIT_NOFILE, &m_saved);
    }

private:
    rlimit m_saved = {};
    std::vector<int> m_fillers;
    bool m_exhausted = false;
};

TEST_F(InstanceChannelTest, AStartThatCameWhileNoDescriptorWasLeftIsHeardAfterwardsAndSoAreLaterOnes)
{
    velmo::test::LogCapture log;
    QList<QByteArray> received;
    ListenerOnThread running(socketPath(), [&](const QByteArray& message) { received.append(message); });
    ASSERT_TRUE(running.listening);
    RawPeer early; // its descriptor is taken while there are some
    bool refused = false;
    {
        NoDescriptorsLeft none;
        ASSERT_TRUE(none.exhausted());
        ASSERT_TRUE(early.connectTo(socketPath()));
        ASSERT_TRUE(early.write(InstanceChannel::encodeFrame(4, "while-exhausted")));
        refused = QTest::qWaitFor(
            [&] { return log.contains(QStringLiteral("[InstanceListener::onAcceptReady] Cannot take")); }, 5000);
    }
    EXPECT_EQ(early.answer(10000), QByteArray(1, InstanceChannel::kAck));
    EXPECT_EQ(InstanceChannel::send(socketPath(), 5, "afterwards", 2000), InstanceChannel::Delivered);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
    EXPECT_EQ(received, (QList<QByteArray>{"while-exhausted", "afterwards"}));
    EXPECT_TRUE(refused);
}

// The launcher's own sender, without Qt: the same socket, frame and answers as the channel's.
class LauncherHandOver : public InstanceChannelTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_runtime = qgetenv("XDG_RUNTIME_DIR");
        m_name = QCoreApplication::applicationName();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
        QCoreApplication::setApplicationName(QStringLiteral("Velmo"));
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime);
        QCoreApplication::setApplicationName(m_name);
    }
    std::string runtime() const { return QFile::encodeName(dir.path()).toStdString(); }
    std::string handOverPath() const
    {
        LaunchBuffer path;
        return HandOver::socketPath(runtime().c_str(), &path) ? std::string(path.data(), path.size()) : std::string();
    }
    static HandOver::Result sendTo(const std::string& path, uint32_t id, const std::string& message, int timeoutMs)
    {
        return HandOver::send(path.c_str(), id, message.data(), message.size(), timeoutMs);
    }

private:
    QByteArray m_runtime;
    QString m_name;
};

TEST_F(LauncherHandOver, NamesTheSocketTheRunningInstanceListensOn)
{
    EXPECT_EQ(QString::fromStdString(handOverPath()), InstanceChannel::serverName());
}

// A folder Qt would not take as it is (it would fall back to another or mend it) is left to
// InstanceChannel, which follows Qt's rules.
TEST_F(LauncherHandOver, LeavesAFolderQtWouldNotTakeAsItIsToTheChannel)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("open")));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("open")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup));
    const std::string open = QFile::encodeName(dir.filePath(QStringLiteral("open"))).toStdString();
    const std::string missing = runtime() + "/missing";
    const char* folders[] = {nullptr, "", "relative/run", missing.c_str(), open.c_str()};
    for (const char* folder : folders) {
        LaunchBuffer path;
        EXPECT_FALSE(HandOver::socketPath(folder, &path)) << (folder ? folder : "(unset)");
        EXPECT_TRUE(path.empty()) << (folder ? folder : "(unset)");
    }
}

TEST_F(LauncherHandOver, EncodesEveryArgumentAsTheJsonQtReads)
{
    const std::vector<std::string> args = {"/opt/velmo/Velmo",
                                           "-r",
                                           "velmo.screenShot(ShotAction.Copy)",
                                           "",
                                           "say \"hi\" \\ back\\slash",
                                           "tab\tnew\nline\x01\x1f end",
                                           "\xc3\xbc \xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x98\x80",
                                           "\x7f del"};
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    LaunchBuffer json;
    ASSERT_TRUE(HandOver::encodeArguments(int(argv.size()), argv.data(), &json));
    QJsonParseError error{};
    const QJsonArray array = QJsonDocument::fromJson(QByteArray(json.data(), int(json.size())), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.data();
    ASSERT_EQ(array.size(), int(args.size()));
    for (size_t i = 0; i < args.size(); ++i) {
        EXPECT_EQ(array.at(int(i)).toString(), QString::fromStdString(args[i])) << i;
    }
}

// Qt would replace such bytes; the launcher leaves the line to it rather than guess.
TEST_F(LauncherHandOver, LeavesArgumentsThatAreNoUtf8ToTheChannel)
{
    const char* broken[] = {"\xff", "a\xc3", "\xc0\x80", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"};
    for (const char* text : broken) {
        std::string arg = text;
        char program[] = "Velmo";
        char* argv[] = {program, arg.data()};
        LaunchBuffer json;
        EXPECT_FALSE(HandOver::encodeArguments(2, argv, &json)) << QByteArray(text).toHex().constData();
    }
}

TEST_F(LauncherHandOver, TheRunningInstanceReceivesTheFrameAndAnswers)
{
    ASSERT_EQ(HandOver::kMagic, InstanceChannel::kMagic);
    ASSERT_EQ(HandOver::kAck, InstanceChannel::kAck);
    ASSERT_EQ(HandOver::kMaxMessage, InstanceChannel::kMaxMessage);
    ASSERT_EQ(HandOver::kAnswerWaitMs, InstanceChannel::kAnswerWaitMs);
    const std::string path = handOverPath();
    ListenerOnThread running(QString::fromStdString(path));
    ASSERT_TRUE(running.listening);
    QList<QPair<quint32, QByteArray>> received;
    QObject::connect(running.listener, &InstanceListener::sigReceived, qApp,
                     [&](quint32 id, const QByteArray& message) { received.append({id, message}); });
    // Larger than one socket buffer, so the listener reads it in pieces.
    const std::string big = std::string("[\"Velmo\",\"-r\",\"x\"]").append(300000, ' ');
    EXPECT_EQ(sendTo(path, 77, "[\"Velmo\"]", 2000), HandOver::Result::HandedOver);
    EXPECT_EQ(sendTo(path, 78, big, 2000), HandOver::Result::HandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
    EXPECT_EQ(received.at(0), qMakePair(77u, QByteArray("[\"Velmo\"]")));
    EXPECT_EQ(received.at(1), qMakePair(78u, QByteArray::fromStdString(big)));
}

// As InstanceChannel::send: nobody there is "not tried" (the channel may start the program), a
// message sent and not answered is never "nobody there", or the command would run twice.
TEST_F(LauncherHandOver, TellsNobodyThereFromNoAnswer)
{
    const std::string path = handOverPath();
    EXPECT_EQ(sendTo(path, 1, "[]", 100), HandOver::Result::NotTried);
    {
        FakeInstance silent(QString::fromStdString(path), false);
        ASSERT_TRUE(silent.listening());
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(sendTo(path, 2, "[\"unanswered\"]", 100), HandOver::Result::NotHandedOver);
        EXPECT_GE(waited.elapsed(), InstanceChannel::kAnswerWaitMs - 100);
        silent.finish();
        EXPECT_EQ(silent.payload(), QByteArray("[\"unanswered\"]"));
    }
    {
        FakeInstance answering(QString::fromStdString(path), true);
        EXPECT_EQ(sendTo(path, 3, "[\"answered\"]", 100), HandOver::Result::HandedOver);
        answering.finish();
        EXPECT_EQ(answering.sender(), 3u);
    }
}

} // namespace
