#include "base/seams/LaterServicesSeam.h"

#include "auth/session/JuxAuthApplication.h"
#include "config/ConfSync.h"
#include "desktopbar/DesktopBarHandle.h"
#include "desktopbar/JuxDesktopBar.h"
#include "ocr/OcrStartup.h"
#include "recording/RecordingRecoveryManager.h"

#include <memory>
#include <utility>

#include "platform/kits/OnDemandLibrary.h"

void LaterServicesSeam::shutdownOcr()
{
    OcrStartup::shutdown();
}

bool LaterServicesSeam::isLoggedIn()
{
    return JuxAuth::Application::instance()->isLogined();
}

void LaterServicesSeam::fetchUserInfo(bool force)
{
    JuxAuth::Application::instance()->fetchUserInfo(force);
}

void LaterServicesSeam::createConfSync()
{
    ConfSync::instance();
}

void LaterServicesSeam::syncConfIfLocalChanged()
{
    ConfSync::instance()->syncIfLocalChanged();
}

void LaterServicesSeam::applyDesktopBar()
{
    DesktopBarHandle::applyInTurns();
}

void LaterServicesSeam::desktopBarScreensChanged()
{
    if (JuxDesktopBar* bar = JuxDesktopBar::instance()) {
        bar->onScreensChanged();
    }
}

bool LaterServicesSeam::isDesktopBarOn()
{
    return DesktopBarHandle::isRunning();
}

void LaterServicesSeam::collectInterruptedRecordings()
{
    RecordingRecoveryManager::collectInterruptedRecordings(mInterruptedRecordings);
}

void LaterServicesSeam::promptRecordingRecovery()
{
    const QStringList dirs = std::exchange(mInterruptedRecordings, {});
    RecordingRecoveryManager::prompt(dirs, nullptr);
}

// The test runs in the recording library with FFmpeg, loaded for it here.
std::function<bool()> LaterServicesSeam::hardwareAccelerationTest()
{
    using Test = bool (*)();
    auto test = reinterpret_cast<Test>(OnDemandLibrary::resolve("VelmoRecording", "velmoTestHardwareAcceleration"));
    if (!test) {
        return {};
    }
    // The library stays while the test may run.
    auto hold = std::make_shared<OnDemandLibrary::Hold>("VelmoRecording");
    return [test, hold] { return test(); };
}
