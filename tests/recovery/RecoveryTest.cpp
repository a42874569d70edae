// Recordings cut short: which scratch folders count as interrupted and where they are moved,
// what of their metadata is read, and the WAV repair, whose output soxi reads back.
#include "base/StaticDefaultLists.h"
#include "recording/RecordingFolders.h"
#include "recording/RecordingRecoveryManager.h"
#include "recording/RecordingRecoveryMeta.h"
#include "recording/RecordingRepair.h"
#include "recording/RecordingWavRepair.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "utils/FileUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace RRM = RecordingRecoveryManager;
using velmo::test::runChild;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray chunk(const QByteArray& id, const QByteArray& body, int declared = -1)
{
    QByteArray c = id + le32(quint32(declared < 0 ? body.size() : declared)) + body;
    if (body.size() % 2) {
        c += '\0';
    }
    return c;
}

// 16-bit stereo PCM at 8000 Hz: four bytes an audio frame.
QByteArray fmtBody(int length = 16)
{
    const QByteArray full = le16(1) + le16(2) + le32(8000) + le32(32000) + le16(4) + le16(16);
    return full.left(length);
}

// A WAV file as a recorder leaves it: `chunks` after the RIFF header, whose size is `riffSize`.
QByteArray wav(const QByteArray& chunks, quint32 riffSize)
{
    return "RIFF" + le32(riffSize) + "WAVE" + chunks;
}

QByteArray samples(int bytes)
{
    QByteArray s(bytes, '\0');
    for (int i = 0; i < bytes; ++i) {
        s[i] = char(i * 7);
    }
    return s;
}

QString soxiSamples(const QString& path)
{
    const auto r = runChild("soxi", {"-s", path});
    return r.exitCode == 0 ? r.out.trimmed() : QStringLiteral("error: ") + r.err.trimmed();
}

struct WavCase
{
    const char* what;
    QByteArray file;
    bool ok;
    QString error;
    qint64 dataBytes; // the repaired copy's audio bytes (ok cases)
};

class WavRepair : public ::testing::TestWithParam<WavCase>
{
protected:
    QTemporaryDir dir;
};

TEST_P(WavRepair, FixesTheSizesAndDropsAPartialFrame)
{
    const WavCase& c = GetParam();
    const QString input = dir.filePath("in.wav");
    const QString output = dir.filePath("out.wav");
    ASSERT_TRUE(writeFile(input, c.file));
    const RRM::WavRepairResult result = RRM::repairWavFile(input, output);
    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(readFile(input), c.file) << "the damaged file stays as it was";
    if (!c.ok) {
        EXPECT_FALSE(QFile::exists(output));
        return;
    }
    const QByteArray repaired = readFile(output);
    const qint64 dataStart = repaired.size() - c.dataBytes;
    EXPECT_EQ(qFromLittleEndian<quint32>(repaired.constData() + 4), quint32(repaired.size() - 8));
    EXPECT_EQ(qFromLittleEndian<quint32>(repaired.constData() + dataStart - 4), quint32(c.dataBytes));
    EXPECT_EQ(repaired.mid(int(dataStart)), c.file.mid(int(dataStart), int(c.dataBytes)));
    EXPECT_EQ(soxiSamples(output), QString::number(c.dataBytes / 4));
}

const QByteArray kFmt = chunk("fmt ", fmtBody());

INSTANTIATE_TEST_SUITE_P(
    Files, WavRepair,
    ::testing::Values(
        WavCase{"SizesLeftAtZeroWholeFrames", wav(kFmt + chunk("data", samples(4000), 0), 0), true, {}, 4000},
        WavCase{
            "CutInsideAFrame", wav(kFmt + chunk("data", samples(4003), 0).left(8 + 4003), 0), true, {}, 4000},
        WavCase{"ChunkBeforeDataWithOddLength",
                wav(kFmt + chunk("LIST", "abc") + chunk("data", samples(400), 0), 0),
                true,
                {},
                400},
        WavCase{"SizesTooLarge", wav(kFmt + chunk("data", samples(800), 99999), 99999), true, {}, 800},
        WavCase{"AlreadyConsistent", wav(kFmt + chunk("data", samples(400)), 4 + 24 + 8 + 400), false, {}, 0},
        WavCase{"NotRiff", "RIFX" + le32(0) + "WAVE" + kFmt, false, "Invalid RIFF/WAVE header", 0},
        WavCase{"TooShortForAnyHeader", QByteArray("RIFF"), false, "Invalid RIFF/WAVE header", 0},
        WavCase{"ShortFormatChunk", wav(chunk("fmt ", fmtBody(14)) + chunk("data", samples(40), 0), 0), false,
                "Invalid WAV format chunk", 0},
        WavCase{"FileEndsInTheFormatChunk", wav(QByteArray("fmt " + le32(16) + fmtBody()).left(8 + 10), 0),
                false, "Incomplete WAV format chunk", 0},
        WavCase{"NoDataChunk", wav(kFmt + chunk("LIST", samples(20)), 0), false,
                "Missing WAV format or data chunk", 0},
        WavCase{"NoFormatBeforeData", wav(chunk("data", samples(40), 0), 0), false,
                "Missing WAV format or data chunk", 0},
        WavCase{
            "ZeroBlockAlign",
            wav(chunk("fmt ", fmtBody().left(12) + le16(0) + le16(16)) + chunk("data", samples(40), 0), 0),
            false, "Missing WAV format or data chunk", 0},
        WavCase{"ChunkLongerThanTheFile",
                wav(kFmt + chunk("LIST", samples(10), 5000) + chunk("data", samples(40)), 0), false,
                "Missing WAV format or data chunk", 0}),
    [](const ::testing::TestParamInfo<WavCase>& info) { return info.param.what; });

TEST(WavRepairOutput, AnUnwritableTargetLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString input = dir.filePath("in.wav");
    ASSERT_TRUE(writeFile(input, wav(kFmt + chunk("data", samples(400), 0), 0)));
    ASSERT_TRUE(writeFile(dir.filePath("file"), "x"));
    const RRM::WavRepairResult result = RRM::repairWavFile(input, dir.filePath("file/out.wav"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Failed to write recovered WAV file");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList({"file", "in.wav"}));
}

TEST(RecoverAudioTracks, RepairsTheRecordersFilesOnceAndLeavesTheRest)
{
    QTemporaryDir dir;
    const QString voice = dir.filePath("Voice/");
    const QByteArray damaged = wav(kFmt + chunk("data", samples(4002), 0).left(8 + 4002), 0);
    const QByteArray sound = wav(kFmt + chunk("data", samples(400)), 4 + 24 + 8 + 400);
    ASSERT_TRUE(writeFile(voice + "system_audio.wav", damaged));
    ASSERT_TRUE(writeFile(voice + "microphone-1.wav", damaged));
    ASSERT_TRUE(writeFile(voice + "microphone-2.wav", sound));
    ASSERT_TRUE(writeFile(voice + "microphone-3_recovered.wav", damaged));
    ASSERT_TRUE(writeFile(voice + "other.wav", damaged));
    velmo::test::LogCapture log;
    RRM::RecoverAudioTracks(dir.path());
    EXPECT_EQ(QDir(voice).entryList(QDir::Files, QDir::Name),
              QStringList({"microphone-1.wav", "microphone-1_recovered.wav", "microphone-2.wav",
                           "microphone-3_recovered.wav", "other.wav", "system_audio.wav",
                           "system_audio_recovered.wav"}));
    EXPECT_EQ(soxiSamples(voice + "system_audio_recovered.wav"), "1000");
    EXPECT_EQ(log.count("Failed to recover WAV track"), 0) << "a consistent file is no failure";
}

struct MetaCase
{
    const char* what;
    QByteArray meta; // empty: no file
    bool ok;
    QRect area;
    int flags;
    const char* warning;
};

class PlaybackParamsFromMeta : public ::testing::TestWithParam<MetaCase>
{
};

TEST_P(PlaybackParamsFromMeta, ReadsTheAreaAndTracksOrRefuses)
{
    const MetaCase& c = GetParam();
    QTemporaryDir dir;
    if (!c.meta.isEmpty()) {
        ASSERT_TRUE(writeFile(dir.filePath("TrackManager.meta"), c.meta));
    }
    velmo::test::LogCapture log;
    RRM::PlaybackParams params;
    EXPECT_EQ(RRM::LoadPlaybackParams(dir.path(), params), c.ok);
    if (c.ok) {
        EXPECT_EQ(params.area, c.area);
        EXPECT_EQ(params.trackFlags, c.flags);
    } else {
        EXPECT_EQ(log.count(c.warning), 1) << log.lines().join("\n").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlaybackParamsFromMeta,
    ::testing::Values(MetaCase{"MouseAndKeyboard",
                               R"({"recordArea":{"x":-5,"y":7,"width":640,"height":480},
                     "tracks":{"mouseTrack":true,"keyboardTrack":true,"screenTrack":true}})",
                               true, QRect(-5, 7, 640, 480), 6, ""},
                      MetaCase{"NoTracksObject", R"({"recordArea":{"x":1,"y":2,"width":3,"height":4}})", true,
                               QRect(1, 2, 3, 4), 0, ""},
                      MetaCase{"TracksAsText",
                               R"({"recordArea":{"width":3,"height":4},"tracks":{"mouseTrack":"yes"}})", true,
                               QRect(0, 0, 3, 4), 0, ""},
                      MetaCase{"ZeroWidth",
                               R"({"recordArea":{"x":1,"y":2,"width":0,"height":4}})",
                               false,
                               {},
                               0,
                               "Invalid recording area"},
                      MetaCase{"CutShort",
                               R"({"recordArea":{"x":1,"y":2,"width":30,"hei)",
                               false,
                               {},
                               0,
                               "Invalid recording metadata:"},
                      MetaCase{"AnArray", "[1,2]", false, {}, 0, "Invalid recording metadata:"},
                      MetaCase{"Missing", "", false, {}, 0, "Failed to open recording metadata:"},
                      MetaCase{"Oversized",
                               R"({"recordArea":{"x":1,"y":2,"width":30,"height":40},"pad":")" +
                                   QByteArray(int(RRM::kMaxMetadataBytes), 'a') + R"("})",
                               false,
                               {},
                               0,
                               "Invalid recording metadata: too large"}),
    [](const ::testing::TestParamInfo<MetaCase>& info) { return info.param.what; });

// The Temp folder's scratch folders and recovery sessions, removed again at the end.
class Archiving : public ::testing::Test
{
protected:
    Archiving()
    {
        record = getTempFileName(StaticDefaults::kRecordTempFile);
        quick = getTempFileName(StaticDefaults::kQuickRecordTempFile);
        recovery = getTempFileName("RecordingRecovery");
    }
    ~Archiving() override
    {
        for (const QString& folder : QStringList({record, quick, recovery}) + extra) {
            QDir(folder).removeRecursively();
        }
        QFile::remove(recovery);
    }
    QStringList sessions() const
    {
        return QDir(recovery).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString record;
    QString quick;
    QString recovery;
    QStringList extra;
};

TEST_F(Archiving, OnlyFoldersWithRealFilesCount)
{
    struct Case
    {
        const char* what;
        QStringList files; // inside RecordTempFile
        bool interrupted;
    };
    const Case cases[] = {
        {"empty folders", {"Screen/", "Voice/"}, false},
        {"only .DS_Store files", {".DS_Store", "Screen/.DS_Store"}, false},
        {"one hidden file", {"Screen/.part"}, true},
        {"a video", {"Screen/screen_record.mp4"}, true},
    };
    for (const Case& c : cases) {
        QDir(record).removeRecursively();
        for (const QString& file : c.files) {
            if (file.endsWith('/')) {
                QDir().mkpath(record + '/' + file);
            } else {
                ASSERT_TRUE(writeFile(record + '/' + file, "x"));
            }
        }
        EXPECT_EQ(RRM::hasRecordingContent(record), c.interrupted) << c.what;
        EXPECT_EQ(RRM::findInterruptedRecordings(), c.interrupted ? QStringList{record} : QStringList())
            << c.what;
    }
}

// A recording whose export was written ended in order, whatever ended the program after it.
TEST_F(Archiving, AnExportedRecordingIsNoInterruptedOne)
{
    ASSERT_TRUE(writeFile(record + "/Screen/screen_record.mp4", "video"));
    ASSERT_TRUE(writeFile(quick + "/Screen/screen_record.mp4", "quick"));
    RecordingFolders::markExported(record);
    EXPECT_TRUE(RecordingFolders::isExported(record));
    EXPECT_FALSE(RecordingFolders::isExported(quick));
    EXPECT_EQ(RRM::findInterruptedRecordings(), QStringList{quick});
    QStringList out;
    RRM::collectInterruptedRecordings(out);
    ASSERT_EQ(out.size(), 1);
    EXPECT_TRUE(out.first().endsWith("/QuickRecordTempFile"));
    EXPECT_TRUE(QFile::exists(record + "/Screen/screen_record.mp4")) << "left to the scratch clean-up";
}

// Recordings archived at earlier starts and never answered (the program ended with the question
// open, or Recover opened another one) are offered again after the new ones, newest first; those
// recovered and exported since, and empty ones, go.
TEST_F(Archiving, RecordingsArchivedEarlierAndNeverAnsweredAreOfferedAgain)
{
    const QString older = recovery + "/20260101_100000_000";
    const QString newer = recovery + "/20260202_100000_000";
    const QString done = recovery + "/20260303_100000_000";
    const QString empty = recovery + "/20260304_100000_000";
    ASSERT_TRUE(writeFile(older + "/RecordTempFile/TrackManager.meta", "older"));
    ASSERT_TRUE(writeFile(newer + "/QuickRecordTempFile/Screen/screen_record.mp4", "newer"));
    ASSERT_TRUE(writeFile(newer + "/RecordTempFile/Screen/screen_record.mp4", "newer too"));
    ASSERT_TRUE(writeFile(done + "/RecordTempFile/Screen/screen_record.mp4", "recovered and exported"));
    RecordingFolders::markExported(done + "/RecordTempFile");
    ASSERT_TRUE(QDir().mkpath(empty + "/RecordTempFile/Screen"));
    ASSERT_TRUE(writeFile(record + "/Screen/screen_record.mp4", "new"));
    QStringList out;
    RRM::collectInterruptedRecordings(out);
    ASSERT_EQ(out.size(), 4) << qPrintable(out.join(' '));
    EXPECT_EQ(readFile(out[0] + "/Screen/screen_record.mp4"), "new");
    EXPECT_EQ(out.mid(1), QStringList({newer + "/RecordTempFile", newer + "/QuickRecordTempFile",
                                       older + "/RecordTempFile"}));
    EXPECT_FALSE(QFile::exists(done));
    EXPECT_FALSE(QFile::exists(empty));
    // Nothing new: the waiting ones alone, in the same order.
    RRM::collectInterruptedRecordings(out);
    EXPECT_EQ(out.size(), 4);
}

// A recording removed goes with its session once that holds nothing else; a scratch folder's
// parent, the Temp folder, stays.
TEST_F(Archiving, ARemovedRecordingTakesItsEmptySessionAlong)
{
    const QString session = recovery + "/20260101_100000_000";
    ASSERT_TRUE(writeFile(session + "/RecordTempFile/TrackManager.meta", "a"));
    ASSERT_TRUE(writeFile(session + "/QuickRecordTempFile/TrackManager.meta", "b"));
    RecordingFolders::removeRecording(session + "/RecordTempFile");
    EXPECT_TRUE(QFile::exists(session + "/QuickRecordTempFile/TrackManager.meta"));
    RecordingFolders::removeRecording(session + "/QuickRecordTempFile");
    EXPECT_FALSE(QFile::exists(session));
    ASSERT_TRUE(writeFile(record + "/TrackManager.meta", "c"));
    RecordingFolders::removeRecording(record);
    EXPECT_FALSE(QFile::exists(record));
    EXPECT_TRUE(QFileInfo(QFileInfo(record).absolutePath()).isDir());
}

TEST_F(Archiving, BothFoldersMoveIntoOneSessionInOrder)
{
    ASSERT_TRUE(writeFile(quick + "/Screen/screen_record.mp4", "quick"));
    ASSERT_TRUE(writeFile(record + "/TrackManager.meta", "record"));
    QStringList out;
    RRM::collectInterruptedRecordings(out);
    ASSERT_EQ(sessions().size(), 1);
    const QString session = recovery + '/' + sessions().first();
    EXPECT_EQ(out, QStringList({session + "/RecordTempFile", session + "/QuickRecordTempFile"}));
    EXPECT_EQ(readFile(out[0] + "/TrackManager.meta"), "record");
    EXPECT_EQ(readFile(out[1] + "/Screen/screen_record.mp4"), "quick");
    EXPECT_FALSE(QFile::exists(record) || QFile::exists(quick)) << "a new recording finds nothing to wipe";

    // Unanswered, the same two wait at the next start, in no new session.
    const QStringList first = out;
    RRM::collectInterruptedRecordings(out);
    EXPECT_EQ(out, first);
    EXPECT_EQ(sessions().size(), 1) << "no empty session for nothing";
}

TEST_F(Archiving, NumberedFoldersOfRecordingsMadeBesideAHeldOneAreOfferedToo)
{
    // A playback window held "RecordTempFile", so the next recording took "RecordTempFile_2" and
    // was killed; the next start's scratch clean-up would remove it unless recovery takes it first.
    const QString second = record + "_2";
    const QString tenth = record + "_10";
    const QString notOurs = record + "_2b";
    extra = QStringList({second, tenth, notOurs});
    ASSERT_TRUE(writeFile(second + "/Screen/screen_record.mp4", "second"));
    ASSERT_TRUE(writeFile(tenth + "/TrackManager.meta", "tenth"));
    ASSERT_TRUE(writeFile(notOurs + "/Screen/screen_record.mp4", "other"));
    QDir().mkpath(record + "_3/Screen"); // empty: nothing to recover
    extra << record + "_3";
    EXPECT_EQ(RRM::findInterruptedRecordings(), QStringList({second, tenth}));
    QStringList out;
    RRM::collectInterruptedRecordings(out);
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(readFile(out[0] + "/Screen/screen_record.mp4"), "second");
    EXPECT_EQ(readFile(out[1] + "/TrackManager.meta"), "tenth");
    EXPECT_FALSE(QFile::exists(second) || QFile::exists(tenth));
    EXPECT_TRUE(QFile::exists(notOurs + "/Screen/screen_record.mp4"));
}

TEST_F(Archiving, ATakenSessionNameGetsTheNextNumber)
{
    // Sessions made within the same millisecond share the time stamp.
    const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
    QStringList made;
    for (int n = 0; n < 3; ++n) {
        made << QFileInfo(RRM::CreateRecoverySessionDir(now)).fileName();
    }
    EXPECT_EQ(made, QStringList({"20260304_050607_089", "20260304_050607_089_1", "20260304_050607_089_2"}));
    EXPECT_EQ(sessions(), made);
}

TEST_F(Archiving, WithoutASessionTheFoldersAreOfferedInPlace)
{
    ASSERT_TRUE(writeFile(record + "/Screen/screen_record.mp4", "video"));
    ASSERT_TRUE(writeFile(recovery, "a file where the sessions go"));
    velmo::test::LogCapture log;
    QStringList out;
    RRM::collectInterruptedRecordings(out);
    EXPECT_EQ(out, QStringList{record});
    EXPECT_EQ(readFile(record + "/Screen/screen_record.mp4"), "video");
    EXPECT_EQ(log.count("Failed to create recovery directory:"), 1);
}

} // namespace
