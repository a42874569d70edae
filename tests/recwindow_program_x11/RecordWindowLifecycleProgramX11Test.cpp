// The recording frame in the real program beyond the plain recording: a quick recording that asks
// nothing and goes straight to the "Quick Recording" template's MP4, a recording cut short by
// a SIGKILL that the next start offers again and plays from its archived folder, and an exported
// recording still shown at an ordered quit that the next start does not offer; for each window a
// recording can have open when the program ends, by a quit and by a kill, whether the next start
// offers it, and that a declined offer leaves nothing behind.
#include "RecordWindowProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>

#include <ostream>

namespace {

using namespace recprogram;

// The MP4s below `folder` with the file name, at any depth.
QStringList filesNamed(const QString& folder, const QString& name)
{
    QStringList found;
    QDirIterator it(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << it.next();
    }
    return found;
}

class QuickRecordingProgram : public RecordWindowProgram
{
protected:
    void SetUp() override
    {
        // A user who chose quick mode and "Don't remind again" before.
        {
            QSettings store(velmo.localStorageFile(), QSettings::IniFormat);
            store.setValue(QStringLiteral("Recording.RecordMode"), 1);
            store.setValue(QStringLiteral("Recording.QuickModeNoAskAgain"), true);
        }
        // The template names no extension: the MP4 gets one.
        writeSettings(velmo.configDir(),
                      QJsonObject{{"Save.QuickRecording.enable", true},
                                  {"Save.QuickRecording", QString(velmo.desktop() + "/quick_$HHmmss$")}});
        RecordWindowProgram::SetUp();
    }
};

TEST_F(QuickRecordingProgram, AsksNothingAndWritesTheMp4AtTheTemplatesPath)
{
    ChangingWindow window;
    openFrame();
    // Any question or file dialog would hold the recording back: the band turns red at once.
    clickRecord();
    QElapsedTimer running;
    running.start();
    EXPECT_TRUE(visibleWindows({QStringLiteral("--name"), QStringLiteral("Save Recording|Quick Recording")})
                    .isEmpty());
    const QPoint stop = settledRecordButton();
    ASSERT_FALSE(stop.isNull()) << "no stop button below the frame";
    QTest::qWait(2000);
    clickAt(stop);
    // A loaded machine takes the press late: the recording runs on until the program sees it,
    // at the latest until the band stops showing the recording.
    const qint64 pressedAt = running.elapsed() - sincePress.elapsed();
    const qint64 recordedMs = pressedAt;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !near(band(), kRecordingBand); }, 10000));
    const double stopLagSeconds = double(running.elapsed() - pressedAt) / 1000.0;

    QString saved;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList found = QDir(velmo.desktop()).entryList({"quick_*"}, QDir::Files);
            saved = found.size() == 1 ? velmo.desktop() + "/" + found.first() : QString();
            return !saved.isEmpty() && !themeBand(band()) && !near(band(), kRecordingBand);
        },
        60000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(QFileInfo(saved).suffix(), QStringLiteral("mp4"));
    EXPECT_EQ(probe(saved, "v:0", "stream=codec_name,width,height"), "h264,640,480");
    const double seconds = probe(saved, "v:0", "stream=duration").toDouble();
    EXPECT_GE(seconds, recordedMs / 1000.0 - 0.5);
    EXPECT_LE(seconds, recordedMs / 1000.0 + 0.5 + stopLagSeconds);
    // A finished quick recording is no interrupted one: the next start offers nothing.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return filesNamed(tempDir(), QStringLiteral("*.mp4")).isEmpty(); }, 5000))
        << "the scratch video is left behind";
    velmo.kill();
    const int before = velmo.log().size();
    ASSERT_TRUE(velmo.start());
    // The start looks for interrupted recordings before it answers scripts.
    const QString started = velmo.log().mid(before);
    EXPECT_FALSE(started.contains(QStringLiteral("Recoverable recording directories found")))
        << qPrintable(started.right(3000));
    EXPECT_TRUE(visibleWindows({QStringLiteral("--name"), QStringLiteral("^Recover Recording$")}).isEmpty());
}

TEST_F(RecordWindowProgram, ARecordingCutShortByAKillIsRecoveredAtTheNextStart)
{
    ChangingWindow window;
    openFrame();
    clickRecord();
    QTest::qWait(2500);
    velmo.kill();
    window.stop();
    const QString left = tempDir() + "/" + "RecordTempFile";
    ASSERT_TRUE(QFileInfo(left).isDir());

    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(activateWindowNamed(QStringLiteral("Recover Recording"), 20000))
        << qPrintable(velmo.log().right(3000));
    // The folder was archived at the start, before anything could clean the Temp folder.
    const QStringList archived = filesNamed(tempDir() + "/RecordingRecovery", "screen_record.mp4");
    ASSERT_EQ(archived.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(left));

    // Recover, the dialog's main button, through the keyboard.
    press(keysym::kReturn);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return visibleWindows({QStringLiteral("--name"), QStringLiteral("^Recover Recording$")})
                .isEmpty();
        },
        5000));

    // The playback window stands around the recorded area, over the archived folder.
    EXPECT_TRUE(bandIsTheme(15000)) << qPrintable(velmo.log().right(3000));
    const QString repaired = QFileInfo(archived.first()).path() + "/screen_record_recovered.mp4";
    ASSERT_TRUE(QFileInfo(repaired).isFile()) << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(probe(repaired, "v:0", "stream=codec_name,width,height"), "h264,640,480");
    // Pictures are encoded only when the screen changed: the file is shorter than the recording.
    EXPECT_GT(probe(repaired, "v:0", "stream=duration").toDouble(), 0.0);
}

class ExportedRecordingProgram : public RecordWindowProgram
{
protected:
    ExportedRecordingProgram() { exitAfterExport = false; }
};

TEST_F(ExportedRecordingProgram, AQuitWithItsPlaybackWindowOpenLeavesNothingToRecover)
{
    ASSERT_TRUE(QDir().mkpath(velmo.desktop()));
    recordAndPlayBack(2000);
    const QString target = velmo.desktop() + "/kept.mp4";
    ASSERT_NO_FATAL_FAILURE(saveThroughDialog(target));
    // The export tells its end in a window of its own, once the file is in place; closing that
    // window leaves the playback open.
    ASSERT_TRUE(activateWindowNamed(QStringLiteral("Export Complete"), 120000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_TRUE(QFileInfo(target).isFile());
    constexpr quint32 kF4 = 0xffc1;
    chord(keysym::kAltL, kF4);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return visibleWindows({QStringLiteral("--name"), QStringLiteral("^Export Complete$")}).isEmpty();
        },
        10000));
    EXPECT_TRUE(bandIsTheme(5000)) << "the playback window is still open";

    ASSERT_TRUE(velmo.quit()) << qPrintable(velmo.log().right(3000));
    const int before = velmo.log().size();
    ASSERT_TRUE(velmo.start());
    // The start looks for interrupted recordings before it answers scripts.
    const QString started = velmo.log().mid(before);
    EXPECT_FALSE(started.contains(QStringLiteral("Recoverable recording directories found")))
        << qPrintable(started.right(3000));
    EXPECT_TRUE(filesNamed(tempDir() + "/RecordingRecovery", "screen_record.mp4").isEmpty());
    EXPECT_TRUE(QFileInfo(target).isFile()) << "the export is the user's";
}

// What is open when the program ends.
enum class LeftOpen
{
    RecordingRuns,     // the frame, recording
    PlaybackNotSaved,  // the playback after the stop, nothing exported
    ExportComplete,    // the export's completion window over the playback, the file written
    PlaybackAfterSave, // the playback once the completion window is closed
    PlaybackAfterCopy, // the playback after a Copy
};

struct EndCase
{
    const char* name;
    LeftOpen open;
    bool kill;    // ended by SIGKILL, else by the user's Quit
    bool offered; // the next start offers the recording
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

// A recording is offered again only when it did not end in order: one exported (saved or copied)
// is done with however the program ends; one not exported is the user's only copy, kept by a
// quit as by a kill.
class RecordingEndsProgram : public RecordWindowProgram, public testing::WithParamInterface<EndCase>
{
protected:
    RecordingEndsProgram() { exitAfterExport = false; }

    void leaveOpen(LeftOpen open)
    {
        if (open == LeftOpen::RecordingRuns) {
            ChangingWindow window;
            openFrame();
            clickRecord();
            // Until a fragment of the video is on the disk.
            const QString video = tempDir() + "/RecordTempFile/Screen/screen_record.mp4";
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(video).size() > 4096; }, 30000))
                << qPrintable(velmo.log().right(3000));
            return;
        }
        recordAndPlayBack(1500);
        if (open == LeftOpen::PlaybackNotSaved) {
            return;
        }
        if (open == LeftOpen::PlaybackAfterCopy) {
            clearClipboard();
            chord(keysym::kControlL, keysym::letter('c'));
        } else {
            ASSERT_NO_FATAL_FAILURE(saveThroughDialog(velmo.desktop() + "/kept.mp4"));
        }
        ASSERT_TRUE(activateWindowNamed(QStringLiteral("Export Complete"), 120000))
            << qPrintable(velmo.log().right(3000));
        if (open == LeftOpen::ExportComplete) {
            return;
        }
        constexpr quint32 kF4 = 0xffc1;
        chord(keysym::kAltL, kF4);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return visibleWindows({QStringLiteral("--name"), QStringLiteral("^Export Complete$")})
                    .isEmpty();
            },
            10000));
        EXPECT_TRUE(bandIsTheme(5000)) << "the playback window is still open";
        if (open == LeftOpen::PlaybackAfterCopy) {
            // The clipboard gets the file once the export's window has closed.
            ASSERT_FALSE(copiedUris().isEmpty()) << qPrintable(velmo.log().right(3000));
        }
    }
};

TEST_P(RecordingEndsProgram, OnlyARecordingThatDidNotEndInOrderIsOfferedAgain)
{
    const EndCase& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(velmo.desktop()));
    ASSERT_NO_FATAL_FAILURE(leaveOpen(c.open));
    if (c.kill) {
        velmo.kill();
    } else {
        ASSERT_TRUE(velmo.quit()) << qPrintable(velmo.log().right(3000));
    }
    const int before = velmo.log().size();
    ASSERT_TRUE(velmo.start());
    // The start looks for interrupted recordings before it answers scripts.
    const QString started = velmo.log().mid(before);
    EXPECT_EQ(started.contains(QStringLiteral("Recoverable recording directories found")), c.offered)
        << qPrintable(started.right(3000));
    if (c.open == LeftOpen::ExportComplete || c.open == LeftOpen::PlaybackAfterSave) {
        EXPECT_GT(QFileInfo(velmo.desktop() + "/kept.mp4").size(), 0) << "the export is the user's";
    }
    if (!c.offered) {
        EXPECT_TRUE(
            visibleWindows({QStringLiteral("--name"), QStringLiteral("^Recover Recording$")}).isEmpty());
        EXPECT_TRUE(filesNamed(tempDir() + "/RecordingRecovery", "screen_record.mp4").isEmpty());
        return;
    }
    // Declined, it goes: nothing stays in the recovery folder for later.
    ASSERT_TRUE(activateWindowNamed(QStringLiteral("Recover Recording"), 20000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(filesNamed(tempDir() + "/RecordingRecovery", "screen_record.mp4").size(), 1);
    press(keysym::kEscape);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return filesNamed(tempDir() + "/RecordingRecovery", "screen_record.mp4").isEmpty(); }, 10000))
        << qPrintable(velmo.log().right(3000));
    // The log is written out once a second.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return velmo.log().contains(QStringLiteral("Recovery declined")); }, 10000));
    ASSERT_TRUE(velmo.quit());
    const int again = velmo.log().size();
    ASSERT_TRUE(velmo.start());
    EXPECT_FALSE(velmo.log().mid(again).contains(QStringLiteral("Recoverable recording directories found")));
}

INSTANTIATE_TEST_SUITE_P(
    WindowsAtTheEnd, RecordingEndsProgram,
    testing::Values(EndCase{"RecordingQuit", LeftOpen::RecordingRuns, false, true},
                    EndCase{"RecordingKilled", LeftOpen::RecordingRuns, true, true},
                    EndCase{"PlaybackNotSavedQuit", LeftOpen::PlaybackNotSaved, false, true},
                    EndCase{"PlaybackNotSavedKilled", LeftOpen::PlaybackNotSaved, true, true},
                    EndCase{"ExportCompleteQuit", LeftOpen::ExportComplete, false, false},
                    EndCase{"ExportCompleteKilled", LeftOpen::ExportComplete, true, false},
                    EndCase{"PlaybackAfterSaveQuit", LeftOpen::PlaybackAfterSave, false, false},
                    EndCase{"PlaybackAfterSaveKilled", LeftOpen::PlaybackAfterSave, true, false},
                    EndCase{"PlaybackAfterCopyQuit", LeftOpen::PlaybackAfterCopy, false, false},
                    EndCase{"PlaybackAfterCopyKilled", LeftOpen::PlaybackAfterCopy, true, false}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

} // namespace
