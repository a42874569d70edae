// The screen track played back: every logical frame shows the picture its index entry names,
// the index is stretched over the recording without inventing picture 0, the video is chosen
// among the repaired and the original file, and decoding failures keep the last good picture.
#include "movie/playback/JuxPlaybackScreenTrack.h"
#include "movie/record/JuxRecordScreenTrack.h"
#include "movie/record/ScreenFrameSource.h"

#include "PlaybackFixture.h"
#include "avcodec/AvTestSupport.h"
#include "screentrack/FrameIndexFile.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace playscreen;
using velmo::test::LogCapture;

namespace {

// Hands out pattern pictures 0, 1, ... at the ticks the test marks as changed.
class PatternSource : public ScreenFrameSource
{
public:
    explicit PatternSource(std::shared_ptr<bool> changed) : m_changed(std::move(changed)) {}
    bool hasFrameChanged() override { return *m_changed; }
    void captureTo(QImage& frame) override { frame = avtest::patternFrame(m_captures++, kPictureSize); }
    void updateArea(const QRect&) override {}

private:
    std::shared_ptr<bool> m_changed;
    int m_captures = 0;
};

// A folder with a 5-picture video and, unless `index` is empty, that index file.
struct VideoFolder
{
    static constexpr int Pictures = 5;
    QTemporaryDir dir;
    bool make(const QByteArray& index)
    {
        return dir.isValid() && writeVideo(dir.filePath("screen_record.mp4"), Pictures)
               && (index.isEmpty() || writeFile(dir.filePath("frame_indexes.dat"), index));
    }
};

} // namespace

TEST(PlaybackScreenTrack, EveryRecordedTickShowsThePictureItsIndexNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int ticks = 40;
    const QSet<int> changes{2, 3, 9, 17, 30};
    {
        auto changed = std::make_shared<bool>(false);
        JuxRecordScreenTrack recorder(QRect(QPoint(5, 7), kPictureSize), dir.path(),
                                      std::make_unique<PatternSource>(changed), 95, false);
        for (int tick = 0; tick < ticks; ++tick) {
            *changed = changes.contains(tick);
            recorder.onFrameTriggered(tick);
            // Ticks come at a frame rate, which gives the encoder time between them.
            QThread::msleep(5);
        }
        recorder.stopRecording(ticks, 0);
    }
    // What the recorder wrote, read byte by byte; a change it was too busy to take is not in it.
    // Ticks before the first picture name none and show the first one.
    const screentrack::FrameIndexFile index = screentrack::readFrameIndexFile(dir.filePath("frame_indexes.dat"));
    ASSERT_TRUE(index.ok);
    ASSERT_EQ(index.entries.size(), ticks);
    QVector<int> expected;
    for (qint32 entry : index.entries) {
        expected << qMax(entry, 0);
    }
    const int pictures = expected.constLast() + 1;
    ASSERT_GE(pictures, 2);

    for (bool imageMode : {false, true}) {
        SCOPED_TRACE(imageMode ? "image mode" : "picture mode");
        JuxPlaybackScreenTrack track(1.0, dir.path(), true);
        ASSERT_EQ(track.errorText(), QString());
        track.extendFrameMapping(ticks);
        ASSERT_EQ(track.logicFrameCount(), ticks);
        track.setImageMode(imageMode);
        for (int tick = 0; tick < ticks; ++tick) {
            EXPECT_EQ(closestPicture(paintedFrame(track, tick), pictures), expected[tick]) << "tick " << tick;
        }
        // Back to the first picture after the last one.
        EXPECT_EQ(closestPicture(paintedFrame(track, 0), pictures), 0);
    }
}

TEST(PlaybackScreenTrack, MappingIsReadAndStretchedOverTheRecording)
{
    struct Case
    {
        const char* name;
        QByteArray index; // empty: no index file
        int extendTo;
        QVector<int> expected;
    };
    const Case cases[] = {
        {"no index: one entry per picture", {}, 0, {0, 1, 2, 3, 4}},
        {"no index: spread evenly, first 0 and last 4", {}, 9, {0, 0, 1, 1, 2, 2, 3, 3, 4}},
        {"no index: extend to one frame fewer does nothing", {}, 4, {0, 1, 2, 3, 4}},
        {"whole index kept", indexFileBytes({0, 0, 1, 3}), 0, {0, 0, 1, 3}},
        {"tail rises from the last entry to the last picture", indexFileBytes({0, 0, 1, 3}), 7, {0, 0, 1, 3, 3, 3, 4}},
        {"short file keeps its entries and stretches the rest", indexFileBytes({0, 1, 1}, 10), 10,
         {0, 1, 1, 1, 1, 2, 2, 3, 3, 4}},
        {"short file without a later extension", indexFileBytes({2, 3}, 8), 0, {2, 3}},
        {"entries past the video hold the last picture", indexFileBytes({1, 7}), 4, {1, 7, 4, 4}},
        {"only leading blanks", indexFileBytes({-1, -1}), 5, {-1, -1, 0, 2, 4}},
        {"version 2 gives the default mapping", indexFileBytes({4, 4}, -1, 2), 0, {0, 1, 2, 3, 4}},
        {"count 0 gives the default mapping", indexFileBytes({}, 0), 0, {0, 1, 2, 3, 4}},
        {"header only: default mapping", indexFileBytes({}, 3), 0, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoFolder folder;
        ASSERT_TRUE(folder.make(c.index));
        JuxPlaybackScreenTrack track(1.0, folder.dir.path(), false);
        ASSERT_EQ(track.errorText(), QString());
        track.extendFrameMapping(c.extendTo);
        EXPECT_EQ(track.frameIndexes(), c.expected);
        EXPECT_EQ(track.logicFrameCount(), c.expected.size());
    }
}

TEST(PlaybackScreenTrack, AHugeFrameCountFromTheMetadataIsLimited)
{
    VideoFolder folder;
    ASSERT_TRUE(folder.make(indexFileBytes({0, 1})));
    JuxPlaybackScreenTrack track(1.0, folder.dir.path(), false);
    track.extendFrameMapping(std::numeric_limits<int>::max());
    const QVector<int> mapping = track.frameIndexes();
    ASSERT_EQ(mapping.size(), 1000000);
    EXPECT_EQ(mapping.mid(0, 2), QVector<int>({0, 1}));
    EXPECT_EQ(mapping.constLast(), VideoFolder::Pictures - 1);
}

TEST(PlaybackScreenTrack, PictureIsPaintedAtTheDevicePixelRatio)
{
    VideoFolder folder;
    ASSERT_TRUE(folder.make({}));
    for (bool imageMode : {false, true}) {
        SCOPED_TRACE(imageMode ? "image mode" : "picture mode");
        JuxPlaybackScreenTrack track(2.0, folder.dir.path(), false);
        track.setImageMode(imageMode);
        const QImage painted = paintedFrame(track, 2);
        // Half the picture's device pixels in each direction; the rest stays untouched.
        const QSize half = kPictureSize / 2;
        EXPECT_NE(painted.pixelColor(half.width() - 2, half.height() - 2), QColor(Qt::magenta));
        EXPECT_EQ(painted.pixelColor(half.width() + 2, half.height() + 2), QColor(Qt::magenta));
        const QImage scaled = avtest::patternFrame(2, kPictureSize).scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(avtest::meanDifference(painted.copy(QRect(QPoint(0, 0), half)), scaled), 20.0);
    }
}

TEST(PlaybackScreenTrack, SeeksOutsideTheMappingShowTheNearestEnd)
{
    VideoFolder folder;
    ASSERT_TRUE(folder.make(indexFileBytes({-1, -1, 2, 3})));
    JuxPlaybackScreenTrack track(1.0, folder.dir.path(), false);
    ASSERT_EQ(track.errorText(), QString());
    struct Case
    {
        int frame;
        int picture;
        int next;
    };
    const Case cases[] = {{-5, 0, 1}, {0, 0, 1}, {1, 0, 2}, {2, 2, 3}, {3, 3, 4}, {100, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(closestPicture(paintedFrame(track, c.frame), VideoFolder::Pictures), c.picture);
        EXPECT_EQ(track.nextFrame(), c.next);
    }
}

TEST(PlaybackScreenTrack, ChoosesTheVideoAndReportsWhatIsMissing)
{
    // Each file: empty: absent; "h264": a playable H.264 video; "ffv1": a lossless one made by
    // ffmpeg; anything else: those bytes.
    struct Case
    {
        const char* name;
        QByteArray mkv;
        QByteArray recovered;
        QByteArray original;
        int frames; // of the video chosen; 0 when none opens
        QString error;
        QString warning;
    };
    const Case cases[] = {
        {"lossless video preferred", "ffv1", "h264", "h264", 4, {}, {}},
        {"H.264 inside the .mkv name plays through the fallback", "h264", {}, "h264", 2, {},
         "FFV1 decoder unavailable; falling back to H264"},
        {"recovered copy preferred", {}, "h264", "h264", 3, {}, {}},
        {"damaged recovered copy falls back to the original", {}, "not a video", "h264", 4, {},
         "Recovered video is invalid; using original video"},
        {"damaged recovered copy without an original", {}, "not a video", {}, 0, "Failed to create video decoder", {}},
        {"damaged original", {}, {}, "not a video", 0, "Failed to create video decoder", {}},
        {"no video at all", {}, {}, {}, 0, "Video file not found. Searched for: ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::pair<QString, QByteArray> files[] = {
            {"screen_record.mkv", c.mkv}, {"screen_record_recovered.mp4", c.recovered}, {"screen_record.mp4", c.original}};
        int pictures = 1;
        for (const auto& [name, content] : files) {
            const QString path = dir.filePath(name);
            // Each playable file has its own length, so the count tells which one was opened.
            ++pictures;
            if (content == "h264") {
                ASSERT_TRUE(writeVideo(path, pictures));
            } else if (content == "ffv1") {
                QString error;
                avtest::runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=96x64:rate=30",
                                           "-frames:v", "4", "-c:v", "ffv1", path},
                                &error);
                ASSERT_TRUE(QFile::exists(path)) << error.toStdString();
            } else if (!content.isEmpty()) {
                ASSERT_TRUE(writeFile(path, content));
            }
        }
        LogCapture log;
        JuxPlaybackScreenTrack track(1.0, dir.path(), false);
        EXPECT_TRUE(c.error.isEmpty() ? track.errorText().isEmpty() : track.errorText().startsWith(c.error))
            << track.errorText().toStdString();
        if (!c.warning.isEmpty()) {
            EXPECT_TRUE(log.contains(c.warning));
        }
        EXPECT_FALSE(log.lines().join('\n').contains(dir.path())) << "a path in clear in the log";
        EXPECT_EQ(track.logicFrameCount(), c.frames);
        if (c.frames > 0) {
            const QImage shown = paintedFrame(track, c.frames - 1);
            EXPECT_NE(shown.pixelColor(40, 30), QColor(Qt::magenta));
        }
    }
}

TEST(PlaybackScreenTrack, DecodeFailuresKeepTheLastGoodPicture)
{
    VideoFolder folder;
    ASSERT_TRUE(folder.make({}));
    JuxPlaybackScreenTrack track(1.0, folder.dir.path(), false);
    ASSERT_EQ(track.errorText(), QString());
    ASSERT_EQ(closestPicture(paintedFrame(track, 1), VideoFolder::Pictures), 1);

    // The re-initialisation after an end of playback decodes afresh.
    ASSERT_TRUE(track.reinitDecoder());
    EXPECT_EQ(closestPicture(paintedFrame(track, 3), VideoFolder::Pictures), 3);

    // With the video gone the re-initialisation fails and the picture held stays.
    ASSERT_TRUE(QFile::remove(folder.dir.filePath("screen_record.mp4")));
    LogCapture log;
    EXPECT_FALSE(track.reinitDecoder());
    EXPECT_EQ(track.errorText(), "Failed to reinitialize video decoder");
    EXPECT_EQ(closestPicture(paintedFrame(track, 0), VideoFolder::Pictures), 3);

    // Released: nothing held, black.
    track.releaseResources();
    const QImage released = paintedFrame(track, 2);
    EXPECT_EQ(released.pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(track.logicFrameCount(), 0);
}

TEST(PlaybackScreenTrack, LeavingImageModeNeverShowsAStalePicture)
{
    VideoFolder folder;
    ASSERT_TRUE(folder.make({}));
    JuxPlaybackScreenTrack track(1.0, folder.dir.path(), false);
    ASSERT_EQ(closestPicture(paintedFrame(track, 1), VideoFolder::Pictures), 1);
    track.setImageMode(true);
    ASSERT_EQ(closestPicture(paintedFrame(track, 4), VideoFolder::Pictures), 4);
    track.setImageMode(false);
    EXPECT_EQ(closestPicture(paintedFrame(track, 4), VideoFolder::Pictures), 4);
}

TEST(PlaybackScreenTrack, ADamagedPictureKeepsThePreviousOneAfterAFreshDecoder)
{
    VideoFolder folder;
    ASSERT_TRUE(folder.make({}));
    const QString path = folder.dir.filePath("screen_record.mp4");
    // Picture 3's packet overwritten in its middle, found where ffprobe says it lies.
    const QStringList packets = avtest::runTool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                            "packet=pos,size", "-of", "csv=p=0", path})
                                    .split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(packets.size(), VideoFolder::Pictures);
    const QStringList third = packets[3].split(',');
    ASSERT_EQ(third.size(), 2);
    const qint64 size = third[0].toLongLong();
    const qint64 pos = third[1].toLongLong();
    ASSERT_GT(size, 8);
    QFile video(path);
    ASSERT_TRUE(video.open(QIODevice::ReadWrite));
    ASSERT_TRUE(video.seek(pos + 4));
    ASSERT_EQ(video.write(QByteArray(int(size - 4), '\xff')), size - 4);
    video.close();

    JuxPlaybackScreenTrack track(1.0, folder.dir.path(), false);
    ASSERT_EQ(track.errorText(), QString());
    ASSERT_EQ(closestPicture(paintedFrame(track, 2), VideoFolder::Pictures), 2);
    LogCapture log;
    EXPECT_EQ(closestPicture(paintedFrame(track, 3), VideoFolder::Pictures), 2);
    EXPECT_TRUE(log.contains("attempting decoder reinit")) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.contains("keeping previous frame"));
    // The fresh decoder still plays the undamaged pictures.
    EXPECT_EQ(track.errorText(), QString());
    EXPECT_EQ(closestPicture(paintedFrame(track, 0), VideoFolder::Pictures), 0);
}
