#pragma once

#include "movie/playback/JuxPlaybackTrack.h"
#include "movie/playback/MouseEffectRecord.h"

#include <QPointF>
#include <QVector>

#include <memory>

class JuxPlaybackMouseTrackPrivate;

// The recorded cursor over the played picture: its image at its hotspot, moved on a curve between
// the recorded positions, with click and wheel effects. Counts in logical frames.
class JUXMOVIE_EXPORT JuxPlaybackMouseTrack : public JuxPlaybackTrack
{
    Q_OBJECT
public:
    // `folder` holds "mousemoves-0.json", "cursor.json", the "cursors" folder and, optionally,
    // "mouseclicks-0.json".
    explicit JuxPlaybackMouseTrack(const QString& folder);
    ~JuxPlaybackMouseTrack() override;

    void seekToFrame(int frame) override;
    void paint(QPainter* painter) override;
    int nextFrame() override;

    void setPixelRatio(double ratio);
    void setFrameMapping(const QVector<int>& mapping);
    void setFrameRate(int fps);
    // Drops the running effects, ends a wheel gesture and the cursor's click animation.
    void resetEffects();

    void setClickEffectType(int kind);
    void setWheelEffectType(int kind);
    void setAnimationSpeed(double speed);
    void setCursorSizePercent(int percent);
    void setEnabledButtons(int mask); // bit 1 left, 2 right, 4 middle
    void setWheelEffectsEnabled(bool on);
    void setSimplifyAnimation(bool on);
    void setSmoothTrack(bool on);

    // What the current frame shows.
    QPointF cursorPosition() const;
    bool hasCursorImage() const;
    bool isCursorShown() const;
    double cursorScale() const;
    const QVector<MouseEffectRecord>& effects() const;
    // Effect timing in this track's frames, after the frame rate and the animation speed.
    int effectFrameRate() const;
    int effectLength() const;

private:
    std::unique_ptr<JuxPlaybackMouseTrackPrivate> d;
};
