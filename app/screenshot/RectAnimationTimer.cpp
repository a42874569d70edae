#include "screenshot/RectAnimationTimer.h"

#include <algorithm>

RectAnimationTimer::RectAnimationTimer(QObject* parent) : QTimer(parent)
{
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, &RectAnimationTimer::onTick);
}

double RectAnimationTimer::elapsedProgress() const
{
    if (!mElapsed.isValid()) {
        return 0.0;
    }
    return std::clamp(double(mElapsed.elapsed()) / kDurationMs, 0.0, 1.0);
}

QRectF RectAnimationTimer::interpolate(const QRectF& start, const QRectF& target, double p)
{
    const double e = 1.0 - (1.0 - p) * (1.0 - p);
    const QPointF tl = start.topLeft() + (target.topLeft() - start.topLeft()) * e;
    const QPointF br = start.bottomRight() + (target.bottomRight() - start.bottomRight()) * e;
    return QRectF(tl, br);
}

void RectAnimationTimer::animate(const QRectF& from, const QRectF& to)
{
    if (mTarget == to && (isActive() || from == to)) {
        return;
    }
    mTarget = to;
    if (from.isEmpty()) {
        mProgress = 1.0;
        stop();
        emit rectChanged(to);
        return;
    }
    if (!isActive()) {
        mStart = from;
        mProgress = 0.0;
        mStartProgress = 0.0;
        mElapsed.restart();
        start(kIntervalMs);
        return;
    }
    const double t = elapsedProgress();
    mProgress = t;
    if (t < 1.0) {
        mStart = from;
        mStartProgress = t;
    } else {
        stop();
        mStart = from;
        mStartProgress = 1.0;
        emit rectChanged(to);
    }
}

void RectAnimationTimer::onTick()
{
    const double t = elapsedProgress();
    mProgress = t;
    if (t >= 1.0) {
        stop();
    }
    const double span = 1.0 - mStartProgress;
    const double p = span > 0 ? std::clamp((mProgress - mStartProgress) / span, 0.0, 1.0) : 1.0;
    emit rectChanged(interpolate(mStart, mTarget, p));
}
