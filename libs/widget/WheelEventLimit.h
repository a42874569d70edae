#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <functional>

class QGraphicsSceneWheelEvent;
class QWheelEvent;

// The widget set's own wheel throttle; the combo-box switcher, the slider with label and the
// colour palette share one time of the last event let through (the scene overload has its own).
// In the namespace so that it never clashes with the input library's function of the same name.
namespace JuxWidget {

// True (and the event accepted) when the event is to be skipped: a momentum-phase event while
// momentum is not allowed, or one less than minIntervalMs after the last event let through.
JUXWIDGET_EXPORT bool WheelEventLimit(QWheelEvent* event, int minIntervalMs, bool allowMomentum);
JUXWIDGET_EXPORT bool WheelEventLimit(QGraphicsSceneWheelEvent* event, int minIntervalMs, bool allowMomentum);

// Milliseconds since the epoch by default; tests put a clock of their own in place (empty: the
// real clock again). Also forgets the last events let through.
JUXWIDGET_EXPORT void setWheelEventClockForTest(std::function<qint64()> clock);

} // namespace JuxWidget
