// The screen track with a scripted picture source: the index names, for every tick, the picture
// on screen at it and only pictures that exist in the video; the video holds only changed
// pictures at the track's pixel size; failures are logged without paths; the area may change
// from another thread while pictures are captured.
#include "movie/record/JuxRecordScreenTrack.h"
#include "movie/record/JuxRecordTrackThreadWrap.h"
#include "movie/record/ScreenFrameSource.h"

#include "avcodec/AvTestSupport.h"
#include "movie/FileSizeLimit.h"
#include "screentrack/FrameIndexFile.h"
#include "support/LogCapture.h"
#include "support/MemoryFolder.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

using screentrack::readFrameIndexFile;
using velmo::test::LogCapture;

namespace {

const QRect kArea(10, 20, 64, 48);

// What the fake source does, shared with the test after the track has taken the source.
struct SourceScript
{
    std::atomic<bool> changed{true};
    QSize pictureSize = kArea.size();
    std::atomic<int> captures{0};
    std::atomic<int> captureMs{0};
    // Set when an area change arrives while a picture is being taken.
    std::atomic<int> busyInside{0};
    std::atomic<bool> overlapped{false};
    QMutex areaMutex;
    QRect lastArea;
};

class FakeSource : public ScreenFrameSource
{
public:
    explicit FakeSource(std::shared_ptr<SourceScript> script) : m_script(std::move(script)) {}

    bool hasFrameChanged() override { return m_script->changed; }
    void captureTo(QImage& frame) override
    {
        enter();
        QThread::msleep(m_script->captureMs);
        frame = avtest::patternFrame(m_script->captures++, m_script->pictureSize);
        leave();
    }
    void updateArea(const QRect& area) override
    {
        enter();
        {
            QMutexLocker lock(&m_script->areaMutex);
            m_script->lastArea = area;
        }
        leave();
    }

private:
    void enter()
    {
        if (m_script->busyInside++ != 0) {
            m_script->overlapped = true;
        }
    }
    void leave() { --m_script->busyInside; }

    std::shared_ptr<SourceScript> m_script;
};

std::unique_ptr<JuxRecordScreenTrack> makeTrack(const QString& dir,
                                                const std::shared_ptr<SourceScript>& script)
{
    return std::make_unique<JuxRecordScreenTrack>(kArea, dir, std::make_unique<FakeSource>(script), 100,
                                                  false);
}

QVector<qint32> range(int from, int to)
{
    QVector<qint32> ticks;
    for (int i = from; i <= to; ++i) {
        ticks << i;
    }
    return ticks;
}

// Delivers `ticks` with a change at the ticks in `changes`.
void deliver(JuxRecordScreenTrack& track, SourceScript& script, const QVector<qint32>& ticks,
             const QSet<int>& changes)
{
    for (int tick : ticks) {
        script.changed = changes.contains(tick);
        track.onFrameTriggered(tick);
    }
}

struct IndexCase
{
    const char* name;
    QVector<qint32> ticks;
    QSet<int> changes;
    qint64 stopCount;
    QVector<qint32> expected;
};

} // namespace

TEST(ScreenTrackIndex, EveryTickNamesThePictureOnScreen)
{
    QVector<qint32> stillAfterFirst(12, 0);
    QVector<qint32> padded(97, 0);
    padded.append(QVector<qint32>(3, 0));
    const IndexCase cases[] = {
        {"still screen", range(0, 11), {0}, 12, stillAfterFirst},
        {"changes at 0 and 3", range(0, 4), {0, 3}, 5, {0, 0, 0, 1, 1}},
        {"first change late", range(0, 4), {2}, 5, {-1, -1, 0, 0, 0}},
        {"tick 7 dropped", range(0, 6) << 8, {0, 5, 8}, 9, {0, 0, 0, 0, 0, 1, 1, 1, 2}},
        {"stop pads with the last entry", range(0, 96), {0}, 100, padded},
        {"no picture at all", range(0, 3), {}, 4, {-1, -1, -1, -1}},
        {"nothing ticked", {}, {}, 3, {-1, -1, -1}},
        {"stop count below the list", range(0, 4), {0}, 2, {0, 0, 0, 0, 0}},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        auto script = std::make_shared<SourceScript>();
        auto track = makeTrack(dir.path(), script);
        deliver(*track, *script, c.ticks, c.changes);
        track->stopRecording(c.stopCount, 0);
        const auto file = readFrameIndexFile(track->frameIndexPath());
        ASSERT_TRUE(file.ok);
        EXPECT_EQ(file.entries, c.expected);
        const int pictures = *std::max_element(c.expected.begin(), c.expected.end()) + 1;
        EXPECT_EQ(script->captures, pictures) << "a picture captured for an unchanged screen";
        if (pictures > 0) {
            EXPECT_EQ(avtest::probe(track->videoPath()).videoFrames, pictures);
        }
    }
}

TEST(ScreenTrackIndex, IsRewrittenWholeEveryThirtyTicks)
{
    struct SaveCase
    {
        const char* name;
        QVector<qint32> ticks;
        int expectedEntries; // -1: no file yet
    };
    const SaveCase cases[] = {
        {"before the first save", range(0, 28), -1},
        {"first save at tick 29", range(0, 29), 30},
        {"between saves", range(0, 58), 30},
        {"second save at tick 59", range(0, 59), 60},
        {"a dropped tick 29 moves the save to 30", range(0, 28) << 30, 31},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        auto script = std::make_shared<SourceScript>();
        auto track = makeTrack(dir.path(), script);
        track->setIndexSaveIntervalMs(0);
        deliver(*track, *script, c.ticks, {0});
        if (c.expectedEntries < 0) {
            EXPECT_FALSE(QFile::exists(track->frameIndexPath()));
        } else {
            const auto file = readFrameIndexFile(track->frameIndexPath());
            ASSERT_TRUE(file.ok);
            EXPECT_EQ(file.entries, QVector<qint32>(c.expectedEntries, 0));
        }
        QStringList expectedFiles{"screen_record.mp4"};
        if (c.expectedEntries >= 0) {
            expectedFiles.prepend("frame_indexes.dat");
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expectedFiles)
            << "a save file was left behind";
    }
}

// Ticks that come slowly (a busy machine) still leave an index at most about a second old.
TEST(ScreenTrackIndex, IsRewrittenByTimeBetweenTheThirtyTickSaves)
{
    velmo::test::MemoryFolder dir;
    auto script = std::make_shared<SourceScript>();
    auto track = makeTrack(dir.path(), script);
    track->setIndexSaveIntervalMs(100);
    deliver(*track, *script, range(0, 4), {0});
    // The interval passes before the next tick comes.
    QThread::msleep(150);
    deliver(*track, *script, {5}, {});
    const auto file = readFrameIndexFile(track->frameIndexPath());
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(file.entries, QVector<qint32>(6, 0));
}

TEST(ScreenTrackVideo, AFloodOfChangesNamesOnlyPicturesTheVideoHolds)
{
    // Every tick changes, faster than the encoder takes pictures: busy ticks repeat the last one.
    QTemporaryDir dir;
    auto script = std::make_shared<SourceScript>();
    auto track = makeTrack(dir.path(), script);
    const int ticks = 90;
    const QVector<qint32> all = range(0, ticks - 1);
    deliver(*track, *script, all, QSet<int>(all.begin(), all.end()));
    track->stopRecording(ticks, 0);

    const auto file = readFrameIndexFile(track->frameIndexPath());
    ASSERT_TRUE(file.ok);
    ASSERT_EQ(file.entries.size(), ticks);
    EXPECT_EQ(file.entries.first(), 0);
    for (int i = 1; i < ticks; ++i) {
        const qint32 step = file.entries[i] - file.entries[i - 1];
        ASSERT_TRUE(step == 0 || step == 1) << "tick " << i;
    }
    const avtest::VideoProbe video = avtest::probe(track->videoPath());
    EXPECT_EQ(video.codecs, QStringList{"h264"});
    EXPECT_EQ(QSize(video.width, video.height), track->pixelSize());
    EXPECT_EQ(video.videoFrames, file.entries.last() + 1);
    EXPECT_EQ(script->captures, file.entries.last() + 1);
    // Every tick changed: those without a picture of their own were skipped for the encoder.
    EXPECT_EQ(track->skippedPictures(), ticks - (file.entries.last() + 1));
    EXPECT_TRUE(video.errors.isEmpty()) << video.errors.toStdString();
}

TEST(ScreenTrackVideo, PicturesOfAnotherSizeAreScaledToThePixelSize)
{
    const QSize sizes[] = {QSize(32, 24), QSize(128, 96), QSize(63, 47)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        QTemporaryDir dir;
        auto script = std::make_shared<SourceScript>();
        script->pictureSize = size;
        LogCapture log;
        auto track = makeTrack(dir.path(), script);
        deliver(*track, *script, range(0, 2), {0, 2});
        track->stopRecording(3, 0);
        EXPECT_EQ(log.count("Unexpected frame size mismatch:"), 2);
        const avtest::VideoProbe video = avtest::probe(track->videoPath());
        EXPECT_EQ(QSize(video.width, video.height), kArea.size());
        EXPECT_EQ(video.videoFrames, 2);
    }
}

TEST(ScreenTrackFailures, AFolderThatCannotBeWrittenIsReportedWithoutItsPath)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("not-made/Screen");
    auto script = std::make_shared<SourceScript>();
    LogCapture log;
    {
        auto track = makeTrack(missing, script);
        deliver(*track, *script, range(0, 40), {0, 10});
        track->stopRecording(41, 0);
    }
    EXPECT_EQ(script->captures, 0) << "pictures taken for an encoder that has no file";
    EXPECT_EQ(log.count("Failed to generate video file:"), 1);
    EXPECT_GE(log.count("Failed to commit frame indexes:"), 2) << "the periodic save and the last one";
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains(dir.path())) << line.toStdString();
    }
    EXPECT_FALSE(QDir(missing).exists());
}

TEST(ScreenTrackFailures, AnIndexThatCannotBeWrittenKeepsThePreviousOne)
{
    QTemporaryDir dir;
    auto script = std::make_shared<SourceScript>();
    auto track = makeTrack(dir.path(), script);
    track->setIndexSaveIntervalMs(0);
    deliver(*track, *script, range(0, 29), {0});
    ASSERT_EQ(readFrameIndexFile(track->frameIndexPath()).entries.size(), 30);
    LogCapture log;
    {
        // The 30-entry index fits, the 60-entry one does not: a full disk at the second save.
        FileSizeLimit limit(200);
        deliver(*track, *script, range(30, 59), {});
    }
    EXPECT_EQ(log.count("Failed to commit frame indexes:"), 1);
    EXPECT_EQ(readFrameIndexFile(track->frameIndexPath()).entries, QVector<qint32>(30, 0));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"frame_indexes.dat", "screen_record.mp4"}));
    track->stopRecording(60, 0);
    EXPECT_EQ(readFrameIndexFile(track->frameIndexPath()).entries, QVector<qint32>(60, 0));
}

TEST(ScreenTrackArea, AreaChangesFromAnotherThreadNeverMeetACapture)
{
    QTemporaryDir dir;
    auto script = std::make_shared<SourceScript>();
    script->captureMs = 2;
    auto* track =
        new JuxRecordScreenTrack(kArea, dir.path(), std::make_unique<FakeSource>(script), 100, false);
    JuxRecordTrackThreadWrap wrap(track, nullptr);
    int tick = 0;
    QRect last;
    for (int i = 0; i < 400; ++i) {
        if (wrap.triggerFrame(tick)) {
            ++tick;
        }
        last = kArea.translated(i % 7, i % 5);
        track->updateRecordArea(last);
        QThread::usleep(300);
    }
    wrap.stopRecording(tick, 0);
    ASSERT_TRUE(wrap.waitForIdle(-1));
    EXPECT_GT(script->captures, 0);
    EXPECT_FALSE(script->overlapped) << "the area reached the source while it captured";
    QMutexLocker lock(&script->areaMutex);
    EXPECT_EQ(script->lastArea, last);
    EXPECT_EQ(track->recordArea(), last);
}

TEST(ScreenTrackArea, ReleasedBuffersLeaveLateTicksAndAreasHarmless)
{
    QTemporaryDir dir;
    auto script = std::make_shared<SourceScript>();
    auto track = makeTrack(dir.path(), script);
    deliver(*track, *script, range(0, 3), {0});
    track->stopRecording(4, 0);
    track->releaseBuffers();
    track->updateRecordArea(kArea.translated(5, 5));
    deliver(*track, *script, range(4, 40), {4, 20});
    EXPECT_EQ(script->captures, 1);
    EXPECT_EQ(readFrameIndexFile(track->frameIndexPath()).entries, QVector<qint32>(4, 0))
        << "the stopped recording's index was rewritten";
}
