#include "movie/playback/EffectAnimation.h"

#include "platform/media/lottie/JuxLottie.h"

#include <QDebug>

EffectAnimation::EffectAnimation(const char* owner)
    : mOwner(owner)
{
}

EffectAnimation::~EffectAnimation() = default;

void EffectAnimation::load(const QString& path)
{
    mLottie = std::make_unique<JuxLottie>(path);
}

double EffectAnimation::frameRate() const
{
    if (!mLottie) {
        qCritical().noquote() << QStringLiteral("[EffectAnimation::frameRate] mLottie is nullptr in %1")
                                     .arg(QLatin1String(mOwner));
        return 30;
    }
    return mLottie->frameRate();
}

double EffectAnimation::frameCount() const
{
    if (!mLottie) {
        qCritical().noquote() << QStringLiteral("[EffectAnimation::frameCount] mLottie is nullptr in %1")
                                     .arg(QLatin1String(mOwner));
        return 0;
    }
    return double(mLottie->totalFrame());
}

void EffectAnimation::paint(QPainter* painter, double rate, double elapsedFrames, int fps, const QRectF& rect,
                            double angle)
{
    if (mLottie) {
        mLottie->paint(painter, float(rate * elapsedFrames / (fps > 0 ? fps : 30)), rect, angle);
    }
}
