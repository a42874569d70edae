// The real device probes: PulseAudio's default sink and source against a private server, no
// server and a server that never answers; V4L2 nodes in a temporary device folder and their
// stable by-id links.
#include "platform/media/AudioDeviceProbe.h"
#include "platform/media/V4l2VideoCaptureDevices.h"
#include "support/LogCapture.h"
#include "support/PrivateSoundServer.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using velmo::platform::AudioDevicePresence;
using velmo::platform::probeAudioDevices;
using velmo::test::LogCapture;
using velmo::test::PrivateSoundServer;
using velmo::test::ScopedEnv;

namespace {

// A socket that takes connections and never says a word, like a hung sound server.
class SilentSocket
{
public:
    explicit SilentSocket(const QString& path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
        m_listening = m_fd >= 0 &&
                      ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                      ::listen(m_fd, 8) == 0;
    }
    ~SilentSocket()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    bool isListening() const { return m_listening; }

private:
    int m_fd = -1;
    bool m_listening = false;
};

TEST(AudioDeviceProbeReal, FindsTheDefaultSinkAndTellsAMicrophoneFromAMonitor)
{
    PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << qPrintable(server.error());
    ScopedEnv pulse("PULSE_SERVER", server.server().constData());

    const AudioDevicePresence withSine = probeAudioDevices();
    EXPECT_TRUE(withSine.defaultOutput);
    EXPECT_TRUE(withSine.microphone);

    ASSERT_TRUE(server.pactl({QStringLiteral("set-default-source"), QStringLiteral("velmo_null.monitor")}));
    const AudioDevicePresence withMonitor = probeAudioDevices();
    EXPECT_TRUE(withMonitor.defaultOutput);
    EXPECT_FALSE(withMonitor.microphone);
}

TEST(AudioDeviceProbeReal, NoServerOrAHungOneGivesNoDeviceQuickly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString hungPath = dir.filePath(QStringLiteral("hung"));
    SilentSocket hung(hungPath);
    ASSERT_TRUE(hung.isListening());
    const struct
    {
        const char* name;
        QByteArray server;
        qint64 limitMs;
    } cases[] = {
        {"no server", "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("absent"))), 500},
        {"hung server", "unix:" + QFile::encodeName(hungPath), 2000},
    };
    for (const auto& c : cases) {
        ScopedEnv pulse("PULSE_SERVER", c.server.constData());
        QElapsedTimer clock;
        clock.start();
        const AudioDevicePresence presence = probeAudioDevices();
        EXPECT_LT(clock.elapsed(), c.limitMs) << c.name;
        EXPECT_FALSE(presence.defaultOutput) << c.name;
        EXPECT_FALSE(presence.microphone) << c.name;
    }
}

TEST(V4l2CameraList, NodesThatAreNoCamerasAreLeftOutAndUnopenableOnesWarnWithErrno)
{
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    QDir(dev.path()).mkdir(QStringLiteral("video0")); // cannot be opened for writing: EISDIR
    QFile notV4l2(dev.filePath(QStringLiteral("video1")));
    ASSERT_TRUE(notV4l2.open(QIODevice::WriteOnly));
    notV4l2.close();
    QFile notANode(dev.filePath(QStringLiteral("videoX")));
    ASSERT_TRUE(notANode.open(QIODevice::WriteOnly));
    notANode.close();

    LogCapture logs;
    velmo::platform::V4l2VideoCaptureDevices list(dev.path(), dev.filePath(QStringLiteral("v4l/by-id")));
    EXPECT_TRUE(list.enumerate().isEmpty());
    EXPECT_EQ(logs.count(QStringLiteral("Cannot open video0, errno=21")), 1)
        << qPrintable(logs.lines().join('\n'));
    EXPECT_EQ(logs.count(QStringLiteral("Cannot open video1")), 0);
    EXPECT_EQ(logs.count(QStringLiteral("videoX")), 0);
}

TEST(V4l2CameraList, TheStableLinkIsTheByIdEntryOfTheNodeElseTheNode)
{
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    for (const char* node : {"video0", "video2"}) {
        QFile file(dev.filePath(QLatin1String(node)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString byId = dev.filePath(QStringLiteral("v4l/by-id"));
    ASSERT_TRUE(QDir().mkpath(byId));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("../../video2"), byId + QStringLiteral("/usb-Maker_Cam-video-index0")));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("../../gone"), byId + QStringLiteral("/usb-Old_Cam-video-index0")));

    EXPECT_EQ(
        velmo::platform::V4l2VideoCaptureDevices::stableLink(dev.filePath(QStringLiteral("video2")), byId),
        byId + QStringLiteral("/usb-Maker_Cam-video-index0"));
    EXPECT_EQ(
        velmo::platform::V4l2VideoCaptureDevices::stableLink(dev.filePath(QStringLiteral("video0")), byId),
        dev.filePath(QStringLiteral("video0")));
    EXPECT_EQ(velmo::platform::V4l2VideoCaptureDevices::stableLink(dev.filePath(QStringLiteral("video0")),
                                                                   dev.filePath(QStringLiteral("missing"))),
              dev.filePath(QStringLiteral("video0")));
}

} // namespace
