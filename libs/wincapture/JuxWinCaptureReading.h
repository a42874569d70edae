#pragma once

// How a recording reads a continuous capture: through shared images (the capture keeps a frame
// buffer more, so that its source draws on while a shared picture is held) and how many pictures
// a second it takes (0: as many as the screen changes, up to its refresh; fewer save the grabs
// no read would take).
struct JuxWinCaptureReading
{
    bool sharesImages = false;
    int picturesPerSecond = 0;
};
