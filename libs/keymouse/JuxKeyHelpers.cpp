#include "keymouse/JuxKeyHelpers.h"

#include <QKeyEvent>

QKeySequence GetKeySequence(const QKeyEvent* event)
{
    if (!event) {
        return QKeySequence();
    }
    const int key = event->key();
    switch (key) {
    case Qt::Key_unknown:
    case 0:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return QKeySequence();
    default:
        break;
    }
    // Keypad is a location, not a modifier a shortcut is bound with.
    const int modifiers = int(event->modifiers() & ~Qt::KeypadModifier);
    return QKeySequence(key | modifiers);
}
