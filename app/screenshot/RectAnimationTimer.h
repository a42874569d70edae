#pragma once

#include <QElapsedTimer>
#include <QRectF>
#include <QTimer>

// Moves a rectangle to a target in 120 ms with an ease-out curve; a new target during a run
// continues from the rectangle on show.
class RectAnimationTimer : public QTimer
{
    Q_OBJECT
public:
    static constexpr int kDurationMs = 120;
    static constexpr int kIntervalMs = 17;

    explicit RectAnimationTimer(QObject* parent);

    void animate(const QRectF& from, const QRectF& to);
    // The rectangle at local progress p (0..1) between start and target.
    static QRectF interpolate(const QRectF& start, const QRectF& target, double localProgress);

signals:
    void rectChanged(QRectF rect);

private slots:
    void onTick();

private:
    double elapsedProgress() const;

    QRectF mStart;
    QRectF mTarget;
    double mProgress = 1.0;
    double mStartProgress = 0.0;
    QElapsedTimer mElapsed;
};
