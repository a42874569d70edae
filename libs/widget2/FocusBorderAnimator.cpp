#include "widget2/FocusBorderAnimator.h"

#include <QColor>
#include <QPropertyAnimation>

namespace JuxWidget2 {

FocusBorderAnimator::FocusBorderAnimator(QObject* target, const QByteArray& propertyName)
    : QObject(target), mTarget(target), mPropertyName(propertyName),
      mAnimation(new QPropertyAnimation(target, propertyName, this))
{
    mAnimation->setDuration(160);
    mAnimation->setEasingCurve(QEasingCurve::InOutCubic);
}

FocusBorderAnimator::~FocusBorderAnimator() = default;

void FocusBorderAnimator::transitionTo(const QColor& from, const QColor& to, bool animated)
{
    mAnimation->stop();
    if (from == to) {
        return;
    }
    if (animated) {
        mAnimation->setStartValue(from);
        mAnimation->setEndValue(to);
        mAnimation->start(QAbstractAnimation::KeepWhenStopped);
        return;
    }
    if (mTarget) {
        mTarget->setProperty(mPropertyName.constData(), to);
    }
}

bool FocusBorderAnimator::isRunning() const
{
    return mAnimation->state() == QAbstractAnimation::Running;
}

} // namespace JuxWidget2
