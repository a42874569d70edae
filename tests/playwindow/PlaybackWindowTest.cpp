#include "PlaybackWindowFixture.h"

#include "actionsbar/ActionsBar.h"
#include "base/seams/CaptureWindowsSeam.h"
#include "base/seams/NotificationSeam.h"
#include "movie/config/JuxMovieConfig.h"
#include "notification/JuxNotification.h"
#include "notification/JuxNotificationWindow.h"
#include "recording/PlaybackWindowLink.h"
#include "recording/RecordingScratch.h"
#include "support/FileDialogDriver.h"
#include "support/MsgBoxAnswerer.h"
#include "support/ShownPlaces.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

namespace {

using velmo::test::FileDialogDriver;

int countOf(const QString& text, const QString& pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// The window and its bar are each shown where they stay: a window manager may leave a window
// moved right after its map where it was mapped.
TEST_F(PlaybackWindowTest, TheWindowAndItsBarAreShownWhereTheyStay)
{
    const velmo::test::ShownPlaces places;
    open(0);
    ASSERT_NE(window(), nullptr);
    ASSERT_NE(window()->actionBar(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->actionBar()->isVisible(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(places.movedSinceShown({window(), window()->actionBar()}).join(QStringLiteral("; ")),
              QString());
}

TEST_F(PlaybackWindowTest, SaveWritesEachOfferedFormat)
{
    // APNG is not offered: the window turns it into MP4.
    open(2);
    EXPECT_EQ(gJuxMovieConfig.playback.encodeFormat, 0);
    struct Case
    {
        int format;
        const char* name;
    };
    const Case cases[] = {{0, "clip.mp4"}, {1, "clip.gif"}, {3, "clip.webp"}};
    for (const Case& c : cases) {
        gJuxMovieConfig.playback.encodeFormat = c.format;
        const QString path = output(QString::fromLatin1(c.name));
        ExportAnswerer answer(ExportAnswerer::Finish);
        EXPECT_TRUE(window()->saveToFile(path, QStringLiteral("Save"), {})) << c.name;
        EXPECT_TRUE(answer.savingWhileShown) << c.name;
        EXPECT_TRUE(answer.barHiddenWhileShown) << c.name;
        EXPECT_FALSE(window()->isSaving());
        EXPECT_TRUE(window()->actionBar()->isVisible());
        if (c.format == 0) {
            EXPECT_EQ(probeValue(path, QStringLiteral("v:0"), QStringLiteral("codec_name")),
                      QStringLiteral("h264"));
            EXPECT_EQ(probeValue(path, QStringLiteral("v:0"), QStringLiteral("width")),
                      QStringLiteral("160"));
        } else if (c.format == 1) {
            const QString info = runProgram(QStringLiteral("gifsicle"), {QStringLiteral("--info"), path});
            EXPECT_GT(countOf(info, QStringLiteral("(\\d+) images")), 10) << qPrintable(info);
        } else {
            const QString info = runProgram(QStringLiteral("webpmux"), {QStringLiteral("-info"), path});
            EXPECT_GT(countOf(info, QStringLiteral("Number of frames: (\\d+)")), 10) << qPrintable(info);
        }
    }
    EXPECT_EQ(
        QDir(output(QString())).entryList(QDir::Files | QDir::Hidden),
        (QStringList{QStringLiteral("clip.gif"), QStringLiteral("clip.mp4"), QStringLiteral("clip.webp")}));
}

// The Save dialog offers every format the window exports: a typed suffix of one of them picks it,
// whichever the window had chosen; any other name gets the chosen format's suffix. The file's
// contents are what its name says.
TEST_F(PlaybackWindowTest, SaveWritesTheFormatTheNameSays)
{
    open(0);
    struct Case
    {
        const char* typed;
        const char* written;
        const char* mime; // null: the chosen format's
    };
    const char* const kMimes[] = {"video/mp4", "image/gif", "image/webp"};
    const Case cases[] = {{"a.mp4", "a.mp4", "video/mp4"},
                          {"b.gif", "b.gif", "image/gif"},
                          {"c.WEBP", "c.WEBP", "image/webp"},
                          {"d", nullptr, nullptr},
                          {"e.png", nullptr, nullptr}};
    const int formats[] = {0, 1, 3};
    const char* const suffixes[] = {"mp4", "gif", "webp"};
    for (int f = 0; f < 3; ++f) {
        gJuxMovieConfig.playback.encodeFormat = formats[f];
        const QString folder = output(QString::fromLatin1(suffixes[f]));
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(suffixes[f]) + " chosen, typed " + c.typed);
            FileDialogDriver driver([&](QFileDialog* dialog) {
                FileDialogDriver::typeFileName(dialog, folder + QLatin1Char('/') + QLatin1String(c.typed));
                static_cast<QDialog*>(dialog)->accept();
            });
            ExportAnswerer exporter(ExportAnswerer::Finish);
            window()->openSaveDialog();
            ASSERT_TRUE(driver.seen);
            ASSERT_TRUE(exporter.dialogSeen);
            const QString written =
                folder + QLatin1Char('/') +
                (c.written ? QString::fromLatin1(c.written)
                           : QString::fromLatin1(c.typed) + QLatin1Char('.') + QLatin1String(suffixes[f]));
            ASSERT_TRUE(QFileInfo(written).isFile()) << qPrintable(QDir(folder).entryList().join(' '));
            EXPECT_EQ(runProgram(QStringLiteral("file"),
                                 {QStringLiteral("-b"), QStringLiteral("--mime-type"), written})
                          .trimmed(),
                      QLatin1String(c.mime ? c.mime : kMimes[f]));
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), int(std::size(cases)));
        // The window's own choice stays as it was.
        EXPECT_EQ(gJuxMovieConfig.playback.encodeFormat, formats[f]);
    }
}

TEST_F(PlaybackWindowTest, SaveReplacesAnExistingFileOnlyWithAFinishedExport)
{
    open(0);
    const QString path = output(QStringLiteral("keep.mp4"));
    ASSERT_TRUE(writeFile(path, "earlier recording"));
    const auto saveAs = [&](ExportAnswerer::Answer answer) {
        FileDialogDriver driver([&](QFileDialog* dialog) {
            FileDialogDriver::typeFileName(dialog, path);
            // The user has agreed to replace the file.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            static_cast<QDialog*>(dialog)->accept();
        });
        ExportAnswerer exporter(answer);
        window()->openSaveDialog();
        EXPECT_TRUE(driver.seen);
        EXPECT_TRUE(exporter.dialogSeen);
    };
    saveAs(ExportAnswerer::Cancel);
    EXPECT_EQ(fileBytes(path), QByteArray("earlier recording"));
    EXPECT_EQ(QDir(output(QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("keep.mp4")});
    // A failed export still remembers where the user saves.
    EXPECT_EQ(LocalStorage.get(QStringLiteral("SaveInfoPath"), QString()).toString(), output(QString()));
    saveAs(ExportAnswerer::Finish);
    EXPECT_EQ(probeValue(path, QStringLiteral("v:0"), QStringLiteral("codec_name")), QStringLiteral("h264"));
    EXPECT_EQ(QDir(output(QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("keep.mp4")});
}

TEST_F(PlaybackWindowTest, QuickSaveReplacesOnlyTheFileNamesSuffix)
{
    open(1);
    ASSERT_TRUE(QDir().mkpath(output(QStringLiteral("my.videos"))));
    // An earlier video of the same name stays: quick saves add a number by default.
    ASSERT_TRUE(writeFile(output(QStringLiteral("my.videos/third.gif")), "earlier"));
    struct Case
    {
        const char* asked;
        const char* written;
    };
    const Case cases[] = {{"my.videos/first", "my.videos/first.gif"},
                          {"my.videos/second.png", "my.videos/second.gif"},
                          {"my.videos/third.png", "my.videos/third_1.gif"}};
    for (const Case& c : cases) {
        QString path = output(QString::fromLatin1(c.asked));
        ExportAnswerer answer(ExportAnswerer::Finish);
        EXPECT_TRUE(window()->saveQuickSaveTarget(path)) << c.asked;
        EXPECT_EQ(path, output(QString::fromLatin1(c.written)));
        EXPECT_GT(QFileInfo(path).size(), 0) << c.asked;
    }
    EXPECT_EQ(fileBytes(output(QStringLiteral("my.videos/third.gif"))), QByteArray("earlier"));
    EXPECT_EQ(QDir(output(QStringLiteral("my.videos"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("first.gif"), QStringLiteral("second.gif"),
                           QStringLiteral("third.gif"), QStringLiteral("third_1.gif")}));
}

// A recording is no image: the save dialog and the quick save's notice say what is saved.
TEST_F(PlaybackWindowTest, SaveAndQuickSaveAreTitledForARecording)
{
    open(0);
    QString dialogTitle;
    {
        FileDialogDriver driver([&](QFileDialog* dialog) {
            dialogTitle = dialog->windowTitle();
            static_cast<QDialog*>(dialog)->reject();
        });
        window()->openSaveDialog();
        EXPECT_TRUE(driver.seen);
    }
    EXPECT_EQ(dialogTitle, QStringLiteral("Save Recording"));

    struct Notices : NotificationSeam
    {
        Notices() { NotificationSeam::install(this); }
        ~Notices() override { NotificationSeam::install(nullptr); }
        bool showNotification(const AppNotice& notice) override
        {
            titles << notice.title;
            return true;
        }
        QStringList titles;
    } notices;
    ExportAnswerer answer(ExportAnswerer::Finish);
    window()->quickSave();
    EXPECT_TRUE(answer.dialogSeen);
    EXPECT_EQ(notices.titles, QStringList{QStringLiteral("Save Recording")});
}

TEST_F(PlaybackWindowTest, CopyLeavesAFileUrlAndNotTheTempFolderForTheNextSave)
{
    open(0);
    LocalStorage.set(QStringLiteral("SaveInfoPath"), output(QString()));
    {
        ExportAnswerer answer(ExportAnswerer::Finish);
        window()->copyToClipboard();
        EXPECT_TRUE(answer.dialogSeen);
    }
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime && mime->hasUrls());
    const QString copied = mime->urls().value(0).toLocalFile();
    EXPECT_TRUE(copied.startsWith(QFileInfo(getTempFileName(QString())).absolutePath()))
        << qPrintable(copied);
    EXPECT_TRUE(copied.endsWith(QStringLiteral(".mp4"))) << qPrintable(copied);
    EXPECT_EQ(probeValue(copied, QStringLiteral("v:0"), QStringLiteral("codec_name")),
              QStringLiteral("h264"));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("SaveInfoPath"), QString()).toString(), output(QString()));
    QFile::remove(copied);

    ASSERT_TRUE(QDir().mkpath(output(QStringLiteral("saved"))));
    ExportAnswerer answer(ExportAnswerer::Finish);
    EXPECT_TRUE(window()->saveToFile(output(QStringLiteral("saved/clip.mp4")), QStringLiteral("Save"), {}));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("SaveInfoPath"), QString()).toString(),
              output(QStringLiteral("saved")));
}

TEST_F(PlaybackWindowTest, CloseAsksUntilAnExportSucceeded)
{
    open(1);
    LocalStorage.remove(QStringLiteral("Recording.PlaybackCloseNoAskAgain"));
    {
        MsgBoxAnswerer cancel(JuxMsgBox::ButtonCancel, true);
        window()->closeRecording();
        EXPECT_EQ(cancel.messages.size(), 1);
    }
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("Recording.PlaybackCloseNoAskAgain")));
    {
        ExportAnswerer answer(ExportAnswerer::Finish);
        ASSERT_TRUE(window()->saveToFile(output(QStringLiteral("clip.gif")), QStringLiteral("Save"), {}));
    }
    MsgBoxAnswerer confirm(JuxMsgBox::ButtonConfirm, false);
    window()->closeRecording();
    EXPECT_TRUE(confirm.messages.isEmpty());
    EXPECT_FALSE(window()->isVisible());
    QTRY_VERIFY(window() == nullptr);
}

TEST_F(PlaybackWindowTest, ClosingAWindowKeepsTheScratchFolderAnotherWindowShows)
{
    ASSERT_TRUE(fx.ready());
    const QString scratch = RecordingScratch::scratchFolders().value(0);
    ASSERT_TRUE(QDir().mkpath(scratch));
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"),
                                {QStringLiteral("-r"), fx.folder().path() + QStringLiteral("/."), scratch}),
              0);
    const QRect rect(100, 100, RecordingFolder::kWidth, RecordingFolder::kHeight);
    QPointer<ScreenPlaybackWindow> shown = new ScreenPlaybackWindow(scratch, rect, 2);
    open(0);
    delete mWindow.data();
    QTest::qWait(50);
    EXPECT_TRUE(QFileInfo::exists(scratch + QStringLiteral("/Screen/screen_record.mp4")));
    delete shown.data();
    QTRY_VERIFY(!QDir(scratch).exists());
}

// The file dialog accepts a name in a folder that is not there (or not writable): the Save fails
// and says so, instead of ending silently.
TEST_F(PlaybackWindowTest, ASaveWhoseFileCannotBeWrittenFailsAndSaysSo)
{
    open(0);
    JuxNotificationClear();
    const QString path = output(QStringLiteral("gone/clip.mp4"));
    ExportAnswerer answer(ExportAnswerer::Finish);
    EXPECT_FALSE(window()->saveToFile(path, QStringLiteral("Save"), {}));
    EXPECT_FALSE(answer.dialogSeen) << "nothing is exported that cannot be kept";
    EXPECT_FALSE(window()->isSaving());
    EXPECT_TRUE(window()->actionBar()->isVisible());
    bool told = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* notice = qobject_cast<JuxNotificationWindow*>(widget);
        told = told || (notice && notice->isVisible() && notice->textLabel()->text().contains(path));
    }
    EXPECT_TRUE(told);
    JuxNotificationClear();
}

TEST_F(PlaybackWindowTest, AFolderWithoutARecordingOpensButExportsNothing)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    mWindow = new ScreenPlaybackWindow(empty.path(), QRect(100, 100, 160, 120), 2);
    EXPECT_EQ(mWindow->manager(), nullptr);
    ASSERT_TRUE(mWindow->actionBar());
    ExportAnswerer answer(ExportAnswerer::Finish);
    EXPECT_FALSE(mWindow->saveToFile(output(QStringLiteral("clip.mp4")), QStringLiteral("Save"), {}));
    EXPECT_FALSE(answer.dialogSeen);
    EXPECT_FALSE(QFileInfo::exists(output(QStringLiteral("clip.mp4"))));
}

TEST_F(PlaybackWindowTest, TheProgramReachesTheWindowThroughTheLoadedLibrary)
{
    ASSERT_TRUE(fx.ready());
    CaptureWindowsSeam seam;
    QWidget* opened = PlaybackWindowLink::open(fx.folder().path(), QRect(100, 100, 160, 120), 2);
    ASSERT_NE(opened, nullptr);
    mWindow = qobject_cast<ScreenPlaybackWindow*>(opened);
    EXPECT_EQ(seam.playbackWindow(), opened);
    EXPECT_FALSE(seam.isPlaybackSaving());
    {
        ExportAnswerer answer(ExportAnswerer::Finish);
        EXPECT_TRUE(mWindow->saveToFile(output(QStringLiteral("clip.mp4")), QStringLiteral("Save"), {}));
        EXPECT_TRUE(answer.seamSavingWhileShown);
    }
    EXPECT_FALSE(seam.isPlaybackSaving());
    delete opened;
    EXPECT_EQ(seam.playbackWindow(), nullptr);
}
