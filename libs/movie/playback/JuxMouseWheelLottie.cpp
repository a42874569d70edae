#include "movie/playback/JuxMouseWheelLottie.h"

#include "movie/playback/JuxMouseButtonLottie.h"

JuxMouseWheelLottie::JuxMouseWheelLottie()
    : mAnimation("JuxMouseWheelLottie")
{
}

JuxMouseWheelLottie::~JuxMouseWheelLottie() = default;

double JuxMouseWheelLottie::frameRateRaw()
{
    return mAnimation.frameRate();
}

double JuxMouseWheelLottie::frameCountRaw()
{
    return mAnimation.frameCount();
}

int JuxMouseWheelLottie::frameCount()
{
    return qRound(frameCountRaw() * mFps / frameRateRaw());
}

void JuxMouseWheelLottie::paint(QPainter*, double, const QRectF&, int)
{
}

WheelArrow::WheelArrow()
{
    mAnimation.load(QStringLiteral(":/JuxScreenRecord/wheel_arrow.json"));
}

void WheelArrow::paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int direction)
{
    const double angle = direction == 0 ? 180.0 : direction == 2 ? 90.0 : direction == 3 ? -90.0 : 0.0;
    mAnimation.paint(painter, frameRateRaw(), elapsedFrames, mFps, rect, angle);
}

JuxMouseWheelLottie* createWheelEffect(int fps, int kind)
{
    registerEffectResources();
    JuxMouseWheelLottie* effect = nullptr;
    switch (kind) {
    case 0: effect = new WheelNone; break;
    case 1: effect = new WheelArrow; break;
    default: return nullptr;
    }
    effect->setFps(fps);
    return effect;
}
