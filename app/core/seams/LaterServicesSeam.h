#pragma once

#include "core/seams/SeamSlot.h"

// Start-up and periodic services of later subsystems: text recognition, upgrade client, account,
// configuration sync, desktop bar, tutorial and recording recovery.
class LaterServicesSeam
{
public:
    virtual ~LaterServicesSeam() = default;
    static LaterServicesSeam& current() { return SeamSlot<LaterServicesSeam>::get(); }
    static void install(LaterServicesSeam* impl) { SeamSlot<LaterServicesSeam>::install(impl); }

    virtual void shutdownOcr();
    // True when a pending upgrade took over and the program must not start its interface.
    virtual bool checkAndRunUpgrade();
    virtual void checkNewVersion(bool manual);
    virtual void showPostUpgradeNotice();
    virtual bool isLoggedIn();
    virtual void fetchUserInfo(bool force);
    virtual void createConfSync();
    virtual void syncConfIfLocalChanged();
    virtual void applyDesktopBar();
    virtual void showTutorial();
    virtual void collectInterruptedRecordings();
    virtual void promptRecordingRecovery();
};
