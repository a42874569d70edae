#include "movie/playback/JuxPlaybackVoiceTrack.h"

#include "movie/playback/JuxAmplifiedAudioPlayer.h"

#include <QDebug>
#include <QFileInfo>

#include <cstdlib>

namespace {

// Seeks closer than this are skipped: the players are already there.
constexpr qint64 kSeekToleranceMs = 50;
// The one drift correction after a start looks at the sound from 120 to 600 ms in.
constexpr qint64 kResyncFromMs = 120;
constexpr qint64 kResyncUntilMs = 600;
constexpr qint64 kResyncDriftMs = 250;

} // namespace

struct JuxPlaybackVoiceTrack::Private
{
    struct Source
    {
        JuxAmplifiedAudioPlayer* player = nullptr;
        QString path;
        double gain = 1.0;
        bool muted = false;
        bool enabled = true;
        bool available = false;
        bool ignoreNextPosition = false;

        void setEnabled(bool on)
        {
            enabled = on;
            if ((!on || !available) && player)
                player->pause();
        }
        void setMuted(bool on)
        {
            muted = on;
            if (player)
                player->setMuted(on);
        }
        void setGain(double value)
        {
            gain = qBound(0.0, value, 5.0);
            if (player)
                player->setGain(gain);
        }
        bool active() const { return player && enabled && available && !muted && gain > 0.0; }
        bool positionable() const { return player && enabled && available; }
        bool isPlaying() const { return player && player->isPlaying(); }
        // Re-positions the player, swallowing the position report it sends from inside seek().
        void seekPlayer(qint64 ms)
        {
            ignoreNextPosition = true;
            player->seek(ms);
            ignoreNextPosition = false;
        }
    };

    Source system;
    Source microphone;
    double speed = 1.0;
    int lastFrame = -1;
    qint64 positionMs = 0;
    qint64 resyncBaseMs = 0;
    bool resyncDone = false;
    // play() was called and no pause() or stop() since.
    bool wanted = false;

    Source* leading()
    {
        if (system.active())
            return &system;
        return microphone.active() ? &microphone : nullptr;
    }
    Source* following() { return system.active() && microphone.active() ? &microphone : nullptr; }
};

JuxPlaybackVoiceTrack::JuxPlaybackVoiceTrack(const QString& voiceFolder)
    : JuxPlaybackTrack(QStringLiteral("VoiceTrack"), voiceFolder), d(std::make_unique<Private>())
{
    struct Kind
    {
        Private::Source* source;
        const char* baseName;
        const char* failure;
    };
    const Kind kinds[] = {{&d->system, "system_audio", "Failed to load system audio:"},
                          {&d->microphone, "microphone", "Failed to load microphone audio:"}};
    for (const Kind& kind : kinds) {
        kind.source->path = findTrackWavFile(voiceFolder, QString::fromLatin1(kind.baseName));
        const QFileInfo info(kind.source->path);
        kind.source->available = !kind.source->path.isEmpty() && info.isFile() && info.size() > 0;
    }
    if (!d->system.available && !d->microphone.available) {
        setErrorText(QStringLiteral("No audio WAV files found in: ") + voiceFolder);
        return;
    }
    for (const Kind& kind : kinds) {
        Private::Source& source = *kind.source;
        if (!source.available)
            continue;
        source.player = new JuxAmplifiedAudioPlayer(this);
        QString failure;
        if (!source.player->setSource(source.path)) {
            // The player's text names the file after a colon: only its kind reaches the log.
            failure = source.player->errorString().section(QLatin1Char(':'), 0, 0);
        } else if (source.player->duration() <= 0) {
            failure = QStringLiteral("no samples");
        }
        if (!failure.isEmpty()) {
            qWarning().noquote() << "[JuxPlaybackVoiceTrack::JuxPlaybackVoiceTrack]" << kind.failure
                                 << failure;
            delete source.player;
            source.player = nullptr;
            source.available = false;
            continue;
        }
        source.player->setGain(1.0);
        source.player->setMuted(false);
        connect(source.player, &JuxAmplifiedAudioPlayer::positionChanged, this,
                &source == &d->system ? &JuxPlaybackVoiceTrack::onSystemAudioPositionChanged
                                      : &JuxPlaybackVoiceTrack::onMicrophonePositionChanged);
    }
    if (!d->system.available && !d->microphone.available)
        setErrorText(QStringLiteral("No audio WAV files found in: ") + voiceFolder);
}

JuxPlaybackVoiceTrack::~JuxPlaybackVoiceTrack()
{
    stop();
}

bool JuxPlaybackVoiceTrack::isSystemAudioAvailable() const
{
    return d->system.available;
}

bool JuxPlaybackVoiceTrack::isMicrophoneAvailable() const
{
    return d->microphone.available;
}

bool JuxPlaybackVoiceTrack::isSystemAudioMuted() const
{
    return d->system.muted;
}

bool JuxPlaybackVoiceTrack::isMicrophoneMuted() const
{
    return d->microphone.muted;
}

double JuxPlaybackVoiceTrack::systemAudioGain() const
{
    return d->system.gain;
}

double JuxPlaybackVoiceTrack::microphoneGain() const
{
    return d->microphone.gain;
}

double JuxPlaybackVoiceTrack::speed() const
{
    return d->speed;
}

void JuxPlaybackVoiceTrack::setSystemAudioEnabled(bool enabled)
{
    d->system.setEnabled(enabled);
    sourceSettingChanged();
}

void JuxPlaybackVoiceTrack::setMicrophoneEnabled(bool enabled)
{
    d->microphone.setEnabled(enabled);
    sourceSettingChanged();
}

void JuxPlaybackVoiceTrack::setSystemAudioMuted(bool muted)
{
    d->system.setMuted(muted);
    sourceSettingChanged();
}

void JuxPlaybackVoiceTrack::setMicrophoneMuted(bool muted)
{
    d->microphone.setMuted(muted);
    sourceSettingChanged();
}

void JuxPlaybackVoiceTrack::setSystemAudioGain(double gain)
{
    d->system.setGain(gain);
    sourceSettingChanged();
}

void JuxPlaybackVoiceTrack::setMicrophoneGain(double gain)
{
    d->microphone.setGain(gain);
    sourceSettingChanged();
}

void JuxPlaybackVoiceTrack::setSpeed(double speed)
{
    speed = qBound(0.1, speed, 3.0);
    if (qFuzzyCompare(speed, d->speed))
        return;
    d->speed = speed;
    for (Private::Source* source : {&d->system, &d->microphone}) {
        if (source->player)
            source->player->setPlaybackRate(speed);
    }
}

void JuxPlaybackVoiceTrack::play()
{
    d->wanted = true;
    startPlayers();
}

void JuxPlaybackVoiceTrack::startPlayers()
{
    Private::Source* leader = d->leading();
    if (!leader)
        return;
    d->resyncBaseMs = d->positionMs;
    d->resyncDone = false;
    // The follower first, so that the leader's first report already finds it running.
    for (Private::Source* source : {d->following(), leader}) {
        if (source) {
            source->player->setPlaybackRate(d->speed);
            source->player->play();
        }
    }
}

// A source switched on while the other one plays joins it at its position; a source that never
// started (muted, silent or disabled at play()) would otherwise stay silent until the next seek.
void JuxPlaybackVoiceTrack::sourceSettingChanged()
{
    if (!d->wanted)
        return;
    const std::pair<Private::Source*, Private::Source*> pairs[] = {{&d->system, &d->microphone},
                                                                   {&d->microphone, &d->system}};
    for (const auto& [source, other] : pairs) {
        if (!source->active() || source->isPlaying() || !other->isPlaying())
            continue;
        source->seekPlayer(other->player->position());
        source->player->setPlaybackRate(d->speed);
        source->player->play();
    }
}

void JuxPlaybackVoiceTrack::pause()
{
    d->wanted = false;
    for (Private::Source* source : {&d->system, &d->microphone}) {
        if (source->player)
            source->player->pause();
    }
}

void JuxPlaybackVoiceTrack::stop()
{
    d->wanted = false;
    for (Private::Source* source : {&d->system, &d->microphone}) {
        if (source->player) {
            source->player->stop();
            source->player->unload();
        }
    }
    d->lastFrame = -1;
    d->positionMs = 0;
}

void JuxPlaybackVoiceTrack::seek(qint64 ms)
{
    if (std::llabs(ms - d->positionMs) < kSeekToleranceMs)
        return;
    Private::Source* leader = d->leading();
    const bool wasPlaying = leader && leader->isPlaying();
    if (wasPlaying) {
        for (Private::Source* source : {&d->system, &d->microphone}) {
            if (source->player)
                source->player->pause();
        }
    }
    d->positionMs = ms;
    d->resyncDone = false;
    // Muted and silent sources follow too, to be in place when they are switched on.
    for (Private::Source* source : {&d->system, &d->microphone}) {
        if (source->positionable())
            source->seekPlayer(ms);
    }
    if (wasPlaying)
        startPlayers();
}

void JuxPlaybackVoiceTrack::seekToFrame(int frame)
{
    d->lastFrame = frame;
    seek(qint64(frame) * 1000 / 25);
}

void JuxPlaybackVoiceTrack::paint(QPainter*) {}

bool JuxPlaybackVoiceTrack::isPaintEnabled() const
{
    return false;
}

int JuxPlaybackVoiceTrack::nextFrame()
{
    Private::Source* leader = d->leading();
    const qint64 p = leader && leader->isPlaying() ? leader->player->position() : d->positionMs;
    return int(p * 30 / 1000) + 1;
}

void JuxPlaybackVoiceTrack::onMicrophonePositionChanged(qlonglong position)
{
    if (d->microphone.ignoreNextPosition) {
        d->microphone.ignoreNextPosition = false;
        return;
    }
    if (d->leading() == &d->microphone)
        d->positionMs = position;
}

void JuxPlaybackVoiceTrack::onSystemAudioPositionChanged(qlonglong position)
{
    if (d->system.ignoreNextPosition) {
        d->system.ignoreNextPosition = false;
        return;
    }
    if (d->leading() != &d->system)
        return;
    d->positionMs = position;
    if (!d->microphone.active() || d->resyncDone)
        return;
    const qint64 m = d->microphone.player->position();
    if (position >= d->resyncBaseMs + kResyncFromMs && position <= d->resyncBaseMs + kResyncUntilMs &&
        std::llabs(position - m) > kResyncDriftMs) {
        d->resyncDone = true;
        d->microphone.seekPlayer(position);
        d->microphone.player->play();
    }
}
