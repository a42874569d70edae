#pragma once

#include <array>

// A region the pixel detection found, in the image's pixels. Free of OpenCV, so that the object
// selector can take it from the detection library without linking OpenCV.
using RegionSignature = std::array<bool, 64>;

struct DetectedRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // 6 nickname, 7 avatar, 8 button.
    int kind = 0;
    // From 1; equal-looking regions of one kind share it.
    int id = 0;
    RegionSignature signature {};
};

enum ShieldedRegionKind { RegionNickname = 6, RegionAvatar = 7, RegionButton = 8 };
