#include "base/seams/CaptureWindowsSeam.h"

#include "longshot/LongShotLauncher.h"
#include "recording/PlaybackWindowLink.h"
#include "recording/RecordWindowLink.h"

bool CaptureWindowsSeam::isOverlayVisible()
{
    return false;
}

bool CaptureWindowsSeam::isLongShotOpen()
{
    return LongShotLauncher::current() != nullptr;
}

bool CaptureWindowsSeam::isRecordingOpen()
{
    return RecordWindowLink::isOpen();
}

bool CaptureWindowsSeam::pinFromOpenCapture()
{
    return false;
}

bool CaptureWindowsSeam::startQuickShot(int action, const QuickShotParams& params)
{
    Q_UNUSED(action);
    Q_UNUSED(params);
    return seamNotAvailable("CaptureWindowsSeam::startQuickShot", true);
}

QWidget* CaptureWindowsSeam::overlayView()
{
    return nullptr;
}

Qt::MouseButton CaptureWindowsSeam::quickShotButton()
{
    return Qt::NoButton;
}

void CaptureWindowsSeam::setQuickShotRelease(const QPoint& releasePos)
{
    Q_UNUSED(releasePos);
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
