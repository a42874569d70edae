#pragma once

#include "tutorial/VelmoTutorialGlobal.h"

#include <QPointF>
#include <QVector>

// A looping keyframe table: phases that hold their channel values, then move to the next phase's
// values with an easing; the last phase moves back to the first. Sampled once per frame.
class VELMOTUTORIAL_EXPORT MotionSequence
{
public:
    struct Phase
    {
        int hold = 0;
        int transition = 0;
        int easing = 0; // 0 linear, 1 ease-out, anything else ease-in-out
        QVector<double> values;
    };

    MotionSequence() = default;
    explicit MotionSequence(const QVector<Phase>& phases);

    int duration() const;
    void sample(double ms);
    // A channel beyond a phase's values reads as 0.
    double value(int channel) const;
    int phase() const;
    double progress() const;
    int phaseCount() const;
    // 0 for an index outside the phases.
    int phaseStart(int phase) const;
    int transitionStart(int phase) const;
    // Writes x and y into two channels of a phase; ignored unless the phase and both channels exist.
    void setPoint(int phase, int xChannel, int yChannel, const QPointF& point);

    // The shared ease-in-out curve's value at a progress in 0..1.
    static double easeInOut(double progress);

private:
    static double channel(const Phase& phase, int index);

    QVector<Phase> m_phases;
    QVector<int> m_phaseStarts;
    int m_duration = 0;
    int m_phase = 0;
    double m_progress = 0.0;
};
