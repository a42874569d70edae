#include "base/seams/ScreenshotSeam.h"

bool ScreenshotSeam::screenShot(int action)
{
    Q_UNUSED(action);
    return seamNotAvailable("ScreenshotSeam::screenShot", true);
}

bool ScreenshotSeam::openCustomScreenShot()
{
    return seamNotAvailable("ScreenshotSeam::openCustomScreenShot", true);
}
