#pragma once

#include "base/seams/SeamSlot.h"

#include <QStringList>

#include <functional>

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
    // Brings the desktop bar in line with its settings; a new bar is built in turns of the loop.
    virtual void applyDesktopBar();
    // The screens changed: a running desktop bar places itself again.
    virtual void desktopBarScreensChanged();
    virtual bool isDesktopBarOn();
    // Moves the scratch folders of recordings cut short out of the way and keeps them.
    virtual void collectInterruptedRecordings();
    // Offers the kept ones once.
    virtual void promptRecordingRecovery();
    // The screen recorder's test of hardware video encoding, to run on a thread of its own (it
    // blocks for as long as the driver takes); empty when the test can't run here. Asked on the
    // GUI thread, which loads what the test needs.
    virtual std::function<bool()> hardwareAccelerationTest();

private:
    QStringList mInterruptedRecordings;
};
