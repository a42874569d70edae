// The playback window's Save through the real save dialog in each moving-picture format, and its
// Copy, read back by the tools other programs use; the recorder's libraries given back once its
// windows are gone.
#include "RecordWindowProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <ostream>

#include <sys/stat.h>

namespace {

using namespace recprogram;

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
