// Fuzz target: the animated WebP reader of animated-image pins. Whatever the bytes, frames
// have the canvas size, delays are at least 1 ms and frame numbers count up from 0.
#include "FuzzSupport.h"

#include "pins/kinds/animation/AnimatedWebPReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AnimatedWebPReader reader;
    if (!reader.openData(velmo_fuzz::inputBytes(data, size)) || !reader.isValid()) {
        return 0;
    }
    for (int pass = 0; pass < 2; ++pass) {
        QImage image;
        int delay = 0;
        int number = -1;
        // A small input can still claim many frames: a few are enough to exercise the decoder.
        for (int i = 0; i < qMin(reader.frameCount(), 8) && reader.readFrame(&image, &delay, &number); ++i) {
            VELMO_FUZZ_CHECK(image.size() == reader.canvasSize());
            VELMO_FUZZ_CHECK(delay >= 1);
            VELMO_FUZZ_CHECK(number == i);
        }
        reader.reset();
    }
    return 0;
}
