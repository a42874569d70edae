#include "core/SubsystemSeams.h"

#include "base/seams/CaptureWindowsSeam.h"
#include "base/seams/ScreenshotSeam.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ShotCaptureWindows.h"

void InstallSubsystemSeams()
{
    ScreenshotSeam::install(ScreenShotLauncher::instance());
    static ShotCaptureWindows captureWindows;
    CaptureWindowsSeam::install(&captureWindows);
}
