#pragma once

#include "core/seams/SeamSlot.h"

// The pin manager, its database and pin groups.
class PinSeam
{
public:
    virtual ~PinSeam() = default;
    static PinSeam& current() { return SeamSlot<PinSeam>::get(); }
    static void install(PinSeam* impl) { SeamSlot<PinSeam>::install(impl); }

    virtual int pinCount();
    virtual void restoreOnStartup();
    // Closes every pin and the pin database at quit.
    virtual void shutdown();
    // The pin commands of the command object, by slot name ("closeAllPin", "pinFromClipBoard" ...).
    virtual bool runCommand(const char* command);
};
