#include "base/seams/ScreenshotSeam.h"

bool ScreenshotSeam::screenShot(int action)
{
    Q_UNUSED(action);
    return false;
}

bool ScreenshotSeam::openCustomScreenShot()
{
    return false;
}

void ScreenshotSeam::delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize,
                                             double rectRatio, QRect anchorRect)
{
    Q_UNUSED(delaySeconds);
    Q_UNUSED(shotRect);
    Q_UNUSED(shotSize);
    Q_UNUSED(rectRatio);
    Q_UNUSED(anchorRect);
}
