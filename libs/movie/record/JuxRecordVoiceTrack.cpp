#include "movie/record/JuxRecordVoiceTrack.h"

#include "movie/record/JuxRecordVoiceTrackPrivate.h"
#include "movie/record/JuxSystemAudioRecord.h"
#include "movie/record/MicrophoneSegmentRecorder.h"
#include "movie/record/WavSegmentMerger.h"
#include "utils/LogSafe.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kReleasePauseMs = 50;
constexpr int kLateVolumeRestoreMs = 300;

} // namespace

JuxRecordVoiceTrack::JuxRecordVoiceTrack(const QRect& area, const QString& dir, QObject*)
    : JuxRecordTrack(area, dir), d(std::make_unique<JuxRecordVoiceTrackPrivate>())
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    d->directory = dir;
    d->systemAudioPath = dir + QStringLiteral("/system_audio_") + stamp + QStringLiteral(".wav");
    d->microphonePath = dir + QStringLiteral("/microphone_") + stamp + QStringLiteral(".wav");
    QDir().mkpath(dir);
    createRecorders();
}

JuxRecordVoiceTrack::~JuxRecordVoiceTrack()
{
    if (d->recording || d->paused)
        stopRecording(0, 0);
    releaseRecorders();
}

void JuxRecordVoiceTrack::setSystemAudioEnabled(bool enabled)
{
    d->systemAudioEnabled = enabled;
}

void JuxRecordVoiceTrack::setMicrophoneEnabled(bool enabled)
{
    d->microphoneEnabled = enabled;
}

QString JuxRecordVoiceTrack::systemAudioPath() const
{
    return d->systemAudioPath;
}

QString JuxRecordVoiceTrack::microphonePath() const
{
    return d->microphonePath;
}

void JuxRecordVoiceTrack::createRecorders()
{
    if (d->systemAudioEnabled && !d->systemAudio)
        d->systemAudio = new JuxSystemAudioRecord(d->systemAudioPath, this);
    if (d->microphoneEnabled && !d->microphone) {
        d->microphone = new MicrophoneSegmentRecorder(d->audioSettings, this);
        connect(d->microphone, &MicrophoneSegmentRecorder::sigError, this, &JuxRecordVoiceTrack::onMicrophoneError);
        connect(d->microphone, &MicrophoneSegmentRecorder::sigStateChanged, this,
                &JuxRecordVoiceTrack::onMicrophoneStateChanged);
    }
}

void JuxRecordVoiceTrack::releaseRecorders()
{
    if (d->systemAudio) {
        if (d->systemAudio->isRecording())
            d->systemAudio->stop();
        d->systemAudio->disconnect(this);
        QThread::msleep(kReleasePauseMs);
        delete d->systemAudio;
        d->systemAudio = nullptr;
    }
    if (d->microphone) {
        if (d->microphone->isRecording()) {
            d->microphone->stop();
            d->restoreMicrophoneVolume();
        }
        d->microphone->disconnect(this);
        QThread::msleep(kReleasePauseMs);
        delete d->microphone;
        d->microphone = nullptr;
    }
}

bool JuxRecordVoiceTrack::startSegment()
{
    const QString path = JuxSystemAudioRecord::segmentPath(d->microphonePath, d->segmentCounter);
    d->saveMicrophoneVolumeIfNeeded();
    if (!d->microphone->record(path))
        return false;
    d->restoreMicrophoneVolume();
    JuxRecordVoiceTrackPrivate* state = d.get();
    QTimer::singleShot(kLateVolumeRestoreMs, this, [state] { state->restoreMicrophoneVolume(); });
    d->currentSegment = path;
    return true;
}

void JuxRecordVoiceTrack::startRecording()
{
    if (d->paused) {
        resumeRecording();
        return;
    }
    if (d->recording)
        return;
    releaseRecorders();
    createRecorders();
    d->recording = true;
    d->paused = false;
    if (d->systemAudioEnabled && d->systemAudio)
        d->systemAudio->start();
    if (!d->microphone || !d->microphoneEnabled)
        return;
    if (!startSegment()) {
        qCritical().noquote()
            << "[JuxRecordVoiceTrack::startRecording] Exception while starting the microphone recording";
        d->microphoneEnabled = false;
    }
}

void JuxRecordVoiceTrack::pauseRecording()
{
    if (!d->recording)
        return;
    if (d->systemAudioEnabled && d->systemAudio && d->systemAudio->isRecording())
        d->systemAudio->pause();
    if (d->microphone && d->microphone->isRecording()) {
        d->microphone->stop();
        d->restoreMicrophoneVolume();
        if (!d->currentSegment.isEmpty()) {
            d->segments << d->currentSegment;
            ++d->segmentCounter;
            d->currentSegment.clear();
        }
    }
    d->paused = true;
}

void JuxRecordVoiceTrack::resumeRecording()
{
    if (!d->paused)
        return;
    if (d->systemAudioEnabled && d->systemAudio)
        d->systemAudio->resume();
    if (d->microphone && d->microphoneEnabled && !startSegment()) {
        qCritical().noquote()
            << "[JuxRecordVoiceTrack::resumeRecording] Exception while resuming the microphone recording";
        d->microphoneEnabled = false;
    }
    d->recording = true;
    d->paused = false;
}

void JuxRecordVoiceTrack::stopRecording(qint64, qint64)
{
    if (d->recording && !d->paused)
        pauseRecording();
    if (d->systemAudioEnabled && d->systemAudio)
        d->systemAudio->stop();
    if (!d->segments.isEmpty()) {
        mergeMicrophoneSegments(d->segments, d->microphonePath);
        d->segments.clear();
        d->segmentCounter = 0;
    }
    d->recording = false;
    d->paused = false;
    d->restoreMicrophoneVolume();
    releaseRecorders();
}

bool JuxRecordVoiceTrack::mergeMicrophoneSegments(const QStringList& segments, const QString& target)
{
    static const WavSegmentMerger merger(
        {QStringLiteral("[JuxRecordVoiceTrack::mergeMicrophoneSegments] No segment files to merge"),
         QStringLiteral(
             "[JuxRecordVoiceTrack::mergeMicrophoneSegments] Failed to rename the microphone segment file:"),
         QStringLiteral("[JuxRecordVoiceTrack::mergeMicrophoneSegments] Cannot open the microphone output "
                        "file for merging:"),
         QStringLiteral(
             "[JuxRecordVoiceTrack::mergeMicrophoneSegments] Cannot open the microphone segment file:"),
         QStringLiteral("[JuxRecordVoiceTrack::mergeMicrophoneSegments] Too little data in the microphone "
                        "segment file:"),
         QStringLiteral("[JuxRecordVoiceTrack::mergeMicrophoneSegments] Segment header unreadable:"),
         QStringLiteral(
             "[JuxRecordVoiceTrack::mergeMicrophoneSegments] Microphone WAV segment formats do not match; "
             "playback may fail"),
         QStringLiteral(
             "[JuxRecordVoiceTrack::mergeMicrophoneSegments] Failed to delete the microphone segment file:"),
         QStringLiteral(
             "[JuxRecordVoiceTrack::mergeMicrophoneSegments] Joined file not written, segments kept:")});
    const bool merged = merger.merge(segments, target);
    if (!segments.isEmpty())
        WavSegmentMerger::checkJoined(target,
                                      QStringLiteral("[JuxRecordVoiceTrack::mergeMicrophoneSegments] The "
                                                     "merged microphone file is invalid or missing:"));
    return merged;
}

void JuxRecordVoiceTrack::onSystemAudioStateChanged(QAudio::State) {}

void JuxRecordVoiceTrack::onMicrophoneStateChanged(QAudio::State) {}

void JuxRecordVoiceTrack::onSystemAudioError(QAudio::Error error)
{
    qWarning() << "[JuxRecordVoiceTrack::onSystemAudioError] System audio recorder error:" << error;
}

void JuxRecordVoiceTrack::onMicrophoneError(QAudio::Error error)
{
    qWarning() << "[JuxRecordVoiceTrack::onMicrophoneError] Microphone recorder error:" << error;
}
