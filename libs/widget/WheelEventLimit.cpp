#include "widget/WheelEventLimit.h"

#include <QDateTime>
#include <QGraphicsSceneWheelEvent>
#include <QWheelEvent>
#include <limits>

namespace JuxWidget {

namespace {

struct WheelState
{
    std::function<qint64()> clock;
    // Far enough back that the first event always passes, whatever the clock says.
    static constexpr qint64 kNever = std::numeric_limits<qint64>::min() / 2;
    qint64 lastWidgetEvent = kNever;
    qint64 lastSceneEvent = kNever;
};

WheelState& wheelState()
{
    static WheelState s;
    return s;
}

qint64 now()
{
    const auto& clock = wheelState().clock;
    return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

} // namespace

bool WheelEventLimit(QWheelEvent* event, int minIntervalMs, bool allowMomentum)
{
    if (!allowMomentum && event->phase() == Qt::ScrollMomentum) {
        event->accept();
        return true;
    }
    const qint64 t = now();
    if (t - wheelState().lastWidgetEvent < minIntervalMs) {
        event->accept();
        return true;
    }
    wheelState().lastWidgetEvent = t;
    return false;
}

bool WheelEventLimit(QGraphicsSceneWheelEvent* event, int minIntervalMs, bool)
{
    const qint64 t = now();
    if (t - wheelState().lastSceneEvent < minIntervalMs) {
        event->accept();
        return true;
    }
    wheelState().lastSceneEvent = t;
    return false;
}

void setWheelEventClockForTest(std::function<qint64()> clock)
{
    wheelState().clock = std::move(clock);
    wheelState().lastWidgetEvent = WheelState::kNever;
    wheelState().lastSceneEvent = WheelState::kNever;
}

} // namespace JuxWidget
