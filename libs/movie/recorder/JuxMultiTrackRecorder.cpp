#include "movie/recorder/JuxMultiTrackRecorder.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/export/JuxPlaybackExportDialog.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/record/JuxRecordKeyboardTrack.h"
#include "movie/record/JuxRecordMouseTrack.h"
#include "movie/record/JuxRecordTrackManager.h"

#include <QDebug>
#include <QFileInfo>

#include <exception>
#include <stdexcept>

class JuxMultiTrackRecorderPrivate
{
public:
    QRect area;
    JuxMultiTrackRecorder::RecordConfig config;
    std::unique_ptr<JuxRecordTrackManager> trackManager;
    std::unique_ptr<JuxPlaybackTrackManager> playbackManager;
    bool recording = false;
    bool paused = false;
    QString lastError;
};

namespace {

TrackManagerConfig trackManagerOptions(const JuxMultiTrackRecorder::RecordConfig& config)
{
    TrackManagerConfig options;
    options.dataDirectory = config.dataDir;
    options.fps = config.fps;
    options.screen = config.recordScreen;
    options.mouse = config.recordMouseTrack;
    options.keyboard = config.recordKeyboard;
    options.systemAudio = config.recordSystemAudio;
    options.microphone = config.recordMicrophone;
    options.hardwareAcceleration = config.hardwareAcceleration;
    return options;
}

} // namespace

JuxMultiTrackRecorder::JuxMultiTrackRecorder(QObject* parent)
    : QObject(parent), d(std::make_unique<JuxMultiTrackRecorderPrivate>())
{
}

JuxMultiTrackRecorder::~JuxMultiTrackRecorder()
{
    // The manager stops a running recording itself, so its files are complete.
    d->trackManager.reset();
    d->playbackManager.reset();
}

void JuxMultiTrackRecorder::fail(const QString& error)
{
    d->lastError = error;
    emit recordingError(error);
}

bool JuxMultiTrackRecorder::startRecording()
{
    if (d->recording) {
        if (!d->paused || !d->trackManager) {
            return false;
        }
        d->trackManager->startRecording();
        d->paused = false;
        emit recordingResumed();
        return true;
    }
    if (d->area.isEmpty()) {
        fail(QStringLiteral("Record area not set"));
        return false;
    }
    d->trackManager.reset();
    try {
        auto manager =
            std::make_unique<JuxRecordTrackManager>(d->area, trackManagerOptions(d->config), nullptr);
        // The manager has no way to report a folder it could not make; without it nothing
        // would be written while the recording seemed to run.
        if (!QFileInfo(d->config.dataDir).isDir()) {
            throw std::runtime_error("the recording folder cannot be created");
        }
        if (d->config.recordMouseTrack) {
            if (JuxRecordMouseTrack* mouse = manager->mouseTrack()) {
                mouse->setRecordMouseActions(d->config.recordMouseActions);
            }
        }
        manager->startRecording();
        d->trackManager = std::move(manager);
    } catch (const std::exception& e) {
        fail(QStringLiteral("Failed to start recording: %1").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
    d->recording = true;
    d->paused = false;
    emit recordingStarted();
    return true;
}

void JuxMultiTrackRecorder::pauseRecording()
{
    if (!d->recording || d->paused || !d->trackManager) {
        return;
    }
    d->trackManager->pauseRecording();
    d->paused = true;
    emit recordingPaused();
}

void JuxMultiTrackRecorder::stopRecording()
{
    if (!d->recording || !d->trackManager) {
        return;
    }
    d->trackManager->stopRecording();
    d->trackManager->releaseTracks();
    d->recording = false;
    d->paused = false;
    emit recordingStopped();
}

bool JuxMultiTrackRecorder::isRecording() const
{
    return d->recording;
}

bool JuxMultiTrackRecorder::isPaused() const
{
    return d->paused;
}

void JuxMultiTrackRecorder::setRecordArea(const QRect& area)
{
    d->area = area;
}

QRect JuxMultiTrackRecorder::recordArea() const
{
    return d->area;
}

void JuxMultiTrackRecorder::updateRecordArea(const QRect& area)
{
    d->area = area;
    if (d->recording && d->trackManager) {
        d->trackManager->updateRecordArea(area);
    }
}

void JuxMultiTrackRecorder::setRecordConfig(const RecordConfig& config)
{
    d->config = config;
}

JuxMultiTrackRecorder::RecordConfig JuxMultiTrackRecorder::recordConfig() const
{
    return d->config;
}

void JuxMultiTrackRecorder::setKeyboardRecordingEnabled(bool enabled)
{
    if (!d->recording || !d->trackManager) {
        qWarning()
            << "[JuxMultiTrackRecorder::setKeyboardRecordingEnabled] Cannot control keyboard recording - not "
               "recording";
        return;
    }
    JuxRecordKeyboardTrack* keyboard = d->trackManager->keyboardTrack();
    if (!keyboard) {
        qWarning() << "[JuxMultiTrackRecorder::setKeyboardRecordingEnabled] Keyboard track not found";
        return;
    }
    if (enabled) {
        keyboard->enableKeyHook();
    } else {
        keyboard->disableKeyHook();
    }
}

void JuxMultiTrackRecorder::setMouseRecordingEnabled(bool enabled)
{
    if (!d->recording || !d->trackManager) {
        qWarning()
            << "[JuxMultiTrackRecorder::setMouseRecordingEnabled] Cannot control mouse recording - not "
               "recording";
        return;
    }
    JuxRecordMouseTrack* mouse = d->trackManager->mouseTrack();
    if (!mouse) {
        qWarning() << "[JuxMultiTrackRecorder::setMouseRecordingEnabled] Mouse track not found";
        return;
    }
    mouse->setRecordMouseActions(enabled);
}

bool JuxMultiTrackRecorder::loadRecording(const QString& folder)
{
    d->playbackManager.reset();
    try {
        auto manager = std::make_unique<JuxPlaybackTrackManager>(folder, true, nullptr);
        // The playback manager takes any folder; one without a readable description has nothing
        // to play or export.
        if (manager->recordArea().isEmpty()) {
            throw std::runtime_error("no recording description in the folder");
        }
        d->playbackManager = std::move(manager);
    } catch (const std::exception& e) {
        fail(QStringLiteral("Failed to load recording: %1").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
    return true;
}

JuxPlaybackTrackManager* JuxMultiTrackRecorder::playbackManager() const
{
    return d->playbackManager.get();
}

namespace {

PlaybackExportParams recorderExportParams(JuxPlaybackTrackManager* manager, const QString& path, int format)
{
    PlaybackExportParams params;
    params.outputPath = path;
    params.format = format;
    params.fps = 25;
    params.quality = 90;
    params.playbackManager = manager;
    params.speed = manager->playbackSpeed();
    params.useHardwareEncoder =
        format == PlaybackExportParams::Mp4 && gJuxMovieConfig.record.enableHardwareAcceleration;
    return params;
}

bool recorderExportCompleted(const PlaybackExportParams& params)
{
    return (runPlaybackExport(params, nullptr) & 1) != 0;
}

} // namespace

bool JuxMultiTrackRecorder::exportToVideo(const QString& path, int format)
{
    if (!d->playbackManager) {
        fail(QStringLiteral("No recording loaded for export"));
        return false;
    }
    if (!recorderExportCompleted(recorderExportParams(d->playbackManager.get(), path, format))) {
        fail(QStringLiteral("Failed to start export"));
        return false;
    }
    return true;
}

bool JuxMultiTrackRecorder::exportToVideoWithTrim(const QString& path, int format, int startMs, int endMs,
                                                  int, int fps)
{
    if (!d->playbackManager) {
        fail(QStringLiteral("No recording loaded for export"));
        return false;
    }
    PlaybackExportParams params = recorderExportParams(d->playbackManager.get(), path, format);
    params.quality = 100;
    params.fps = fps;
    if (startMs >= 0 && endMs >= 0) {
        params.rangeStartMs = startMs;
        params.rangeEndMs = endMs;
    }
    params.trackDataDir = d->playbackManager->dataDir();
    if (!recorderExportCompleted(params)) {
        fail(QStringLiteral("Failed to start export with audio trim"));
        return false;
    }
    return true;
}

bool JuxMultiTrackRecorder::exportToGif(const QString& path, int)
{
    return exportToVideo(path, PlaybackExportParams::Gif);
}

QString JuxMultiTrackRecorder::lastError() const
{
    return d->lastError;
}
