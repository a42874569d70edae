#include "base/seams/HardwareEncodingSeam.h"

#include "platform/kits/OnDemandLibrary.h"

#include <memory>

// The test runs in the recording library with FFmpeg, loaded for it here.
std::function<bool()> HardwareEncodingSeam::test()
{
    using Test = bool (*)();
    auto test =
        reinterpret_cast<Test>(OnDemandLibrary::resolve("VelmoRecording", "velmoTestHardwareAcceleration"));
    if (!test) {
        return {};
    }
    // The library stays while the test may run.
    auto hold = std::make_shared<OnDemandLibrary::Hold>("VelmoRecording");
    return [test, hold] { return test(); };
}
