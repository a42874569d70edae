#pragma once

#include <cstdint>

// A caller's pixel memory for one read-back; it owns nothing unless createEmptyBuffer made it.
struct ImageBuffer
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0; // bytes from one row to the next
    uint8_t bytesPerPixel = 0;
    uint8_t* data = nullptr;
};
