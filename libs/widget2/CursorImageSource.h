#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QPoint>
#include <QRect>

namespace JuxWidget2 {

// Where the tooltip learns the size and hot spot of the real mouse-cursor image, so that it can
// keep clear of it. The screen manager provides it; until one is installed the default source
// reports "not available" and the tooltip keeps clear of a 32 x 32 square at the cursor.
class JUXWIDGET2_EXPORT CursorImageSource
{
public:
    struct Snapshot
    {
        bool available = false;
        // Global position of the cursor's hot spot.
        QPoint position;
        // The cursor image's rectangle; its size is in device pixels.
        QRect imageRect;
        // Device pixels from the image's top-left corner.
        QPoint hotSpot;
    };

    virtual ~CursorImageSource();
    virtual Snapshot currentCursor() = 0;

    // The installed source, else the default one. The caller keeps ownership; null restores the
    // default.
    static CursorImageSource& current();
    static void install(CursorImageSource* source);
};

} // namespace JuxWidget2
