// Fuzz target: the animated GIF reader of animated-image pins and its LZW decoder. Whatever the
// bytes, frames have the canvas size, delays are positive, the reader reads the same frames again
// after a reset, and the decoder writes no more indices than it is given room for.
#include "FuzzSupport.h"

#include "pins/kinds/animation/AnimatedGifReader.h"
#include "pins/kinds/animation/GifLzwDecoder.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The decoder alone: the first byte is the code size, the next two the room.
    if (size >= 3) {
        const size_t room = size_t(data[1]) * 64 + data[2];
        std::vector<uint8_t> out(room + 1, 0xAB);
        const size_t written = GifLzwDecoder::decode(data + 3, size - 3, data[0] % 10, out.data(), room);
        VELMO_FUZZ_CHECK(written <= room);
        VELMO_FUZZ_CHECK(out[room] == 0xAB);
    }

    AnimatedGifReader reader;
    if (!reader.openData(velmo_fuzz::inputBytes(data, size)) || !reader.isValid()) {
        return 0;
    }
    // A small input can still hold many frames of a large canvas: a few are enough.
    if (qint64(reader.canvasSize().width()) * reader.canvasSize().height() > qint64(1) << 22) {
        return 0;
    }
    QList<QImage> first;
    for (int pass = 0; pass < 2; ++pass) {
        QImage image;
        int delay = 0;
        for (int i = 0; i < 8 && reader.readFrame(&image, &delay); ++i) {
            VELMO_FUZZ_CHECK(image.size() == reader.canvasSize());
            VELMO_FUZZ_CHECK(delay > 0);
            if (pass == 0) {
                first << image;
            } else {
                VELMO_FUZZ_CHECK(i < first.size() && image == first[i]);
            }
        }
        reader.reset();
    }
    return 0;
}
