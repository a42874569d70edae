#include "recording/QuickScreenRecorder.h"

#include "recording/RecordingScratch.h"

#include "movie/record/JuxRecordVoiceTrack.h"
#include "movie/record/ScreenFrameSource.h"
#include "style/PixelRatio.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <chrono>

namespace {

int frameIntervalFor(int fps)
{
    return std::max(1, int(1000.0 / std::max(1, fps)));
}

QString screenFolder(const QString& outputDir)
{
    return outputDir + QStringLiteral("/Screen");
}

} // namespace

QuickScreenRecorder::QuickScreenRecorder(QObject* parent) : QuickScreenRecorder(QuickRecordBackend::desktop(), parent) {}

QuickScreenRecorder::QuickScreenRecorder(QuickRecordBackend backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend))
{
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(frameIntervalFor(m_config.fps));
    connect(&m_frameTimer, &QTimer::timeout, this, &QuickScreenRecorder::onFrameTimeout);
    m_stopPollTimer.setTimerType(Qt::PreciseTimer);
    m_stopPollTimer.setInterval(15);
    connect(&m_stopPollTimer, &QTimer::timeout, this, &QuickScreenRecorder::onStopPollTimeout);
}

QuickScreenRecorder::~QuickScreenRecorder()
{
    stopRecording();
}

void QuickScreenRecorder::setConfig(const QuickRecordConfig& config)
{
    m_config = config;
    if (m_config.fps <= 0) {
        m_config.fps = 24;
    }
}

void QuickScreenRecorder::setRecordArea(const QRect& area)
{
    m_area = area;
}

void QuickScreenRecorder::updateRecordArea(const QRect& area)
{
    m_area = area;
    // The encoder keeps its size; pictures are scaled to it.
    if (m_streamer) {
        m_streamer->updateArea(area);
    }
}

void QuickScreenRecorder::prepareRecording()
{
    releaseEncoderAndStreamer();
    delete m_voiceTrack;
    m_voiceTrack = nullptr;

    // Only what a recording leaves goes: a folder handed over by mistake keeps everything else.
    QDir(screenFolder(m_config.outputDir)).removeRecursively();
    QDir(m_config.outputDir + QStringLiteral("/Voice")).removeRecursively();
    QFile::remove(m_config.outputDir + QStringLiteral("/TrackManager.meta"));
    QDir().mkpath(screenFolder(m_config.outputDir));

    const double ratio = getDevicePixelRatio(m_area);
    m_outputSize = QSize(qRound(m_area.width() * ratio), qRound(m_area.height() * ratio));
    m_frames.clear();

    if (m_backend.createSource) {
        m_streamer = m_backend.createSource(m_area, m_config.includeCursor);
    }
    if (m_backend.createEncoder) {
        QuickVideoEncoder::Settings settings;
        settings.frameSize = m_outputSize;
        settings.outputPath = screenFolder(m_config.outputDir) + QStringLiteral("/screen_record.mp4");
        settings.fps = std::max(1, m_config.fps);
        settings.quality = m_config.quality;
        settings.hardwareAcceleration = m_config.hardwareAcceleration;
        m_encoder = m_backend.createEncoder(settings);
        // An encoder that could not open its file records nothing; treat it as missing.
        if (m_encoder && !m_encoder->isValid()) {
            m_encoder.reset();
        }
    }

    if (m_config.systemAudio || m_config.microphone) {
        const QString voice = m_config.outputDir + QStringLiteral("/Voice");
        QDir().mkpath(voice);
        m_voiceTrack = new JuxRecordVoiceTrack(m_area, voice, this);
        m_voiceTrack->setSystemAudioEnabled(m_config.systemAudio);
        m_voiceTrack->setMicrophoneEnabled(m_config.microphone);
    }
    m_frameTimer.setInterval(frameIntervalFor(m_config.fps));
}

bool QuickScreenRecorder::startRecording()
{
    if (m_recording) {
        if (!m_paused) {
            return false;
        }
        if (m_voiceTrack) {
            m_voiceTrack->startRecording();
        }
        m_runStartMs = clockNow();
        m_frameTimer.start();
        onFrameTimeout();
        m_paused = false;
        emit recordingResumed();
        return true;
    }
    if (m_area.isEmpty()) {
        emit recordingError(tr("Record area not set"));
        return false;
    }
    if (m_config.outputDir.isEmpty()) {
        emit recordingError(tr("Output directory not set"));
        return false;
    }
    // A stop still finishing owns the encoder; a new start would pull it from under it.
    if (m_stopping) {
        return false;
    }
    // The scratch clean-up leaves the folder alone from now until the export has read it.
    holdScratch(true);
    prepareRecording();
    if (!m_encoder || !m_streamer) {
        releaseEncoderAndStreamer();
        delete m_voiceTrack;
        m_voiceTrack = nullptr;
        holdScratch(false);
        emit recordingError(tr("Failed to initialize quick recorder"));
        return false;
    }
    if (m_voiceTrack) {
        m_voiceTrack->startRecording();
    }
    m_lastFrameIndex = -1;
    m_droppedFrames = 0;
    m_accumulatedMs = 0;
    m_runStartMs = clockNow();
    m_finalElapsedMs = 0;
    m_closeRequested = false;
    m_stopping = false;

    saveRecoveryMetadata();

    m_recording = true;
    m_paused = false;
    m_frameTimer.start();
    onFrameTimeout();
    qInfo().noquote() << "[QuickScreenRecorder::startRecording]"
                      << "fps=" << m_config.fps << "includeCursor=" << (m_config.includeCursor ? 1 : 0)
                      << "outputDir=" << describePathForLog(m_config.outputDir);
    emit recordingStarted();
    return true;
}

void QuickScreenRecorder::onFrameTimeout()
{
    if (!m_encoder || !m_streamer) {
        return;
    }
    const qint64 ms = m_accumulatedMs + runningMs();
    const qint64 target = ms * std::max(1, m_config.fps) / 1000;
    if (target <= m_lastFrameIndex) {
        return;
    }
    // A live capture hands out empty (transparent) pictures until its first one has arrived;
    // the first real picture then stands for every index due so far.
    if (m_lastFrameIndex < 0 && !m_streamer->hasFrameChanged()) {
        return;
    }
    // The encoder would refuse the picture: count the due frames as dropped, as a refusal would,
    // without paying for a capture (the copies of a whole screen) it throws away.
    if (m_encoder->isBusy()) {
        m_droppedFrames += int(target - m_lastFrameIndex);
        return;
    }
    QImage& frame = freeFrame();
    m_streamer->captureTo(frame);
    if (frame.isNull()) {
        return;
    }
    const QImage picture = frame.size() == m_outputSize
                               ? frame
                               : frame.scaled(m_outputSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A late tick writes the same picture under every index that fell due meanwhile.
    for (qint64 i = m_lastFrameIndex + 1; i <= target; ++i) {
        if (m_encoder->addFrame(int(i), picture) == QuickVideoEncoder::Refused) {
            m_droppedFrames += int(target - i + 1);
            break;
        }
        m_lastFrameIndex = int(i);
    }
}

QImage& QuickScreenRecorder::freeFrame()
{
    // The encoder holds the pictures it has not converted yet; capturing into one of them would
    // copy it first (and fault in fresh pages), so the capture takes one nobody else holds.
    for (QImage& frame : m_frames) {
        if (!frame.isNull() && frame.isDetached()) {
            return frame;
        }
    }
    if (m_frames.size() < kFramePool) {
        m_frames.push_back(QImage(m_area.size(), QImage::Format_ARGB32_Premultiplied));
        return m_frames.back();
    }
    m_nextShared = (m_nextShared + 1) % kFramePool;
    return m_frames[m_nextShared];
}

void QuickScreenRecorder::pauseRecording()
{
    if (!m_recording || m_paused) {
        return;
    }
    m_accumulatedMs += runningMs();
    // Time stands still while paused; the resume starts the clock again.
    m_runStartMs = -1;
    m_frameTimer.stop();
    if (m_voiceTrack) {
        m_voiceTrack->pauseRecording();
    }
    m_paused = true;
    emit recordingPaused();
}

qint64 QuickScreenRecorder::elapsedNow() const
{
    qint64 ms = m_accumulatedMs;
    if (m_recording && !m_paused) {
        ms += runningMs();
    }
    return ms;
}

qint64 QuickScreenRecorder::clockNow() const
{
    if (m_backend.clockMs) {
        return m_backend.clockMs();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 QuickScreenRecorder::runningMs() const
{
    return m_runStartMs < 0 ? 0 : clockNow() - m_runStartMs;
}

void QuickScreenRecorder::stopVoiceTrack(qint64 elapsedMs)
{
    if (!m_voiceTrack) {
        return;
    }
    m_voiceTrack->stopRecording(m_lastFrameIndex + 1, elapsedMs);
    delete m_voiceTrack;
    m_voiceTrack = nullptr;
}

void QuickScreenRecorder::stopAndExport(const QString& exportPath)
{
    m_exportPath = exportPath;
    if (!m_recording && !m_paused && !m_encoder && !m_voiceTrack && !m_streamer) {
        startExportAsync();
        return;
    }
    if (m_stopping) {
        return;
    }
    if (m_recording && !m_paused) {
        onFrameTimeout();
    }
    m_finalElapsedMs = elapsedNow();
    m_frameTimer.stop();
    stopVoiceTrack(m_finalElapsedMs);
    m_stopping = true;
    m_recording = false;
    m_paused = false;
    m_closeRequested = false;
    emit stopProgressChanged(10);
    if (!m_encoder) {
        emit stopProgressChanged(100);
        finishStop();
        return;
    }
    m_stopPollTimer.start();
}

void QuickScreenRecorder::onStopPollTimeout()
{
    if (!m_encoder) {
        finishStop();
        return;
    }
    if (!m_closeRequested) {
        emit stopProgressChanged(45);
        if (!m_encoder->isAllWorkersIdle()) {
            return;
        }
        m_encoder->requestClose();
        m_closeRequested = true;
        emit stopProgressChanged(80);
        return;
    }
    if (!m_encoder->isClosed()) {
        emit stopProgressChanged(90);
        return;
    }
    finishStop();
}

void QuickScreenRecorder::settleStopped(qint64 elapsedMs)
{
    qInfo().noquote() << "[QuickScreenRecorder::settleStopped]"
                      << "elapsedMs=" << elapsedMs << "logicalFrames=" << m_lastFrameIndex + 1
                      << "droppedFrames=" << m_droppedFrames << "fps=" << m_config.fps;
    m_frames.clear();
    m_accumulatedMs = 0;
    m_finalElapsedMs = 0;
    m_runStartMs = -1;
    m_recording = false;
    m_paused = false;
    m_closeRequested = false;
    m_stopping = false;
    emit recordingStopped();
}

void QuickScreenRecorder::finishStop()
{
    m_stopPollTimer.stop();
    emit stopProgressChanged(100);
    m_encoder.reset();
    m_streamer.reset();
    settleStopped(m_finalElapsedMs);
    if (!m_exportPath.isEmpty()) {
        startExportAsync();
    } else {
        holdScratch(false);
    }
}

void QuickScreenRecorder::stopRecording()
{
    if (m_stopping) {
        while (m_stopping) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(5);
        }
        return;
    }
    if (!m_paused) {
        if (m_recording) {
            onFrameTimeout();
        } else if (!m_encoder && !m_streamer && !m_voiceTrack) {
            return;
        }
    }
    const qint64 ms = elapsedNow();
    m_frameTimer.stop();
    stopVoiceTrack(ms);
    releaseEncoderAndStreamer();
    settleStopped(ms);
    holdScratch(false);
}

void QuickScreenRecorder::holdScratch(bool hold)
{
    if (hold == m_scratchHeld) {
        return;
    }
    m_scratchHeld = hold;
    if (hold) {
        m_heldScratch = m_config.outputDir;
        RecordingScratch::claim(m_heldScratch);
    } else {
        RecordingScratch::release(m_heldScratch);
    }
}

void QuickScreenRecorder::releaseEncoderAndStreamer()
{
    if (m_encoder) {
        m_encoder->waitForClosed();
        m_encoder.reset();
    }
    m_streamer.reset();
}

void QuickScreenRecorder::saveRecoveryMetadata()
{
    const QString path = m_config.outputDir + QStringLiteral("/TrackManager.meta");
    QJsonObject area{{QStringLiteral("x"), m_area.x()},
                     {QStringLiteral("y"), m_area.y()},
                     {QStringLiteral("width"), m_area.width()},
                     {QStringLiteral("height"), m_area.height()}};
    QJsonObject tracks{{QStringLiteral("screenTrack"), true},
                       {QStringLiteral("mouseTrack"), false},
                       {QStringLiteral("keyboardTrack"), false},
                       {QStringLiteral("systemAudio"), m_config.systemAudio},
                       {QStringLiteral("microphoneAudio"), m_config.microphone}};
    QJsonObject meta{{QStringLiteral("version"), QStringLiteral("1.0")},
                     {QStringLiteral("recordArea"), area},
                     {QStringLiteral("fps"), m_config.fps},
                     {QStringLiteral("duration"), 0},
                     {QStringLiteral("pixelRatio"), getPixelRatio(m_area)},
                     {QStringLiteral("devicePixelRatio"), getDevicePixelRatio(m_area)},
                     {QStringLiteral("tracks"), tracks}};
    QFile file(path);
    const QByteArray bytes = QJsonDocument(meta).toJson(QJsonDocument::Indented);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        qWarning().noquote() << "[QuickScreenRecorder::saveRecoveryMetadata] Failed to save recovery metadata:"
                             << describePathForLog(path) << file.errorString();
    }
}
