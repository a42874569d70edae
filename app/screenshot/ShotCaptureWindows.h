#pragma once

#include "base/seams/OverlaySeam.h"

// The overlay as the pin and gesture commands see it; the pin from an open capture comes from
// the long-screenshot window when one is open.
class ShotCaptureWindows : public OverlaySeam
{
public:
    bool isOverlayVisible() override;
    bool pinFromOpenCapture() override;
    bool startQuickShot(int action, const QuickShotParams& params) override;
    QWidget* overlayView() override;
    Qt::MouseButton quickShotButton() override;
    void setQuickShotRelease(const QPoint& releasePos) override;
};
