#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QCursor>

// The program's own mouse cursors at the size of the screen's scale.
class JUXUTILS_EXPORT JuxCursor
{
public:
    enum CursorType : int
    {
        Cross = 0,
        RotateAngle0 = 1,
        RotateAngle45 = 2,
        RotateAngle90 = 3,
        RotateAngle135 = 4,
        RotateAngle180 = 5,
        RotateAngle225 = 6,
        RotateAngle270 = 7,
        RotateAngle315 = 8,
        RectRound = 9,
        DragCopy = 10,
    };

    // The cursor of the type for the scale (<= 0: the scale of the screen under the mouse),
    // from a cache that holds one cursor per type. The reference stays valid until the same
    // type is asked for at another scale: set it on a widget at once.
    static QCursor& getJuxCursor(CursorType type, double scale);
};
