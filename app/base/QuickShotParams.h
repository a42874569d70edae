#pragma once

#include <QPoint>
#include <Qt>

// What a global mouse gesture hands to the screenshot overlay: the overlay replays the gesture's
// press, moves and release as an ordinary drag.
struct QuickShotParams
{
    bool active = false;
    Qt::MouseButton button = Qt::NoButton;
    bool showMask = false;
    QPoint pressPos;
    QPoint releasePos;
};
