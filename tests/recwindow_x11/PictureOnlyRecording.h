#pragma once

#include "movie/config/JuxMovieConfig.h"

// A recording of the picture alone, started at once in the normal mode: no sound, no keys, no
// camera.
inline void recordPictureOnly(JuxMovieConfig::Record& record)
{
    record.delay = 0;
    record.recordMode = 0;
    record.recordSystemAudio = false;
    record.recordMicrophone = false;
    record.keyboard = false;
    record.camera.enabled = false;
}
