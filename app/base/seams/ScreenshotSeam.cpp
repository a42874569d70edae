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

void ScreenshotSeam::delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize,
                                             double rectRatio, QRect anchorRect)
{
    Q_UNUSED(delaySeconds);
    Q_UNUSED(shotRect);
    Q_UNUSED(shotSize);
    Q_UNUSED(rectRatio);
    Q_UNUSED(anchorRect);
    seamNotAvailable("ScreenshotSeam::delayScreenShotWithTips", true);
}
