#pragma once

#include "base/seams/SeamSlot.h"

// What the subsystems ask of the application itself: its settings window and tray icon, how the
// running command was started, whether this is the first run, its mouse gestures. The
// default is the application (the command object Velmo and the controller MainApplication);
// while there is none, nothing opens and the answers are "no".
class ApplicationSeam
{
public:
    virtual ~ApplicationSeam() = default;
    static ApplicationSeam& current() { return SeamSlot<ApplicationSeam>::get(); }
    static void install(ApplicationSeam* impl) { SeamSlot<ApplicationSeam>::install(impl); }

    virtual void openConfigurationWindow();
    virtual bool isTrayIconVisible();
    // The first start of the program for this user.
    virtual bool isFirstRun();
    // The running command came from a global hotkey, or from a script being evaluated.
    virtual bool isFromShortcut();
    virtual bool isInScript();
    // The mouse gestures forget a press in progress.
    virtual void resetGlobalMouseState();
};
