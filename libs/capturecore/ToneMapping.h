#pragma once

#include "capturecore/JuxWin32CaptureCoreGlobal.h"

#include <QByteArray>

#include <cstdint>

// The tone-mapping pixel kernel: its constant block and the colour mathematics.
namespace ToneMapping {

enum ConvertType : int32_t
{
    ConvertType_None = 0,
    ConvertType_OnlyLinearToSrgb = 1,
    ConvertType_TonemappingSimple = 2,
    ConvertType_TonemappingACESFilm = 3,
};

// The constant block `_shaderVariables`: 32 bytes, little-endian, in this order.
struct Constants
{
    int32_t ConvertType = ConvertType_None;
    int32_t RotateAngle = 0;
    float HDRPaperWhite = 80.0f;
    float HDRMaximumNits = 1000.0f;
    float SDRWhiteLevel = 240.0f;
    float Unused1 = 0.0f;
    float Unused2 = 0.0f;
    float Unused3 = 0.0f;

    JUXWIN32CAPTURECORE_EXPORT QByteArray toBytes() const;
    // Missing bytes read as zero, as an unfilled constant register does.
    JUXWIN32CAPTURECORE_EXPORT static Constants fromBytes(const QByteArray& bytes);
};

// SMPTE ST 2084 and its inverse.
JUXWIN32CAPTURECORE_EXPORT float pq(float x);
JUXWIN32CAPTURECORE_EXPORT float pqInverse(float v);

// One pixel, r g b a in, r g b a out (linear in, sRGB-encoded out for every type but 0).
JUXWIN32CAPTURECORE_EXPORT void shade(float rgba[4], const Constants& constants);

} // namespace ToneMapping
