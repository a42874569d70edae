#include "base/seams/CaptureWindowsSeam.h"

#include "longshot/LongShotLauncher.h"
#include "recording/PlaybackWindowLink.h"
#include "recording/RecordWindowLink.h"

bool CaptureWindowsSeam::isLongShotOpen()
{
    return LongShotLauncher::current() != nullptr;
}

bool CaptureWindowsSeam::isRecordingOpen()
{
    return RecordWindowLink::isOpen();
}

bool CaptureWindowsSeam::isRecording()
{
    return RecordWindowLink::isRecording();
}

bool CaptureWindowsSeam::isRecordingPaused()
{
    return RecordWindowLink::isPaused();
}

bool CaptureWindowsSeam::setRecording(bool recording)
{
    return RecordWindowLink::setRecording(recording);
}

bool CaptureWindowsSeam::setRecordingPaused(bool paused)
{
    return RecordWindowLink::setPaused(paused);
}

QWidget* CaptureWindowsSeam::playbackWindow()
{
    return PlaybackWindowLink::current();
}

bool CaptureWindowsSeam::isPlaybackSaving()
{
    return PlaybackWindowLink::isSaving();
}
