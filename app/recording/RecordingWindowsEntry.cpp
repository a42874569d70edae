// What the program asks of this library, by symbol, once it has loaded it.
#include "RecordingRepair.h"
#include "ScreenPlaybackWindow.h"

extern "C" {

__attribute__((visibility("default"))) QWidget* velmoOpenPlaybackWindow(const QString* folder, const QRect* rect,
                                                                         int trackFlags)
{
    return new ScreenPlaybackWindow(*folder, *rect, trackFlags);
}

__attribute__((visibility("default"))) QWidget* velmoCurrentPlaybackWindow()
{
    return ScreenPlaybackWindow::current();
}

__attribute__((visibility("default"))) bool velmoIsPlaybackSaving()
{
    ScreenPlaybackWindow* window = ScreenPlaybackWindow::current();
    return window && window->isSaving();
}

__attribute__((visibility("default"))) bool velmoRepairRecording(const QString* folder)
{
    return RecordingRecoveryManager::repairRecording(*folder);
}
}
