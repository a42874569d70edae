#include "pins/PinWindowAnimation.h"

#include "base/EaseOutBounce.h"
#include "pins/PinGlowLayer.h"

#include <QPropertyAnimation>
#include <QWidget>


PinWindowAnimation::PinWindowAnimation(const QRect& rect, QWidget* window, QWidget* view, double radiusFrom,
                                       double radiusTo)
    : QObject(window), mRadiusFrom(radiusFrom), mRadiusTo(radiusTo), mRect(rect), mWindow(window), mView(view)
{
    const int margin = qRound(mRadiusFrom);
    if (mWindow) {
        mWindow->setGeometry(rect.adjusted(-margin, -margin, margin, margin));
    }
    if (mView) {
        mView->setGeometry(margin, margin, rect.width(), rect.height());
        createGlow();
    }
    mTimer.setInterval(qRound(double(kDuration) / kSteps));
    // A coarse timer is moved to fire with others: the steps of pins made one after the other
    // would all be painted in one turn of the event loop.
    mTimer.setTimerType(Qt::PreciseTimer);
    connect(&mTimer, &QTimer::timeout, this, &PinWindowAnimation::advance);
    mTimer.start();
}

void PinWindowAnimation::createGlow()
{
    if (!mView || !mView->parentWidget()) {
        return;
    }
    mGlow = new PinGlowLayer(mView);
    mGlow->setColor(currentColor());
    mGlow->setBlurRadius(currentRadius());
    mGlow->setSolidBand(mSolidBand);
    emit sigGlowChanged();
}

void PinWindowAnimation::removeGlow()
{
    if (mGlow) {
        delete mGlow;
        emit sigGlowChanged();
    }
}

double PinWindowAnimation::easedProgress() const
{
    return EaseOutBounce(static_cast<float>(mStep) / static_cast<float>(kSteps));
}

QColor PinWindowAnimation::currentColor() const
{
    if (mStep >= kSteps) {
        return mTargetColor;
    }
    const double t = easedProgress();
    const auto mix = [t](int from, int to) { return qRound(from + (to - from) * t); };
    QColor color(mix(mStartColor.red(), mTargetColor.red()), mix(mStartColor.green(), mTargetColor.green()),
                 mix(mStartColor.blue(), mTargetColor.blue()));
    if (!mGlowVisible) {
        color.setAlpha(mStartColor.alpha() - qRound(mStartColor.alpha() * t));
    }
    return color;
}

double PinWindowAnimation::currentRadius() const
{
    return (mRadiusTo - mRadiusFrom) * easedProgress() + mRadiusFrom;
}

void PinWindowAnimation::advance()
{
    if (mStep >= kSteps) {
        mTimer.stop();
        return;
    }
    ++mStep;
    if (mStep == kSteps) {
        mTimer.stop();
        if (!mGlowVisible) {
            removeGlow();
        }
        return;
    }
    applyToGlow();
}

void PinWindowAnimation::skipFadeIn()
{
    if (!mTimer.isActive()) {
        return;
    }
    mTimer.stop();
    mStep = kSteps;
    if (!mGlowVisible) {
        removeGlow();
        return;
    }
    applyToGlow();
}

void PinWindowAnimation::applyToGlow()
{
    if (mGlow) {
        mGlow->setColor(currentColor());
        mGlow->setBlurRadius(currentRadius());
    }
}

void PinWindowAnimation::setBorderColor(const QColor& color)
{
    mTargetColor = color;
    if (mGlowVisible && mGlow) {
        mGlow->setColor(currentColor());
    }
}

void PinWindowAnimation::setDisplayMode(int mode)
{
    if (mGlowVisible && mGlow) {
        mGlow->setFrameMode(mode);
    }
}

void PinWindowAnimation::setBorderRadius(double radius, const QSize& contentSize)
{
    if (mGlowVisible && mGlow) {
        mGlow->setBorderRadius(radius, contentSize);
    }
}

void PinWindowAnimation::setRadius(double radius)
{
    mRadiusFrom = radius;
    mRadiusTo = radius;
    if (mGlow) {
        mGlow->setBlurRadius(currentRadius());
    }
}

void PinWindowAnimation::setSolidBand(int width)
{
    mSolidBand = width;
    if (mGlow) {
        mGlow->setSolidBand(width);
    }
}

void PinWindowAnimation::setShadowVisible(bool visible)
{
    if (visible == mGlowVisible) {
        return;
    }
    mGlowVisible = visible;
    // While the fade-in runs only the flag changes; its last step removes the glow.
    if (mTimer.isActive() || !mView) {
        return;
    }
    if (visible) {
        createGlow();
    } else {
        removeGlow();
    }
}

void PinWindowAnimation::shake()
{
    if (mShakeAnimation || !mWindow) {
        return;
    }
    const QPoint p = mWindow->pos();
    const int x = p.x();
    const int y = p.y();
    mShakeAnimation = new QPropertyAnimation(mWindow, "pos", this);
    mShakeAnimation->setDuration(200);
    mShakeAnimation->setLoopCount(2);
    const struct
    {
        double at;
        int dx;
        int dy;
    } keys[] = {{0, 0, 0},      {0.09, 2, -2},  {0.18, 4, -4},  {0.27, 2, -6}, {0.36, 0, -8},
                {0.45, -2, -10}, {0.54, -4, -8}, {0.63, -6, -6}, {0.72, -8, -4}, {0.81, -6, -2},
                {0.90, -4, 0},  {0.99, -2, 2},  {1, 0, 0}};
    for (const auto& key : keys) {
        mShakeAnimation->setKeyValueAt(key.at, QPoint(x + key.dx, y + key.dy));
    }
    connect(mShakeAnimation, &QPropertyAnimation::finished, this, [this]() {
        mShakeAnimation->deleteLater();
        mShakeAnimation = nullptr;
    });
    mShakeAnimation->start();
}
