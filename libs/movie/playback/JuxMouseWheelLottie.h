#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/playback/EffectAnimation.h"

#include <QRectF>

class QPainter;

// An animated arrow drawn where the wheel turned, timed in the mouse track's effect frames.
class JUXMOVIE_EXPORT JuxMouseWheelLottie
{
public:
    JuxMouseWheelLottie();
    JuxMouseWheelLottie(const JuxMouseWheelLottie&) = delete;
    JuxMouseWheelLottie& operator=(const JuxMouseWheelLottie&) = delete;

    virtual double frameRateRaw();
    virtual double frameCountRaw();
    virtual ~JuxMouseWheelLottie();
    virtual int frameCount();
    // `direction`: 2 for a horizontal wheel, else 0, plus 1 when the delta was 0 or less.
    virtual void paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int direction);

    void setFps(int fps) { mFps = fps; }
    int fps() const { return mFps; }

protected:
    int mFps = 30;
    EffectAnimation mAnimation;
};

class JUXMOVIE_EXPORT WheelNone : public JuxMouseWheelLottie
{
public:
    double frameRateRaw() override { return 30; }
    double frameCountRaw() override { return 0; }
};

class JUXMOVIE_EXPORT WheelArrow : public JuxMouseWheelLottie
{
public:
    WheelArrow();
    void paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int direction) override;
};

// A new wheel effect of `kind` (0 none, 1 arrow) counting `fps` frames per second; null for
// another kind. The caller owns it.
JUXMOVIE_EXPORT JuxMouseWheelLottie* createWheelEffect(int fps, int kind);
