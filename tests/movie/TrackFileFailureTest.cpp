// Track files that cannot be written: the failure is logged without the path in clear, and a
// file that cannot be written whole leaves the previous one untouched instead of a truncated one.
#include "movie/record/JuxRecordKeyboardTrack.h"
#include "movie/record/JuxRecordMouseTrack.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeCursorSystem.h"
#include "support/fakes/FakeGlobalInput.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using velmo::platform::CursorShape;
using velmo::test::FakeCursorSystem;
using velmo::test::FakeGlobalInput;
using velmo::test::LogCapture;

namespace {

const QRect kFailArea(0, 0, 300, 200);

// Each recording makes files well above 200 bytes.
struct FailingTrack
{
    const char* name;
    QStringList files;       // written at the stop
    QString expectedWarning; // the start of the warning
    std::function<void(const QString& dir, FakeGlobalInput&, FakeCursorSystem&, const std::function<void()>& beforeStop)> record;
};

void recordKeys(const QString& dir, FakeGlobalInput& input, FakeCursorSystem&, const std::function<void()>& beforeStop)
{
    JuxRecordKeyboardTrack track(kFailArea, dir);
    track.startRecording();
    for (int i = 0; i < 20; ++i) {
        track.onFrameTriggered(i);
        input.key(Qt::Key_A, true);
        input.key(Qt::Key_A, false);
    }
    beforeStop();
    track.stopRecording(20, 800);
}

void recordPointer(const QString& dir, FakeGlobalInput& input, FakeCursorSystem& cursors, const std::function<void()>& beforeStop)
{
    JuxRecordMouseTrack track(kFailArea, dir);
    track.startRecording();
    CursorShape shape;
    shape.image = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
    shape.image.fill(Qt::black);
    for (int i = 0; i < 20; ++i) {
        shape.position = QPoint(10 + i, 10);
        cursors.setCursor(shape);
        track.onFrameTriggered(i);
        input.press(Qt::LeftButton, shape.position);
        input.release(Qt::LeftButton, shape.position);
    }
    beforeStop();
    track.stopRecording(20, 800);
}

const QList<FailingTrack>& failingTracks()
{
    static const QList<FailingTrack> tracks = {
        {"keyboard",
         {"keyboard.keymeta"},
         QStringLiteral("[JuxRecordKeyboardTrack::stopRecording] Cannot write the file:"),
         recordKeys},
        {"mouse",
         {"mousemoves-0.json", "mouseclicks-0.json", "cursor.json"},
         QStringLiteral("[JuxRecordMouseTrack::stopRecording] Cannot write track file"),
         recordPointer},
    };
    return tracks;
}

class TrackFileFailure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        input.install();
        ASSERT_TRUE(dir.isValid());
    }

    void expectNoPathInLog(const LogCapture& log)
    {
        for (const QString& line : log.lines()) {
            EXPECT_FALSE(line.contains(dir.path())) << line.toStdString();
        }
    }

    FakeGlobalInput input;
    FakeCursorSystem cursors;
    QTemporaryDir dir;
};

} // namespace

TEST_F(TrackFileFailure, AFolderThatCannotHoldFilesIsReported)
{
    for (const FailingTrack& track : failingTracks()) {
        SCOPED_TRACE(track.name);
        // A plain file where the track's folder should be.
        const QString blocked = dir.filePath(QString::fromLatin1(track.name));
        QFile block(blocked);
        ASSERT_TRUE(block.open(QIODevice::WriteOnly));
        block.close();
        LogCapture log;
        track.record(blocked, input, cursors, [] {});
        EXPECT_EQ(log.count(track.expectedWarning), track.files.size()) << log.lines().join('\n').toStdString();
        expectNoPathInLog(log);
        if (QLatin1String(track.name) == QLatin1String("mouse")) {
            EXPECT_TRUE(log.contains(QStringLiteral("[JuxRecordMouseTrack::saveCursorImage] Cannot write the cursor image")));
        }
    }
}

TEST_F(TrackFileFailure, AFileThatCannotBeWrittenWholeKeepsTheOldOne)
{
    for (const FailingTrack& track : failingTracks()) {
        SCOPED_TRACE(track.name);
        const QString trackDir = dir.filePath(QString::fromLatin1(track.name) + QStringLiteral("-dir"));
        ASSERT_TRUE(QDir().mkpath(trackDir));
        for (const QString& name : track.files) {
            QFile old(trackDir + '/' + name);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("previous recording");
        }
        LogCapture log;
        {
            std::unique_ptr<FileSizeLimit> limit;
            track.record(trackDir, input, cursors, [&limit] { limit = std::make_unique<FileSizeLimit>(200); });
        }
        EXPECT_EQ(log.count(track.expectedWarning), track.files.size()) << log.lines().join('\n').toStdString();
        expectNoPathInLog(log);
        for (const QString& name : track.files) {
            QFile kept(trackDir + '/' + name);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), QByteArray("previous recording")) << name.toStdString();
        }
        QStringList left = QDir(trackDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        left.removeOne(QStringLiteral("cursors"));
        left.sort();
        QStringList files = track.files;
        files.sort();
        EXPECT_EQ(left, files) << "no temporary file is left behind";
    }
}
