#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QPointF>
#include <QtGlobal>

class QEvent;
class QObject;
class QPinchGesture;

// Mix-in for widgets that react to pinch gestures and two-finger double taps. The widget calls
// JuxGestureWarpInit once on the object that receives the touches, hands that object's touch
// and gesture events to JuxGestureWarpObjectEvent and overrides the two hooks.
class JUXUTILS_EXPORT JuxGestureWarp
{
public:
    JuxGestureWarp() = default;

    void JuxGestureWarpInit(QObject* object);

    // Milliseconds since the epoch; tests put a clock of their own in place (nullptr: the real one).
    static void setClockForTest(qint64 (*clock)());

protected:
    virtual bool JuxGestureWarpPinchTriggered(QPinchGesture* gesture);
    virtual bool JuxGestureWarpTwoPointDoubleTapTriggered(QPointF center);

    // True when the event was handled: touch events always, a gesture when it was accepted or
    // swallowed as the pinch that follows a two-finger tap.
    bool JuxGestureWarpObjectEvent(QEvent* event);

private:
    bool pinchStep(QEvent* event);

    qint64 m_lastTwoFingerRelease = 0;
    qint64 m_touchBeginTimestamp = 0;
    int m_doubleTapInterval = 200;
};
