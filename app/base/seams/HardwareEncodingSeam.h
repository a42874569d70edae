#pragma once

#include "base/seams/SeamSlot.h"

#include <functional>

// The screen recorder's test of hardware video encoding, for the settings row that offers it.
// The default is the recording library's test; tests install their own answers.
class HardwareEncodingSeam
{
public:
    virtual ~HardwareEncodingSeam() = default;
    static HardwareEncodingSeam& current() { return SeamSlot<HardwareEncodingSeam>::get(); }
    static void install(HardwareEncodingSeam* impl) { SeamSlot<HardwareEncodingSeam>::install(impl); }

    // The test, to run on a thread of its own (it blocks for as long as the driver takes); empty
    // when it can't run here. Asked on the GUI thread, which loads what the test needs.
    virtual std::function<bool()> test();
};
