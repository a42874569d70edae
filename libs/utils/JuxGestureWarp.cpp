#include "utils/JuxGestureWarp.h"

#include <QDateTime>
#include <QGestureEvent>
#include <QTouchEvent>
#include <QWidget>

namespace {

constexpr qint64 kPinchAfterTapMs = 100;

qint64 (*g_clock)() = nullptr;

qint64 now()
{
    return g_clock ? g_clock() : QDateTime::currentMSecsSinceEpoch();
}

} // namespace

void JuxGestureWarp::setClockForTest(qint64 (*clock)())
{
    g_clock = clock;
}

void JuxGestureWarp::JuxGestureWarpInit(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return;
    }
    widget->grabGesture(Qt::PinchGesture);
    widget->grabGesture(Qt::TapGesture);
    widget->setAttribute(Qt::WA_AcceptTouchEvents);
}

bool JuxGestureWarp::JuxGestureWarpPinchTriggered(QPinchGesture* gesture)
{
    Q_UNUSED(gesture)
    return false;
}

bool JuxGestureWarp::JuxGestureWarpTwoPointDoubleTapTriggered(QPointF center)
{
    Q_UNUSED(center)
    return false;
}

bool JuxGestureWarp::JuxGestureWarpObjectEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Gesture:
        return pinchStep(event);
    case QEvent::TouchBegin:
        m_touchBeginTimestamp = qint64(static_cast<QTouchEvent*>(event)->timestamp());
        return true;
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        const auto& points = touch->touchPoints();
        if ((touch->touchPointStates() & Qt::TouchPointReleased) && points.size() == 2) {
            const qint64 t = now();
            if (m_lastTwoFingerRelease > 0 && t - m_lastTwoFingerRelease < m_doubleTapInterval) {
                JuxGestureWarpTwoPointDoubleTapTriggered((points[0].pos() + points[1].pos()) / 2);
            }
            m_lastTwoFingerRelease = t;
        }
        return true;
    }
    default:
        return false;
    }
}

bool JuxGestureWarp::pinchStep(QEvent* event)
{
    auto* gestureEvent = static_cast<QGestureEvent*>(event);
    auto* pinch = static_cast<QPinchGesture*>(gestureEvent->gesture(Qt::PinchGesture));
    if (!pinch) {
        return false;
    }
    if (m_lastTwoFingerRelease > 0 && now() - m_lastTwoFingerRelease < kPinchAfterTapMs) {
        return true;
    }
    JuxGestureWarpPinchTriggered(pinch);
    return gestureEvent->isAccepted();
}
