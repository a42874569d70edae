#include "core/seams/LaterServicesSeam.h"

void LaterServicesSeam::shutdownOcr() {}

bool LaterServicesSeam::isLoggedIn()
{
    return false;
}

void LaterServicesSeam::fetchUserInfo(bool force)
{
    Q_UNUSED(force);
}

void LaterServicesSeam::createConfSync()
{
    seamNotAvailable("LaterServicesSeam::createConfSync", false);
}

void LaterServicesSeam::syncConfIfLocalChanged() {}

void LaterServicesSeam::applyDesktopBar() {}

void LaterServicesSeam::desktopBarScreensChanged() {}

bool LaterServicesSeam::isDesktopBarOn()
{
    return seamNotAvailable("LaterServicesSeam::isDesktopBarOn", false);
}

void LaterServicesSeam::collectInterruptedRecordings() {}

void LaterServicesSeam::promptRecordingRecovery() {}

bool LaterServicesSeam::testHardwareAcceleration(bool* available)
{
    if (available) {
        *available = false;
    }
    return seamNotAvailable("LaterServicesSeam::testHardwareAcceleration", true);
}
