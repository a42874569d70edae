#include "widget2/SwitchToggle.h"

#include "widget2/AccessibleButton.h"
#include "widget2/AnimatedValue.h"
#include "widget2/ButtonInteraction.h"
#include "widget2/ButtonPressState.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <cmath>

namespace JuxWidget2 {

SwitchToggle::SwitchToggle(QWidget* parent)
    : BaseWidget(parent), mKnobAnimation(new QPropertyAnimation(this)),
      mPressAnimation(new QPropertyAnimation(this))
{
    Internal::installSwitchToggleAccessibleFactory();
    setAccessibleName(tr("Toggle"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mKnobAnimation->setDuration(200);
    mKnobAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    updateMetrics();
    // Bound last: binding reads the property, whose member is set up after the animation.
    mKnobAnimation->setTargetObject(this);
    mKnobAnimation->setPropertyName("knobPosition");
    mPressAnimation->setTargetObject(this);
    mPressAnimation->setPropertyName("pressProgress");
}

SwitchToggle::~SwitchToggle() = default;

bool SwitchToggle::animate() const
{
    return AnimationEnable() && isVisible();
}

void SwitchToggle::setChecked(bool checked)
{
    if (checked == mChecked) {
        return;
    }
    mChecked = checked;
    mKnobAnimation->stop();
    const double target = checked ? 1.0 : 0.0;
    if (animate()) {
        mKnobAnimation->setStartValue(mKnobPosition);
        mKnobAnimation->setEndValue(target);
        mKnobAnimation->start();
    } else {
        setKnobPosition(target);
    }
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    emit sigToggled(mChecked);
}

void SwitchToggle::setKnobPosition(double position)
{
    if (Internal::storeAnimatedValue(mKnobPosition, position, 0.0, 1.0)) {
        update();
    }
}

void SwitchToggle::setPressProgress(double progress)
{
    if (Internal::storeAnimatedValue(mPressProgress, progress, 0.0, 1.0)) {
        update();
    }
}

void SwitchToggle::setPressedState(bool pressed)
{
    if (pressed == mPressed) {
        return;
    }
    mPressed = pressed;
    mPressAnimation->stop();
    const double target = pressed ? 1.0 : 0.0;
    if (animate()) {
        mPressAnimation->setDuration(pressed ? 80 : 100);
        mPressAnimation->setEasingCurve(QEasingCurve::OutCubic);
        mPressAnimation->setStartValue(mPressProgress);
        mPressAnimation->setEndValue(target);
        mPressAnimation->start();
    } else {
        setPressProgress(target);
    }
}

void SwitchToggle::updateMetrics()
{
    const double r = PixelRatio();
    setFixedSize(qRound(32 * r), qRound(24 * r));
}

void SwitchToggle::onPixelRatioChanged()
{
    updateMetrics();
}

void SwitchToggle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        BaseWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    setPressedState(true);
    event->accept();
}

void SwitchToggle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mPressed) {
        BaseWidget::mouseReleaseEvent(event);
        return;
    }
    const bool inside = rect().contains(event->pos());
    setPressedState(false);
    if (inside) {
        setChecked(!mChecked);
    }
    event->accept();
}

void SwitchToggle::keyPressEvent(QKeyEvent* event)
{
    if (!Internal::ButtonInteraction::isActivationKey(event->key()) || event->isAutoRepeat()) {
        BaseWidget::keyPressEvent(event);
        return;
    }
    setPressedState(true);
    event->accept();
}

void SwitchToggle::keyReleaseEvent(QKeyEvent* event)
{
    if (!Internal::ButtonInteraction::isActivationKey(event->key()) || event->isAutoRepeat() || !mPressed) {
        BaseWidget::keyReleaseEvent(event);
        return;
    }
    setPressedState(false);
    setChecked(!mChecked);
    event->accept();
}

void SwitchToggle::focusInEvent(QFocusEvent* event)
{
    mFocusRingVisible = Internal::showsFocusRing(event->reason());
    update();
    BaseWidget::focusInEvent(event);
}

void SwitchToggle::focusOutEvent(QFocusEvent* event)
{
    mFocusRingVisible = false;
    setPressedState(false);
    update();
    BaseWidget::focusOutEvent(event);
}

void SwitchToggle::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange) {
        return;
    }
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!isEnabled()) {
        setPressedState(false);
    }
    update();
}

void SwitchToggle::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const double k = mKnobPosition;
    const double q = mPressProgress;
    const bool enabled = isEnabled();

    const QRectF track(0, (height() - 18 * r) / 2, width(), 18 * r);
    const double stretch = 2 * r * q;
    const double travel = track.width() - 4 * r - 14 * r;
    const double knobLeft = track.left() + 2 * r + k * travel - k * stretch;
    const QRectF knob(knobLeft, track.center().y() - 7 * r, 14 * r + stretch, 14 * r);
    const QColor off = enabled ? theme.surfaceActive : theme.mutedBackground;
    const QColor trackColour = Internal::ButtonInteraction::blendColor(off, theme.accent, k);
    const double shadow = 1 - 0.35 * q;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabled ? 1.0 : 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColour);
    painter.drawRoundedRect(track, 9 * r, 9 * r);

    painter.setBrush(QColor(0, 0, 0, qRound(5 * shadow)));
    painter.drawRoundedRect(knob.adjusted(-2 * r, -1 * r, 2 * r, 3 * r), 7 * r, 7 * r);
    painter.setBrush(QColor(0, 0, 0, qRound(15 * shadow)));
    painter.drawRoundedRect(knob.adjusted(-1 * r, -0.5 * r, 1 * r, 2 * r), 7 * r, 7 * r);
    painter.setPen(QPen(QColor(0, 0, 0, qRound(77 * shadow)), qMax(0.5 * r, 0.5)));
    painter.setBrush(theme.accentForeground);
    painter.drawRoundedRect(knob, 7 * r, 7 * r);

    if (mFocusRingVisible && enabled) {
        const double penWidth = qMax(2 * r, 2.0);
        const QRectF ring = track.adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
        painter.setPen(QPen(mChecked ? theme.accentForeground : theme.focusRing, penWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
}

} // namespace JuxWidget2
