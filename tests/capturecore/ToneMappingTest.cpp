#include "capturecore/ToneMapping.h"
#include "capturecore/ShaderPass.h"

#include "platform/capture/PixelConvert.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

using velmo::platform::CapturePixelFormat;
namespace PixelConvert = velmo::platform::PixelConvert;

namespace {

struct ToneCase
{
    const char* name;
    int convertType;
    float sdrWhite;
    float maxNits;
    float in[4];
    int out[4]; // r, g, b, a as 8-bit
};

// Expected bytes worked out by hand from the pass's definition (white division, PQ roll-off,
// sRGB encoding, 8-bit rounding).
const ToneCase kCases[] = {
    {"srgb only", 1, 240, 1000, {0.5f, 0.2f, 2.0f, 1.0f}, {188, 124, 255, 255}},
    {"srgb clamps negatives, keeps alpha", 1, 240, 1000, {-1.0f, 0.0031308f, 0.001f, 0.4f}, {0, 10, 3, 102}},
    {"white level 240 makes 3.0 white", 2, 240, 1000, {3.0f, 1.5f, 0.75f, 1.0f}, {255, 188, 137, 255}},
    {"above 1000 nits rolls off by the brightest channel",
     2,
     240,
     1000,
     {6.0f, 1.5f, 0.0f, 1.0f},
     {255, 137, 0, 255}},
    {"a brighter display keeps more", 2, 240, 1500, {6.0f, 1.5f, 0.0f, 1.0f}, {255, 165, 0, 255}},
    {"black stays black", 2, 240, 1000, {0.0f, 0.0f, 0.0f, 0.4f}, {0, 0, 0, 102}},
    {"aces film", 3, 80, 1000, {1.0f, 0.5f, 0.25f, 1.0f}, {232, 206, 165, 255}},
    {"none passes through", 0, 240, 1000, {0.6f, 0.8f, 0.2f, 1.0f}, {153, 204, 51, 255}},
};

} // namespace

TEST(ToneMapping, KnownHdrValuesGiveTheirEightBitResults)
{
    for (const ToneCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ToneMapping::Constants k;
        k.ConvertType = c.convertType;
        k.SDRWhiteLevel = c.sdrWhite;
        k.HDRMaximumNits = c.maxNits;
        float rgba[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        ToneMapping::shade(rgba, k);
        uchar bgra[4];
        PixelConvert::storeTexel(CapturePixelFormat::B8G8R8A8, bgra, rgba);
        EXPECT_EQ(bgra[2], c.out[0]);
        EXPECT_EQ(bgra[1], c.out[1]);
        EXPECT_EQ(bgra[0], c.out[2]);
        EXPECT_EQ(bgra[3], c.out[3]);
    }
}

TEST(ToneMapping, ConstantBlockLayout)
{
    ToneMapping::Constants k;
    k.ConvertType = 2;
    k.HDRMaximumNits = 1500.0f;
    const QByteArray bytes = k.toBytes();
    ASSERT_EQ(bytes.size(), 32);
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("0200000000000000"));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray::fromHex("0000a042"));  // 80.0f
    EXPECT_EQ(bytes.mid(12, 4), QByteArray::fromHex("0080bb44")); // 1500.0f
    const ToneMapping::Constants back = ToneMapping::Constants::fromBytes(bytes);
    EXPECT_EQ(back.ConvertType, 2);
    EXPECT_FLOAT_EQ(back.SDRWhiteLevel, 240.0f);
    // A short block reads as zeros: no conversion at all.
    EXPECT_EQ(ToneMapping::Constants::fromBytes(QByteArray()).ConvertType, 0);
}

namespace {

std::unique_ptr<CaptureTexture> hdrTexture(std::initializer_list<std::array<float, 4>> pixels, int width)
{
    const int height = static_cast<int>(pixels.size()) / width;
    auto texture = CaptureTexture::create(width, height, CapturePixelFormat::R16G16B16A16Float);
    int i = 0;
    for (const auto& p : pixels) {
        PixelConvert::storeTexel(texture->format(), texture->row(i / width) + 8 * (i % width), p.data());
        ++i;
    }
    return texture;
}

QRgb pixelAt(const CaptureTexture& t, int x, int y)
{
    return reinterpret_cast<const QRgb*>(t.row(y))[x];
}

} // namespace

TEST(ShaderPassInit, NeedsKnownKernelsOnce)
{
    ShaderPassDesc noVertex = toneMappingPass({});
    noVertex.vertexShader.clear();
    EXPECT_FALSE(ShaderPass(noVertex).init());

    ShaderPassDesc bogus = toneMappingPass({});
    bogus.pixelShader = "velmo-kernel/1 pixel blur";
    EXPECT_FALSE(ShaderPass(bogus).init());

    ShaderPassDesc swapped = toneMappingPass({});
    std::swap(swapped.vertexShader, swapped.pixelShader);
    EXPECT_FALSE(ShaderPass(swapped).init());

    ShaderPass pass(toneMappingPass({}));
    EXPECT_TRUE(pass.init());
    EXPECT_FALSE(pass.init());
}

TEST(ShaderPassApply, WithoutPixelStageLeavesTheTargetAlone)
{
    ShaderPassDesc desc = toneMappingPass({});
    desc.pixelShader.clear();
    ShaderPass pass(desc);
    ASSERT_TRUE(pass.init());
    auto source = hdrTexture({{3, 3, 3, 1}, {3, 3, 3, 1}}, 2);
    auto target = CaptureTexture::create(2, 1, CapturePixelFormat::B8G8R8A8);
    reinterpret_cast<QRgb*>(target->row(0))[0] = 0x12345678;
    EXPECT_TRUE(pass.apply(source->source(), target.get(), CaptureBox{0, 0, 0, 2, 1, 1}));
    EXPECT_EQ(pixelAt(*target, 0, 0), 0x12345678u);
    EXPECT_FALSE(ShaderPass(desc).apply(source->source(), target.get(), CaptureBox{0, 0, 0, 2, 1, 1}))
        << "not initialised";
}

TEST(ShaderPassApply, DrawsOnlyTheBoxAtTheSamePlace)
{
    ToneMapping::Constants k;
    k.ConvertType = ToneMapping::ConvertType_TonemappingSimple;
    ShaderPass pass(toneMappingPass(k));
    ASSERT_TRUE(pass.init());
    auto source = hdrTexture({{3, 0, 0, 1}, {0, 3, 0, 1}, {0, 0, 3, 1}, {3, 3, 3, 1}}, 2);
    auto target = CaptureTexture::create(2, 2, CapturePixelFormat::B8G8R8A8);
    ASSERT_TRUE(pass.apply(source->source(), target.get(), CaptureBox{1, 0, 0, 2, 2, 1}));
    EXPECT_EQ(pixelAt(*target, 0, 0), 0u);
    EXPECT_EQ(pixelAt(*target, 0, 1), 0u);
    EXPECT_EQ(pixelAt(*target, 1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(pixelAt(*target, 1, 1), qRgb(255, 255, 255));
}

TEST(ShaderPassApply, RotationTurnsAboutTheCentre)
{
    ToneMapping::Constants k;
    k.RotateAngle = 180;
    ShaderPass pass(toneMappingPass(k));
    ASSERT_TRUE(pass.init());
    auto source = CaptureTexture::create(2, 2, CapturePixelFormat::B8G8R8A8);
    const QRgb in[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        reinterpret_cast<QRgb*>(source->row(i / 2))[i % 2] = in[i];
    }
    auto target = CaptureTexture::create(2, 2, CapturePixelFormat::B8G8R8A8);
    ASSERT_TRUE(pass.apply(source->source(), target.get(), CaptureBox{0, 0, 0, 2, 2, 1}));
    EXPECT_EQ(pixelAt(*target, 0, 0), in[3]);
    EXPECT_EQ(pixelAt(*target, 1, 0), in[2]);
    EXPECT_EQ(pixelAt(*target, 0, 1), in[1]);
    EXPECT_EQ(pixelAt(*target, 1, 1), in[0]);
}
