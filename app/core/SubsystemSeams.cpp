#include "core/SubsystemSeams.h"

#include "core/seams/CaptureWindowsSeam.h"
#include "core/seams/ScreenshotSeam.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ShotCaptureWindows.h"

void InstallSubsystemSeams()
{
    ScreenshotSeam::install(ScreenShotLauncher::instance());
    static ShotCaptureWindows captureWindows;
    CaptureWindowsSeam::install(&captureWindows);
}
