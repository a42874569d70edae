#pragma once

#include "base/seams/CaptureWindowsSeam.h"

// The overlay and the long-screenshot window as the pin and gesture commands see them; the
// recording windows answer through the seam's own questions.
class ShotCaptureWindows : public CaptureWindowsSeam
{
public:
    bool isOverlayVisible() override;
    bool pinFromOpenCapture() override;
    bool startQuickShot(int action, const QuickShotParams& params) override;
    QWidget* overlayView() override;
    Qt::MouseButton quickShotButton() override;
    void setQuickShotRelease(const QPoint& releasePos) override;
};
