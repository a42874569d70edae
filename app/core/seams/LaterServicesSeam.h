#pragma once

#include "core/seams/SeamSlot.h"

class QWidget;

// Start-up and periodic services: text recognition, account and configuration sync, desktop bar
// (real), and recording recovery.
// Stand-in until the recording windows are built.
class LaterServicesSeam
{
public:
    virtual ~LaterServicesSeam() = default;
    static LaterServicesSeam& current() { return SeamSlot<LaterServicesSeam>::get(); }
    static void install(LaterServicesSeam* impl) { SeamSlot<LaterServicesSeam>::install(impl); }

    virtual void shutdownOcr();
    virtual bool isLoggedIn();
    virtual void fetchUserInfo(bool force);
    virtual void createConfSync();
    virtual void syncConfIfLocalChanged();
    virtual void applyDesktopBar();
    // The screens changed: a running desktop bar places itself again.
    virtual void desktopBarScreensChanged();
    virtual bool isDesktopBarOn();
    virtual void collectInterruptedRecordings();
    virtual void promptRecordingRecovery();
    // The screen recorder's test of hardware video encoding: false when the test can't run here,
    // otherwise its answer in `available`.
    virtual bool testHardwareAcceleration(bool* available);
};
