#include "widget2/FocusBorderAnimator.h"

#include <QColor>
#include <QPropertyAnimation>

namespace JuxWidget2 {

FocusBorderAnimator::FocusBorderAnimator(QObject* target, const QByteArray& propertyName)
    : QObject(target), mTarget(target), mPropertyName(propertyName),
      mAnimation(new QPropertyAnimation(this))
{
    // The target is bound at the first transition: controls make this object before their colour
    // member exists, and binding reads the property.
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
        if (mAnimation->targetObject() != mTarget) {
            mAnimation->setTargetObject(mTarget);
            mAnimation->setPropertyName(mPropertyName);
        }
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
