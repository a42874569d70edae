#include "movie/playback/JuxPlaybackTrackManager.h"

#include "movie/playback/FrameIndexReader.h"
#include "movie/playback/JuxPlaybackCountdownTrack.h"
#include "movie/playback/JuxPlaybackKeyboardTrack.h"
#include "movie/playback/JuxPlaybackMouseTrack.h"
#include "movie/playback/JuxPlaybackScreenTrack.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"
#include "movie/playback/PlaybackManagerMeta.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {

// Frame changes seen by all managers; at high speeds only every second or third is signalled.
int gTickCounter = 0;

// How far the description may run beyond the video's own frames: a recording whose frame timer
// fell behind the clock stretches its frames over its duration, and after a crash the index file
// and the description (each saved about once a second) disagree by a second or two. Anything more
// than twice the frames plus two seconds is no recording.
constexpr int kFrameSlackSeconds = 2;
constexpr int kFrameSlackFactor = 2;
constexpr qint64 kDurationSlackMs = 2000;

} // namespace

JuxPlaybackTrackManager::JuxPlaybackTrackManager(const QString& dataDir, bool preferAcceleratedDecoding,
                                                 QObject* parent)
    : QObject(parent), m_dataDir(dataDir), m_preferAcceleratedDecoding(preferAcceleratedDecoding)
{
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { onFrameTick(); });
    loadManagerMetadata();
    setupPlaybackTracks();
}

JuxPlaybackTrackManager::~JuxPlaybackTrackManager()
{
    release();
    qDeleteAll(m_tracks);
    m_tracks.clear();
    m_progressTrack = nullptr;
}

void JuxPlaybackTrackManager::release()
{
    if (m_state == PlaybackState::Playing) {
        m_frameTimer.stop();
        m_state = PlaybackState::Stopped;
        if (m_progressTrack)
            m_progressTrack->setRunning(false);
    }
    for (JuxPlaybackScreenTrack* screen : tracksOf<JuxPlaybackScreenTrack>())
        screen->releaseResources();
    for (JuxPlaybackVoiceTrack* voice : tracksOf<JuxPlaybackVoiceTrack>())
        voice->stop();
}

template <typename T> QList<T*> JuxPlaybackTrackManager::tracksOf() const
{
    QList<T*> found;
    for (JuxPlaybackTrack* track : m_tracks) {
        if (T* typed = qobject_cast<T*>(track))
            found.append(typed);
    }
    return found;
}

JuxPlaybackVoiceTrack* JuxPlaybackTrackManager::voiceTrack() const
{
    const QList<JuxPlaybackVoiceTrack*> found = tracksOf<JuxPlaybackVoiceTrack>();
    return found.isEmpty() ? nullptr : found.first();
}

JuxPlaybackMouseTrack* JuxPlaybackTrackManager::mouseTrack() const
{
    const QList<JuxPlaybackMouseTrack*> found = tracksOf<JuxPlaybackMouseTrack>();
    return found.isEmpty() ? nullptr : found.first();
}

JuxPlaybackKeyboardTrack* JuxPlaybackTrackManager::keyboardTrack() const
{
    const QList<JuxPlaybackKeyboardTrack*> found = tracksOf<JuxPlaybackKeyboardTrack>();
    return found.isEmpty() ? nullptr : found.first();
}

bool JuxPlaybackTrackManager::loadManagerMetadata()
{
    const QString path = m_dataDir + QStringLiteral("/TrackManager.meta");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[JuxPlaybackTrackManager::loadManagerMetadata] Cannot open manager metadata:"
                             << describePathForLog(path);
        return false;
    }
    // A description of a few hundred bytes; anything much larger is not one.
    const QByteArray bytes = file.read(1 << 20);
    file.close();
    PlaybackManagerMeta meta;
    if (PlaybackManagerMeta::parse(bytes, &meta) != PlaybackManagerMeta::Status::Read) {
        qWarning() << "[JuxPlaybackTrackManager::loadManagerMetadata] Invalid manager metadata format";
        return false;
    }
    m_recordArea = meta.recordArea;
    m_fps = meta.fps;
    m_recordedFrames = meta.recordedFrames;
    m_pixelRatio = meta.pixelRatio;
    m_devicePixelRatio = meta.devicePixelRatio;
    m_durationMs = meta.durationMs;
    if (meta.durationMissing)
        qWarning()
            << "[JuxPlaybackTrackManager::loadManagerMetadata] No recording duration found in metadata";
    m_hasScreenTrack = meta.screenTrack;
    m_hasMouseTrack = meta.mouseTrack;
    m_hasKeyboardTrack = meta.keyboardTrack;
    m_hasSystemAudio = meta.systemAudio;
    m_hasMicrophoneAudio = meta.microphoneAudio;
    return true;
}

// The frames the metadata asks for, unless they lie far beyond what the screen video maps.
int JuxPlaybackTrackManager::boundedFrameCount(int ownFrames, int asked) const
{
    const qint64 limit = qint64(kFrameSlackFactor) * ownFrames + qint64(kFrameSlackSeconds) * m_fps;
    if (asked <= limit)
        return asked;
    qWarning() << "[JuxPlaybackTrackManager::boundedFrameCount] Metadata frame count" << asked
               << "far beyond the video's" << ownFrames << "frames; keeping the video's";
    return ownFrames;
}

JuxPlaybackMouseTrack* JuxPlaybackTrackManager::createMouseTrack(const char* method, const char* incomplete)
{
    const QString folder = m_dataDir + QStringLiteral("/Mouse");
    if (!QFileInfo(folder + QStringLiteral("/mousemoves-0.json")).isFile() ||
        !QFileInfo(folder + QStringLiteral("/cursor.json")).isFile()) {
        qWarning().noquote() << QStringLiteral("[JuxPlaybackTrackManager::%1]").arg(QLatin1String(method))
                             << QLatin1String(incomplete);
        return nullptr;
    }
    auto* mouse = new JuxPlaybackMouseTrack(folder);
    if (!mouse->errorText().isEmpty()) {
        qWarning().noquote() << QStringLiteral("[JuxPlaybackTrackManager::%1]").arg(QLatin1String(method))
                             << "Mouse track is incomplete; skipping it";
        delete mouse;
        return nullptr;
    }
    mouse->setPixelRatio(m_pixelRatio);
    return mouse;
}

void JuxPlaybackTrackManager::setupPlaybackTracks()
{
    QVector<int> screenMapping;
    if (m_hasScreenTrack) {
        const QString folder = m_dataDir + QStringLiteral("/Screen");
        if (QFileInfo(folder).isDir()) {
            auto* screen =
                new JuxPlaybackScreenTrack(m_devicePixelRatio, folder, m_preferAcceleratedDecoding);
            if (!screen->errorText().isEmpty()) {
                qCritical().noquote()
                    << "[JuxPlaybackTrackManager::setupPlaybackTracks] Screen track creation failed:"
                    << screen->errorText();
                delete screen;
            } else {
                const qint64 expected =
                    m_durationMs >= 1 ? qRound64(m_fps * double(m_durationMs) / 1000.0) : 0;
                const int asked = int(qMin<qint64>(qMax<qint64>(m_recordedFrames, expected), INT_MAX));
                screen->extendFrameMapping(boundedFrameCount(screen->logicFrameCount(), asked));
                screenMapping = screen->frameIndexes();
                m_tracks.append(screen);
            }
        } else {
            qWarning().noquote() << "[JuxPlaybackTrackManager::setupPlaybackTracks] Screen track enabled but "
                                    "directory not found:"
                                 << describePathForLog(folder);
        }
    }

    if (m_hasMouseTrack) {
        JuxPlaybackMouseTrack* mouse =
            createMouseTrack("setupPlaybackTracks", "Mouse track data is incomplete; skipping it");
        m_hasMouseTrack = mouse != nullptr;
        if (mouse) {
            mouse->setFrameMapping(screenMapping);
            mouse->setFrameRate(m_fps);
            m_tracks.append(mouse);
        }
    }

    if (m_hasSystemAudio || m_hasMicrophoneAudio) {
        const QString folder = m_dataDir + QStringLiteral("/Voice");
        if (QFileInfo(folder).isDir()) {
            auto* voice = new JuxPlaybackVoiceTrack(folder);
            voice->setSystemAudioEnabled(m_hasSystemAudio);
            voice->setMicrophoneEnabled(m_hasMicrophoneAudio);
            m_tracks.append(voice);
        } else {
            qWarning().noquote() << "[JuxPlaybackTrackManager::setupPlaybackTracks] Voice track enabled but "
                                    "directory not found:"
                                 << describePathForLog(folder);
        }
    }

    m_progressTrack = new JuxPlaybackCountdownTrack(m_dataDir);
    m_progressTrack->setEnabled(m_progressEnabled);
    m_progressTrack->setPixelRatio(m_pixelRatio);
    m_tracks.append(m_progressTrack);

    analyzeTrackFrameCounts();

    // A duration that is missing, or far from what the video's frames last, follows the frames.
    const qint64 framesMs = qRound64(m_totalFrames * 1000.0 / m_fps);
    const bool framesFromVideo = !tracksOf<JuxPlaybackScreenTrack>().isEmpty();
    if (framesFromVideo && m_durationMs > kFrameSlackFactor * framesMs + kDurationSlackMs) {
        qWarning() << "[JuxPlaybackTrackManager::setupPlaybackTracks] Duration" << m_durationMs
                   << "ms far beyond the frames' time; using" << framesMs << "ms";
        m_durationMs = framesMs;
    }
    if (m_durationMs < 1 && m_totalFrames > 0)
        m_durationMs = framesMs;

    if (m_hasKeyboardTrack) {
        const QString folder = m_dataDir + QStringLiteral("/Keyboard");
        if (!QFileInfo(folder + QStringLiteral("/keyboard.keymeta")).isFile()) {
            qWarning() << "[JuxPlaybackTrackManager::setupPlaybackTracks] Keyboard track data is incomplete; "
                          "skipping it";
            m_hasKeyboardTrack = false;
        } else {
            auto* keyboard = new JuxPlaybackKeyboardTrack(folder, m_totalFrames, m_pixelRatio);
            if (!keyboard->errorText().isEmpty()) {
                qWarning() << "[JuxPlaybackTrackManager::setupPlaybackTracks] Keyboard track is invalid; "
                              "skipping it";
                delete keyboard;
                m_hasKeyboardTrack = false;
            } else {
                m_tracks.append(keyboard);
            }
        }
    }
}

void JuxPlaybackTrackManager::analyzeTrackFrameCounts()
{
    if (m_frameCountsAnalysed)
        return;
    // Without a picture (none recorded, or a video lost to a crash) the sound, pointer and keys
    // still play: as many frames as the recording's duration holds.
    const qint64 fromDuration =
        m_durationMs > 0 ? qBound<qint64>(1, qRound64(m_fps * double(m_durationMs) / 1000.0), FrameIndexReader::MaxCount)
                         : 1;
    if (!m_hasScreenTrack) {
        qWarning() << "[JuxPlaybackTrackManager::analyzeTrackFrameCounts] Screen track disabled; frames from "
                      "the duration:"
                   << fromDuration;
        m_totalFrames = int(fromDuration);
    } else {
        const QList<JuxPlaybackScreenTrack*> screens = tracksOf<JuxPlaybackScreenTrack>();
        if (screens.isEmpty()) {
            qCritical() << "[JuxPlaybackTrackManager::analyzeTrackFrameCounts] No screen track found in tracks "
                           "list; frames from the duration:"
                        << fromDuration;
            m_totalFrames = int(fromDuration);
        } else {
            m_totalFrames = screens.first()->logicFrameCount();
            if (m_totalFrames <= 0) {
                qWarning() << "[JuxPlaybackTrackManager::analyzeTrackFrameCounts] Screen track has no logic "
                              "frames, using fallback";
                m_totalFrames = 1;
            }
        }
    }
    if (m_progressTrack) {
        m_progressTrack->setTotalFrames(m_totalFrames);
        m_progressTrack->setFrameRate(m_fps);
        m_progressTrack->setArea(m_recordArea);
    }
    m_frameCountsAnalysed = true;
}

qint64 JuxPlaybackTrackManager::frameToMs(int frame) const
{
    if (m_durationMs <= 0 || m_totalFrames <= 0)
        return 0;
    return qint64(double(frame) / m_totalFrames * double(m_durationMs));
}

void JuxPlaybackTrackManager::applyFrameToTracks(int frame, bool notify)
{
    // Audio runs by itself; it is only re-positioned on jumps, play and the end.
    for (JuxPlaybackTrack* track : qAsConst(m_tracks)) {
        if (!qobject_cast<JuxPlaybackVoiceTrack*>(track))
            track->seekToFrame(frame);
    }
    if (notify)
        emit sigFrameChanged(frame);
}

void JuxPlaybackTrackManager::play()
{
    if (m_state == PlaybackState::Playing)
        return;
    if (m_currentFrame >= m_totalFrames || m_currentFrame < 0) {
        m_currentFrame = 0;
        emit sigFrameChanged(0);
    }
    m_pauseFrame = -1;
    m_state = PlaybackState::Playing;
    m_clock.ensureStarted();
    if (m_progressTrack)
        m_progressTrack->setRunning(true);
    const qint64 ms = frameToMs(m_currentFrame);
    for (JuxPlaybackVoiceTrack* voice : tracksOf<JuxPlaybackVoiceTrack>()) {
        voice->seek(ms);
        voice->play();
        voice->setSpeed(m_speed);
    }
    m_clock.setRate(m_fps, m_speed);
    m_clock.rebase(m_currentFrame);
    m_frameTimer.setInterval(m_clock.periodMs());
    m_frameTimer.start();
    emit sigPlaybackStarted();
}

void JuxPlaybackTrackManager::pause()
{
    if (m_state != PlaybackState::Playing)
        return;
    m_frameTimer.stop();
    m_state = PlaybackState::Paused;
    if (m_progressTrack)
        m_progressTrack->setRunning(false);
    m_pauseFrame = m_currentFrame;
    for (JuxPlaybackVoiceTrack* voice : tracksOf<JuxPlaybackVoiceTrack>())
        voice->pause();
    if (JuxPlaybackMouseTrack* mouse = mouseTrack())
        mouse->resetEffects();
    emit sigPlaybackPaused();
}

void JuxPlaybackTrackManager::seekToFrame(int frame)
{
    if (frame < 0 || frame >= m_totalFrames)
        return;
    int jump = std::abs(frame - m_currentFrame);
    if (m_state == PlaybackState::Paused && m_pauseFrame >= 0)
        jump = std::abs(frame - m_pauseFrame);
    m_currentFrame = frame;
    if (m_state == PlaybackState::Playing && jump > 2) {
        m_clock.ensureStarted();
        m_clock.rebase(frame);
    }
    if (jump > 2 || m_state == PlaybackState::Paused) {
        const qint64 ms = frameToMs(frame);
        for (JuxPlaybackVoiceTrack* voice : tracksOf<JuxPlaybackVoiceTrack>())
            voice->seek(ms);
    }
    applyFrameToTracks(frame, true);
}

void JuxPlaybackTrackManager::setPlaybackSpeed(double speed)
{
    if (!(speed > 0)) {
        qWarning() << "[JuxPlaybackTrackManager::setPlaybackSpeed] Invalid playback speed:" << speed
                   << ", must be greater than 0";
        return;
    }
    speed = qBound(0.1, speed, 3.0);
    if (qFuzzyCompare(speed, m_speed))
        return;
    m_speed = speed;
    emit sigPlaybackSpeedChanged(speed);
    if (m_state == PlaybackState::Playing && m_frameTimer.isActive()) {
        m_clock.setRate(m_fps, m_speed);
        m_frameTimer.setInterval(m_clock.periodMs());
        m_clock.rebase(m_currentFrame);
    }
    for (JuxPlaybackVoiceTrack* voice : tracksOf<JuxPlaybackVoiceTrack>())
        voice->setSpeed(speed);
    if (m_progressTrack)
        m_progressTrack->setSpeed(speed);
}

void JuxPlaybackTrackManager::showFrame(int frame)
{
    if (frame < 0 || frame >= m_totalFrames)
        return;
    m_currentFrame = frame;
    applyFrameToTracks(frame, false);
}

void JuxPlaybackTrackManager::render(QPainter* painter)
{
    if (!painter)
        return;
    for (JuxPlaybackTrack* track : qAsConst(m_tracks)) {
        if (track->isPaintEnabled())
            track->paint(painter);
    }
}

void JuxPlaybackTrackManager::setExportMode(bool on, bool pictures)
{
    for (JuxPlaybackScreenTrack* screen : tracksOf<JuxPlaybackScreenTrack>()) {
        screen->setImageMode(on);
        screen->setPictureMode(on && pictures);
    }
}

const AVFrame* JuxPlaybackTrackManager::screenPictureAsIs() const
{
    const AVFrame* picture = nullptr;
    for (JuxPlaybackTrack* track : m_tracks) {
        if (!track->isPaintEnabled())
            continue;
        auto* screen = qobject_cast<JuxPlaybackScreenTrack*>(track);
        if (!screen || picture || screen->devicePixelRatio() != 1.0)
            return nullptr;
        picture = screen->currentPicture();
        if (!picture)
            return nullptr;
    }
    return picture;
}

void JuxPlaybackTrackManager::onFrameTick()
{
    if (m_state != PlaybackState::Playing)
        return;
    m_clock.ensureStarted();
    const qint64 now = m_clock.now();
    const qint64 elapsed = m_clock.elapsed(now);
    int target = qMin(m_clock.frameAt(elapsed), m_totalFrames - 1);
    // Late ticks fall behind the wall clock instead of skipping frames.
    if (target - m_currentFrame > 1) {
        target = m_currentFrame + 1;
        m_clock.rebase(target, now);
    }
    const bool changed = target != m_currentFrame;
    m_currentFrame = target;
    if (changed) {
        ++gTickCounter;
        const int step = m_speed > 1.5 && int(m_speed) > 1 ? int(m_speed) : 1;
        applyFrameToTracks(target, gTickCounter % step == 0);
    }
    if (m_currentFrame >= m_totalFrames - 1 && double(m_clock.elapsed(now)) >= m_clock.spanMs(m_totalFrames))
        finishPlayback();
}

void JuxPlaybackTrackManager::finishPlayback()
{
    m_frameTimer.stop();
    m_state = PlaybackState::Stopped;
    if (m_progressTrack)
        m_progressTrack->setRunning(false);
    const QList<JuxPlaybackVoiceTrack*> voices = tracksOf<JuxPlaybackVoiceTrack>();
    for (JuxPlaybackVoiceTrack* voice : voices)
        voice->pause();
    if (JuxPlaybackMouseTrack* mouse = mouseTrack())
        mouse->resetEffects();
    m_currentFrame = 0;
    for (JuxPlaybackVoiceTrack* voice : voices)
        voice->seek(0);
    for (JuxPlaybackTrack* track : qAsConst(m_tracks)) {
        if (qobject_cast<JuxPlaybackVoiceTrack*>(track))
            continue;
        auto* screen = qobject_cast<JuxPlaybackScreenTrack*>(track);
        // A decoder that cannot start over keeps the last picture.
        if (!screen || screen->reinitDecoder())
            track->seekToFrame(0);
    }
    m_pauseFrame = 0;
    emit sigFrameChanged(0);
    if (JuxPlaybackKeyboardTrack* keyboard = keyboardTrack())
        keyboard->resetOverlay();
    emit sigPlaybackStopped();
}

void JuxPlaybackTrackManager::setMouseTrackEnabled(bool enabled)
{
    if (enabled == m_hasMouseTrack)
        return;
    if (!enabled) {
        m_hasMouseTrack = false;
        const QList<JuxPlaybackMouseTrack*> mice = tracksOf<JuxPlaybackMouseTrack>();
        if (!mice.isEmpty()) {
            m_tracks.removeOne(mice.last());
            delete mice.last();
        }
        return;
    }
    if (mouseTrack())
        return;
    JuxPlaybackMouseTrack* mouse =
        createMouseTrack("setMouseTrackEnabled", "Cannot enable incomplete mouse track");
    m_hasMouseTrack = mouse != nullptr;
    if (!mouse)
        return;
    // Placed on the screen's frames as at the start, and painted above the picture and below the
    // overlays, so that a track switched back on looks as one that was never off.
    const QList<JuxPlaybackScreenTrack*> screens = tracksOf<JuxPlaybackScreenTrack>();
    mouse->setFrameMapping(screens.isEmpty() ? QVector<int>() : screens.first()->frameIndexes());
    mouse->setFrameRate(m_fps);
    m_tracks.insert(screens.isEmpty() ? 0 : m_tracks.indexOf(screens.first()) + 1, mouse);
    mouse->seekToFrame(m_currentFrame);
}

void JuxPlaybackTrackManager::setMouseEffects(int clickEffectKind, int wheelEffectKind)
{
    if (JuxPlaybackMouseTrack* mouse = mouseTrack()) {
        mouse->setClickEffectType(clickEffectKind);
        mouse->setWheelEffectType(wheelEffectKind);
    }
}

void JuxPlaybackTrackManager::setPlayRange(int startMs, int endMs)
{
    const qint64 n = m_totalFrames;
    if (!m_progressTrack || n < 1 || m_durationMs <= 0)
        return;
    auto toFrame = [&](int ms) {
        const qint64 frame = qMin(n - 1, (n - 1) * qint64(ms) / m_durationMs);
        return frame < 1 ? 0 : int(frame);
    };
    m_progressTrack->setRange(toFrame(startMs), toFrame(endMs));
}

void JuxPlaybackTrackManager::setProgressEnabled(bool on)
{
    m_progressEnabled = on;
    if (m_progressTrack)
        m_progressTrack->setEnabled(on);
}

void JuxPlaybackTrackManager::setProgressDisplayMode(int mode)
{
    if (m_progressTrack)
        m_progressTrack->setDisplayMode(mode);
}

void JuxPlaybackTrackManager::setProgressForegroundColor(const QColor& color)
{
    if (m_progressTrack)
        m_progressTrack->setForegroundColor(color);
}

void JuxPlaybackTrackManager::setProgressBackgroundColor(const QColor& color)
{
    if (m_progressTrack)
        m_progressTrack->setBackgroundColor(color);
}

void JuxPlaybackTrackManager::setProgressBarThickness(int size)
{
    if (m_progressTrack)
        m_progressTrack->setBarHeight(qBound(1, size / 2, 20));
}

void JuxPlaybackTrackManager::setProgressFontSize(int size)
{
    if (m_progressTrack && size > 0)
        m_progressTrack->setFontSize(size);
}
