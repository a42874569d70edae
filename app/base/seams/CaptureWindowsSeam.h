#pragma once

#include "base/QuickShotParams.h"
#include "base/seams/SeamSlot.h"

class QWidget;

// The capture windows as the pin and gesture commands see them: the screenshot overlay, the
// long-screenshot window and the recording window. Start-up installs the real overlay and long
// shot (ShotCaptureWindows); the default knows of no overlay and answers for tests.
// The recording and playback windows' answers are real; they say "none" while the recording
// library is not loaded.
class CaptureWindowsSeam
{
public:
    virtual ~CaptureWindowsSeam() = default;
    static CaptureWindowsSeam& current() { return SeamSlot<CaptureWindowsSeam>::get(); }
    static void install(CaptureWindowsSeam* impl) { SeamSlot<CaptureWindowsSeam>::install(impl); }

    virtual bool isOverlayVisible();
    virtual bool isLongShotOpen();
    virtual bool isRecordingOpen();
    // The open long-screenshot window or overlay pins its image; false when neither is open.
    virtual bool pinFromOpenCapture();
    // Opens the overlay for a gesture with its finish action (ShotAction values).
    virtual bool startQuickShot(int action, const QuickShotParams& params);
    // The overlay's view while it is visible, to replay the gesture into.
    virtual QWidget* overlayView();
    virtual Qt::MouseButton quickShotButton();
    virtual void setQuickShotRelease(const QPoint& releasePos);

    // The recording window: recording means recording or paused.
    virtual bool isRecording();
    virtual bool isRecordingPaused();
    virtual bool setRecording(bool recording);
    virtual bool setRecordingPaused(bool paused);
    // The playback window of a finished recording; null when none is open.
    virtual QWidget* playbackWindow();
    // It is writing its recording to a file.
    virtual bool isPlaybackSaving();
};
