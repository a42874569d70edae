#include "editor/RectButtonWheelEventFilter.h"

#include "editor/FloatPanelRoundRadius.h"

#include <QCoreApplication>
#include <QEvent>

RectButtonWheelEventFilter::RectButtonWheelEventFilter(QObject* button, FloatPanelRoundRadius* target)
    : QObject(button), mTarget(target)
{
}

bool RectButtonWheelEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && mTarget) {
        QCoreApplication::sendEvent(mTarget, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
