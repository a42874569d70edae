// The quick recording's export: without sound the MP4 is copied with "Copying video" progress;
// with sound the newest file of each kind is mixed in, system sound first; a failed copy or mix
// leaves neither a partial file nor a changed one at the target; log lines name no paths.
#include "recording/QuickScreenRecorder.h"

#include "avcodec/AvTestSupport.h"
#include "movie/FileSizeLimit.h"
#include "playmanager/RecordingFolder.h"
#include "quickrec/QuickRecorderFakes.h"
#include "support/LogCapture.h"

#include <QDateTime>

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using quickrec::readFile;
using quickrec::writeFile;
using velmo::test::LogCapture;

namespace {

struct Report
{
    QList<int> percents;
    QStringList stages;
    QuickScreenRecorder::ExportProgressCallback callback()
    {
        return [this](int percent, const QString& stage) {
            percents.append(percent);
            stages.append(stage);
        };
    }
};



void makeOlder(const QString& path, int seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

TEST(QuickExport, WithoutSoundTheVideoIsCopiedWithCopyingProgress)
{
    struct Case
    {
        const char* name;
        QStringList voiceFiles; // empty list: no Voice folder
        int videoBytes;
    };
    const Case cases[] = {
        {"no Voice folder", {}, 9 << 20},
        {"a Voice folder without sound files", {QStringLiteral("notes.txt"), QStringLiteral("system_audio.txt")}, 5 << 20},
        {"an empty video", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        RecordingFolder folder;
        QByteArray video(c.videoBytes, '\0');
        for (int i = 0; i < video.size(); i += 4093) {
            video[i] = char(i / 4093);
        }
        ASSERT_TRUE(folder.writeBytes(QStringLiteral("Screen/screen_record.mp4"), video));
        for (const QString& name : c.voiceFiles) {
            ASSERT_TRUE(folder.writeBytes(QStringLiteral("Voice/") + name, "x"));
        }
        const QString target = dir.filePath(QStringLiteral("out.mp4"));
        Report report;
        ASSERT_TRUE(QuickScreenRecorder::exportQuickRecordingDirectly(folder.path(), target, report.callback()));
        EXPECT_EQ(readFile(target), video);
        ASSERT_FALSE(report.percents.isEmpty());
        EXPECT_EQ(report.percents.first(), 0);
        EXPECT_EQ(report.percents.last(), 100);
        EXPECT_TRUE(std::is_sorted(report.percents.begin(), report.percents.end()));
        EXPECT_EQ(report.stages.count(QStringLiteral("Copying video")), report.stages.size());
        // Each 4 MiB piece is reported.
        EXPECT_GE(report.percents.size(), 2 + c.videoBytes / (4 << 20));
    }
}

TEST(QuickExport, TheNewestFileOfEachKindIsMixedInSystemSoundFirst)
{
    LogCapture log;
    QTemporaryDir dir;
    RecordingFolder folder;
    ASSERT_TRUE(folder.writeVideo(50, 25));
    ASSERT_TRUE(folder.writeTone(QStringLiteral("system_audio_new"), 440, 2.0));
    ASSERT_TRUE(folder.writeTone(QStringLiteral("microphone_new"), 660, 2.0));
    // Older files that cannot be read: mixing one of them fails the export.
    for (const char* old : {"Voice/system_audio_old.wav", "Voice/microphone_old.wav"}) {
        ASSERT_TRUE(folder.writeBytes(QLatin1String(old), QByteArray("RIFF....WAVEbroken")));
        makeOlder(folder.file(QLatin1String(old)), 3600);
    }
    const QString target = dir.filePath(QStringLiteral("mixed.mp4"));
    Report report;
    ASSERT_TRUE(QuickScreenRecorder::exportQuickRecordingDirectly(folder.path(), target, report.callback()));
    const avtest::VideoProbe probe = avtest::probe(target);
    EXPECT_EQ(probe.codecs, (QStringList{QStringLiteral("h264"), QStringLiteral("aac")}));
    EXPECT_NEAR(probe.duration, 2.0, 0.2);
    ASSERT_FALSE(report.stages.isEmpty());
    EXPECT_EQ(report.stages.count(QStringLiteral("Merging video and audio")), report.stages.size());
    for (int percent : report.percents) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
    EXPECT_FALSE(log.contains(folder.path()));
}

TEST(QuickExport, AFailedExportLeavesNoPartialFileAndKeepsAnExistingOne)
{
    struct Case
    {
        const char* name;
        bool existing;
        bool withBrokenSound; // the mix fails instead of the copy
    };
    const Case cases[] = {
        {"copy to a new file", false, false},
        {"copy over a file", true, false},
        {"mix over a file", true, true},
        {"mix to a new file", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        QTemporaryDir dir;
        RecordingFolder folder;
        ASSERT_TRUE(folder.writeBytes(QStringLiteral("Screen/screen_record.mp4"), QByteArray(3 << 20, 'v')));
        if (c.withBrokenSound) {
            ASSERT_TRUE(folder.writeBytes(QStringLiteral("Voice/system_audio_1.wav"), QByteArray("RIFFbroken")));
        }
        const QString target = dir.filePath(QStringLiteral("kept.mp4"));
        if (c.existing) {
            ASSERT_TRUE(writeFile(target, QByteArray("the user's earlier file")));
        }
        bool ok = true;
        QString failure;
        {
            // A disk that fills up after 1 MiB.
            const FileSizeLimit limit(1 << 20);
            ok = QuickScreenRecorder::exportQuickRecordingDirectly(folder.path(), target, {}, &failure);
        }
        EXPECT_FALSE(ok);
        if (!c.withBrokenSound) {
            // Why, for the notice that names the file.
            EXPECT_TRUE(failure.contains(QStringLiteral("out of space"))) << failure.toStdString();
        }
        if (c.existing) {
            EXPECT_EQ(readFile(target), QByteArray("the user's earlier file"));
        } else {
            EXPECT_FALSE(QFile::exists(target));
        }
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, c.existing ? QStringList{QStringLiteral("kept.mp4")} : QStringList{});
        EXPECT_FALSE(log.contains(dir.path()));
    }
}

TEST(QuickExport, MissingOrUnreadableFilesFailWithALogLineWithoutThePath)
{
    struct Case
    {
        const char* name;
        bool videoThere;
        bool targetFolderThere;
        QString logged;
    };
    const Case cases[] = {
        {"no video", false, true, QStringLiteral("Input video not found:")},
        {"target folder missing", true, false, QStringLiteral("Failed to open output file:")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        QTemporaryDir dir;
        RecordingFolder folder;
        if (c.videoThere) {
            ASSERT_TRUE(folder.writeBytes(QStringLiteral("Screen/screen_record.mp4"), "v"));
        }
        const QString target =
            dir.filePath(c.targetFolderThere ? QStringLiteral("out.mp4") : QStringLiteral("gone/out.mp4"));
        EXPECT_FALSE(QuickScreenRecorder::exportQuickRecordingDirectly(folder.path(), target, {}));
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_FALSE(log.contains(folder.path()));
        EXPECT_FALSE(log.contains(dir.path()));
        EXPECT_FALSE(QFile::exists(target));
    }
}

} // namespace
