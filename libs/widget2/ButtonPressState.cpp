#include "widget2/ButtonPressState.h"

#include "widget2/AnimatedValue.h"
#include "widget2/ButtonInteraction.h"
#include "widget2/ThemeControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QWidget>

#include <cmath>

namespace JuxWidget2::Internal {

ButtonPressState::ButtonPressState(QWidget* button)
    : mButton(button), mAnimation(new QPropertyAnimation(button))
{
    // The button is still being built here and binding reads its property: bound at first use.
    mAnimation->setEasingCurve(QEasingCurve::OutCubic);
}

bool ButtonPressState::setProgress(double value)
{
    return storeAnimatedValue(mProgress, value, 0.0, 2.0);
}

ButtonPressState::Outcome ButtonPressState::mousePress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mButton->isEnabled()) {
        return Ignored;
    }
    mFocusRingVisible = false;
    mButton->setFocus(Qt::MouseFocusReason);
    mMousePressed = true;
    mPointerInside = mButton->rect().contains(event->pos());
    updateInteractionState();
    event->accept();
    return Handled;
}

void ButtonPressState::mouseMove(QMouseEvent* event)
{
    if (mMousePressed) {
        mPointerInside = mButton->rect().contains(event->pos());
        updateInteractionState();
    }
}

ButtonPressState::Outcome ButtonPressState::mouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mMousePressed) {
        return Ignored;
    }
    const bool inside = mButton->rect().contains(event->pos());
    mMousePressed = false;
    mPointerInside = false;
    updateInteractionState();
    event->accept();
    return inside && mButton->isEnabled() ? Clicked : Handled;
}

ButtonPressState::Outcome ButtonPressState::keyPress(QKeyEvent* event)
{
    if (!ButtonInteraction::isActivationKey(event->key())) {
        return Ignored;
    }
    if (!event->isAutoRepeat()) {
        mFocusRingVisible = true;
        mKeyboardPressed = true;
        updateInteractionState();
    }
    event->accept();
    return Handled;
}

ButtonPressState::Outcome ButtonPressState::keyRelease(QKeyEvent* event)
{
    if (!ButtonInteraction::isActivationKey(event->key())) {
        return Ignored;
    }
    event->accept();
    if (event->isAutoRepeat() || !mKeyboardPressed) {
        return Handled;
    }
    mKeyboardPressed = false;
    updateInteractionState();
    return mButton->isEnabled() ? Clicked : Handled;
}

void ButtonPressState::enter()
{
    if (!mButton->isEnabled()) {
        return;
    }
    mHovered = true;
    if (mMousePressed) {
        mPointerInside = true;
    }
    updateInteractionState();
}

void ButtonPressState::leave()
{
    mHovered = false;
    mPointerInside = false;
    updateInteractionState();
}

void ButtonPressState::focusIn(Qt::FocusReason reason)
{
    mFocusRingVisible = showsFocusRing(reason);
    mButton->update();
}

void ButtonPressState::focusOut()
{
    mFocusRingVisible = false;
    mKeyboardPressed = false;
    mMousePressed = false;
    mPointerInside = false;
    mButton->update();
    updateInteractionState();
}

void ButtonPressState::enabledChanged()
{
    const bool enabled = mButton->isEnabled();
    mButton->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    mHovered = enabled && mButton->underMouse();
    if (!enabled) {
        mKeyboardPressed = false;
        mMousePressed = false;
        mPointerInside = false;
        mFocusRingVisible = false;
    }
    mButton->update();
    updateInteractionState();
}

void ButtonPressState::clearPressState()
{
    mKeyboardPressed = false;
    mMousePressed = false;
    mPointerInside = false;
    updateInteractionState();
}

void ButtonPressState::updateInteractionState()
{
    double target = 0.0;
    if (!mButton->isEnabled()) {
        target = 0.0;
    } else if (isPressed()) {
        target = 2.0;
    } else if (mHovered) {
        target = 1.0;
    }
    mAnimation->stop();
    if (qFuzzyCompare(target, mProgress)) {
        return;
    }
    if (ThemeControl::instance()->animationEnable() && mButton->isVisible()) {
        if (!mAnimation->targetObject()) {
            mAnimation->setTargetObject(mButton);
            mAnimation->setPropertyName("interactionProgress");
        }
        mAnimation->setDuration(ButtonInteraction::transitionDuration(mProgress, target));
        mAnimation->setStartValue(mProgress);
        mAnimation->setEndValue(target);
        mAnimation->start();
    } else {
        mButton->setProperty("interactionProgress", target);
    }
}

bool showsFocusRing(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace JuxWidget2::Internal
