#include "movie/playback/JuxMouseWheelLottie.h"

#include "movie/playback/JuxMouseButtonLottie.h"
#include "platform/media/lottie/JuxLottie.h"

#include <QDebug>

JuxMouseWheelLottie::~JuxMouseWheelLottie()
{
    delete mLottie;
}

double JuxMouseWheelLottie::frameRateRaw()
{
    if (!mLottie) {
        qCritical() << "JuxMouseWheelLottie::frameRateRaw: mLottie is nullptr!";
        return 30;
    }
    return mLottie->frameRate();
}

double JuxMouseWheelLottie::frameCountRaw()
{
    if (!mLottie) {
        qCritical() << "JuxMouseWheelLottie::frameCountRaw: mLottie is nullptr!";
        return 0;
    }
    return double(mLottie->totalFrame());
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
    mLottie = new JuxLottie(QStringLiteral(":/JuxScreenRecord/wheel_arrow.json"));
}

void WheelArrow::paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int direction)
{
    const double angle = direction == 0 ? 180.0 : direction == 2 ? 90.0 : direction == 3 ? -90.0 : 0.0;
    const float frame = float(frameRateRaw() * elapsedFrames / (mFps > 0 ? mFps : 30));
    mLottie->paint(painter, frame, rect, angle);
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
