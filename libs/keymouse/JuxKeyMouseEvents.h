#pragma once

#include "keymouse/JuxKeyMouseGlobal.h"

#include <QDebug>
#include <QPoint>

// A key seen anywhere on the desktop.
struct JuxKeyboardEvent
{
    enum Type
    {
        Down = 1,
        Up = 2
    };

    int key = 0; // Qt::Key
    int type = 0;
};

// A mouse event seen anywhere on the desktop.
struct JuxMouseEvent
{
    enum Button
    {
        NoButton = 0,
        Left = 1,
        Right = 2,
        Middle = 4,
        Extra1 = 8,
        Extra2 = 16
    };
    enum Type
    {
        Other = 0,
        Down = 1,
        Up = 2,
        Move = 4
    };

    int button = NoButton;
    QPoint pos; // screen pixels
    int type = Other;
};

// A turn of the vertical wheel: whole notches, positive away from the user.
struct JuxWheelEvent
{
    int delta = 0;
    int modifiers = 0; // Qt::ShiftModifier when Shift was held, else 0
};

JUXKEYMOUSE_EXPORT QDebug operator<<(QDebug debug, const JuxKeyboardEvent& event);
JUXKEYMOUSE_EXPORT QDebug operator<<(QDebug debug, const JuxMouseEvent& event);
JUXKEYMOUSE_EXPORT QDebug operator<<(QDebug debug, const JuxWheelEvent& event);
