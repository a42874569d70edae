#include "tutorial/lessons/MotionSequence.h"

#include <QEasingCurve>

#include <algorithm>
#include <limits>

namespace {

QEasingCurve bezier(const QPointF& first, const QPointF& second)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(first, second, QPointF(1, 1));
    return curve;
}

// Built once for the whole process; function-local statics are initialised thread-safely.
const QEasingCurve& easeOutCurve()
{
    static const QEasingCurve curve = bezier(QPointF(0, 0), QPointF(0.58, 1));
    return curve;
}

const QEasingCurve& easeInOutCurve()
{
    static const QEasingCurve curve = bezier(QPointF(0.42, 0), QPointF(0.58, 1));
    return curve;
}

} // namespace

MotionSequence::MotionSequence(const QVector<Phase>& phases) : m_phases(phases)
{
    // 64 bits while summing: a file may give holds that overflow an int together.
    constexpr qint64 kLimit = std::numeric_limits<int>::max();
    qint64 start = 0;
    m_phaseStarts.reserve(m_phases.size());
    for (const Phase& phase : m_phases) {
        m_phaseStarts.append(static_cast<int>(std::min(start, kLimit)));
        start += static_cast<qint64>(phase.hold) + phase.transition;
    }
    m_duration = static_cast<int>(std::min(start, kLimit));
}

int MotionSequence::duration() const
{
    return m_duration;
}

void MotionSequence::sample(double ms)
{
    m_phase = 0;
    m_progress = 0.0;
    if (m_phases.isEmpty()) {
        m_progress = 1.0;
        return;
    }
    for (int i = 0; i < m_phases.size(); ++i) {
        m_phase = i;
        const Phase& phase = m_phases.at(i);
        const double moveStart = static_cast<double>(m_phaseStarts.at(i)) + phase.hold;
        if (moveStart > ms) {
            return;
        }
        if (moveStart + phase.transition > ms) {
            const double raw = (ms - moveStart) / phase.transition;
            if (phase.easing == 0) {
                m_progress = raw;
            } else if (phase.easing == 1) {
                m_progress = easeOutCurve().valueForProgress(raw);
            } else {
                m_progress = easeInOutCurve().valueForProgress(raw);
            }
            return;
        }
    }
    m_progress = 1.0;
}

double MotionSequence::channel(const Phase& phase, int index)
{
    return index >= 0 && index < phase.values.size() ? phase.values.at(index) : 0.0;
}

double MotionSequence::value(int channelIndex) const
{
    if (m_phases.isEmpty()) {
        return 0.0;
    }
    const double a = channel(m_phases.at(m_phase), channelIndex);
    const double b = channel(m_phases.at((m_phase + 1) % m_phases.size()), channelIndex);
    return a + (b - a) * m_progress;
}

int MotionSequence::phase() const
{
    return m_phase;
}

double MotionSequence::progress() const
{
    return m_progress;
}

int MotionSequence::phaseCount() const
{
    return m_phases.size();
}

int MotionSequence::phaseStart(int phase) const
{
    return phase >= 0 && phase < m_phaseStarts.size() ? m_phaseStarts.at(phase) : 0;
}

int MotionSequence::transitionStart(int phase) const
{
    if (phase < 0 || phase >= m_phases.size()) {
        return 0;
    }
    return phaseStart(phase) + m_phases.at(phase).hold;
}

void MotionSequence::setPoint(int phase, int xChannel, int yChannel, const QPointF& point)
{
    if (phase < 0 || phase >= m_phases.size()) {
        return;
    }
    QVector<double>& values = m_phases[phase].values;
    if (xChannel < 0 || yChannel < 0 || xChannel >= values.size() || yChannel >= values.size()) {
        return;
    }
    values[xChannel] = point.x();
    values[yChannel] = point.y();
}

double MotionSequence::easeInOut(double progress)
{
    return easeInOutCurve().valueForProgress(progress);
}
