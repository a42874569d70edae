#include "editor/arrange/SlideAnimations.h"

#include <QPropertyAnimation>
#include <QWidget>

SlideAnimations::SlideAnimations(QObject* owner, int durationMs) : mOwner(owner), mDurationMs(durationMs) {}

SlideAnimations::~SlideAnimations()
{
    stopAll();
}

void SlideAnimations::slideTo(QWidget* widget, const QPoint& target)
{
    const QPointer<QPropertyAnimation> running = mRunning.value(widget);
    if (running && running->state() == QAbstractAnimation::Running && running->endValue().toPoint() == target) {
        return;
    }
    stop(widget);
    if (widget->pos() == target) {
        return;
    }
    auto* animation = new QPropertyAnimation(widget, "pos", mOwner);
    animation->setDuration(mDurationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(widget->pos());
    animation->setEndValue(target);
    mRunning.insert(widget, animation);
    QObject::connect(animation, &QPropertyAnimation::finished, animation, [this, widget, animation]() {
        if (mRunning.value(widget) == animation) {
            mRunning.remove(widget);
        }
        animation->deleteLater();
    });
    animation->start();
}

void SlideAnimations::stop(QWidget* widget)
{
    if (QPointer<QPropertyAnimation> animation = mRunning.take(widget)) {
        animation->stop();
        animation->deleteLater();
    }
}

void SlideAnimations::stopAll()
{
    for (const QPointer<QPropertyAnimation>& animation : qAsConst(mRunning)) {
        if (animation) {
            animation->stop();
            animation->deleteLater();
        }
    }
    mRunning.clear();
}
