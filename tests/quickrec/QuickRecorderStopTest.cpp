// The quick recorder's stops: the asynchronous stop polls the encoder until it has closed, then
// exports; a second stop only changes the pending path; the synchronous stop waits for a running
// one; an idle recorder exports at once; FFmpeg's encoder gives an MP4 of the area's size.
#include "recording/QuickScreenRecorder.h"

#include "avcodec/AvTestSupport.h"
#include "quickrec/QuickRecorderFakes.h"
#include "recording/RecordingScratch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using quickrec::BackendScript;
using quickrec::readFile;
using quickrec::writeFile;

namespace {

const QRect kStopArea(0, 0, 96, 64);

QList<int> intsOf(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy) {
        values.append(call.at(0).toInt());
    }
    return values;
}



struct StopRig
{
    explicit StopRig(QuickRecordBackend backend) : recorder(std::move(backend), nullptr)
    {
        QuickRecordConfig config;
        config.outputDir = dir.filePath(QStringLiteral("QuickRecordTempFile"));
        config.fps = 25;
        recorder.setConfig(config);
        recorder.setRecordArea(kStopArea);
    }
    QString scratchVideo() const
    {
        return recorder.config().outputDir + QStringLiteral("/Screen/screen_record.mp4");
    }
    QString target(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Starts, then puts what the encoder would have written into the scratch folder.
    bool startWithVideo(const QByteArray& bytes)
    {
        return recorder.startRecording() && writeFile(scratchVideo(), bytes);
    }

    QTemporaryDir dir;
    QuickScreenRecorder recorder;
};

TEST(QuickRecorderStop, TheStopPollsTheEncoderUntilItHasClosedAndThenExports)
{
    auto script = std::make_shared<BackendScript>();
    script->busyPolls = 2;
    script->closingPolls = 2;
    StopRig rig(quickrec::fakeBackend(script));
    ASSERT_TRUE(rig.startWithVideo(QByteArray("video bytes")));

    QSignalSpy progress(&rig.recorder, &QuickScreenRecorder::stopProgressChanged);
    QSignalSpy stopped(&rig.recorder, &QuickScreenRecorder::recordingStopped);
    QSignalSpy finished(&rig.recorder, &QuickScreenRecorder::exportFinished);
    const QString target = rig.target("out.mp4");
    rig.recorder.stopAndExport(target);
    EXPECT_EQ(stopped.count(), 0); // not blocking
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(intsOf(progress), (QList<int>{10, 45, 45, 45, 80, 90, 90, 100}));
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_TRUE(script->closeRequested);
    EXPECT_FALSE(script->waitedForClose);
    EXPECT_EQ(script->encoderDeleted, 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(finished.at(0).at(1).toString(), target);
    EXPECT_EQ(readFile(target), QByteArray("video bytes"));
}

TEST(QuickRecorderStop, ASecondStopDuringTheStopOnlyReplacesThePendingPath)
{
    auto script = std::make_shared<BackendScript>();
    script->busyPolls = 4;
    StopRig rig(quickrec::fakeBackend(script));
    ASSERT_TRUE(rig.startWithVideo(QByteArray("v")));
    QSignalSpy progress(&rig.recorder, &QuickScreenRecorder::stopProgressChanged);
    QSignalSpy finished(&rig.recorder, &QuickScreenRecorder::exportFinished);
    rig.recorder.stopAndExport(rig.target("first.mp4"));
    rig.recorder.stopAndExport(rig.target("second.mp4"));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(intsOf(progress).count(10), 1);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(1).toString(), rig.target("second.mp4"));
    EXPECT_FALSE(QFile::exists(rig.target("first.mp4")));
    EXPECT_TRUE(QFile::exists(rig.target("second.mp4")));
}

TEST(QuickRecorderStop, TheImmediateStopWaitsForARunningStopToFinish)
{
    auto script = std::make_shared<BackendScript>();
    script->busyPolls = 5;
    script->closingPolls = 3;
    StopRig rig(quickrec::fakeBackend(script));
    ASSERT_TRUE(rig.recorder.startRecording());
    QSignalSpy stopped(&rig.recorder, &QuickScreenRecorder::recordingStopped);
    QSignalSpy finished(&rig.recorder, &QuickScreenRecorder::exportFinished);
    rig.recorder.stopAndExport(QString());
    rig.recorder.stopRecording();
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_TRUE(script->closeRequested);
    EXPECT_EQ(script->encoderDeleted, 1);
    EXPECT_FALSE(script->waitedForClose);
    // Nothing to export to.
    EXPECT_EQ(finished.count(), 0);
}

TEST(QuickRecorderStop, AnIdleRecorderExportsAtOnce)
{
    struct Case
    {
        const char* name;
        bool withPath;
        bool success;
    };
    for (const Case& c : {Case{"to a path", true, true}, Case{"to no path", false, false}}) {
        SCOPED_TRACE(c.name);
        auto script = std::make_shared<BackendScript>();
        StopRig rig(quickrec::fakeBackend(script));
        ASSERT_TRUE(writeFile(rig.scratchVideo(), QByteArray("earlier recording")));
        QSignalSpy stopped(&rig.recorder, &QuickScreenRecorder::recordingStopped);
        QSignalSpy finished(&rig.recorder, &QuickScreenRecorder::exportFinished);
        const QString path = c.withPath ? rig.target("again.mp4") : QString();
        rig.recorder.stopAndExport(path);
        if (c.withPath) {
            ASSERT_TRUE(finished.wait(10000));
        }
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toBool(), c.success);
        EXPECT_EQ(finished.at(0).at(1).toString(), path);
        EXPECT_EQ(stopped.count(), 0);
        EXPECT_EQ(script->captures, 0);
    }
}

TEST(QuickRecorderStop, ARecorderDeletedDuringItsExportHearsNothingAndTheFileIsWritten)
{
    auto script = std::make_shared<BackendScript>();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("late.mp4"));
    auto* recorder = new QuickScreenRecorder(quickrec::fakeBackend(script), nullptr);
    QuickRecordConfig config;
    config.outputDir = dir.filePath(QStringLiteral("QuickRecordTempFile"));
    recorder->setConfig(config);
    ASSERT_TRUE(writeFile(config.outputDir + QStringLiteral("/Screen/screen_record.mp4"), QByteArray(8 << 20, 'x')));
    bool heard = false;
    QObject::connect(recorder, &QuickScreenRecorder::exportFinished, [&heard]() { heard = true; });
    QObject::connect(recorder, &QuickScreenRecorder::exportProgressChanged, [&heard]() { heard = true; });
    recorder->stopAndExport(target);
    delete recorder;
    // The export thread finishes by itself; its reports go nowhere.
    for (int i = 0; i < 200 && readFile(target).size() != (8 << 20); ++i) {
        QThread::msleep(20);
    }
    QTest::qWait(100);
    EXPECT_FALSE(heard);
    EXPECT_EQ(readFile(target).size(), 8 << 20);
}

TEST(QuickRecorderStop, TheScratchFolderIsClaimedFromTheStartUntilTheExportHasReadIt)
{
    enum class End { ExportTo, StopAndExportNowhere, StopAtOnce };
    struct Case
    {
        const char* name;
        End end;
    };
    const Case cases[] = {{"stop and export", End::ExportTo},
                          {"stop without a path", End::StopAndExportNowhere},
                          {"immediate stop", End::StopAtOnce}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto script = std::make_shared<BackendScript>();
        StopRig rig(quickrec::fakeBackend(script));
        const QString scratch = rig.recorder.config().outputDir;
        ASSERT_TRUE(rig.startWithVideo(QByteArray(6 << 20, 'v')));
        EXPECT_TRUE(RecordingScratch::isClaimed(scratch));
        QSignalSpy stopped(&rig.recorder, &QuickScreenRecorder::recordingStopped);
        QSignalSpy finished(&rig.recorder, &QuickScreenRecorder::exportFinished);
        switch (c.end) {
        case End::ExportTo:
            rig.recorder.stopAndExport(rig.target("out.mp4"));
            ASSERT_TRUE(stopped.wait(5000));
            EXPECT_TRUE(RecordingScratch::isClaimed(scratch)); // the export still reads it
            ASSERT_TRUE(finished.wait(10000));
            break;
        case End::StopAndExportNowhere:
            rig.recorder.stopAndExport(QString());
            ASSERT_TRUE(stopped.wait(5000));
            break;
        case End::StopAtOnce:
            rig.recorder.stopRecording();
            break;
        }
        EXPECT_FALSE(RecordingScratch::isClaimed(scratch));
    }
    // A start that fails holds nothing.
    auto script = std::make_shared<BackendScript>();
    script->encoderMissing = true;
    StopRig rig(quickrec::fakeBackend(script));
    EXPECT_FALSE(rig.recorder.startRecording());
    EXPECT_FALSE(RecordingScratch::isClaimed(rig.recorder.config().outputDir));
}

TEST(QuickRecorderStop, AnImmediateStopOrTheDestructorCompletesTheScratchMp4AndExportsNothing)
{
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed while recording" : "stopped at once");
        auto script = std::make_shared<BackendScript>();
        QuickRecordBackend backend = quickrec::fakeBackend(script);
        backend.createEncoder = QuickRecordBackend::desktop().createEncoder;
        QTemporaryDir dir;
        auto recorder = std::make_unique<QuickScreenRecorder>(std::move(backend), nullptr);
        QuickRecordConfig config;
        config.outputDir = dir.filePath(QStringLiteral("QuickRecordTempFile"));
        recorder->setConfig(config);
        recorder->setRecordArea(kStopArea);
        QSignalSpy stopped(recorder.get(), &QuickScreenRecorder::recordingStopped);
        QSignalSpy finished(recorder.get(), &QuickScreenRecorder::exportFinished);
        ASSERT_TRUE(recorder->startRecording());
        QTest::qWait(500);
        if (destroy) {
            recorder.reset();
        } else {
            recorder->stopRecording();
            EXPECT_EQ(stopped.count(), 1);
            EXPECT_EQ(finished.count(), 0);
        }
        const avtest::VideoProbe probe = avtest::probe(config.outputDir + QStringLiteral("/Screen/screen_record.mp4"));
        EXPECT_EQ(probe.codecs, QStringList{QStringLiteral("h264")});
        EXPECT_NEAR(probe.duration, 0.5, 0.25);
        EXPECT_TRUE(probe.errors.isEmpty()) << qPrintable(probe.errors);
    }
}

TEST(QuickRecorderStop, FfmpegsEncoderLeavesAnMp4OfTheAreaThatIsExported)
{
    auto script = std::make_shared<BackendScript>();
    QuickRecordBackend backend = quickrec::fakeBackend(script);
    backend.createEncoder = QuickRecordBackend::desktop().createEncoder;
    StopRig rig(std::move(backend));
    QSignalSpy finished(&rig.recorder, &QuickScreenRecorder::exportFinished);
    QSignalSpy exportProgress(&rig.recorder, &QuickScreenRecorder::exportProgressChanged);
    ASSERT_TRUE(rig.recorder.startRecording());
    QTest::qWait(1000);
    const QString target = rig.target("recording.mp4");
    rig.recorder.stopAndExport(target);
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_TRUE(finished.at(0).at(0).toBool());
    ASSERT_FALSE(exportProgress.isEmpty());
    EXPECT_EQ(exportProgress.last().at(0).toInt(), 100);
    EXPECT_EQ(exportProgress.last().at(1).toString(), QStringLiteral("Copying video"));

    const avtest::VideoProbe probe = avtest::probe(target);
    EXPECT_EQ(probe.codecs, QStringList{QStringLiteral("h264")});
    EXPECT_EQ(QSize(probe.width, probe.height), kStopArea.size());
    EXPECT_NEAR(probe.duration, 1.0, 0.3);
    EXPECT_TRUE(probe.errors.isEmpty()) << qPrintable(probe.errors);
    EXPECT_TRUE(QFile::exists(rig.recorder.config().outputDir + QStringLiteral("/TrackManager.meta")));
}

} // namespace
