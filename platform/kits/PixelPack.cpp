#include "platform/kits/PixelPack.h"

#include "platform/kits/FastPng.h"

#include <QDebug>

#include <cstdlib>
#include <new>

namespace velmo::kits {

bool PixelPack::packs(QImage::Format format)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
#else
    // The codec reads the 32-bit words in little-endian order only.
    Q_UNUSED(format);
    return false;
#endif
}

PixelPack PixelPack::pack(const QImage& image)
{
    PixelPack pack;
    if (image.isNull() || !packs(image.format())) {
        return pack;
    }
    FastPng::init();
    // RGB32's fourth byte is always 255: three channels keep all of it.
    const uint32_t channels = image.format() == QImage::Format_RGB32 ? 3 : 4;
    try {
        std::vector<uint8_t> out;
        if (!FastPng::encode(image.constBits(), uint32_t(image.width()), uint32_t(image.height()), channels,
                             size_t(image.bytesPerLine()), out, FastPng::SourceBgr32)) {
            return pack;
        }
        pack.mData = QByteArray(reinterpret_cast<const char*>(out.data()), int(out.size()));
    } catch (const std::bad_alloc&) {
        qWarning() << "[PixelPack::pack] Out of memory packing" << image.size();
        return PixelPack();
    }
    pack.mPixelBytes = image.sizeInBytes();
    pack.mFormat = image.format();
    pack.mRatio = image.devicePixelRatio();
    pack.mDotsX = image.dotsPerMeterX();
    pack.mDotsY = image.dotsPerMeterY();
    pack.mColorSpace = image.colorSpace();
    return pack;
}

QImage PixelPack::unpack() const
{
    if (isNull()) {
        return {};
    }
    FastPng::init();
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 0;
    if (FastPng::readHeader(mData.constData(), size_t(mData.size()), width, height, channels) !=
        FastPng::Success) {
        qWarning() << "[PixelPack::unpack] The pack did not decode";
        return {};
    }
    // Four bytes a pixel as packed; a three-channel pack gets the 255 RGB32 wants.
    const size_t stride = size_t(width) * 4;
    const size_t bufferSize = FastPng::decodeBufferSize(width, height, channels, 4, stride);
    auto* buffer = bufferSize ? static_cast<uint8_t*>(std::malloc(bufferSize)) : nullptr;
    if (!buffer) {
        qWarning() << "[PixelPack::unpack] Out of memory unpacking" << width << height;
        return {};
    }
    int result = FastPng::NotPng;
    try {
        result = FastPng::decodeInto(mData.constData(), size_t(mData.size()), buffer, bufferSize, stride, 4,
                                     FastPng::DestBgr32);
    } catch (const std::bad_alloc&) {
        result = FastPng::TooLarge;
    }
    if (result != FastPng::Success) {
        std::free(buffer);
        qWarning() << "[PixelPack::unpack] The pack did not decode:" << result;
        return {};
    }
    QImage image(buffer, int(width), int(height), int(stride), mFormat, std::free, buffer);
    if (image.isNull()) {
        std::free(buffer);
        return {};
    }
    image.setDevicePixelRatio(mRatio);
    image.setDotsPerMeterX(mDotsX);
    image.setDotsPerMeterY(mDotsY);
    image.setColorSpace(mColorSpace);
    return image;
}

} // namespace velmo::kits
