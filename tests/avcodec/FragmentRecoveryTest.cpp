// Repair of interrupted recordings: a recorder killed while writing leaves a fragmented MP4
// whose complete fragments the repair keeps; cut-off or hostile boxes are dropped, never read
// past, and a failed repair leaves no file behind.
#include "platform/media/avcodec/RecoverFragmentedMp4Tail.h"
#include "platform/media/avcodec/h264Decoder.h"
#include "platform/media/avcodec/h264Encoder.h"

#include "AvTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>

namespace {

struct TopBox {
    QByteArray type;
    int offset;
    int size;
};

// The top-level boxes of a small, well-formed file of ours (32-bit sizes).
QList<TopBox> topLevelBoxes(const QByteArray& bytes)
{
    QList<TopBox> boxes;
    for (int at = 0; at + 8 <= bytes.size();) {
        const int size = static_cast<int>(qFromBigEndian<quint32>(bytes.constData() + at));
        if (size < 8) {
            break;
        }
        boxes.append({bytes.mid(at + 4, 4), at, size});
        at += size;
    }
    return boxes;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray be32(quint32 v)
{
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

QByteArray box(const char* type, const QByteArray& payload)
{
    return be32(static_cast<quint32>(8 + payload.size())) + QByteArray(type, 4) + payload;
}

int countOf(const QByteArray& bytes, const char* type)
{
    return bytes.count(QByteArray(type));
}

// Files other than the ones the test wrote: a failed repair must leave nothing.
QStringList strayFiles(const QString& folder, const QStringList& known)
{
    QStringList stray = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : known) {
        stray.removeAll(name);
    }
    return stray;
}

} // namespace

TEST(FragmentRecovery, KilledRecorderLeavesEveryCompleteFragmentReadable)
{
    QTemporaryDir dir;
    const QString video = dir.filePath("screen_record.mp4");
    QProcess recorder;
    recorder.start(QCoreApplication::applicationDirPath() + "/avcodec_record_helper", {video, "160", "120"});
    ASSERT_TRUE(recorder.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    while (countOf(readAll(video), "moof") < 5 && clock.elapsed() < 30000 && recorder.state() == QProcess::Running) {
        QThread::msleep(30);
    }
    ::kill(static_cast<pid_t>(recorder.processId()), SIGKILL);
    ASSERT_TRUE(recorder.waitForFinished(10000));
    ASSERT_EQ(recorder.exitStatus(), QProcess::CrashExit);
    const QByteArray killed = readAll(video);
    ASSERT_GE(countOf(killed, "moof"), 5);

    // As the kill left it, and cut inside the media data of its last fragment.
    const QList<TopBox> boxes = topLevelBoxes(killed);
    int lastData = -1;
    for (const TopBox& b : boxes) {
        if (b.type == "mdat" && b.offset + b.size <= killed.size()) {
            lastData = b.offset;
        }
    }
    ASSERT_GT(lastData, 0);
    int completeBeforeCut = 0;
    for (const TopBox& b : boxes) {
        completeBeforeCut += b.type == "mdat" && b.offset < lastData ? 1 : 0;
    }
    const QString cut = dir.filePath("cut.mp4");
    writeAll(cut, killed.left(lastData + 40));

    const struct Case {
        const char* name;
        QString damaged;
        int expectedFragments; // -1: at least 4
    } cases[] = {{"as killed", video, -1}, {"cut mid-fragment", cut, completeBeforeCut}};
    for (const Case& c : cases) {
        const QByteArray before = readAll(c.damaged);
        const QString repaired = dir.filePath(QStringLiteral("repaired.mp4"));
        const JuxFragmentedMp4RecoveryResult result = RecoverFragmentedMp4Tail(c.damaged, repaired);
        ASSERT_TRUE(result.repairedWritten) << c.name;
        if (c.expectedFragments < 0) {
            EXPECT_GE(result.fragments, 4) << c.name;
        } else {
            EXPECT_EQ(result.fragments, c.expectedFragments) << c.name;
        }
        EXPECT_EQ(readAll(c.damaged), before) << c.name << ": the damaged file was changed";

        const avtest::VideoProbe probe = avtest::probe(repaired);
        EXPECT_EQ(probe.codecs, QStringList{"h264"}) << c.name;
        EXPECT_EQ(QSize(probe.width, probe.height), QSize(160, 120)) << c.name;
        EXPECT_EQ(probe.videoFrames, 10 * result.fragments) << c.name;
        EXPECT_EQ(probe.errors, QString()) << c.name;

        h264Decoder decoder(repaired, H264DecodeParams{});
        ASSERT_EQ(decoder.getFrameCount(), 10 * result.fragments) << c.name;
        for (int i : {decoder.getFrameCount() - 1, 0, 17}) {
            QImage expected(160, 120, QImage::Format_ARGB32_Premultiplied);
            expected.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
            EXPECT_LE(avtest::meanDifference(decoder.decodeFrame(i), expected), 6.0) << c.name << " frame " << i;
        }
    }
}

// A recorder that stands still (a quiet screen gives no new pictures) still gets its last pictures
// to disk: the open fragment is ended by time, not only by the pictures after it.
TEST(FragmentRecovery, AStillRecorderLeavesItsLastPicturesInACompleteFragment)
{
    const int cases[] = {1, 3, 13};
    for (const int pictures : cases) {
        SCOPED_TRACE(pictures);
        QTemporaryDir dir;
        const QString video = dir.filePath("screen_record.mp4");
        const QString repaired = dir.filePath("repaired.mp4");
        QProcess recorder;
        recorder.start(QCoreApplication::applicationDirPath() + "/avcodec_record_helper",
                       {video, "160", "120", QString::number(pictures), "300"});
        ASSERT_TRUE(recorder.waitForStarted());
        // Waits for the state, however long a loaded machine takes: every picture given is on disk.
        QElapsedTimer clock;
        clock.start();
        int kept = 0;
        while (clock.elapsed() < 60000 && recorder.state() == QProcess::Running) {
            const JuxFragmentedMp4RecoveryResult result = RecoverFragmentedMp4Tail(video, repaired);
            kept = result.repairedWritten ? avtest::probe(repaired).videoFrames : 0;
            if (kept == pictures) {
                break;
            }
            QThread::msleep(50);
        }
        ::kill(static_cast<pid_t>(recorder.processId()), SIGKILL);
        ASSERT_TRUE(recorder.waitForFinished(10000));
        ASSERT_EQ(kept, pictures) << "the last pictures never reached a complete fragment";

        ASSERT_TRUE(RecoverFragmentedMp4Tail(video, repaired).repairedWritten);
        h264Decoder decoder(repaired, H264DecodeParams{});
        ASSERT_EQ(decoder.getFrameCount(), pictures);
        QImage last(160, 120, QImage::Format_ARGB32_Premultiplied);
        last.fill(QColor::fromHsv(((pictures - 1) * 37) % 360, 200, 220));
        EXPECT_LE(avtest::meanDifference(decoder.decodeFrame(pictures - 1), last), 6.0);
    }
}

TEST(FragmentRecovery, HostileBoxesAreDroppedWithoutReadingPastThem)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source.mp4");
    {
        h264Encoder::Params params;
        params.frameSize = QSize(64, 48);
        params.outputPath = source;
        params.frameRate = 10; // a key frame, so a fragment, every 10 pictures
        params.fragmented = true;
        h264Encoder encoder(params);
        ASSERT_TRUE(encoder.isValid());
        for (int i = 0; i < 30; ++i) {
            ASSERT_NE(encoder.addFrame(quint64(i), avtest::patternFrame(i, params.frameSize)), 0u);
        }
        ASSERT_TRUE(encoder.close());
    }
    const QByteArray intact = readAll(source);
    const QList<TopBox> boxes = topLevelBoxes(intact);
    QList<TopBox> moofs;
    QList<TopBox> mdats;
    int moovEnd = 0;
    for (const TopBox& b : boxes) {
        if (b.type == "moof") {
            moofs.append(b);
        } else if (b.type == "mdat") {
            mdats.append(b);
        } else if (b.type == "moov") {
            moovEnd = b.offset + b.size;
        }
    }
    ASSERT_EQ(moofs.size(), 3);
    ASSERT_EQ(mdats.size(), 3);

    const auto withSize = [&intact](int offset, quint32 size) {
        QByteArray bytes = intact;
        qToBigEndian(size, bytes.data() + offset);
        return bytes;
    };
    QByteArray largeSize = intact;
    qToBigEndian<quint32>(1, largeSize.data() + mdats[1].offset);
    qToBigEndian<quint64>(quint64(1) << 62, largeSize.data() + mdats[1].offset + 8);
    QByteArray nested = box("traf", QByteArray());
    for (int depth = 0; depth < 40; ++depth) {
        nested = box("traf", nested);
    }
    const QByteArray deep = intact.left(moovEnd) + box("moof", nested) + box("mdat", QByteArray(16, '\0'));

    const struct Case {
        const char* name;
        QByteArray bytes;
        int fragments; // 0: nothing written
    } cases[] = {
        {"intact", intact, 3},
        {"second fragment size 0", withSize(moofs[1].offset, 0), 1},
        {"second fragment past the file", withSize(moofs[1].offset, 0x7fffffff), 1},
        {"second data smaller than its header", withSize(mdats[1].offset, 4), 1},
        {"second data 64-bit size past the file", largeSize, 1},
        {"third data cut", intact.left(mdats[2].offset + 12), 2},
        {"nested 40 deep", deep, 0},
        {"cut inside the movie header", intact.left(moovEnd - 5), 0},
        {"media only", intact.mid(moofs[0].offset), 0},
        {"empty", QByteArray(), 0},
    };
    for (const Case& c : cases) {
        const QString damaged = dir.filePath("damaged.mp4");
        const QString repaired = dir.filePath("repaired.mp4");
        QFile::remove(repaired);
        writeAll(damaged, c.bytes);
        const JuxFragmentedMp4RecoveryResult result = RecoverFragmentedMp4Tail(damaged, repaired);
        EXPECT_EQ(result.repairedWritten, c.fragments > 0) << c.name;
        EXPECT_EQ(result.fragments, c.fragments) << c.name;
        EXPECT_EQ(QFile::exists(repaired), c.fragments > 0) << c.name;
        EXPECT_EQ(strayFiles(dir.path(), {"source.mp4", "damaged.mp4", "repaired.mp4"}), QStringList()) << c.name;
        if (c.fragments > 0) {
            const avtest::VideoProbe probe = avtest::probe(repaired);
            EXPECT_EQ(probe.videoFrames, 10 * c.fragments) << c.name;
            EXPECT_EQ(probe.errors, QString()) << c.name;
        }
    }
    EXPECT_FALSE(RecoverFragmentedMp4Tail(dir.filePath("missing.mp4"), dir.filePath("out.mp4")).repairedWritten);
    EXPECT_FALSE(QFile::exists(dir.filePath("out.mp4")));
}
