#include "base/seams/DesktopBarSeam.h"

#include "desktopbar/DesktopBarHandle.h"
#include "desktopbar/JuxDesktopBar.h"

void DesktopBarSeam::apply()
{
    DesktopBarHandle::applyInTurns();
}

void DesktopBarSeam::screensChanged()
{
    if (JuxDesktopBar* bar = JuxDesktopBar::instance()) {
        bar->onScreensChanged();
    }
}
