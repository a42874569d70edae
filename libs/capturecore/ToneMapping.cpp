#include "capturecore/ToneMapping.h"

#include "platform/capture/PixelConvert.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ToneMapping {

namespace {
constexpr float kM1 = 2610.0f / 16384.0f;
constexpr float kM2 = 2523.0f / 32.0f;
constexpr float kC1 = 3424.0f / 4096.0f;
constexpr float kC2 = 2413.0f / 128.0f;
constexpr float kC3 = 2392.0f / 128.0f;

void putInt(QByteArray& out, int offset, int32_t v)
{
    qToLittleEndian(v, out.data() + offset);
}
void putFloat(QByteArray& out, int offset, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian(bits, out.data() + offset);
}
int32_t getInt(const QByteArray& in, int offset)
{
    if (in.size() < offset + 4) {
        return 0;
    }
    return qFromLittleEndian<int32_t>(in.constData() + offset);
}
float getFloat(const QByteArray& in, int offset)
{
    const uint32_t bits = static_cast<uint32_t>(getInt(in, offset));
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
float clamp01(float x)
{
    return std::min(std::max(x, 0.0f), 1.0f);
}
} // namespace

QByteArray Constants::toBytes() const
{
    QByteArray out(32, '\0');
    putInt(out, 0, ConvertType);
    putInt(out, 4, RotateAngle);
    putFloat(out, 8, HDRPaperWhite);
    putFloat(out, 12, HDRMaximumNits);
    putFloat(out, 16, SDRWhiteLevel);
    putFloat(out, 20, Unused1);
    putFloat(out, 24, Unused2);
    putFloat(out, 28, Unused3);
    return out;
}

Constants Constants::fromBytes(const QByteArray& bytes)
{
    Constants c;
    c.ConvertType = getInt(bytes, 0);
    c.RotateAngle = getInt(bytes, 4);
    c.HDRPaperWhite = getFloat(bytes, 8);
    c.HDRMaximumNits = getFloat(bytes, 12);
    c.SDRWhiteLevel = getFloat(bytes, 16);
    c.Unused1 = getFloat(bytes, 20);
    c.Unused2 = getFloat(bytes, 24);
    c.Unused3 = getFloat(bytes, 28);
    return c;
}

float pq(float x)
{
    const float y = std::pow(std::max(x, 0.0f), kM1);
    return std::pow((kC1 + kC2 * y) / (1.0f + kC3 * y), kM2);
}

float pqInverse(float v)
{
    const float y = std::pow(std::max(v, 0.0f), 1.0f / kM2);
    return std::pow(std::max(y - kC1, 0.0f) / (kC2 - kC3 * y), 1.0f / kM1);
}

void shade(float c[4], const Constants& k)
{
    const float alpha = c[3];
    if (k.ConvertType != ConvertType_None) {
        for (int i = 0; i < 3; ++i) {
            c[i] = std::max(c[i], 0.0f);
        }
        if (k.ConvertType != ConvertType_OnlyLinearToSrgb) {
            const float white = std::max(k.SDRWhiteLevel / k.HDRPaperWhite, 0.001f);
            for (int i = 0; i < 3; ++i) {
                c[i] /= white;
            }
            if (k.ConvertType == ConvertType_TonemappingSimple) {
                const float m = std::max(std::max(c[0], c[1]), c[2]);
                if (m > 0.0f) {
                    const float p = pq(m);
                    const float peak = pq(k.HDRMaximumNits / 1000.0f);
                    const float l = pqInverse(std::min(std::max(p / peak, 0.0f), 1.0f) * peak);
                    const float scale = l / m;
                    for (int i = 0; i < 4; ++i) {
                        c[i] *= scale;
                    }
                } else {
                    c[0] = c[1] = c[2] = c[3] = 0.0f;
                }
            } else if (k.ConvertType == ConvertType_TonemappingACESFilm) {
                for (int i = 0; i < 4; ++i) {
                    const float x = c[i];
                    c[i] = clamp01((x * (2.51f * x + 0.03f)) / (x * (2.43f * x + 0.59f) + 0.14f));
                }
            }
        }
        for (int i = 0; i < 3; ++i) {
            c[i] = clamp01(velmo::platform::PixelConvert::linearToSrgb(c[i]));
        }
    }
    c[3] = alpha;
}

} // namespace ToneMapping
