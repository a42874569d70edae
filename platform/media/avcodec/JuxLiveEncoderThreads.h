#pragma once

#include "JuxAVCodecGlobal.h"

#include <QSize>

// How many slice threads libx264 gets while the screen is recorded. Each thread costs wake-ups
// and hand-overs on every picture, so a recording gets as many as its pictures need, not one
// per core as x264 would choose: one for each full-HD picture at 15 per second (two at 1080p30,
// four at 1080p60), at least one and at most the cores the process may run on.
class JUXAVCODEC_EXPORT JuxLiveEncoderThreads
{
public:
    static int forPictures(QSize size, int fps, int cores);
    // The cores this process may run on (its affinity), at least one.
    static int usableCores();
};
