#pragma once

// Whether hardware H.264 encoding works on this machine, proven by encoding a short clip with
// it and decoding the clip again. Blocks the calling thread for that time.
class RecordingHardwareAccelerationPolicy
{
public:
    // True only when every step works; a software fallback counts as failure. Leaves no file.
    static bool Test();
};
