#pragma once

#include "movie/playback/MouseCursorPath.h"
#include "movie/playback/MouseEffectRecord.h"

#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QSet>
#include <QVector>

#include <memory>

class JuxMouseButtonLottie;
class JuxMouseWheelLottie;
class QPainter;

// State and per-frame logic of the playback mouse track.
class JuxPlaybackMouseTrackPrivate
{
public:
    JuxPlaybackMouseTrackPrivate();
    ~JuxPlaybackMouseTrackPrivate();

    bool loadCursors(const QString& folder);
    bool loadEvents(const QString& path, const QString& defaultAction,
                    QVector<MouseActionRecord>* records) const;

    void seek(int frame);
    void resetEffects();
    void updateTiming();
    void paint(QPainter* painter) const;

    MouseCursorPath path;
    QMap<QString, QPixmap> cursorImages;
    QMap<QString, QPoint> hotspots;
    QSet<QString> missingCursorsLogged;

    int currentFrame = -1;
    QPointF cursorPosition;
    QString cursorId;
    QPixmap cursorImage;
    bool hasCursorImage = false;
    bool cursorShown = true;
    int sizePercent = 100;
    int enabledButtons = 7;
    bool wheelEffectsEnabled = true;
    bool simplifyAnimation = false;
    bool smoothTrack = true;
    double pixelRatio = 1.0;
    QVector<MouseEffectRecord> effects;
    bool wheelGestureActive = false;
    int lastWheelDirection = 0;
    int wheelIdleFrames = 0;
    std::unique_ptr<JuxMouseButtonLottie> clickEffect;
    std::unique_ptr<JuxMouseWheelLottie> wheelEffect;
    int clickKind = 6;
    int wheelKind = 0;
    int frameRate = 30;
    double animationSpeed = 1.0;
    int effectFrameRate = 30;
    int effectLength = 24;
    int wheelGestureLimit = 15;
    int conventionalLength = 6;
    bool conventionalActive = false;
    bool conventionalPressing = false;
    bool conventionalReleasing = false;
    QString conventionalButton;
    float cursorScale = 1.0f;
    float targetScale = 1.0f;
    int conventionalCounter = 0;

private:
    void updateFrame(int frame);
    void placeCursor(int frame);
    void ageEffects();
    void stepConventional();
    void onClick(int index, int frame);
    void onWheel(const MouseActionRecord& r);
    void onRelease(int index);
    // A record that plays the short effect: a full effect length, without its own animation.
    MouseEffectRecord shortEffect(const MouseActionRecord& r) const;
    void drawEffect(QPainter* painter, const MouseEffectRecord& effect) const;
};
