#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/playback/EffectAnimation.h"

#include <QRectF>
#include <QString>

class QPainter;

// An animated effect drawn where a mouse button was clicked. Times are counted in the mouse
// track's effect frames (`fps` per second) and converted to the animation's own frames.
class JUXMOVIE_EXPORT JuxMouseButtonLottie
{
public:
    JuxMouseButtonLottie();
    JuxMouseButtonLottie(const JuxMouseButtonLottie&) = delete;
    JuxMouseButtonLottie& operator=(const JuxMouseButtonLottie&) = delete;

    virtual int holdFrameRaw() = 0;
    virtual double frameRateRaw();
    virtual double frameCountRaw();
    virtual ~JuxMouseButtonLottie();
    virtual int holdFrame();
    virtual int frameCount();
    virtual void paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int button);

    void setFps(int fps) { mFps = fps; }
    int fps() const { return mFps; }

protected:
    void loadAnimation(const QString& path) { mAnimation.load(path); }
    void paintAnimation(QPainter* painter, double elapsedFrames, const QRectF& rect, double angle);

    int mFps = 30;
    EffectAnimation mAnimation;
};

// A new click effect of `kind` (0 none, 1 ray, 2 floral, 3 fireworks, 4 stars, 5 ripple,
// 6 conventional) counting `fps` frames per second; null for another kind. The caller owns it.
JUXMOVIE_EXPORT JuxMouseButtonLottie* createClickEffect(int fps, int kind);

// Makes sure the effect animations of the library's resources are registered.
void registerEffectResources();
