// The recording example end to end on a real X server: it records an area while xdotool moves,
// clicks and types, and the folder it leaves is read back with ffprobe, file and by byte.
#include "screentrack/FrameIndexFile.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"

#include "RecordingX11Support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using velmo::test::runChild;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace

TEST(RecordAreaExampleX11, FiveSecondsOfAnAreaWithPointerAndKeysLeaveACompleteFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("recording");
    velmo::test::WindowManagerSession& openbox = velmo::test::WindowManagerSession::shared();
    ASSERT_TRUE(openbox.isRunning() || velmo::test::WindowManagerSession::windowManagerRuns())
        << openbox.error().toStdString();
    xdotool({"mousemove", "20", "20"});

    QProcess recorder;
    ASSERT_NO_FATAL_FAILURE(startRecordArea(recorder, "100,100,640,480", 5, folder));

    xdotool({"mousemove", "200", "250"});
    xdotool({"click", "1"});
    xdotool({"type", "ab"});
    // The pointer is read with each frame, which a busy machine takes seldom: it keeps going
    // from place to place in the area until the recording has ended by itself (a minute at most).
    for (int step = 0; step < 600 && !QTest::qWaitFor([&] { return recorder.state() == QProcess::NotRunning; }, 100);
         ++step) {
        xdotool({"mousemove", QString::number(200 + 100 * (step % 4)), "250"});
    }
    ASSERT_NO_FATAL_FAILURE(finishRecordArea(recorder));

    // One H.264 stream at the area's size.
    const velmo::test::ChildResult probe =
        runChild("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name,width,height", "-of",
                             "csv=p=0", folder + "/Screen/screen_record.mp4"});
    ASSERT_EQ(probe.exitCode, 0) << probe.err.toStdString();
    EXPECT_EQ(probe.out.trimmed(), "h264,640,480");

    // Indented metadata whose frame count is the index file's.
    const QByteArray metaBytes = readAll(folder + "/TrackManager.meta");
    EXPECT_TRUE(metaBytes.contains("\n    \"duration\": ")) << metaBytes.toStdString();
    const QJsonObject meta = QJsonDocument::fromJson(metaBytes).object();
    EXPECT_GE(meta["duration"].toInt(), 4950);
    EXPECT_LE(meta["duration"].toInt(), 6500) << "about five seconds, allowing a late timer";
    const screentrack::FrameIndexFile indexes =
        screentrack::readFrameIndexFile(folder + "/Screen/frame_indexes.dat");
    ASSERT_TRUE(indexes.ok);
    EXPECT_EQ(meta["actualRecordedFrames"].toInt(), indexes.entries.size());
    EXPECT_GT(indexes.entries.size(), 0);

    // Keys: a and b down and up.
    const QStringList entries = readKeyEntries(folder + "/Keyboard/keyboard.keymeta");
    for (const char* expected : {"41 1", "41 0", "42 1", "42 0"}) {
        EXPECT_TRUE(entries.contains(expected)) << expected << " in " << entries.join(" | ").toStdString();
    }

    // Pointer: moves, one left click and release, cursor images in PNG.
    const QString mouse = folder + "/Mouse";
    int moves = 0;
    for (const QJsonValue& v : QJsonDocument::fromJson(readAll(mouse + "/mousemoves-0.json")).array()) {
        moves += v["action"].toString() == "move";
    }
    EXPECT_GE(moves, 2);
    QStringList clicks;
    for (const QJsonValue& v : QJsonDocument::fromJson(readAll(mouse + "/mouseclicks-0.json")).array()) {
        clicks << v["action"].toString() + " " + v["button"].toString();
    }
    EXPECT_EQ(clicks, QStringList({"click left", "release left"}));
    expectCursorImagesArePng(mouse);
}
