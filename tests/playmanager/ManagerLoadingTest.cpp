// Reading a recording folder: the description file (also damaged or hostile), which tracks come
// to be, the number of frames and the duration, and the picture that showFrame and render give.
#include "RecordingFolder.h"

#include "movie/playback/JuxPlaybackCountdownTrack.h"
#include "movie/playback/JuxPlaybackTrack.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"
#include "movie/playback/PlaybackManagerMeta.h"
#include "support/LogCapture.h"

#include <QJsonDocument>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>

namespace {

PlaybackManagerMeta parsed(const char* json, PlaybackManagerMeta::Status* status = nullptr)
{
    PlaybackManagerMeta meta;
    const PlaybackManagerMeta::Status s = PlaybackManagerMeta::parse(QByteArray(json), &meta);
    if (status)
        *status = s;
    return meta;
}

TEST(ManagerMeta, FrameRateOutsideOneTo240CountsAsAbsent)
{
    struct Case
    {
        const char* json;
        int fps;
    };
    const Case cases[] = {
        {R"({"fps": 30})", 30},    {R"({"fps": 240})", 240}, {R"({"fps": 0})", 25},
        {R"({"fps": -10})", 25},   {R"({"fps": 241})", 25},  {R"({"fps": 1e300})", 25},
        {R"({"fps": "30"})", 25},  {R"({"fps": null})", 25}, {R"({})", 25},
        {R"({"fps": 29.97})", 29},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsed(c.json).fps, c.fps) << c.json;
}

TEST(ManagerMeta, CountsAndDurationsAreNeverNegativeNorWrapAround)
{
    struct Case
    {
        const char* json;
        int recordedFrames;
        qint64 durationMs;
        bool durationMissing;
    };
    const Case cases[] = {
        {R"({"totalFrames": 100, "actualRecordedFrames": 120, "duration": 4000})", 120, 4000, false},
        {R"({"totalFrames": 130, "actualRecordedFrames": 120})", 130, 0, true},
        {R"({"totalFrames": -5, "actualRecordedFrames": -7, "duration": -100})", 0, 0, false},
        {R"({"totalFrames": 1e300, "duration": 1e300})", INT_MAX, 366LL * 24 * 3600 * 1000, false},
        {R"({"totalFrames": 4294967297})", INT_MAX, 0, true},
        {R"({"recordingDuration": 5000})", 0, 5000, false},
        {R"({"duration": 3000, "recordingDuration": 5000})", 0, 3000, false},
        // A present key counts whatever it holds.
        {R"({"duration": "long", "recordingDuration": 5000})", 0, 0, false},
    };
    for (const Case& c : cases) {
        const PlaybackManagerMeta meta = parsed(c.json);
        EXPECT_EQ(meta.recordedFrames, c.recordedFrames) << c.json;
        EXPECT_EQ(meta.durationMs, c.durationMs) << c.json;
        EXPECT_EQ(meta.durationMissing, c.durationMissing) << c.json;
    }
}

TEST(ManagerMeta, AreaRatiosAndTrackFlags)
{
    const PlaybackManagerMeta full =
        parsed(R"({"recordArea": {"x": -10, "y": 20, "width": 640, "height": 480},
        "pixelRatio": 1.5, "devicePixelRatio": 2,
        "tracks": {"screenTrack": false, "mouseTrack": false, "keyboardTrack": true, "systemAudio": true,
                   "microphoneAudio": true}})");
    EXPECT_EQ(full.recordArea, QRect(-10, 20, 640, 480));
    EXPECT_EQ(full.pixelRatio, 1.5);
    EXPECT_EQ(full.devicePixelRatio, 2.0);
    EXPECT_FALSE(full.screenTrack);
    EXPECT_FALSE(full.mouseTrack);
    EXPECT_TRUE(full.keyboardTrack && full.systemAudio && full.microphoneAudio);

    // Missing members count as 0, odd ratios as 1, absent or odd tracks as the defaults.
    const PlaybackManagerMeta odd = parsed(R"({"recordArea": {"width": 1e20, "height": "x"},
        "pixelRatio": "2", "devicePixelRatio": 0, "tracks": [true]})");
    EXPECT_EQ(odd.recordArea, QRect(0, 0, 0, 0));
    EXPECT_EQ(odd.pixelRatio, 1.0);
    EXPECT_EQ(odd.devicePixelRatio, 1.0);
    EXPECT_TRUE(odd.screenTrack && odd.mouseTrack);
    EXPECT_FALSE(odd.keyboardTrack || odd.systemAudio || odd.microphoneAudio);
    EXPECT_EQ(parsed(R"({"pixelRatio": 1000})").pixelRatio, 1.0);
}

TEST(ManagerMeta, DocumentsThatAreNoObjectGiveTheDefaults)
{
    for (const char* json : {"", "[1, 2]", "\"text\"", "{\"fps\": 30", "\xff\xfe{}", "null"}) {
        PlaybackManagerMeta::Status status;
        const PlaybackManagerMeta meta = parsed(json, &status);
        EXPECT_EQ(status, PlaybackManagerMeta::Status::NotAnObject) << json;
        EXPECT_EQ(meta.fps, 25);
        EXPECT_TRUE(meta.screenTrack && meta.mouseTrack);
    }
}

class ManagerLoading : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.writeVideo(kFrames)); }

    QStringList trackNames(const JuxPlaybackTrackManager& manager)
    {
        QStringList names;
        for (JuxPlaybackTrack* track : manager.tracks())
            names << track->trackName();
        return names;
    }

    static constexpr int kFrames = 20;
    RecordingFolder folder;
};

// The video has 20 frames; what the description says is believed only as far as the video goes.
TEST_F(ManagerLoading, FramesAndDurationFollowTheVideoWhereTheDescriptionIsWrong)
{
    struct Case
    {
        const char* what;
        QByteArray meta; // null: no file
        int totalFrames;
        int fps;
        qint64 durationMs;
        const char* warning;
    };
    auto json = [](QJsonObject o) { return QJsonDocument(o).toJson(); };
    QJsonObject base = RecordingFolder::meta(kFrames, 25);
    auto with = [&](std::initializer_list<std::pair<const char*, QJsonValue>> changes) {
        QJsonObject o = base;
        for (const auto& [key, value] : changes) {
            if (value.isNull())
                o.remove(QLatin1String(key));
            else
                o.insert(QLatin1String(key), value);
        }
        return json(o);
    };
    const Case cases[] = {
        {"as recorded", json(base), 20, 25, 800, nullptr},
        {"no file", QByteArray(), 20, 25, 800, "Cannot open manager metadata:"},
        {"not an object", "[1, 2, 3]", 20, 25, 800, "Invalid manager metadata format"},
        {"fps 0", with({{"fps", 0}, {"duration", QJsonValue()}}), 20, 25, 800, nullptr},
        {"fps -3", with({{"fps", -3}}), 20, 25, 800, nullptr},
        {"fps 1000", with({{"fps", 1000}, {"duration", QJsonValue()}}), 20, 25, 800, nullptr},
        {"fps 10", with({{"fps", 10}, {"duration", QJsonValue()}}), 20, 10, 2000,
         "No recording duration found"},
        {"more frames than the index: stretched", with({{"totalFrames", 30}, {"duration", 1200}}), 30, 25,
         1200, nullptr},
        {"frames from the duration", with({{"duration", 1600}}), 40, 25, 1600, nullptr},
        {"a frame timer that fell behind: 20 frames over 2.5 s", with({{"duration", 2500}}), 63, 25, 2500,
         nullptr},
        {"recordingDuration", with({{"duration", QJsonValue()}, {"recordingDuration", 1000}}), 25, 25, 1000,
         nullptr},
        {"a billion frames", with({{"totalFrames", 1e9}, {"actualRecordedFrames", 2e9}}), 20, 25, 800,
         "far beyond"},
        {"an endless duration", with({{"duration", 1e12}}), 20, 25, 800, "far beyond"},
        {"no screen track: frames from the duration",
         with({{"duration", 5000}, {"tracks", QJsonObject{{"screenTrack", false}}}}), 125, 25, 5000,
         "Screen track disabled"},
        {"negative counts", with({{"totalFrames", -50}, {"actualRecordedFrames", -1}, {"duration", -400}}),
         20, 25, 800, nullptr},
    };
    for (const Case& c : cases) {
        QFile::remove(folder.file(QStringLiteral("TrackManager.meta")));
        if (!c.meta.isNull()) {
            ASSERT_TRUE(folder.writeBytes(QStringLiteral("TrackManager.meta"), c.meta));
        }
        velmo::test::LogCapture log;
        JuxPlaybackTrackManager manager(folder.path(), true);
        EXPECT_EQ(manager.totalFrames(), c.totalFrames) << c.what;
        EXPECT_EQ(manager.fps(), c.fps) << c.what;
        EXPECT_EQ(manager.durationMs(), c.durationMs) << c.what;
        if (c.warning) {
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.warning))) << c.what;
        }
        EXPECT_FALSE(log.lines().join('\n').contains(folder.path())) << c.what << ": a path in the log";
        if (c.totalFrames > 1 && c.warning != QLatin1String("Screen track disabled")) {
            EXPECT_EQ(trackNames(manager).first(), QStringLiteral("ScreenTrack")) << c.what;
        }
    }
}

TEST_F(ManagerLoading, TracksComeFromTheFlagsAndTheFilesThatExist)
{
    const QJsonObject all{{"screenTrack", true},
                          {"mouseTrack", true},
                          {"keyboardTrack", true},
                          {"systemAudio", true},
                          {"microphoneAudio", true}};
    // A key file without entries at 25 fps: "JUXK", count, rate, width, height, then zeros.
    QByteArray keys("JUXK\0\0\0\0\x19\0\0\0\xff\xff\xff\xff\xff\xff\xff\xff", 20);
    keys.append(QByteArray(12, '\0'));
    struct Case
    {
        const char* what;
        QJsonObject tracks;
        bool mouseFiles;
        bool cursorList;
        QByteArray keyFile; // null: none
        QStringList names;
        const char* warning;
    };
    const Case cases[] = {
        {"no flags: screen and mouse are tried",
         {},
         true,
         true,
         keys,
         {"ScreenTrack", "MouseTrack", "CountdownTrack"},
         nullptr},
        {"mouse moves without the cursor list",
         {},
         true,
         false,
         QByteArray(),
         {"ScreenTrack", "CountdownTrack"},
         "Mouse track data is incomplete; skipping it"},
        {"everything",
         all,
         true,
         true,
         keys,
         {"ScreenTrack", "MouseTrack", "VoiceTrack", "CountdownTrack", "Keyboard"},
         nullptr},
        {"voice folder without audio files, keys without their file",
         all,
         true,
         true,
         QByteArray(),
         {"ScreenTrack", "MouseTrack", "VoiceTrack", "CountdownTrack"},
         "Keyboard track data is incomplete; skipping it"},
        {"a key file cut short",
         all,
         false,
         false,
         keys.left(20),
         {"ScreenTrack", "VoiceTrack", "CountdownTrack"},
         "Keyboard track is invalid; skipping it"},
        {"screen off",
         QJsonObject{{"screenTrack", false}, {"mouseTrack", false}},
         false,
         false,
         QByteArray(),
         {"CountdownTrack"},
         "Screen track disabled"},
    };
    for (const Case& c : cases) {
        RecordingFolder f;
        ASSERT_TRUE(f.writeVideo(kFrames));
        ASSERT_TRUE(f.writeMeta(RecordingFolder::meta(kFrames, 25, c.tracks)));
        QDir().mkpath(f.file(QStringLiteral("Voice")));
        QDir().mkpath(f.file(QStringLiteral("Keyboard")));
        if (!c.keyFile.isNull()) {
            ASSERT_TRUE(f.writeBytes(QStringLiteral("Keyboard/keyboard.keymeta"), c.keyFile));
        }
        if (c.mouseFiles)
            f.writeMouse();
        if (!c.cursorList)
            QFile::remove(f.mouse().file(QStringLiteral("cursor.json")));
        velmo::test::LogCapture log;
        JuxPlaybackTrackManager manager(f.path(), true);
        EXPECT_EQ(trackNames(manager), c.names) << c.what;
        EXPECT_EQ(manager.mouseTrack() != nullptr, c.names.contains(QStringLiteral("MouseTrack"))) << c.what;
        EXPECT_EQ(manager.keyboardTrack() != nullptr, c.names.contains(QStringLiteral("Keyboard"))) << c.what;
        if (c.warning) {
            EXPECT_EQ(log.count(QString::fromLatin1(c.warning)), 1) << c.what;
        }
        if (JuxPlaybackVoiceTrack* voice = manager.voiceTrack()) {
            EXPECT_FALSE(voice->errorText().isEmpty());
        }
        EXPECT_GE(manager.totalFrames(), 1) << c.what;
    }
}

// A recording whose video a crash took (a header without a picture) keeps its sound and pointer:
// they play through the recording's duration.
TEST_F(ManagerLoading, WithoutAReadableVideoTheOtherTracksRunForTheDuration)
{
    RecordingFolder f;
    QJsonObject meta = RecordingFolder::meta(kFrames, 25, {{"screenTrack", true}, {"mouseTrack", true}, {"systemAudio", true}});
    meta.insert(QStringLiteral("duration"), 3000);
    ASSERT_TRUE(f.writeMeta(meta));
    ASSERT_TRUE(f.writeBytes(QStringLiteral("Screen/screen_record.mp4"), QByteArray(780, '\0')));
    ASSERT_TRUE(f.writeTone(QStringLiteral("system_audio"), 440, 3));
    f.writeMouse();
    velmo::test::LogCapture log;
    JuxPlaybackTrackManager manager(f.path(), true);
    EXPECT_EQ(trackNames(manager), QStringList({"MouseTrack", "VoiceTrack", "CountdownTrack"}));
    EXPECT_EQ(manager.totalFrames(), 75);
    EXPECT_EQ(manager.durationMs(), 3000);
    EXPECT_TRUE(log.contains(QStringLiteral("frames from the duration")));
}

QImage rendered(JuxPlaybackTrackManager& manager)
{
    QImage image(RecordingFolder::kWidth, RecordingFolder::kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    manager.render(&painter);
    return image;
}

TEST_F(ManagerLoading, ShowFrameAndRenderPaintThatFrame)
{
    ASSERT_TRUE(folder.writeMeta(RecordingFolder::meta(kFrames, 25)));
    JuxPlaybackTrackManager manager(folder.path(), true);
    QSignalSpy frames(&manager, &JuxPlaybackTrackManager::sigFrameChanged);
    for (const int frame : {0, 7, 19, 3}) {
        manager.showFrame(frame);
        EXPECT_EQ(manager.currentFrame(), frame);
        EXPECT_EQ(RecordingFolder::frameShown(rendered(manager), kFrames), frame);
    }
    for (const int outside : {-1, kFrames, INT_MAX}) {
        manager.showFrame(outside);
        EXPECT_EQ(manager.currentFrame(), 3) << outside;
    }
    EXPECT_TRUE(frames.isEmpty());
    manager.render(nullptr);

    // The progress overlay is painted over the picture, at the bottom, unless it is switched off.
    const QPoint corner(RecordingFolder::kWidth - 12, RecordingFolder::kHeight - 12);
    const QRgb grey = qRgb(RecordingFolder::greyOf(3, kFrames), RecordingFolder::greyOf(3, kFrames),
                           RecordingFolder::greyOf(3, kFrames));
    EXPECT_GT(std::abs(qGray(rendered(manager).pixel(corner)) - qGray(grey)), 20);
    manager.setProgressEnabled(false);
    EXPECT_LE(std::abs(qGray(rendered(manager).pixel(corner)) - qGray(grey)), 4);

    // In export mode the picture is held as an image and painted the same.
    manager.setExportMode(true);
    manager.showFrame(12);
    EXPECT_EQ(RecordingFolder::frameShown(rendered(manager), kFrames), 12);
    manager.setExportMode(false);
}

// 20 frames at 5 fps: 4 s. The range in milliseconds reaches the overlay as frames
// min(19, 19 × ms / 4000), which its "elapsed/total" text shows in seconds.
TEST_F(ManagerLoading, PlayRangeReachesTheProgressOverlayInFrames)
{
    ASSERT_TRUE(folder.writeMeta(RecordingFolder::meta(kFrames, 5)));
    JuxPlaybackTrackManager manager(folder.path(), true);
    ASSERT_EQ(manager.durationMs(), 4000);
    JuxPlaybackCountdownTrack* progress = nullptr;
    for (JuxPlaybackTrack* track : manager.tracks()) {
        if (auto* p = qobject_cast<JuxPlaybackCountdownTrack*>(track))
            progress = p;
    }
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->timeText(), QStringLiteral("00:00/00:04"));
    struct Case
    {
        int startMs;
        int endMs;
        double speed;
        int frame;
        const char* text;
    };
    const Case cases[] = {
        {1000, 3000, 1.0, 0, "00:00/00:02"}, // frames 4 to 14
        {1000, 3000, 1.0, 14, "00:02/00:02"},   {1000, 3000, 2.0, 14, "00:01/00:01"},
        {-500, 999999, 1.0, 19, "00:03/00:03"}, // bounded to frames 0 to 19
        {100, 200, 1.0, 19, "00:00/00:00"},     // both below frame 1: 0
    };
    for (const Case& c : cases) {
        manager.setPlaybackSpeed(c.speed);
        manager.setPlayRange(c.startMs, c.endMs);
        manager.showFrame(c.frame);
        EXPECT_EQ(progress->timeText(), QString::fromLatin1(c.text))
            << c.startMs << " " << c.endMs << " " << c.frame;
    }
}

// With the index file the recorder writes, playback frames show the video frames it names.
TEST_F(ManagerLoading, FrameIndexesMapPlaybackFramesOntoVideoFrames)
{
    ASSERT_TRUE(folder.writeFrameIndexes(RecordingFolder::eachFrameTwice(kFrames)));
    ASSERT_TRUE(folder.writeMeta(RecordingFolder::meta(40, 25)));
    JuxPlaybackTrackManager manager(folder.path(), true);
    EXPECT_EQ(manager.totalFrames(), 40);
    for (const int frame : {0, 1, 9, 38}) {
        manager.showFrame(frame);
        EXPECT_EQ(RecordingFolder::frameShown(rendered(manager), kFrames), frame / 2) << frame;
    }
}

} // namespace
