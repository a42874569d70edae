#pragma once

#include "base/seams/SeamSlot.h"

// The desktop bar as start-up and the periodic work keep it. The default is the program's bar
// (DesktopBarHandle); tests install their own to see when it is applied.
class DesktopBarSeam
{
public:
    virtual ~DesktopBarSeam() = default;
    static DesktopBarSeam& current() { return SeamSlot<DesktopBarSeam>::get(); }
    static void install(DesktopBarSeam* impl) { SeamSlot<DesktopBarSeam>::install(impl); }

    // Brings the bar in line with its settings; a new bar is built in turns of the loop.
    virtual void apply();
    // The screens changed: a running bar places itself again.
    virtual void screensChanged();
};
