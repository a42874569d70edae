#pragma once

#include <QString>

class ScreenShotView;

// Before a step that leaves the shot where the next one cannot take its marks (the long
// screenshot and the recording start from the bare area, a window pin shows the live window, a
// copied colour or code is text, a code's link opens elsewhere): the shot with its marks goes into
// the screenshot history, then the user is asked, as Escape asks before the overlay closes. A
// retake of the screens keeps the marks on the new ones and the old shot with them in the history.
class ShotLeaveGuard
{
public:
    enum Leave
    {
        Close,
        LongShot,
        Recording,
        WindowPin,
        QRCodeText,
        QRCodeLink,
        Colour,
        Coordinates,
    };

    explicit ShotLeaveGuard(ScreenShotView* view) : mView(view) {}

    // True when the step may go on: the shot has no marks, or the user said yes.
    bool mayLeave(Leave leave);
    // The shot with its marks into the history, when it has marks; true when it has. Asks nothing.
    bool keepMarks();
    // What the user is asked before the step.
    static QString question(Leave leave);

private:
    ScreenShotView* mView;
};
