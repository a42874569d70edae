// What an export leaves on disk: the output replaced only on success, intermediate files only in
// a private folder that goes on every path, and what the dialog reports.
#include "ExportFixture.h"
#include "support/LabelShows.h"

#include "movie/export/JuxPlaybackExportDialog.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"
#include "movie/recorder/JuxMovieUI.h"
#include "notification/JuxToastsMessage.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/fakes/FakeDesktopShell.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray digest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Presses Cancel once the export has shown some progress.
void cancelMidway(JuxPlaybackExportDialog& dialog)
{
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    if (bar && bar->value() >= 10)
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
}

QStringList visibleToasts()
{
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* toast = qobject_cast<JuxToastsMessage*>(widget); toast && !toast->isHidden())
            texts << velmo::test::labelShows(toast->label());
    }
    return texts;
}

} // namespace

using ExportFiles = ExportTest;

TEST_F(ExportFiles, CancelKeepsTheFileThatWasThereAndLeavesNothingElse)
{
    const QByteArray before = QByteArray("an earlier export\n").repeated(100);
    struct Case
    {
        int format;
        const char* name;
    };
    for (const Case& c :
         {Case{PlaybackExportParams::Mp4, "old.mp4"}, Case{PlaybackExportParams::Gif, "old.gif"},
          Case{PlaybackExportParams::WebP, "old.webp"}}) {
        PlaybackExportParams params = fx.params(c.format, QString::fromLatin1(c.name));
        ASSERT_TRUE(writeFile(params.outputPath, before));
        const ExportOutcome outcome = runExport(params, cancelMidway);
        EXPECT_FALSE(outcome.done()) << c.name;
        EXPECT_EQ(outcome.errorBoxes, QStringList()) << c.name;
        EXPECT_EQ(digest(params.outputPath), QCryptographicHash::hash(before, QCryptographicHash::Sha256))
            << c.name;
        EXPECT_EQ(fx.leftInOutput(), QStringList{QString::fromLatin1(c.name)}) << c.name;
        EXPECT_EQ(fx.leftInTemp(), QStringList()) << c.name;
        QFile::remove(params.outputPath);
    }
}

TEST_F(ExportFiles, SuccessReplacesAnExistingFile)
{
    // Without sound the video is copied to the output: an existing file there is replaced.
    for (const char* name : {"same.mp4", "same.gif"}) {
        const int format = QString::fromLatin1(name).endsWith(".mp4") ? PlaybackExportParams::Mp4
                                                                      : PlaybackExportParams::Gif;
        PlaybackExportParams params = fx.params(format, QString::fromLatin1(name));
        params.rangeStartMs = 0;
        params.rangeEndMs = 1000;
        ASSERT_TRUE(writeFile(params.outputPath, "old"));
        const ExportOutcome outcome = runExport(params);
        EXPECT_TRUE(outcome.done()) << name << outcome.errorBoxes.join('|').toStdString();
        EXPECT_EQ(probeValue(params.outputPath, "v:0", "nb_read_frames"), QStringLiteral("25")) << name;
        EXPECT_EQ(fx.leftInOutput(), QStringList{QString::fromLatin1(name)});
        EXPECT_EQ(fx.leftInTemp(), QStringList());
        QFile::remove(params.outputPath);
    }
}

TEST_F(ExportFiles, BadInputFailsWithTheVideoTrackMessageAndLeavesNoFiles)
{
    struct Case
    {
        const char* what;
        QSize area;
        bool writableFolder;
        const char* logged;
    };
    const Case cases[] = {
        {"empty area", QSize(0, 120), true, "Invalid playback area size"},
        {"area too wide", QSize(20000, 120), true, "Invalid playback area size"},
        {"area too high", QSize(160, 16385), true, "Invalid playback area size"},
        {"folder not writable", QSize(160, 120), false, "Output folder not writable"},
    };
    for (const Case& c : cases) {
        QJsonObject meta = RecordingFolder::meta(250, 25);
        meta["recordArea"] =
            QJsonObject{{"x", 0}, {"y", 0}, {"width", c.area.width()}, {"height", c.area.height()}};
        ASSERT_TRUE(fx.writeMeta(false, false));
        ASSERT_TRUE(fx.folder().writeMeta(meta));
        for (int format : {PlaybackExportParams::Mp4, PlaybackExportParams::Gif}) {
            PlaybackExportParams params = fx.params(format, QStringLiteral("out.bin"));
            if (!c.writableFolder) {
                // A folder under a plain file: no one, root included, can write there.
                ASSERT_TRUE(writeFile(fx.output(QStringLiteral("plain")), "x"));
                params.outputPath = fx.output(QStringLiteral("plain/out.bin"));
            }
            velmo::test::LogCapture log;
            const ExportOutcome outcome = runExport(params);
            EXPECT_FALSE(outcome.done()) << c.what;
            ASSERT_EQ(outcome.errorBoxes.size(), 1) << c.what;
            // What failed and the file.
            EXPECT_TRUE(
                outcome.errorBoxes.first().startsWith(QStringLiteral("Failed to generate video track")))
                << c.what;
            EXPECT_TRUE(outcome.errorBoxes.first().endsWith(QDir::toNativeSeparators(params.outputPath)))
                << c.what;
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << c.what;
            EXPECT_EQ(fx.leftInTemp(), QStringList()) << c.what;
            QFile::remove(fx.output(QStringLiteral("plain")));
            EXPECT_EQ(fx.leftInOutput(), QStringList()) << c.what;
        }
    }
}

// Every format, copied or mixed, onto a full disk: the old file stays, nothing is left beside it,
// and the message says why and names the file.
TEST_F(ExportFiles, OnAFullDiskEveryFormatKeepsTheOldFileAndSaysWhyAndWhere)
{
    ASSERT_TRUE(fx.folder().writeTone(QStringLiteral("system_audio"), 440, 10));
    struct Case
    {
        int format;
        bool sound;
        const char* name;
    };
    const Case cases[] = {
        {PlaybackExportParams::Mp4, false, "copied.mp4"}, {PlaybackExportParams::Mp4, true, "mixed.mp4"},
        {PlaybackExportParams::Gif, false, "old.gif"},    {PlaybackExportParams::Apng, false, "old.png"},
        {PlaybackExportParams::WebP, false, "old.webp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fx.writeMeta(c.sound, false));
        velmo::test::FullDisk disk;
        ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
        const QByteArray before("an earlier export");
        ASSERT_TRUE(disk.put(QString::fromLatin1(c.name), before));
        PlaybackExportParams params = fx.params(c.format, QString::fromLatin1(c.name));
        params.outputPath = disk.filePath(QString::fromLatin1(c.name));
        params.rangeStartMs = 0;
        params.rangeEndMs = 1000;
        ASSERT_TRUE(disk.fill());
        const ExportOutcome outcome = runExport(params);
        disk.release();
        EXPECT_FALSE(outcome.done());
        ASSERT_EQ(outcome.errorBoxes.size(), 1);
        EXPECT_TRUE(outcome.errorBoxes.first().contains(QStringLiteral("space")))
            << outcome.errorBoxes.first().toStdString();
        EXPECT_TRUE(outcome.errorBoxes.first().contains(params.outputPath))
            << outcome.errorBoxes.first().toStdString();
        EXPECT_EQ(digest(params.outputPath), QCryptographicHash::hash(before, QCryptographicHash::Sha256));
        EXPECT_EQ(disk.entries(), QStringList{QString::fromLatin1(c.name)});
        // The temporary folder holds the disk itself and nothing of the export.
        EXPECT_EQ(fx.leftInTemp(), QStringList{QFileInfo(disk.path()).fileName()});
    }
}

// A new file gets the mode the user's umask gives, whatever the format.
TEST_F(ExportFiles, EveryFormatGetsTheModeOfTheUmask)
{
    ASSERT_TRUE(fx.writeMeta(false, false));
    const struct
    {
        mode_t umask;
        QFileDevice::Permissions expected;
    } masks[] = {
        {022,
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther},
        {027, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup},
    };
    const std::pair<int, const char*> formats[] = {{PlaybackExportParams::Mp4, "m.mp4"},
                                                   {PlaybackExportParams::Gif, "m.gif"},
                                                   {PlaybackExportParams::Apng, "m.png"},
                                                   {PlaybackExportParams::WebP, "m.webp"}};
    for (const auto& mask : masks) {
        for (const auto& [format, name] : formats) {
            SCOPED_TRACE(name);
            PlaybackExportParams params = fx.params(format, QString::fromLatin1(name));
            params.rangeStartMs = 0;
            params.rangeEndMs = 400;
            const mode_t old = ::umask(mask.umask);
            const ExportOutcome outcome = runExport(params);
            ::umask(old);
            ASSERT_TRUE(outcome.done()) << outcome.errorBoxes.join('|').toStdString();
            // The owner's bits as QFileInfo tells them, without the user's own ones.
            const QFileDevice::Permissions unixBits =
                QFileInfo(params.outputPath).permissions() &
                ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
            EXPECT_EQ(unixBits, mask.expected) << std::oct << mask.umask;
            QFile::remove(params.outputPath);
        }
    }
}

TEST_F(ExportFiles, AFailedMixKeepsTheVideoAndWarns)
{
    ASSERT_TRUE(fx.folder().writeTone(QStringLiteral("system_audio"), 440, 10));
    ASSERT_TRUE(fx.writeMeta(true, false));
    PlaybackExportParams params = fx.params(PlaybackExportParams::Mp4, QStringLiteral("out.mp4"));
    ASSERT_TRUE(fx.manager().voiceTrack()->isSystemAudioAvailable());
    // The sound file goes bad after loading: the mixer cannot read it.
    ASSERT_TRUE(writeFile(fx.folder().file(QStringLiteral("Voice/system_audio.wav")), QByteArray(4096, 'z')));
    params.rangeStartMs = 0;
    params.rangeEndMs = 2000;
    const ExportOutcome outcome = runExport(params);
    EXPECT_TRUE(outcome.done());
    EXPECT_EQ(probeStreams(params.outputPath), QStringLiteral("video=h264"));
    ASSERT_EQ(visibleToasts().size(), 1);
    EXPECT_TRUE(visibleToasts().first().contains(QStringLiteral("without sound")))
        << visibleToasts().first().toStdString();
    EXPECT_EQ(fx.leftInTemp(), QStringList());
    EXPECT_EQ(fx.leftInOutput(), QStringList{QStringLiteral("out.mp4")});
}

TEST_F(ExportFiles, CompletionPageReportsDoneHoweverItIsClosed)
{
    struct Case
    {
        const char* how;
        int result;
        bool autoExitTicked;
    };
    const Case cases[] = {
        {"close", 1, false},
        {"btnComplete", 1, false},
        {"btnComplete", 0x101, true},
        {"btnExitRecord", 0x101, false},
    };
    for (const Case& c : cases) {
        PlaybackExportParams params = fx.params(PlaybackExportParams::Gif, QStringLiteral("done.gif"));
        params.rangeStartMs = 0;
        params.rangeEndMs = 400;
        params.offerExitOptions = true;
        QList<bool> told;
        params.onAutoExitChanged = [&told](bool on) { told << on; };
        QString title;
        const ExportOutcome outcome = runExport(params, [&](JuxPlaybackExportDialog& dialog) {
            auto* stack = dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
            if (stack->currentWidget()->objectName() != QStringLiteral("pageComplete"))
                return;
            title = dialog.windowTitle();
            if (c.autoExitTicked)
                dialog.findChild<QCheckBox*>(QStringLiteral("cboxAutoExit"))->setChecked(true);
            if (QString::fromLatin1(c.how) == QStringLiteral("close"))
                dialog.close();
            else
                dialog.findChild<QPushButton*>(QString::fromLatin1(c.how))->click();
        });
        EXPECT_EQ(outcome.result, c.result) << c.how;
        EXPECT_EQ(title, QStringLiteral("Export Complete")) << c.how;
        EXPECT_TRUE(QFileInfo(params.outputPath).size() > 0) << c.how;
        if (c.autoExitTicked) {
            EXPECT_EQ(told, (QList<bool>{true, true}));
        }
    }
}

TEST_F(ExportFiles, AutoExitLeavesAtOnceWithAToast)
{
    PlaybackExportParams params = fx.params(PlaybackExportParams::Gif, QStringLiteral("auto.gif"));
    params.rangeStartMs = 0;
    params.rangeEndMs = 400;
    params.offerExitOptions = true;
    params.autoExitAfterEncode = true;
    EXPECT_EQ(runExport(params).result, 0x101);
    // It says where the file went.
    EXPECT_EQ(visibleToasts(), QStringList{QStringLiteral("Encoding completed.\nSaved to ") +
                                           QDir::toNativeSeparators(params.outputPath)});
}

TEST_F(ExportFiles, TheCompletionPageSaysWhereTheFileIsAndOpensItsFolder)
{
    velmo::test::FakeDesktopShell shell;
    shell.install();
    struct Case
    {
        const char* name;
        bool named; // the export writes beside the file the user chose and puts it in place
    };
    for (const Case c : {Case{"written where named", false}, Case{"put in place at the end", true}}) {
        SCOPED_TRACE(c.name);
        shell.revealed.clear();
        PlaybackExportParams params = fx.params(PlaybackExportParams::Gif, QStringLiteral("written.gif"));
        const QString chosen = fx.output(QStringLiteral("a folder with a long name/chosen.gif"));
        if (c.named) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(chosen).absolutePath()));
            params.shownPath = chosen;
            params.finishOutput = [&](QString*) { return QFile::rename(params.outputPath, chosen); };
        }
        const QString file = c.named ? chosen : params.outputPath;
        params.rangeStartMs = 0;
        params.rangeEndMs = 400;
        params.offerExitOptions = true;
        QString shown;
        bool clicked = false;
        const ExportOutcome outcome = runExport(params, [&](JuxPlaybackExportDialog& dialog) {
            auto* stack = dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
            if (clicked || stack->currentWidget()->objectName() != QStringLiteral("pageComplete"))
                return;
            clicked = true;
            const auto* label = dialog.findChild<QLabel*>(QStringLiteral("labelSavedFile"));
            auto* open = dialog.findChild<QPushButton*>(QStringLiteral("btnOpenFolder"));
            if (!label || !open) {
                ADD_FAILURE() << "no file named and no Open folder on the page";
                dialog.findChild<QPushButton*>(QStringLiteral("btnComplete"))->click();
                return;
            }
            EXPECT_TRUE(label->isVisible());
            shown = velmo::test::labelShows(label);
            EXPECT_TRUE(open->isVisible());
            EXPECT_EQ(open->text(), QStringLiteral("Open folder"));
            open->click();
        });
        EXPECT_EQ(outcome.result, 1) << "the recording stays open";
        EXPECT_EQ(shown, QStringLiteral("Saved to ") + QDir::toNativeSeparators(file));
        EXPECT_EQ(shell.revealed, QStringList{QFileInfo(file).absoluteFilePath()});
    }
}

TEST_F(ExportFiles, TwoDialogsWorkInFoldersOfTheirOwn)
{
    PlaybackExportParams params = fx.params(PlaybackExportParams::Mp4, QStringLiteral("a.mp4"));
    JuxPlaybackExportDialog first(params, nullptr);
    JuxPlaybackExportDialog second(params, nullptr);
    const QString a = first.tempVideoPath();
    const QString b = second.tempVideoPath();
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    const QFileInfo folder(QFileInfo(a).absolutePath());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_TRUE(folder.absolutePath().startsWith(QDir::tempPath()));
    EXPECT_EQ(fx.leftInTemp().size(), 2);
}

TEST(TrimmedAudio, KeepsTheAskedPartOfTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(runsOk(QStringLiteral("sox"), {"-n", "-r", "44100", "-c", "2", "-b", "16", tone, "synth",
                                               "10", "sine", "440", "vol", "0.3"}));
    struct Case
    {
        int start;
        int end;
        double seconds;
    };
    // Negative ends are the file's own; an end past the file stops with it.
    for (const Case& c : {Case{2000, 5000, 3.0}, Case{0, 1500, 1.5}, Case{-1, 2500, 2.5}, Case{8000, -1, 2.0},
                          Case{7000, 20000, 3.0}}) {
        const QString out = dir.filePath(QStringLiteral("trim_%1.mp4").arg(c.start));
        EXPECT_EQ(JuxMovieUI::createTrimmedAudioFile(tone, c.start, c.end, out), out);
        EXPECT_NEAR(probeValue(out, "a:0", "duration").toDouble(), c.seconds, 0.1) << c.start;
        // Its sound is the tone, not padding.
        EXPECT_GT(rms(bandPassed(out, 440)), 0.05) << c.start;
    }
    EXPECT_EQ(JuxMovieUI::createTrimmedAudioFile(dir.filePath("missing.wav"), 0, 1000, dir.filePath("x.mp4")),
              QString());
    EXPECT_FALSE(QFile::exists(dir.filePath("x.mp4")));
}

TEST_F(ExportFiles, EscapeIsIgnoredAndMinimizeHandsTheWindowToTheCaller)
{
    PlaybackExportParams params = fx.params(PlaybackExportParams::Gif, QStringLiteral("keys.gif"));
    int minimized = 0;
    int restored = 0;
    params.onMinimize = [&minimized] { ++minimized; };
    params.onRestore = [&restored] { ++restored; };
    bool pressed = false;
    const ExportOutcome outcome = runExport(params, [&](JuxPlaybackExportDialog& dialog) {
        if (pressed || dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"))->value() < 5)
            return;
        pressed = true;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.findChild<QPushButton*>(QStringLiteral("btnMinimize"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("btnMinimize"))->click();
    });
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(outcome.done());
    EXPECT_EQ(probeValue(params.outputPath, "v:0", "nb_read_frames"), QStringLiteral("250"));
    EXPECT_EQ(minimized, 1);
    EXPECT_EQ(restored, 1);
}
