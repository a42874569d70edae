#include "movie/playback/JuxMouseButtonLottie.h"

#include "movie/playback/JuxMouseButtonKinds.h"
#include "platform/media/lottie/JuxLottie.h"

#include <QDebug>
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

JuxMouseButtonLottie::~JuxMouseButtonLottie()
{
    delete mLottie;
}

double JuxMouseButtonLottie::frameRateRaw()
{
    if (!mLottie) {
        qCritical() << "JuxMouseButtonLottie::frameRateRaw: mLottie is nullptr!";
        return 30;
    }
    return mLottie->frameRate();
}

double JuxMouseButtonLottie::frameCountRaw()
{
    if (!mLottie) {
        qCritical() << "JuxMouseButtonLottie::frameCountRaw: mLottie is nullptr!";
        return 0;
    }
    return double(mLottie->totalFrame());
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

void JuxMouseButtonLottie::loadAnimation(const QString& path)
{
    delete mLottie;
    mLottie = new JuxLottie(path);
}

float JuxMouseButtonLottie::animationFrame(double elapsedFrames)
{
    return float(frameRateRaw() * elapsedFrames / (mFps > 0 ? mFps : 30));
}

void JuxMouseButtonLottie::paintAnimation(QPainter* painter, double elapsedFrames, const QRectF& rect, double angle)
{
    if (mLottie) {
        mLottie->paint(painter, animationFrame(elapsedFrames), rect, angle);
    }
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
