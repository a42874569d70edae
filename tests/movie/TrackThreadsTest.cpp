// A track on its own thread: commands reach it in order and on its thread, at most one frame is
// in flight, the waits end when the track is done, and shutting down never abandons a track
// still writing its file.
#include "movie/record/JuxRecordTrack.h"
#include "movie/record/JuxRecordTrackThreadWrap.h"

#include "support/LogCapture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>

using velmo::test::LogCapture;

namespace {

// Notes every call with the thread it ran on; each operation can be made slow.
class ProbeTrack : public JuxRecordTrack
{
public:
    explicit ProbeTrack(const QString& file = QString()) : JuxRecordTrack(QRect(0, 0, 64, 48), QString()), m_file(file) {}

    void onFrameTriggered(int frameIndex) override { note(QStringLiteral("frame %1").arg(frameIndex), frameMs); }
    void startRecording() override { note(QStringLiteral("start"), 0); }
    void pauseRecording() override { note(QStringLiteral("pause"), 0); }
    void stopRecording(qint64 frameCount, qint64 durationMs) override
    {
        // Half the file, a long pause, the rest: a killed thread would leave the first half.
        QFile out(m_file);
        if (!m_file.isEmpty() && out.open(QIODevice::WriteOnly)) {
            out.write("first half;");
            out.flush();
        }
        QThread::msleep(stopMs);
        if (out.isOpen()) {
            out.write("second half");
        }
        note(QStringLiteral("stop %1 %2").arg(frameCount).arg(durationMs), 0);
    }

    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    bool allOn(QThread* thread) const
    {
        QMutexLocker lock(&m_mutex);
        return m_threads.size() == m_calls.size() && std::all_of(m_threads.begin(), m_threads.end(), [thread](QThread* t) { return t == thread; });
    }

    std::atomic<int> frameMs{0};
    std::atomic<int> stopMs{0};

private:
    void note(const QString& call, int sleepMs)
    {
        QThread::msleep(sleepMs);
        QMutexLocker lock(&m_mutex);
        m_calls << call;
        m_threads << QThread::currentThread();
    }

    const QString m_file;
    mutable QMutex m_mutex;
    QStringList m_calls;
    QList<QThread*> m_threads;
};

} // namespace

TEST(TrackThreads, CommandsRunInOrderOnTheTracksOwnThread)
{
    auto* track = new ProbeTrack;
    JuxRecordTrackThreadWrap wrap(track, nullptr);
    EXPECT_TRUE(wrap.isRunning());
    EXPECT_EQ(track->thread(), &wrap);
    wrap.startRecording();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(wrap.waitForIdle(5000));
        EXPECT_TRUE(wrap.triggerFrame(i));
    }
    wrap.pauseRecording();
    wrap.startRecording();
    wrap.stopRecording(3, 120);
    ASSERT_TRUE(wrap.waitForIdle(-1));
    EXPECT_EQ(track->calls(), QStringList({"start", "frame 0", "frame 1", "frame 2", "pause", "start", "stop 3 120"}));
    EXPECT_TRUE(track->allOn(&wrap));
}

TEST(TrackThreads, ASlowTrackDropsFramesInsteadOfQueueingThem)
{
    auto* track = new ProbeTrack;
    track->frameMs = 300;
    JuxRecordTrackThreadWrap wrap(track, nullptr);
    ASSERT_TRUE(wrap.triggerFrame(0));
    EXPECT_FALSE(wrap.triggerFrame(1));
    EXPECT_FALSE(wrap.triggerFrame(2));
    EXPECT_FALSE(wrap.waitForIdle(0)) << "a frame is still in flight";
    ASSERT_TRUE(wrap.waitForIdle(5000));
    EXPECT_TRUE(wrap.waitForIdle(0));
    EXPECT_TRUE(wrap.triggerFrame(3));
    ASSERT_TRUE(wrap.waitForIdle(5000));
    EXPECT_EQ(track->calls(), QStringList({"frame 0", "frame 3"}));
}

TEST(TrackThreads, StartWaitsForTheFrameInFlight)
{
    auto* track = new ProbeTrack;
    track->frameMs = 200;
    JuxRecordTrackThreadWrap wrap(track, nullptr);
    ASSERT_TRUE(wrap.triggerFrame(7));
    QElapsedTimer clock;
    clock.start();
    wrap.startRecording();
    EXPECT_GE(clock.elapsed(), 150) << "start was sent while the frame was pending";
    ASSERT_TRUE(wrap.waitForIdle(5000));
    EXPECT_EQ(track->calls(), QStringList({"frame 7", "start"}));
}

TEST(TrackThreads, APauseThatCannotSettleIsQueuedBehindTheRunningFrame)
{
    LogCapture log;
    auto* track = new ProbeTrack;
    track->frameMs = 400;
    JuxRecordTrackThreadWrap wrap(track, nullptr);
    ASSERT_TRUE(wrap.triggerFrame(1));
    QElapsedTimer clock;
    clock.start();
    wrap.pauseRecording();
    EXPECT_LT(clock.elapsed(), 350) << "pause waits one 100 ms slice, not for the whole frame";
    EXPECT_TRUE(
        log.contains(QStringLiteral("[JuxRecordTrackThreadWrap::pauseRecording] "
                                    "JuxRecordTrackThreadWrap::pauseRecording timeout, forcing pause")));
    ASSERT_TRUE(wrap.waitForIdle(5000));
    EXPECT_EQ(track->calls(), QStringList({"frame 1", "pause"}));
}

TEST(TrackThreads, StopThenWaitReturnsAfterTheTrackHasWrittenItsFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("track.bin"));
    auto* track = new ProbeTrack(file);
    track->frameMs = 100;
    track->stopMs = 200;
    JuxRecordTrackThreadWrap wrap(track, nullptr);
    ASSERT_TRUE(wrap.triggerFrame(4));
    wrap.stopRecording(5, 200);
    ASSERT_TRUE(wrap.waitForIdle(-1));
    EXPECT_EQ(track->calls(), QStringList({"frame 4", "stop 5 200"}));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("first half;second half"));
}

TEST(TrackThreads, AnIdleWrapperEndsQuietly)
{
    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    {
        JuxRecordTrackThreadWrap wrap(new ProbeTrack, nullptr);
        wrap.startRecording();
        wrap.stopRecording(0, 0);
        ASSERT_TRUE(wrap.waitForIdle(-1));
    }
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty()) << log.lines().join('\n').toStdString();
}

// The stop outlasts both 3000 ms waits of the shutdown: the wrapper keeps waiting and says so.
TEST(TrackThreads, DeletingAWrapperWaitsForATrackStillWritingItsFile)
{
    LogCapture log;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("track.bin"));
    auto* track = new ProbeTrack(file);
    track->stopMs = 6500;
    auto* wrap = new JuxRecordTrackThreadWrap(track, nullptr);
    wrap->stopRecording(1, 40);
    delete wrap;
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("first half;second half"));
    EXPECT_TRUE(log.contains(QStringLiteral("Track still busy after")));
    EXPECT_FALSE(log.contains(QStringLiteral("terminating")));
}
