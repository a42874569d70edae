#include "base/seams/OverlaySeam.h"

bool OverlaySeam::isOverlayVisible()
{
    return false;
}

bool OverlaySeam::pinFromOpenCapture()
{
    return false;
}

bool OverlaySeam::startQuickShot(int action, const QuickShotParams& params)
{
    Q_UNUSED(action);
    Q_UNUSED(params);
    return false;
}

QWidget* OverlaySeam::overlayView()
{
    return nullptr;
}

Qt::MouseButton OverlaySeam::quickShotButton()
{
    return Qt::NoButton;
}

void OverlaySeam::setQuickShotRelease(const QPoint& releasePos)
{
    Q_UNUSED(releasePos);
}
