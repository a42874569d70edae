#include "core/seams/LaterServicesSeam.h"

#include "ocr/OcrStartup.h"

// Text recognition is built: this is the real shutdown, not a stand-in.
void LaterServicesSeam::shutdownOcr()
{
    OcrStartup::shutdown();
}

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
