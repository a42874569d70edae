#include "movie/playback/JuxPlaybackMouseTrackPrivate.h"

#include "movie/playback/JuxMouseButtonLottie.h"
#include "movie/playback/JuxMouseWheelLottie.h"
#include "movie/playback/MouseTrackFiles.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace {

// Cursors are small; a larger image in the folder is not a cursor the recorder wrote.
constexpr int kMaxCursorSide = 1024;
constexpr qint64 kLongPressMs = 500;
constexpr double kWheelRestartShare = 0.8;
const QPoint kOutside(-1, -1);

int buttonBit(const QString& button)
{
    if (button == QLatin1String("left")) {
        return 1;
    }
    if (button == QLatin1String("right")) {
        return 2;
    }
    if (button == QLatin1String("middle")) {
        return 4;
    }
    return 0;
}

int buttonIndex(const QString& button)
{
    if (button == QLatin1String("right")) {
        return 1;
    }
    if (button == QLatin1String("middle")) {
        return 2;
    }
    return 0;
}

} // namespace

JuxPlaybackMouseTrackPrivate::JuxPlaybackMouseTrackPrivate()
    : clickEffect(createClickEffect(30, 6)), wheelEffect(createWheelEffect(30, 0))
{
}

JuxPlaybackMouseTrackPrivate::~JuxPlaybackMouseTrackPrivate() = default;

bool JuxPlaybackMouseTrackPrivate::loadCursors(const QString& folder)
{
    QFile file(folder + QStringLiteral("/cursor.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const MouseTrackFiles::CursorList list = MouseTrackFiles::readCursors(file.readAll());
    if (!list.ok) {
        return false;
    }
    if (!list.rejectedNames.isEmpty()) {
        qWarning() << "[JuxPlaybackMouseTrackPrivate::loadCursors] Skipped" << list.rejectedNames.size()
                   << "cursor images named outside the cursor folder";
    }
    const QDir images(folder + QStringLiteral("/cursors"));
    for (const MouseTrackFiles::CursorEntry& entry : list.entries) {
        const QString path = images.filePath(entry.fileName);
        QImageReader reader(path);
        const QSize size = reader.size();
        QImage image;
        if (!size.isValid() || (size.width() <= kMaxCursorSide && size.height() <= kMaxCursorSide)) {
            image = reader.read();
        }
        if (image.isNull()) {
            qWarning().noquote() << "[JuxPlaybackMouseTrackPrivate::loadCursors] Failed to load cursor image:"
                                 << describePathForLog(path);
            continue;
        }
        if (entry.pixelRatio > 0) {
            image.setDevicePixelRatio(entry.pixelRatio);
        }
        cursorImages.insert(entry.id, QPixmap::fromImage(image));
        hotspots.insert(entry.id, entry.hotspot);
    }
    return !cursorImages.isEmpty();
}

bool JuxPlaybackMouseTrackPrivate::loadEvents(const QString& path, const QString& defaultAction,
                                              QVector<MouseActionRecord>* records) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    bool ok = false;
    *records = MouseTrackFiles::readEvents(file.readAll(), defaultAction, &ok);
    return ok;
}

void JuxPlaybackMouseTrackPrivate::updateTiming()
{
    effectFrameRate = qMax(1, qRound(frameRate / animationSpeed));
    effectLength = qMax(1, qRound(effectFrameRate * 0.8));
    wheelGestureLimit = qMax(1, qRound(effectFrameRate * 0.5));
    conventionalLength = qMax(1, qRound(effectFrameRate * 0.2));
    clickEffect.reset(createClickEffect(effectFrameRate, clickKind));
    wheelEffect.reset(createWheelEffect(effectFrameRate, wheelKind));
}

void JuxPlaybackMouseTrackPrivate::resetEffects()
{
    effects.clear();
    wheelGestureActive = false;
    lastWheelDirection = 0;
    wheelIdleFrames = 0;
    conventionalActive = conventionalPressing = conventionalReleasing = false;
    cursorScale = 1.0f;
    conventionalCounter = 0;
}

void JuxPlaybackMouseTrackPrivate::seek(int frame)
{
    currentFrame = frame;
    hasCursorImage = false;
    if (frame == 0) {
        resetEffects();
    }
    if (wheelGestureActive && ++wheelIdleFrames >= wheelGestureLimit) {
        wheelGestureActive = false;
        lastWheelDirection = 0;
        wheelIdleFrames = 0;
    }
    updateFrame(frame);
}

void JuxPlaybackMouseTrackPrivate::updateFrame(int frame)
{
    placeCursor(frame);
    ageEffects();
    stepConventional();
    int first = 0;
    int end = 0;
    path.clicksAt(frame, &first, &end);
    for (int i = first; i < end; ++i) {
        const QString& action = path.clicks().at(i).action;
        if (action == QLatin1String("click")) {
            onClick(i, frame);
        } else if (action == QLatin1String("wheel")) {
            onWheel(path.clicks().at(i));
        } else if (action == QLatin1String("release")) {
            onRelease(i);
        }
    }
}

void JuxPlaybackMouseTrackPrivate::placeCursor(int frame)
{
    const int i = path.moveAt(frame);
    if (i < 0) {
        hasCursorImage = false;
        cursorShown = true;
        return;
    }
    const MouseActionRecord& move = path.moves().at(i);
    cursorPosition = move.position;
    if (smoothTrack && move.frame < frame) {
        cursorPosition = path.interpolated(i, frame);
    }
    cursorId = move.cursor;
    if (move.action == QLatin1String("hide") || move.position == kOutside) {
        cursorShown = false;
        hasCursorImage = false;
        return;
    }
    cursorShown = true;
    const auto image = cursorImages.constFind(cursorId);
    if (image == cursorImages.cend()) {
        // Once per cursor: a missing image would otherwise be reported at every frame.
        if (!missingCursorsLogged.contains(cursorId)) {
            missingCursorsLogged.insert(cursorId);
            qWarning().noquote() << "[JuxPlaybackMouseTrackPrivate::placeCursor] Cursor type not found:"
                                 << cursorId;
        }
        hasCursorImage = false;
        return;
    }
    cursorImage = *image;
    hasCursorImage = true;
}

void JuxPlaybackMouseTrackPrivate::ageEffects()
{
    for (int k = effects.size() - 1; k >= 0; --k) {
        MouseEffectRecord& e = effects[k];
        if (e.animated && e.progress >= e.holdFrame && e.waitingForRelease && !e.holding) {
            e.holding = true;
        }
        if (!(e.holding && e.waitingForRelease) && e.progress < e.total - 1) {
            ++e.progress;
        }
        if (!e.animated || e.waitingForRelease || e.holding) {
            --e.life;
        }
        const bool done = e.animated ? (!e.waitingForRelease && e.progress >= e.total - 1)
                                     : (e.life <= 0 || e.progress >= e.total);
        if (done) {
            effects.removeAt(k);
        }
    }
}

void JuxPlaybackMouseTrackPrivate::stepConventional()
{
    if (!conventionalActive || clickKind != 6) {
        return;
    }
    ++conventionalCounter;
    if (!conventionalPressing && !conventionalReleasing) {
        return;
    }
    const float f = qMin(float(conventionalCounter) / float(conventionalLength), 1.0f);
    const float start = conventionalPressing ? 1.0f : cursorScale;
    cursorScale = start + (targetScale - start) * (1.0f - std::cos(f * float(M_PI))) / 2.0f;
    if (f >= 1.0f) {
        if (conventionalReleasing) {
            conventionalActive = conventionalReleasing = false;
            cursorScale = 1.0f;
        } else {
            conventionalPressing = false;
        }
    }
}

MouseEffectRecord JuxPlaybackMouseTrackPrivate::shortEffect(const MouseActionRecord& r) const
{
    MouseEffectRecord e;
    e.button = r.button;
    e.position = r.position;
    e.life = effectLength;
    e.total = clickEffect ? clickEffect->frameCount() : effectLength;
    e.holdFrame = clickEffect ? clickEffect->holdFrame() : effectLength / 2;
    return e;
}

void JuxPlaybackMouseTrackPrivate::onClick(int index, int frame)
{
    const MouseActionRecord& r = path.clicks().at(index);
    if (!conventionalActive && clickKind == 6) {
        conventionalActive = conventionalPressing = true;
        conventionalReleasing = false;
        conventionalButton = r.button;
        cursorScale = 1.0f;
        targetScale = 0.8f;
        conventionalCounter = 0;
    }
    for (const MouseEffectRecord& e : qAsConst(effects)) {
        if (e.button == r.button && e.animated) {
            return;
        }
    }
    // Without its release (or with a release of no time) a click still plays a whole short effect.
    MouseEffectRecord e = shortEffect(r);
    const int release = path.matchingRelease(index);
    if (release >= 0 && path.clicks().at(release).timestamp >= 1) {
        const MouseActionRecord& up = path.clicks().at(release);
        if (up.timestamp - r.timestamp >= kLongPressMs) {
            e.animated = true;
            e.waitingForRelease = true;
            e.life = int(qBound<qint64>(0, qint64(up.frame) - frame, MouseTrackFiles::FrameLimit));
        }
    }
    if (!(buttonBit(r.button) & enabledButtons)) {
        return;
    }
    if (simplifyAnimation) {
        effects.erase(std::remove_if(effects.begin(), effects.end(),
                                     [&](const MouseEffectRecord& x) { return x.button == r.button; }),
                      effects.end());
    }
    effects.append(e);
}

void JuxPlaybackMouseTrackPrivate::onWheel(const MouseActionRecord& r)
{
    int direction = r.horizontal ? 2 : 1;
    if (r.delta <= 0) {
        direction = -direction;
    }
    if (lastWheelDirection != 0 && lastWheelDirection != direction) {
        effects.erase(std::remove_if(effects.begin(), effects.end(),
                                     [](const MouseEffectRecord& x) { return x.isWheel(); }),
                      effects.end());
        wheelGestureActive = false;
    }
    bool start = true;
    for (const MouseEffectRecord& e : qAsConst(effects)) {
        if (e.isWheel() && e.progress < e.total) {
            start = double(e.progress) / e.total >= kWheelRestartShare;
            break;
        }
    }
    if (start) {
        MouseEffectRecord e;
        e.button = QStringLiteral("wheel");
        e.horizontal = r.horizontal;
        e.delta = r.delta;
        e.position = r.position;
        e.animated = true;
        e.life = effectLength;
        e.total = wheelEffect ? wheelEffect->frameCount() : 23;
        if (wheelEffectsEnabled) {
            effects.append(e);
            wheelGestureActive = true;
        }
    }
    lastWheelDirection = direction;
    wheelIdleFrames = 0;
}

void JuxPlaybackMouseTrackPrivate::onRelease(int index)
{
    const MouseActionRecord& r = path.clicks().at(index);
    if (conventionalActive && conventionalButton == r.button && clickKind == 6) {
        conventionalPressing = false;
        conventionalReleasing = true;
        targetScale = 1.0f;
        conventionalCounter = 0;
    }
    for (MouseEffectRecord& e : effects) {
        if (e.button == r.button && e.animated) {
            e.waitingForRelease = false;
            if (e.holding) {
                e.holding = false;
                e.life = e.total - e.progress;
            }
            return;
        }
    }
    if (!path.hasEarlierClick(index) && (buttonBit(r.button) & enabledButtons)) {
        effects.append(shortEffect(r));
    }
}

void JuxPlaybackMouseTrackPrivate::paint(QPainter* painter) const
{
    if (!painter || !hasCursorImage || !cursorShown) {
        return;
    }
    const auto drawEffects = [&](bool wheel) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        for (const MouseEffectRecord& e : effects) {
            if (e.isWheel() == wheel) {
                drawEffect(painter, e);
            }
        }
        painter->restore();
    };
    if (!effects.isEmpty()) {
        drawEffects(false);
    }
    if (!cursorImage.isNull()) {
        double s = qBound(50, sizePercent, 200) / 100.0;
        if (conventionalActive && clickKind == 6 && cursorScale != 1.0f) {
            s *= cursorScale;
        }
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->translate(cursorPosition);
        painter->scale(s, s);
        painter->drawPixmap(-hotspots.value(cursorId), cursorImage);
        painter->restore();
    }
    if (!effects.isEmpty()) {
        drawEffects(true);
    }
}

void JuxPlaybackMouseTrackPrivate::drawEffect(QPainter* painter, const MouseEffectRecord& e) const
{
    if (e.life < 1) {
        return;
    }
    double frame = 0;
    QPointF at = e.position;
    if (e.animated) {
        frame = qMax(0, qMin(e.progress, e.total - 1));
        if (hasCursorImage) {
            at = cursorPosition;
        }
    } else {
        frame = qBound(0, effectLength - e.life, effectLength - 1);
    }
    const int side = int(64 * pixelRatio);
    const QRectF rect(at.x() - side / 2, at.y() - side / 2, side, side);
    if (e.isWheel()) {
        if (wheelEffect && wheelKind != 0) {
            wheelEffect->paint(painter, frame, rect, (e.horizontal ? 2 : 0) + (e.delta <= 0 ? 1 : 0));
        }
    } else if (clickEffect && clickKind != 0) {
        clickEffect->paint(painter, frame, rect, buttonIndex(e.button));
    }
}
