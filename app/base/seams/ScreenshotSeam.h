#pragma once

#include "base/seams/SeamSlot.h"

#include <QRect>
#include <QSize>

// The screenshot overlay and the custom screenshot window. Start-up installs the real ones
// (ScreenShotLauncher). The base opens nothing and answers false, for stand-ins in tests.
class ScreenshotSeam
{
public:
    virtual ~ScreenshotSeam() = default;
    static constexpr const char* kSeamName = "ScreenshotSeam";
    static ScreenshotSeam& current() { return InstalledSeamSlot<ScreenshotSeam>::get(); }
    static void install(ScreenshotSeam* impl) { InstalledSeamSlot<ScreenshotSeam>::install(impl); }
    static ScreenshotSeam* installed() { return InstalledSeamSlot<ScreenshotSeam>::installed(); }

    // Opens the overlay; the action runs once an area is chosen (ShotAction values).
    virtual bool screenShot(int action);
    virtual bool openCustomScreenShot();
    // After a countdown the overlay opens on `shotRect` (or the size, or the kept ratio when
    // positive); the countdown stands beside `anchorRect` when it is given.
    virtual void delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize,
                                         double rectRatio, QRect anchorRect);
    // Whether the window of the next shot is still being made ahead (scheduled, or some of its
    // steps still to run).
    virtual bool preparingAhead() const { return false; }
};
