#include "platform/capture/PixelConvert.h"

#include <QtCore/qfloat16.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// One 32-bit pixel: red and blue swapped when asked, `setBits` added (opaque alpha).
inline quint32 convertWord(quint32 p, quint32 setBits, bool swapRedBlue)
{
    if (swapRedBlue) {
        p = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    }
    return p | setBits;
}

// Whole rows of a full-HD screen pass through here on every recorded picture, so four pixels
// go at a time where the processor offers it (every x86-64 does).
void convertWords(const uchar* source, uchar* target, int width, quint32 setBits, bool swapRedBlue)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i set = _mm_set1_epi32(static_cast<int>(setBits));
    const __m128i greenAlpha = _mm_set1_epi32(static_cast<int>(0xff00ff00u));
    const __m128i low = _mm_set1_epi32(0xff);
    for (; x + 4 <= width; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 4 * x));
        if (swapRedBlue) {
            p = _mm_or_si128(_mm_and_si128(p, greenAlpha),
                             _mm_or_si128(_mm_and_si128(_mm_srli_epi32(p, 16), low),
                                          _mm_slli_epi32(_mm_and_si128(p, low), 16)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 4 * x), _mm_or_si128(p, set));
    }
#endif
    for (; x < width; ++x) {
        quint32 p;
        std::memcpy(&p, source + 4 * x, 4);
        p = convertWord(p, setBits, swapRedBlue);
        std::memcpy(target + 4 * x, &p, 4);
    }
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
    case CapturePixelFormat::B8G8R8A8:
        if (!forceOpaque) {
            // An empty row may come with null pointers, which memcpy must not be given even for 0 bytes.
            if (width > 0) {
                std::memcpy(target, source, static_cast<size_t>(width) * 4);
            }
            return;
        }
        convertWords(source, target, width, 0xff000000u, false);
        return;
    case CapturePixelFormat::R8G8B8A8:
        convertWords(source, target, width, forceOpaque ? 0xff000000u : 0u, true);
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
