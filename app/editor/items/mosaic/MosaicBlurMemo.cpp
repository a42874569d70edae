#include "editor/items/mosaic/MosaicBlurMemo.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

bool MosaicBlurMemo::Key::operator==(const Key& other) const
{
    return low == other.low && high == other.high && size == other.size && format == other.format
        && kernelSize == other.kernelSize;
}

MosaicBlurMemo::Key MosaicBlurMemo::keyOf(const QImage& picture, int kernelSize)
{
    Key key;
    if (picture.isNull()) {
        return key;
    }
    XXH3_state_t state;
    XXH3_128bits_reset(&state);
    // Row by row: the bytes past a row's pixels are not part of the picture.
    const size_t rowBytes = (size_t(picture.width()) * size_t(picture.depth()) + 7) / 8;
    for (int y = 0; y < picture.height(); ++y) {
        XXH3_128bits_update(&state, picture.constScanLine(y), rowBytes);
    }
    const XXH128_hash_t digest = XXH3_128bits_digest(&state);
    key.low = digest.low64;
    key.high = digest.high64;
    key.size = picture.size();
    key.format = int(picture.format());
    key.kernelSize = kernelSize;
    return key;
}

QImage MosaicBlurMemo::find(const Key& key) const
{
    if (mBlurred.isNull() || key.size.isEmpty() || !(key == mKey)) {
        return QImage();
    }
    return mBlurred;
}

void MosaicBlurMemo::keep(const Key& key, const QImage& blurred)
{
    mKey = key;
    mBlurred = key.size.isEmpty() ? QImage() : blurred;
}
