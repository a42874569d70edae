#include "tutorial/engine/AnimationWidget.h"

#include <QDebug>
#include <QEvent>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

AnimationWidget::AnimationWidget(QWidget* parent) : JuxWidget2::BaseWidget(parent), m_clock(new QVariantAnimation(this))
{
    m_clock->setEasingCurve(QEasingCurve::Linear);
    connect(m_clock, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { updatePosition(value.toDouble()); });
    connect(m_clock, &QAbstractAnimation::finished, this, &AnimationWidget::onClockFinished);
}

AnimationWidget::~AnimationWidget() = default;

void AnimationWidget::play()
{
    if (m_duration < 1 || m_state == Playing) {
        return;
    }
    if (m_position >= m_duration) {
        updatePosition(0.0);
    }
    setPlaybackState(Playing);
    syncClock();
}

void AnimationWidget::pause()
{
    m_clock->stop();
    setPlaybackState(Paused);
}

void AnimationWidget::stop()
{
    m_clock->stop();
    setPlaybackState(Stopped);
    if (m_duration >= 1) {
        updatePosition(0.0);
    }
}

void AnimationWidget::restart()
{
    if (m_duration >= 1) {
        seek(0);
        play();
    }
}

void AnimationWidget::seek(int milliseconds)
{
    if (m_duration <= 0) {
        return;
    }
    m_clock->stop();
    int target = milliseconds > m_duration ? m_duration : milliseconds;
    if (target < 1) {
        target = 0;
    }
    updatePosition(target);
    // Landing on the end pauses: no finish and no loop for a jump.
    if (m_position >= m_duration && m_state == Playing) {
        setPlaybackState(Paused);
    }
    syncClock();
}

void AnimationWidget::jumpToStep(int step)
{
    if (step >= 1 && step <= m_stepStarts.size()) {
        seek(stepStartTime(step));
    }
}

void AnimationWidget::setLooping(bool looping)
{
    if (m_looping != looping) {
        m_looping = looping;
        emit sigLoopingChanged(looping);
    }
}

void AnimationWidget::setPlaybackRate(double rate)
{
    if (!std::isfinite(rate) || rate < 0.1 || rate > 10.0) {
        qWarning() << "[AnimationWidget::setPlaybackRate] Expected a finite rate in [0.1, 10]";
        return;
    }
    if (std::abs(rate - m_rate) * 1e12 <= std::min(std::abs(rate), std::abs(m_rate))) {
        return;
    }
    m_rate = rate;
    syncClock();
    emit sigPlaybackRateChanged(rate);
}

bool AnimationWidget::isLooping() const
{
    return m_looping;
}

bool AnimationWidget::isPlaying() const
{
    return m_state == Playing;
}

double AnimationWidget::playbackRate() const
{
    return m_rate;
}

AnimationWidget::PlaybackState AnimationWidget::playbackState() const
{
    return m_state;
}

int AnimationWidget::duration() const
{
    return m_duration;
}

int AnimationWidget::currentTime() const
{
    return static_cast<int>(std::floor(m_position));
}

int AnimationWidget::currentStep() const
{
    return m_currentStep;
}

int AnimationWidget::stepCount() const
{
    return m_stepStarts.size();
}

int AnimationWidget::stepStartTime(int step) const
{
    return step >= 1 && step <= m_stepStarts.size() ? m_stepStarts.at(step - 1) : -1;
}

QString AnimationWidget::stepName(int step) const
{
    return step >= 1 && step <= m_stepNames.size() ? m_stepNames.at(step - 1) : QString();
}

QStringList AnimationWidget::stepNames() const
{
    return m_stepNames;
}

void AnimationWidget::setTimeline(int duration, const QVector<int>& stepStarts, const QStringList& stepNames)
{
    bool valid = duration >= 1 && !stepStarts.isEmpty() && stepStarts.first() == 0 &&
                 stepStarts.size() == stepNames.size();
    for (int i = 0; valid && i < stepStarts.size(); ++i) {
        valid = stepStarts.at(i) < duration && (i == 0 || stepStarts.at(i) > stepStarts.at(i - 1));
    }
    if (!valid) {
        qWarning() << "[AnimationWidget::setTimeline] Invalid duration, step starts or names";
        return;
    }
    m_clock->stop();
    m_duration = duration;
    m_stepStarts = stepStarts;
    m_stepNames = stepNames;
    updatePosition(std::min(m_position, static_cast<double>(duration)));
    emit sigStepsChanged();
    syncClock();
}

void AnimationWidget::setStepNames(const QStringList& names)
{
    if (names.size() != m_stepStarts.size() || names == m_stepNames) {
        return;
    }
    m_stepNames = names;
    emit sigStepsChanged();
}

void AnimationWidget::showEvent(QShowEvent* event)
{
    JuxWidget2::BaseWidget::showEvent(event);
    syncClock();
}

void AnimationWidget::hideEvent(QHideEvent* event)
{
    JuxWidget2::BaseWidget::hideEvent(event);
    m_clock->stop();
}

void AnimationWidget::changeEvent(QEvent* event)
{
    JuxWidget2::BaseWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        syncClock();
    }
}

void AnimationWidget::updatePosition(double target)
{
    const int oldMilliseconds = currentTime();
    m_position = std::max(0.0, std::min(target, static_cast<double>(m_duration)));
    const int step = static_cast<int>(
        std::count_if(m_stepStarts.cbegin(), m_stepStarts.cend(), [this](int start) { return start <= m_position; }));
    const int previousStep = m_currentStep;
    m_currentStep = step;
    applyFrame(m_position);
    if (step != previousStep) {
        emit sigStepChanged(step);
    }
    if (currentTime() != oldMilliseconds) {
        emit sigPositionChanged(currentTime());
    }
}

void AnimationWidget::syncClock()
{
    m_clock->stop();
    if (m_state != Playing || !isVisible() || !isEnabled() || m_position >= m_duration) {
        return;
    }
    // The clock's own start-up value must not reach the position: the caller made that update.
    const bool blocked = m_clock->blockSignals(true);
    const int runLength = static_cast<int>(std::floor((m_duration - m_position) / m_rate + 0.5));
    m_clock->setDuration(std::max(1, runLength));
    m_clock->setStartValue(m_position);
    m_clock->setEndValue(static_cast<double>(m_duration));
    m_clock->start();
    m_clock->blockSignals(blocked);
}

void AnimationWidget::onClockFinished()
{
    if (m_state != Playing) {
        return;
    }
    if (!m_looping) {
        setPlaybackState(Stopped);
        emit sigFinished();
        return;
    }
    updatePosition(0.0);
    emit sigLooped();
    syncClock();
}

void AnimationWidget::setPlaybackState(PlaybackState state)
{
    if (m_state != state) {
        m_state = state;
        emit sigPlaybackStateChanged(state);
    }
}
