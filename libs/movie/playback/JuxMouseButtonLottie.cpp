#include "movie/playback/JuxMouseButtonLottie.h"

#include "movie/playback/JuxMouseButtonKinds.h"

#include <QMutex>

#include <cmath>

static void initEffectResources()
{
    Q_INIT_RESOURCE(JuxScreenRecordAnimations);
}

void registerEffectResources()
{
    static QMutex mutex;
    static bool done = false;
    QMutexLocker lock(&mutex);
    if (!done) {
        initEffectResources();
        done = true;
    }
}

JuxMouseButtonLottie::JuxMouseButtonLottie()
    : mAnimation("JuxMouseButtonLottie")
{
}

JuxMouseButtonLottie::~JuxMouseButtonLottie() = default;

double JuxMouseButtonLottie::frameRateRaw()
{
    return mAnimation.frameRate();
}

double JuxMouseButtonLottie::frameCountRaw()
{
    return mAnimation.frameCount();
}

int JuxMouseButtonLottie::holdFrame()
{
    return int(std::trunc(mFps * holdFrameRaw() / frameRateRaw()));
}

int JuxMouseButtonLottie::frameCount()
{
    return qRound(frameCountRaw() * mFps / frameRateRaw());
}

void JuxMouseButtonLottie::paint(QPainter*, double, const QRectF&, int)
{
}

void JuxMouseButtonLottie::paintAnimation(QPainter* painter, double elapsedFrames, const QRectF& rect, double angle)
{
    mAnimation.paint(painter, frameRateRaw(), elapsedFrames, mFps, rect, angle);
}

JuxMouseButtonLottie* createClickEffect(int fps, int kind)
{
    registerEffectResources();
    JuxMouseButtonLottie* effect = nullptr;
    switch (kind) {
    case 0: effect = new ButtonNone; break;
    case 1: effect = new ButtonRay; break;
    case 2: effect = new ButtonFloral; break;
    case 3: effect = new ButtonFireworks; break;
    case 4: effect = new ButtonStarts; break;
    case 5: effect = new ButtonRipple; break;
    case 6: effect = new ButtonConventional; break;
    default: return nullptr;
    }
    effect->setFps(fps);
    return effect;
}
