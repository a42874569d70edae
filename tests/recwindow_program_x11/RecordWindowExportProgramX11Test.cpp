// The playback window's Save through the real save dialog in each moving-picture format, and its
// Copy, read back by the tools other programs use; the recorder's libraries given back once its
// windows are gone.
#include "RecordWindowProgram.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <ostream>

#include <sys/stat.h>

namespace {

using namespace recprogram;
using velmo::test::ProgramWidgets;
using velmo::test::ShownWidget;
using velmo::test::ShownWindow;

// How many frames the tool lists for the file.
int gifFrames(const QString& file)
{
    const QString info = run(QStringLiteral("gifsicle"), {QStringLiteral("--info"), file});
    const QRegularExpression images(QStringLiteral("(\\d+) images"));
    const QRegularExpressionMatch match = images.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

int webpFrames(const QString& file)
{
    const QString info = run(QStringLiteral("webpmux"), {QStringLiteral("-info"), file});
    const QRegularExpression frames(QStringLiteral("Number of frames: (\\d+)"));
    const QRegularExpressionMatch match = frames.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// How long the file plays: the sum of its pictures' lengths; -1 for a still picture.
int webpPlayedMs(const QString& file)
{
    const QString info = run(QStringLiteral("webpmux"), {QStringLiteral("-info"), file});
    if (!info.contains(QStringLiteral("Number of frames"))) {
        return -1;
    }
    // "  1:  640  480  no  0  0  40  none  no  1234  lossy": number, size, alpha, offset, duration.
    const QRegularExpression row(QStringLiteral("^\\s*\\d+:\\s+\\d+\\s+\\d+\\s+\\w+\\s+\\d+\\s+\\d+\\s+(\\d+)"),
                                 QRegularExpression::MultilineOption);
    int sum = 0;
    for (auto it = row.globalMatch(info); it.hasNext();) {
        sum += it.next().captured(1).toInt();
    }
    return sum;
}

int gifPlayedMs(const QString& file)
{
    const QString packets = probe(file, QStringLiteral("v:0"), QStringLiteral("packet=duration_time"));
    double seconds = 0;
    for (const QString& line : packets.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        seconds += line.trimmed().toDouble();
    }
    return seconds > 0 ? int(seconds * 1000) : -1;
}

struct SaveCase
{
    int encodeFormat;
    const char* suffix;
    int (*frames)(const QString&);
    int (*playedMs)(const QString&);
};

void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.suffix;
}

class PlaybackSaveProgram : public RecordWindowProgram, public testing::WithParamInterface<SaveCase>
{
protected:
    void SetUp() override
    {
        writeSettings(velmo.configDir(),
                      QJsonObject{{"JuxMovie.playback.encodeFormat", GetParam().encodeFormat}});
        // The program runs under the usual umask of a desktop session.
        mUmask = ::umask(022);
        RecordWindowProgram::SetUp();
    }
    void TearDown() override { ::umask(mUmask); }

    mode_t mUmask = 0;
};

TEST_P(PlaybackSaveProgram, SaveWritesTheChosenFileWithManyFrames)
{
    ASSERT_TRUE(QDir().mkpath(velmo.desktop()));
    recordAndPlayBack(3000);
    const QString target = velmo.desktop() + "/clip." + GetParam().suffix;
    ASSERT_NO_FATAL_FAILURE(saveThroughDialog(target));

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(target).isFile() && !themeBand(band()); }, 120000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_GT(GetParam().frames(target), 5) << "a moving picture";
    struct stat written
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &written), 0);
    EXPECT_EQ(written.st_mode & 0777, 0644u) << "the mode the umask gives";
    EXPECT_EQ(QDir(velmo.desktop()).entryList(QDir::Files), QStringList{QFileInfo(target).fileName()})
        << "nothing beside the file";
}

// A window that did not change while it was recorded: the file lasts as long as the recording.
TEST_P(PlaybackSaveProgram, AStillRecordingKeepsItsLength)
{
    ASSERT_TRUE(QDir().mkpath(velmo.desktop()));
    constexpr int kRecordMs = 4000;
    recordAndPlayBack(kRecordMs, false);
    const QString target = velmo.desktop() + "/still." + GetParam().suffix;
    ASSERT_NO_FATAL_FAILURE(saveThroughDialog(target));

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(target).isFile() && !themeBand(band()); }, 120000))
        << qPrintable(velmo.log().right(3000));
    const int played = GetParam().playedMs(target);
    // The clicks on record and stop take their time around the wait.
    EXPECT_GE(played, kRecordMs - 500) << "a still picture plays -1";
    EXPECT_LE(played, kRecordMs + 3000);
}

INSTANTIATE_TEST_SUITE_P(Formats, PlaybackSaveProgram,
                         testing::Values(SaveCase{1, "gif", gifFrames, gifPlayedMs},
                                         SaveCase{3, "webp", webpFrames, webpPlayedMs}),
                         [](const testing::TestParamInfo<SaveCase>& info) {
                             return std::string(info.param.suffix);
                         });

// MP4 chosen in the window and a name typed with the suffix of another format the dialog offers:
// the file is of the format its name says, and nothing else is written.
TEST_F(RecordWindowProgram, SaveAsATypedGifNameWritesAGif)
{
    ASSERT_TRUE(QDir().mkpath(velmo.desktop()));
    recordAndPlayBack(3000);
    const QString target = velmo.desktop() + "/x.gif";
    ASSERT_NO_FATAL_FAILURE(saveThroughDialog(target));

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(target).isFile() && !themeBand(band()); }, 120000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(
        run(QStringLiteral("file"), {QStringLiteral("-b"), QStringLiteral("--mime-type"), target}).trimmed(),
        QStringLiteral("image/gif"));
    EXPECT_GT(gifFrames(target), 5) << "a moving picture";
    EXPECT_EQ(QDir(velmo.desktop()).entryList(QDir::Files), QStringList{QStringLiteral("x.gif")});
}

// With the recording left open after an export, its completion box says where the file went and
// opens its folder, in either theme.
class ExportCompletionProgram : public RecordWindowProgram, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        exitAfterExport = false;
        ASSERT_FALSE(velmo::test::copyHelperProgram(QStringLiteral("velmo_arg_recorder"), mTools.path()).isEmpty());
        ASSERT_TRUE(QFile::rename(mTools.filePath(QStringLiteral("velmo_arg_recorder")),
                                  mTools.filePath(QStringLiteral("xdg-open"))));
        velmo.setEnv(QStringLiteral("PATH"), mTools.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        velmo.setEnv(QStringLiteral("VELMO_ARG_RECORD"), opened());
        writeSettings(velmo.configDir(), QJsonObject{{"Appearance.ThemeMode", GetParam()}});
        RecordWindowProgram::SetUp();
    }
    QString opened() const { return mTools.filePath(QStringLiteral("opened.txt")); }

    QTemporaryDir mTools;
};

TEST_P(ExportCompletionProgram, TheBoxSaysWhereTheFileIsAndOpensItsFolder)
{
    ASSERT_TRUE(QDir().mkpath(velmo.desktop()));
    recordAndPlayBack(1500);
    const QString target = velmo.desktop() + "/done.gif";
    ASSERT_NO_FATAL_FAILURE(saveThroughDialog(target));

    ProgramWidgets& shown = velmo.shown();
    const QString saying = QStringLiteral("Saved to ") + QDir::toNativeSeparators(target);
    const auto label = shown.waitFor(
        [&](const ShownWidget& w) {
            return w.window == QLatin1String("Export Complete") &&
                   QString(w.name).remove(QChar(0x200B)) == saying;
        },
        120000);
    ASSERT_TRUE(label) << qPrintable(shown.lastText()) << qPrintable(velmo.log().right(3000));
    EXPECT_TRUE(QFileInfo(target).isFile());
    const auto button = shown.waitNamed(QStringLiteral("Open folder"), QStringLiteral("Button"));
    ASSERT_TRUE(button) << qPrintable(shown.lastText());
    if (qEnvironmentVariable("VELMO_CHECK_WINDOWS_PICTURES") == QLatin1String("all")) {
        const QString folder = velmo::test::TestEnvironment::binDir() + QStringLiteral("/../test-pictures");
        QDir().mkpath(folder);
        const auto window = shown.waitWindow([](const ShownWindow& w) { return w.title == "Export Complete"; });
        if (window) {
            rootImage(input.conn(), input.root(), window->frame.isEmpty() ? window->rect : window->frame)
                .save(folder + QStringLiteral("/export-complete-%1.png").arg(GetParam()));
        }
    }
    ASSERT_TRUE(shown.clickNamed(QStringLiteral("Open folder"), QStringLiteral("Button")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(opened()); }, 15000)) << qPrintable(velmo.log().right(3000));
    QFile record(opened());
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QUrl::fromLocalFile(velmo.desktop()).toString())) << qPrintable(lines.join(' '));
    EXPECT_TRUE(shown.waitGone(saying)) << "the box closes";
}

INSTANTIATE_TEST_SUITE_P(Themes, ExportCompletionProgram, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "light" : "dark");
                         });

TEST_F(RecordWindowProgram, CopyLeavesTheUrlOfAnExistingMp4)
{
    clearClipboard();
    recordAndPlayBack(2000);
    chord(keysym::kControlL, keysym::letter('c'));
    const QString uris = copiedUris();
    ASSERT_FALSE(uris.isEmpty()) << qPrintable(velmo.log().right(3000));
    const QUrl url(uris.section(QLatin1Char('\n'), 0, 0).trimmed());
    ASSERT_TRUE(url.isLocalFile()) << qPrintable(uris);
    const QString copied = url.toLocalFile();
    ASSERT_TRUE(QFileInfo(copied).isFile());
    EXPECT_EQ(QFileInfo(copied).suffix(), QStringLiteral("mp4"));
    EXPECT_EQ(probe(copied, "v:0", "stream=codec_name,width,height"), "h264,640,480");
}

// The recorder's libraries (the engine with FFmpeg) stay while a recording or its playback window
// is open, whatever memory the program gives back meanwhile, go once the window has closed after
// its Copy, and come back for the next recording, which records and copies as the first did.
TEST_F(RecordWindowProgram, TheRecorderLibrariesStayWhileInUseGoAfterwardsAndComeBackForTheNextRecording)
{
    const auto mapped = [&](const char* file) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(velmo.pid()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file);
    };
    const auto releases = [&] {
        return velmo.log().count(QStringLiteral("[IdleMemoryRelease::releaseNow]"));
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        clearClipboard();
        const int before = releases();
        recordAndPlayBack(1500);
        // The frame hid at the stop: the program gives memory back while the playback is open.
        ASSERT_TRUE(QTest::qWaitFor([&] { return releases() > before; }, 30000))
            << qPrintable(velmo.log().right(3000));
        EXPECT_TRUE(mapped("/libVelmoRecording.so"));
        EXPECT_TRUE(mapped("/libavcodec.so"));

        chord(keysym::kControlL, keysym::letter('c'));
        const QString uris = copiedUris();
        ASSERT_FALSE(uris.isEmpty()) << qPrintable(velmo.log().right(3000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !mapped("/libVelmoRecording.so") && !mapped("/libavcodec.so"); }, 30000))
            << qPrintable(velmo.log().right(3000));
        const QString copied = QUrl(uris.section(QLatin1Char('\n'), 0, 0).trimmed()).toLocalFile();
        EXPECT_EQ(probe(copied, "v:0", "stream=codec_name,width,height"), "h264,640,480");
    }
}

} // namespace
