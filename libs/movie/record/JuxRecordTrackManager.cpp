#include "movie/record/JuxRecordTrackManager.h"

#include "movie/record/JuxRecordKeyboardTrack.h"
#include "movie/record/JuxRecordMouseTrack.h"
#include "movie/record/JuxRecordScreenTrack.h"
#include "movie/record/JuxRecordTrackThreadWrap.h"
#include "movie/record/JuxRecordVoiceTrack.h"
#include "style/PixelRatio.h"
#include "platform/files/SafeFile.h"
#include "utils/LogSafe.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kScreenQuality = 100;

// The tracks and the video need an even width and height.
QRect evenArea(QRect area)
{
    area.setWidth(area.width() + (area.width() & 1));
    area.setHeight(area.height() + (area.height() & 1));
    return area;
}

int usableFps(int fps)
{
    if (fps >= 1) {
        return fps;
    }
    qWarning() << "[usableFps] fps" << fps << "is not usable; recording at"
               << JuxRecordTrackManager::DefaultFps;
    return JuxRecordTrackManager::DefaultFps;
}

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

JuxRecordTrackManager::JuxRecordTrackManager(QRect area, TrackManagerConfig config, QObject* parent)
    : QObject(parent),
      m_area(evenArea(area)),
      m_dir(config.dataDirectory),
      m_fps(usableFps(config.fps)),
      m_screen(config.screen),
      m_mouse(config.mouse),
      m_keyboard(config.keyboard),
      m_systemAudio(config.systemAudio),
      m_microphone(config.microphone),
      m_hardwareAcceleration(config.hardwareAcceleration),
      m_metadataSave(config.metadataIntervalMs)
{
    QDir().mkpath(m_dir);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &JuxRecordTrackManager::onTick);
    createTracks();
    saveManagerMetadata(0);
}

JuxRecordTrackManager::~JuxRecordTrackManager()
{
    if (m_recording) {
        stopRecording();
    }
    releaseTracks();
    qDeleteAll(m_wrappers);
    m_wrappers.clear();
    delete m_voiceTrack;
}

void JuxRecordTrackManager::createTracks()
{
    const auto subFolder = [this](const QString& name) {
        const QString path = m_dir + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    };
    if (m_screen) {
        m_wrappers << new JuxRecordTrackThreadWrap(
            new JuxRecordScreenTrack(m_area, subFolder(QStringLiteral("Screen")), static_cast<QObject*>(nullptr), kScreenQuality, m_hardwareAcceleration),
            this);
    }
    if (m_mouse) {
        m_wrappers << new JuxRecordTrackThreadWrap(new JuxRecordMouseTrack(m_area, subFolder(QStringLiteral("Mouse"))), this);
    }
    if (m_keyboard) {
        m_wrappers << new JuxRecordTrackThreadWrap(new JuxRecordKeyboardTrack(m_area, subFolder(QStringLiteral("Keyboard"))), this);
    }
    if (m_systemAudio || m_microphone) {
        m_voiceTrack = new JuxRecordVoiceTrack(m_area, subFolder(QStringLiteral("Voice")), nullptr);
        m_voiceTrack->setSystemAudioEnabled(m_systemAudio);
        m_voiceTrack->setMicrophoneEnabled(m_microphone);
    }
}

void JuxRecordTrackManager::startRecording()
{
    if (m_recording && !m_paused) {
        return;
    }
    if (!m_recording) {
        m_frameCounter = 0;
        m_startTime = now();
        m_pausedTotal = 0;
        m_metadataSave.restart(PeriodicSave::now());
    } else {
        m_pausedTotal += now() - m_pauseStart;
        m_paused = false;
    }
    for (JuxRecordTrackThreadWrap* wrap : qAsConst(m_wrappers)) {
        wrap->startRecording();
    }
    if (m_voiceTrack) {
        m_voiceTrack->startRecording();
    }
    m_recording = true;
    m_timer.setInterval(int(1000.0 / m_fps));
    m_timer.start();
}

void JuxRecordTrackManager::onTick()
{
    if (!m_recording || m_paused) {
        return;
    }
    for (JuxRecordTrackThreadWrap* wrap : qAsConst(m_wrappers)) {
        wrap->triggerFrame(m_frameCounter);
    }
    const qint64 duration = now() - m_pausedTotal - m_startTime;
    ++m_frameCounter;
    if (m_frameCounter % m_fps == 0 || m_metadataSave.due(PeriodicSave::now())) {
        saveManagerMetadata(duration);
    }
}

void JuxRecordTrackManager::pauseRecording()
{
    if (!m_recording || m_paused) {
        return;
    }
    m_timer.stop();
    m_pauseStart = now();
    m_paused = true;
    for (JuxRecordTrackThreadWrap* wrap : qAsConst(m_wrappers)) {
        wrap->pauseRecording();
    }
    if (m_voiceTrack) {
        m_voiceTrack->pauseRecording();
    }
}

void JuxRecordTrackManager::stopRecording()
{
    if (!m_recording) {
        return;
    }
    m_timer.stop();
    // One reading for both, so a stop while paused adds exactly the open pause.
    const qint64 stopTime = now();
    if (m_paused) {
        m_pausedTotal += stopTime - m_pauseStart;
    }
    const qint64 duration = stopTime - m_startTime - m_pausedTotal;
    for (JuxRecordTrackThreadWrap* wrap : qAsConst(m_wrappers)) {
        wrap->stopRecording(m_frameCounter, duration);
    }
    for (JuxRecordTrackThreadWrap* wrap : qAsConst(m_wrappers)) {
        wrap->waitForIdle(-1);
    }
    if (m_voiceTrack) {
        m_voiceTrack->stopRecording(m_frameCounter, duration);
    }
    saveManagerMetadata(duration);
    m_recording = false;
    m_paused = false;
}

void JuxRecordTrackManager::releaseTracks()
{
    for (JuxRecordTrackThreadWrap* wrap : qAsConst(m_wrappers)) {
        if (auto* screen = qobject_cast<JuxRecordScreenTrack*>(wrap->track())) {
            screen->releaseBuffers();
        }
    }
}

void JuxRecordTrackManager::updateRecordArea(QRect area)
{
    m_area = evenArea(area);
    // Each track takes the area under its own lock, so this is safe while it captures.
    for (JuxRecordTrackThreadWrap* wrap : qAsConst(m_wrappers)) {
        wrap->track()->updateRecordArea(m_area);
    }
    if (m_voiceTrack) {
        m_voiceTrack->updateRecordArea(m_area);
    }
}

template <class Track> Track* JuxRecordTrackManager::firstTrack() const
{
    for (JuxRecordTrackThreadWrap* wrap : m_wrappers) {
        if (auto* track = qobject_cast<Track*>(wrap->track())) {
            return track;
        }
    }
    return nullptr;
}

JuxRecordKeyboardTrack* JuxRecordTrackManager::keyboardTrack() const
{
    return firstTrack<JuxRecordKeyboardTrack>();
}

JuxRecordMouseTrack* JuxRecordTrackManager::mouseTrack() const
{
    return firstTrack<JuxRecordMouseTrack>();
}

QString JuxRecordTrackManager::metadataPath() const
{
    return m_dir + QStringLiteral("/TrackManager.meta");
}

void JuxRecordTrackManager::saveManagerMetadata(qint64 durationMs)
{
    const qint64 started = PeriodicSave::now();
    const qint64 totalFrames = durationMs > 0 ? qint64(double(durationMs * m_fps) / 1000.0) : m_frameCounter;
    QJsonObject meta{
        {QStringLiteral("version"), QStringLiteral("1.0")},
        {QStringLiteral("recordArea"),
         QJsonObject{{QStringLiteral("x"), m_area.x()},
                     {QStringLiteral("y"), m_area.y()},
                     {QStringLiteral("width"), m_area.width()},
                     {QStringLiteral("height"), m_area.height()}}},
        {QStringLiteral("fps"), m_fps},
        {QStringLiteral("totalFrames"), totalFrames},
        {QStringLiteral("actualRecordedFrames"), m_frameCounter},
        {QStringLiteral("duration"), durationMs},
        {QStringLiteral("timestamp"), QDateTime::currentDateTime().toString(Qt::ISODate)},
        {QStringLiteral("pixelRatio"), getPixelRatio(m_area)},
        {QStringLiteral("devicePixelRatio"), getDevicePixelRatio(m_area)},
        {QStringLiteral("tracks"),
         QJsonObject{{QStringLiteral("screenTrack"), m_screen},
                     {QStringLiteral("mouseTrack"), m_mouse},
                     {QStringLiteral("keyboardTrack"), m_keyboard},
                     {QStringLiteral("systemAudio"), m_systemAudio},
                     {QStringLiteral("microphoneAudio"), m_microphone}}},
    };
    if (const JuxRecordScreenTrack* screen = firstTrack<JuxRecordScreenTrack>()) {
        meta.insert(QStringLiteral("skippedPictures"), screen->skippedPictures());
    }
    const QString path = metadataPath();
    velmo::platform::WriteFailure failure;
    if (!velmo::platform::SafeFile::writeAll(path, QJsonDocument(meta).toJson(), &failure)) {
        qWarning() << "[JuxRecordTrackManager::saveManagerMetadata] Failed to save manager metadata:"
                   << describePathForLog(path) << failure.detail;
    }
    const qint64 finished = PeriodicSave::now();
    m_metadataSave.saved(finished, finished - started);
}
