#pragma once

#include "core/seams/SeamSlot.h"

#include <QStringList>

class QWidget;

// Start-up and periodic services: text recognition, account and configuration sync, desktop bar,
// recording recovery and the recorder's test of hardware encoding.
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
    // Moves the scratch folders of recordings cut short out of the way and keeps them.
    virtual void collectInterruptedRecordings();
    // Offers the kept ones once.
    virtual void promptRecordingRecovery();
    // The screen recorder's test of hardware video encoding: false when the test can't run here,
    // otherwise its answer in `available`.
    virtual bool testHardwareAcceleration(bool* available);

private:
    QStringList mInterruptedRecordings;
};
