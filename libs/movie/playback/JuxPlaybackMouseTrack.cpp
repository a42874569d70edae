#include "movie/playback/JuxPlaybackMouseTrack.h"

#include "movie/playback/JuxMouseButtonLottie.h"
#include "movie/playback/JuxMouseWheelLottie.h"
#include "movie/playback/JuxPlaybackMouseTrackPrivate.h"

#include <QDebug>
#include <QFile>

#include <cmath>

JuxPlaybackMouseTrack::JuxPlaybackMouseTrack(const QString& folder)
    : JuxPlaybackTrack(QStringLiteral("MouseTrack"), folder), d(new JuxPlaybackMouseTrackPrivate)
{
    const QString movesPath = folder + QStringLiteral("/mousemoves-0.json");
    const QString clicksPath = folder + QStringLiteral("/mouseclicks-0.json");
    bool loaded = false;
    if (QFile::exists(movesPath) && QFile::exists(folder + QStringLiteral("/cursor.json"))) {
        QVector<MouseActionRecord> moves;
        QVector<MouseActionRecord> clicks;
        if (!d->loadCursors(folder)) {
            qWarning() << "[JuxPlaybackMouseTrack::JuxPlaybackMouseTrack] Failed to load cursor types";
        } else if (!d->loadEvents(movesPath, QStringLiteral("move"), &moves)) {
            qWarning() << "[JuxPlaybackMouseTrack::JuxPlaybackMouseTrack] Failed to load mouse moves";
        } else {
            // A missing or damaged click file only means there are no effects.
            if (QFile::exists(clicksPath)) {
                d->loadEvents(clicksPath, QString(), &clicks);
            }
            d->path.setEvents(moves, clicks);
            loaded = true;
        }
    }
    if (!loaded) {
        setErrorText(QStringLiteral("Failed to load mouse track JSON data"));
        qWarning().noquote() << "[JuxPlaybackMouseTrack::JuxPlaybackMouseTrack]" << errorText();
    }
}

JuxPlaybackMouseTrack::~JuxPlaybackMouseTrack() = default;

void JuxPlaybackMouseTrack::seekToFrame(int frame)
{
    d->seek(frame);
}

void JuxPlaybackMouseTrack::paint(QPainter* painter)
{
    d->paint(painter);
}

int JuxPlaybackMouseTrack::nextFrame()
{
    return d->path.nextMoveFrame(d->currentFrame);
}

void JuxPlaybackMouseTrack::setPixelRatio(double ratio)
{
    d->pixelRatio = (std::isfinite(ratio) && ratio > 0 && ratio <= 16) ? ratio : 1.0;
}

void JuxPlaybackMouseTrack::setFrameMapping(const QVector<int>& mapping)
{
    d->path.setFrameMapping(mapping);
}

void JuxPlaybackMouseTrack::setFrameRate(int fps)
{
    if (fps <= 0 || fps == d->frameRate) {
        return;
    }
    d->frameRate = fps;
    d->updateTiming();
}

void JuxPlaybackMouseTrack::resetEffects()
{
    d->resetEffects();
}

void JuxPlaybackMouseTrack::setClickEffectType(int kind)
{
    if (kind == d->clickKind) {
        return;
    }
    d->clickKind = kind;
    d->clickEffect.reset(createClickEffect(d->effectFrameRate, kind));
}

void JuxPlaybackMouseTrack::setWheelEffectType(int kind)
{
    if (kind == d->wheelKind) {
        return;
    }
    d->wheelKind = kind;
    d->wheelEffect.reset(createWheelEffect(d->effectFrameRate, kind));
}

void JuxPlaybackMouseTrack::setAnimationSpeed(double speed)
{
    if (!std::isfinite(speed)) {
        return;
    }
    speed = qBound(0.2, speed, 1.8);
    if (qFuzzyCompare(speed, d->animationSpeed)) {
        return;
    }
    d->animationSpeed = speed;
    d->updateTiming();
}

void JuxPlaybackMouseTrack::setCursorSizePercent(int percent)
{
    d->sizePercent = qBound(50, percent, 200);
}

void JuxPlaybackMouseTrack::setEnabledButtons(int mask)
{
    d->enabledButtons = mask;
}

void JuxPlaybackMouseTrack::setWheelEffectsEnabled(bool on)
{
    d->wheelEffectsEnabled = on;
}

void JuxPlaybackMouseTrack::setSimplifyAnimation(bool on)
{
    d->simplifyAnimation = on;
}

void JuxPlaybackMouseTrack::setSmoothTrack(bool on)
{
    d->smoothTrack = on;
}

QPointF JuxPlaybackMouseTrack::cursorPosition() const
{
    return d->cursorPosition;
}

bool JuxPlaybackMouseTrack::hasCursorImage() const
{
    return d->hasCursorImage;
}

bool JuxPlaybackMouseTrack::isCursorShown() const
{
    return d->cursorShown;
}

double JuxPlaybackMouseTrack::cursorScale() const
{
    return d->cursorScale;
}

const QVector<MouseEffectRecord>& JuxPlaybackMouseTrack::effects() const
{
    return d->effects;
}

int JuxPlaybackMouseTrack::effectFrameRate() const
{
    return d->effectFrameRate;
}

int JuxPlaybackMouseTrack::effectLength() const
{
    return d->effectLength;
}
