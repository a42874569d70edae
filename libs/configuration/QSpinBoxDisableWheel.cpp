#include "configuration/QSpinBoxDisableWheel.h"

#include <QWheelEvent>

QSpinBoxDisableWheel::QSpinBoxDisableWheel(QWidget* parent) : QSpinBox(parent) {}

void QSpinBoxDisableWheel::wheelEvent(QWheelEvent* event)
{
    if (hasFocus()) {
        QSpinBox::wheelEvent(event);
    } else {
        event->ignore();
    }
}
