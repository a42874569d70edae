#pragma once

#include "base/seams/SeamSlot.h"

class QWidget;

// The long-screenshot, recording and playback windows as the commands and the overlay's checks
// see them. The default is the windows themselves; the recording ones say "none" while the
// recording library is not loaded. Tests install their own.
class CaptureWindowsSeam
{
public:
    virtual ~CaptureWindowsSeam() = default;
    static CaptureWindowsSeam& current() { return SeamSlot<CaptureWindowsSeam>::get(); }
    static void install(CaptureWindowsSeam* impl) { SeamSlot<CaptureWindowsSeam>::install(impl); }

    virtual bool isLongShotOpen();
    virtual bool isRecordingOpen();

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
