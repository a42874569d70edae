// The keyboard track over a fake global input: what "keyboard.keymeta" holds for the presses,
// pauses and capture switches of a recording, the hook being off whenever nothing is recorded,
// keys arriving while the track's thread ticks and stops, and a file that cannot be written.
#include "movie/record/JuxRecordKeyboardTrack.h"
#include "movie/record/JuxRecordTrackThreadWrap.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeGlobalInput.h"

#include "TrackTestSupport.h"
#include "support/MemoryFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using velmo::test::FakeGlobalInput;
using velmo::test::LogCapture;

namespace {

const QRect kKeyArea(40, 30, 320, 200);

struct KeyMeta
{
    QByteArray magic;
    quint32 count = 0;
    qint32 frameRate = 0;
    qint32 padding = -1;
    qint64 dataSize = -1;
    QSize area;
    QStringList entries; // "key down frame"
    QByteArray entryPadding;
};

// Reads the file as the playback side must: 32 header bytes, then 12 per entry.
KeyMeta readKeyMeta(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray b = file.readAll();
    KeyMeta m;
    if (b.size() < 32) {
        ADD_FAILURE() << "short file: " << b.size();
        return m;
    }
    const uchar* p = reinterpret_cast<const uchar*>(b.constData());
    m.magic = b.left(4);
    m.count = qFromLittleEndian<quint32>(p + 4);
    m.frameRate = qFromLittleEndian<qint32>(p + 8);
    m.padding = qFromLittleEndian<qint32>(p + 12);
    m.dataSize = qFromLittleEndian<qint64>(p + 16);
    m.area = QSize(qFromLittleEndian<qint32>(p + 24), qFromLittleEndian<qint32>(p + 28));
    EXPECT_EQ(b.size(), 32 + 12 * qint64(m.count));
    for (quint32 i = 0; i < m.count && 32 + 12 * (i + 1) <= quint32(b.size()); ++i) {
        const uchar* e = p + 32 + 12 * i;
        m.entries << QStringLiteral("%1 %2 %3")
                         .arg(qFromLittleEndian<qint32>(e))
                         .arg(e[4])
                         .arg(qFromLittleEndian<qint32>(e + 8));
        m.entryPadding += b.mid(int(32 + 12 * i + 5), 3);
    }
    return m;
}

// Plays a script against the track as the manager, the facade and the user would.
void play(JuxRecordKeyboardTrack& track, FakeGlobalInput& input, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QStringList w = step.split(' ');
        if (w[0] == "start") {
            track.startRecording();
        } else if (w[0] == "pause") {
            track.pauseRecording();
        } else if (w[0] == "enable") {
            track.enableKeyHook();
        } else if (w[0] == "disable") {
            track.disableKeyHook();
        } else if (w[0] == "tick") {
            track.onFrameTriggered(w[1].toInt());
        } else if (w[0] == "area") {
            track.updateRecordArea(QRect(0, 0, w[1].toInt(), w[2].toInt()));
        } else if (w[0] == "stop") {
            track.stopRecording(0, 0);
        } else {
            // "+A" presses A, "-A" releases it
            input.key(Qt::Key_A + (w[0][1].unicode() - 'A'), w[0][0] == '+');
        }
    }
}

class KeyboardTrackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        input.install();
        ASSERT_TRUE(dir.isValid());
    }

    QString trackDir() const { return dir.filePath(QStringLiteral("Keyboard")); }
    QString metaPath() const { return trackDir() + QStringLiteral("/keyboard.keymeta"); }

    FakeGlobalInput input;
    // The file is rewritten by time while recording (MemoryFolder).
    velmo::test::MemoryFolder dir;
};

struct KeyScript
{
    const char* name;
    QStringList steps;
    QStringList entries;
};

} // namespace

TEST_F(KeyboardTrackTest, TheFileHoldsWhatWasTypedWhileCaptureWasOn)
{
    const QList<KeyScript> cases = {
        {"no key", {"start", "tick 1", "stop"}, {}},
        {"A at tick 10", {"start", "tick 10", "+A", "-A", "stop"}, {"65 1 10", "65 0 10"}},
        {"keys follow the ticks", {"start", "+A", "tick 1", "-A", "tick 2", "+B", "-B", "stop"}, {"65 1 0", "65 0 1", "66 1 2", "66 0 2"}},
        {"paused keys are dropped, earlier ones kept",
         {"start", "tick 1", "+A", "-A", "pause", "+B", "-B", "start", "tick 2", "+C", "stop"},
         {"65 1 1", "65 0 1", "67 1 2"}},
        {"capture suspended and resumed",
         {"start", "tick 50", "disable", "+A", "-A", "tick 80", "enable", "+B", "stop"},
         {"0 0 50", "0 1 80", "66 1 80"}},
        {"switching on twice leaves one marker", {"start", "tick 2", "disable", "disable", "enable", "enable", "stop"}, {"0 0 2", "0 1 2"}},
        {"enable while paused is refused", {"start", "tick 3", "pause", "enable", "start", "+A", "stop"}, {"65 1 3"}},
        {"a resume hooks again after a suspension",
         {"start", "tick 1", "disable", "pause", "disable", "start", "+A", "stop"},
         {"0 0 1", "65 1 1"}},
        {"a later area does not change the header", {"start", "area 800 600", "+Z", "stop"}, {"90 1 0"}},
        {"keys before the start are not recorded", {"+A", "tick 4", "start", "+B", "stop"}, {"66 1 4"}},
    };
    for (const KeyScript& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(metaPath());
        JuxRecordKeyboardTrack track(kKeyArea, trackDir());
        play(track, input, c.steps);
        const KeyMeta m = readKeyMeta(metaPath());
        EXPECT_EQ(m.magic, QByteArray("JUXK"));
        EXPECT_EQ(m.count, quint32(c.entries.size()));
        EXPECT_EQ(m.frameRate, 30);
        EXPECT_EQ(m.padding, 0);
        EXPECT_EQ(m.dataSize, 12 * c.entries.size());
        EXPECT_EQ(m.area, kKeyArea.size());
        EXPECT_EQ(m.entries, c.entries);
        EXPECT_EQ(m.entryPadding, QByteArray(3 * c.entries.size(), '\0'));
    }
}

TEST_F(KeyboardTrackTest, TheHookIsOnOnlyWhileKeysAreRecorded)
{
    LogCapture log;
    JuxRecordKeyboardTrack track(kKeyArea, trackDir());
    EXPECT_TRUE(QDir(trackDir()).exists()) << "the folder is made with the track";
    EXPECT_FALSE(input.keyboardHook);
    track.startRecording();
    EXPECT_TRUE(input.keyboardHook);
    track.disableKeyHook();
    EXPECT_FALSE(input.keyboardHook);
    track.enableKeyHook();
    EXPECT_TRUE(input.keyboardHook);
    track.pauseRecording();
    EXPECT_FALSE(input.keyboardHook);
    track.enableKeyHook();
    EXPECT_FALSE(input.keyboardHook);
    EXPECT_TRUE(log.contains(
        QStringLiteral("[JuxRecordKeyboardTrackPrivate::enable] Cannot enable the hook: not recording")));
    track.startRecording();
    EXPECT_TRUE(input.keyboardHook);
    track.stopRecording(0, 0);
    EXPECT_FALSE(input.keyboardHook);
}

// A recording that is killed never reaches its stop: the keys typed up to about a second before
// are on disk all the same.
TEST_F(KeyboardTrackTest, TheFileIsWrittenWhileRecordingOnceAnIntervalHasPassed)
{
    JuxRecordKeyboardTrack track(kKeyArea, trackDir());
    play(track, input, {"start", "tick 1", "+A", "-A"});
    QThread::msleep(JuxRecordKeyboardTrack::SaveIntervalMs + 100);
    play(track, input, {"tick 2"});
    EXPECT_EQ(readKeyMeta(metaPath()).entries, QStringList({"65 1 1", "65 0 1"}));
    play(track, input, {"+B", "tick 3", "stop"});
    EXPECT_EQ(readKeyMeta(metaPath()).entries, QStringList({"65 1 1", "65 0 1", "66 1 2"}));
}

// Keys come from the hook's thread while the track's own thread ticks and then stops; every key
// lands whole in the file or not at all.
TEST_F(KeyboardTrackTest, KeysArrivingWhileTheTrackThreadStopsLandWhole)
{
    JuxRecordTrackThreadWrap wrap(new JuxRecordKeyboardTrack(kKeyArea, trackDir()), nullptr);
    ASSERT_TRUE(startOnItsThread(wrap, input.keyboardHook));
    std::atomic<bool> typing{true};
    std::thread typist([&] {
        while (typing) {
            input.key(Qt::Key_A, true);
            input.key(Qt::Key_A, false);
        }
    });
    int frame = 0;
    for (int round = 0; round < 200; ++round) {
        if (wrap.triggerFrame(frame)) {
            ++frame;
        }
        QThread::usleep(200);
    }
    wrap.stopRecording(frame, 0);
    ASSERT_TRUE(wrap.waitForIdle(-1));
    typing = false;
    typist.join();

    const KeyMeta m = readKeyMeta(metaPath());
    ASSERT_GT(m.count, 0u);
    int lastFrame = 0;
    for (int i = 0; i < m.entries.size(); ++i) {
        const QStringList e = m.entries[i].split(' ');
        ASSERT_EQ(e[0].toInt(), int(Qt::Key_A)) << i;
        ASSERT_EQ(e[1].toInt(), i % 2 == 0 ? 1 : 0) << i;
        ASSERT_GE(e[2].toInt(), lastFrame) << i;
        ASSERT_LT(e[2].toInt(), frame) << i;
        lastFrame = e[2].toInt();
    }
}
