#include "core/seams/LaterServicesSeam.h"

void LaterServicesSeam::shutdownOcr() {}

bool LaterServicesSeam::checkAndRunUpgrade()
{
    return false;
}

void LaterServicesSeam::checkNewVersion(bool manual)
{
    seamNotAvailable("LaterServicesSeam::checkNewVersion", manual);
}

void LaterServicesSeam::showPostUpgradeNotice() {}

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

void LaterServicesSeam::showTutorial()
{
    seamNotAvailable("LaterServicesSeam::showTutorial", false);
}

void LaterServicesSeam::collectInterruptedRecordings() {}

void LaterServicesSeam::promptRecordingRecovery() {}
