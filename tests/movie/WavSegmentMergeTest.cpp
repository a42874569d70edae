// Joining the WAV segments of a recording, for both the system sound and the microphone: what the
// joined file holds, which segments go, and that a failed write loses none of them.
#include "FileSizeLimit.h"
#include "WavTestSupport.h"

#include "movie/record/JuxRecordVoiceTrack.h"
#include "movie/record/JuxSystemAudioRecord.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace WavSegmentMergeTest {

using MergeFunction = bool (*)(const QStringList&, const QString&);

struct Merger
{
    const char* name;
    MergeFunction merge;
};

class WavSegmentMerge : public testing::TestWithParam<Merger>
{
protected:
    QString segment(int index, const QByteArray& bytes)
    {
        const QString path = JuxSystemAudioRecord::segmentPath(target, index);
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }
    static QByteArray wav(const velmo::platform::SoundFormat& format, const QByteArray& samples)
    {
        return WavHeader::build(format, quint64(samples.size())) + samples;
    }
    bool merge(const QStringList& segments) { return GetParam().merge(segments, target); }

    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("sound_20260101_000000.wav"));
    velmo::platform::SoundFormat stereo = pcmFormat(2, 44100);
};

TEST_P(WavSegmentMerge, ASingleSegmentIsRenamedToTheTarget)
{
    const QByteArray bytes = wav(stereo, QByteArray(400, '\5'));
    const QString only = segment(0, bytes);
    ASSERT_TRUE(merge({only}));
    EXPECT_FALSE(QFile::exists(only));
    EXPECT_EQ(readWav(target).bytes, bytes);
}

TEST_P(WavSegmentMerge, SeveralSegmentsJoinUnderTheFirstHeader)
{
    // Each segment's header counts only its own data; the 44-byte one adds none.
    const QStringList parts = {segment(0, wav(stereo, QByteArray(40, 'a'))), segment(1, wav(stereo, {})),
                               segment(2, wav(stereo, QByteArray(8, 'c') + QByteArray(4, 'd')))};
    ASSERT_TRUE(merge(parts));
    const WavContents joined = readWav(target);
    EXPECT_TRUE(joined.sizesMatchFile());
    EXPECT_EQ(joined.format, stereo);
    EXPECT_EQ(joined.samples(), QByteArray(40, 'a') + QByteArray(8, 'c') + QByteArray(4, 'd'));
    EXPECT_TRUE(filesLike(dir.path(), QStringLiteral("*_part*")).isEmpty());
}

TEST_P(WavSegmentMerge, AnUnusableFirstSegmentLeavesTheHeaderToTheNextUsableOne)
{
    const velmo::platform::SoundFormat mono = pcmFormat(1, 22050);
    for (const QByteArray& first : {QByteArray(30, 'x'), QByteArray(60, 'x')}) {
        SCOPED_TRACE(first.size());
        const QStringList parts = {segment(0, first), segment(1, wav(mono, QByteArray(6, 'b'))),
                                   segment(2, wav(mono, QByteArray(4, 'c')))};
        velmo::test::LogCapture log;
        ASSERT_TRUE(merge(parts));
        const WavContents joined = readWav(target);
        EXPECT_TRUE(joined.sizesMatchFile());
        EXPECT_EQ(joined.format, mono);
        EXPECT_EQ(joined.samples(), QByteArray(6, 'b') + QByteArray(4, 'c'));
        // The unusable segment stays beside the joined file and is named in the log.
        EXPECT_EQ(filesLike(dir.path(), QStringLiteral("*_part*")), QStringList{QFileInfo(parts[0]).fileName()});
        EXPECT_FALSE(log.lines(QtWarningMsg).isEmpty());
        QFile::remove(parts[0]);
    }
}

TEST_P(WavSegmentMerge, SegmentsOfAnotherFormatAreJoinedWithAWarning)
{
    const QStringList parts = {segment(0, wav(stereo, QByteArray(4, 'a'))),
                               segment(1, wav(pcmFormat(1, 8000), QByteArray(4, 'b'))),
                               segment(2, wav(stereo, QByteArray(4, 'c')))};
    velmo::test::LogCapture log;
    ASSERT_TRUE(merge(parts));
    EXPECT_EQ(log.count(QStringLiteral("segment formats do not match")), 1);
    EXPECT_EQ(readWav(target).samples(), QByteArray(4, 'a') + QByteArray(4, 'b') + QByteArray(4, 'c'));
}

TEST_P(WavSegmentMerge, AFailedWriteKeepsEverySegment)
{
    const QByteArray samples(64 * 1024, '\7');
    const QStringList parts = {segment(0, wav(stereo, samples)), segment(1, wav(stereo, samples)),
                               segment(2, wav(stereo, samples))};
    ASSERT_TRUE(writeBytes(target, "an older file"));
    velmo::test::LogCapture log;
    {
        // Room for about two segments: the third write fails as on a full disk.
        FileSizeLimit limit(150 * 1024);
        EXPECT_FALSE(merge(parts));
    }
    for (const QString& part : parts)
        EXPECT_EQ(QFileInfo(part).size(), WavHeader::kSize + samples.size()) << part.toStdString();
    EXPECT_EQ(readWav(target).bytes, QByteArray("an older file"));
    EXPECT_TRUE(log.contains(QStringLiteral("segments kept")));
}

TEST_P(WavSegmentMerge, NothingUsableWritesNoTarget)
{
    const QStringList parts = {segment(0, QByteArray(10, 'x')), segment(1, QByteArray(50, 'y')),
                               dir.filePath(QStringLiteral("missing_part2.wav"))};
    velmo::test::LogCapture log;
    EXPECT_FALSE(merge(parts));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(filesLike(dir.path(), QStringLiteral("*_part*")).size(), 2);
    EXPECT_FALSE(merge({}));
    EXPECT_TRUE(log.contains(QStringLiteral("No segment files to merge")));
}

INSTANTIATE_TEST_SUITE_P(Recorders, WavSegmentMerge,
                         testing::Values(Merger{"SystemSound", &JuxSystemAudioRecord::mergeSegments},
                                         Merger{"Microphone", &JuxRecordVoiceTrack::mergeMicrophoneSegments}),
                         [](const testing::TestParamInfo<Merger>& info) { return info.param.name; });

// The voice track's slots for the two recorders: a state changes nothing, an error is logged.
TEST(VoiceTrackSlots, RecorderErrorsAreLoggedAndStatesChangeNothing)
{
    QTemporaryDir dir;
    JuxRecordVoiceTrack track(QRect(0, 0, 64, 64), dir.path(), nullptr);
    struct Case
    {
        const char* error;
        const char* line;
    };
    for (const Case& c :
         {Case{"onSystemAudioError",
               "[JuxRecordVoiceTrack::onSystemAudioError] System audio recorder error:"},
          Case{"onMicrophoneError", "[JuxRecordVoiceTrack::onMicrophoneError] Microphone recorder error:"}}) {
        velmo::test::LogCapture log;
        ASSERT_TRUE(QMetaObject::invokeMethod(&track, c.error, Q_ARG(QAudio::Error, QAudio::IOError))) << c.error;
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.line))) << c.error;
    }
    for (const char* slot : {"onSystemAudioStateChanged", "onMicrophoneStateChanged"}) {
        velmo::test::LogCapture log;
        ASSERT_TRUE(QMetaObject::invokeMethod(&track, slot, Q_ARG(QAudio::State, QAudio::StoppedState))) << slot;
        EXPECT_TRUE(log.lines().isEmpty()) << slot;
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "nothing is recorded";
}

TEST(PathListForLog, HashesTheListWithoutNamingAFile)
{
    EXPECT_EQ(describeListForLog({}), QStringLiteral("empty"));
    // Reference values of 64-bit FNV-1a over the count and each item's UTF-16 units.
    EXPECT_EQ(describeListForLog({QStringLiteral("a")}), QStringLiteral("c01e7e945742f7c4"));
    EXPECT_EQ(describeListForLog({QStringLiteral("microphone_part0.wav"), QStringLiteral("x")}),
              QStringLiteral("f54d82e3205dc5fa"));
}

TEST(PathListForLog, LongListsAndItemsAreSampledAtBothEnds)
{
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("seg_part%1.wav").arg(i);
    QStringList middleChanged = many;
    middleChanged[150] = QStringLiteral("other");
    QStringList endChanged = many;
    endChanged[299] = QStringLiteral("other");
    EXPECT_EQ(describeListForLog(many), describeListForLog(middleChanged));
    EXPECT_NE(describeListForLog(many), describeListForLog(endChanged));
    EXPECT_EQ(describeListForLog(many).size(), 16);

    const QString longItem = QString(5000, 'a') + QString(5000, 'b');
    QString middle = longItem;
    middle[5000] = 'z';
    QString tail = longItem;
    tail[9999] = 'z';
    EXPECT_EQ(describeListForLog({longItem}), describeListForLog({middle}));
    EXPECT_NE(describeListForLog({longItem}), describeListForLog({tail}));
}

} // namespace WavSegmentMergeTest
