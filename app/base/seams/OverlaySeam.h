#pragma once

#include "base/QuickShotParams.h"
#include "base/seams/SeamSlot.h"

class QWidget;

// The screenshot overlay as the pin and gesture commands see it. Start-up installs the real one
// (ShotCaptureWindows); the base knows of no overlay, for stand-ins in tests.
class OverlaySeam
{
public:
    virtual ~OverlaySeam() = default;
    static constexpr const char* kSeamName = "OverlaySeam";
    static OverlaySeam& current() { return InstalledSeamSlot<OverlaySeam>::get(); }
    static void install(OverlaySeam* impl) { InstalledSeamSlot<OverlaySeam>::install(impl); }
    static OverlaySeam* installed() { return InstalledSeamSlot<OverlaySeam>::installed(); }

    virtual bool isOverlayVisible();
    // The open long-screenshot window or overlay pins its image; false when neither is open.
    virtual bool pinFromOpenCapture();
    // Opens the overlay for a gesture with its finish action (ShotAction values).
    virtual bool startQuickShot(int action, const QuickShotParams& params);
    // The overlay's view while it is visible, to replay the gesture into.
    virtual QWidget* overlayView();
    virtual Qt::MouseButton quickShotButton();
    virtual void setQuickShotRelease(const QPoint& releasePos);
};
