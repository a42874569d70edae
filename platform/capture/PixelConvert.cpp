#include "platform/capture/PixelConvert.h"

#include <QtCore/qfloat16.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace velmo::platform::PixelConvert {

namespace {

// sRGB byte -> linear half float, built once.
const std::array<quint16, 256>& srgbByteToLinearHalf()
{
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> t{};
        for (int i = 0; i < 256; ++i) {
            t[i] = floatToHalf(srgbToLinear(static_cast<float>(i) / 255.0f));
        }
        return t;
    }();
    return table;
}

const std::array<quint16, 256>& byteToHalf()
{
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> t{};
        for (int i = 0; i < 256; ++i) {
            t[i] = floatToHalf(static_cast<float>(i) / 255.0f);
        }
        return t;
    }();
    return table;
}

inline uchar toUnorm8(float v)
{
    if (!(v > 0.0f)) { // also NaN
        return 0;
    }
    if (v >= 1.0f) {
        return 255;
    }
    return static_cast<uchar>(v * 255.0f + 0.5f);
}

} // namespace

float halfToFloat(quint16 half)
{
    qfloat16 h;
    std::memcpy(static_cast<void*>(&h), &half, sizeof half);
    return static_cast<float>(h);
}

quint16 floatToHalf(float value)
{
    const qfloat16 h(value);
    quint16 bits;
    std::memcpy(&bits, static_cast<const void*>(&h), sizeof bits);
    return bits;
}

float srgbToLinear(float encoded)
{
    if (encoded <= 0.04045f) {
        return encoded / 12.92f;
    }
    return std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}

float linearToSrgb(float linear)
{
    if (linear <= 0.0031308f) {
        return 12.92f * linear;
    }
    return 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

void loadTexel(CapturePixelFormat format, const uchar* texel, float rgba[4])
{
    switch (format) {
    case CapturePixelFormat::R16G16B16A16Float: {
        quint16 h[4];
        std::memcpy(h, texel, sizeof h);
        for (int i = 0; i < 4; ++i) {
            rgba[i] = halfToFloat(h[i]);
        }
        return;
    }
    case CapturePixelFormat::R8G8B8A8:
        for (int i = 0; i < 4; ++i) {
            rgba[i] = static_cast<float>(texel[i]) / 255.0f;
        }
        return;
    case CapturePixelFormat::B8G8R8A8:
        rgba[0] = static_cast<float>(texel[2]) / 255.0f;
        rgba[1] = static_cast<float>(texel[1]) / 255.0f;
        rgba[2] = static_cast<float>(texel[0]) / 255.0f;
        rgba[3] = static_cast<float>(texel[3]) / 255.0f;
        return;
    }
}

void storeTexel(CapturePixelFormat format, uchar* texel, const float rgba[4])
{
    switch (format) {
    case CapturePixelFormat::R16G16B16A16Float: {
        quint16 h[4];
        for (int i = 0; i < 4; ++i) {
            h[i] = floatToHalf(rgba[i]);
        }
        std::memcpy(texel, h, sizeof h);
        return;
    }
    case CapturePixelFormat::R8G8B8A8:
        for (int i = 0; i < 4; ++i) {
            texel[i] = toUnorm8(rgba[i]);
        }
        return;
    case CapturePixelFormat::B8G8R8A8:
        texel[0] = toUnorm8(rgba[2]);
        texel[1] = toUnorm8(rgba[1]);
        texel[2] = toUnorm8(rgba[0]);
        texel[3] = toUnorm8(rgba[3]);
        return;
    }
}

void convertBgraRow(const uchar* source, uchar* target, int width, CapturePixelFormat targetFormat,
                    bool forceOpaque)
{
    switch (targetFormat) {
    case CapturePixelFormat::B8G8R8A8: {
        if (!forceOpaque) {
            std::memcpy(target, source, static_cast<size_t>(width) * 4);
            return;
        }
        const auto* s = reinterpret_cast<const quint32*>(source);
        auto* t = reinterpret_cast<quint32*>(target);
        for (int x = 0; x < width; ++x) {
            t[x] = s[x] | 0xff000000u;
        }
        return;
    }
    case CapturePixelFormat::R8G8B8A8:
        for (int x = 0; x < width; ++x) {
            const uchar* s = source + 4 * x;
            uchar* t = target + 4 * x;
            t[0] = s[2];
            t[1] = s[1];
            t[2] = s[0];
            t[3] = forceOpaque ? 255 : s[3];
        }
        return;
    case CapturePixelFormat::R16G16B16A16Float: {
        const auto& colour = srgbByteToLinearHalf();
        const auto& plain = byteToHalf();
        for (int x = 0; x < width; ++x) {
            const uchar* s = source + 4 * x;
            quint16 h[4] = {colour[s[2]], colour[s[1]], colour[s[0]], plain[forceOpaque ? 255 : s[3]]};
            std::memcpy(target + 8 * x, h, sizeof h);
        }
        return;
    }
    }
}

} // namespace velmo::platform::PixelConvert
