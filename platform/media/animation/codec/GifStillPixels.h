#pragma once

#include <QImage>

#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

// Under one palette, a pixel whose colour has not changed beyond a small tolerance since it was
// last drawn keeps the colour index it shows, so the GIF encoder leaves it out (transparent,
// cropped). The video's coding noise and the dithering's ripples from changes elsewhere would
// otherwise redraw still parts of the screen in every picture. Measured against the colour at
// the last drawing, a slow fade is drawn again once it has moved by more than the tolerance.
class GifStillPixels
{
public:
    // `tolerance`: the largest change of a colour channel (0 ... 255) that counts as none.
    explicit GifStillPixels(int tolerance) : mTolerance(tolerance) {}

    // `indices`: the PAL8 picture paletteuse made of `source` (RGB32, the same size), changed
    // in place; false when it cannot be made writable.
    bool apply(const QImage& source, AVFrame* indices);

private:
    int mTolerance;
    QImage mDrawn;               // the source colour of each pixel when it was last drawn
    std::vector<uint8_t> mShown; // the index each pixel shows
};
