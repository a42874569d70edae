#pragma once

#include "base/seams/SeamSlot.h"

// The sync of the settings with the user's account. The default is the program's ConfSync;
// tests install their own to see when it is asked.
class SettingsSyncSeam
{
public:
    virtual ~SettingsSyncSeam() = default;
    static SettingsSyncSeam& current() { return SeamSlot<SettingsSyncSeam>::get(); }
    static void install(SettingsSyncSeam* impl) { SeamSlot<SettingsSyncSeam>::install(impl); }

    // Makes the sync, which then follows the account by itself.
    virtual void start();
    virtual void syncIfLocalChanged();
};
