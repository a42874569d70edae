// The synthesis engine: its tables, its refusals, and fills whose outcome is certain.
#include "smarttools/inpaint/SynthesisTables.h"
#include "smarttools/inpaint/TextureSynthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

using namespace SmartInpaint;

namespace {

TEST(SynthesisTables, CostTableEntries)
{
    const std::array<uint16_t, 512> table = colourCostTable(0.117);
    const std::pair<int, uint16_t> entries[] = {{0, 0},      {1, 16},      {2, 67},      {5, 418},    {10, 1608},
                                                {20, 5613},  {50, 20270},  {100, 38014}, {255, 65417}, {-256, 65535}};
    for (const auto& [d, cost] : entries) {
        EXPECT_EQ(table[size_t(d + 256)], cost) << "d = " << d;
    }
    EXPECT_EQ(table[256 - 10], table[256 + 10]) << "symmetric";
}

TEST(SynthesisTables, PassEndsShrinkByAQuarter)
{
    const std::pair<uint32_t, std::array<uint32_t, kSynthesisPasses>> cases[] = {
        {10, {10, 10, 7, 5, 3, 2}},
        {1, {1, 1, 0, 0, 0, 0}},
        {65536, {65536, 65536, 49152, 36864, 27648, 20736}},
    };
    for (const auto& [n, ends] : cases) {
        EXPECT_EQ(passEnds(n), ends) << n;
    }
}

TEST(SynthesisTables, OffsetsNearestFirstThenByRowThenColumn)
{
    const std::vector<SynthPoint> offsets = sortedOffsets(3, 3);
    ASSERT_EQ(offsets.size(), 25u);
    const std::pair<int, int> expected[] = {{0, 0},  {0, -1}, {-1, 0}, {1, 0},  {0, 1},
                                            {-1, -1}, {1, -1}, {-1, 1}, {1, 1},  {0, -2}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(std::make_pair(offsets[i].x, offsets[i].y), expected[i]) << i;
    }
    for (const SynthPoint& p : sortedOffsets(1, 4)) {
        EXPECT_EQ(p.x, 0) << "a one-pixel-wide map has only dx = 0";
    }
    EXPECT_EQ(sortedOffsets(1, 4).size(), 7u);
}

// An RGB image with its two masks, all of one size unless a case says otherwise.
struct Scene
{
    std::vector<uint8_t> image;
    std::vector<uint8_t> target;
    std::vector<uint8_t> source;
    PixelBuffer imageBuffer;
    PixelBuffer targetBuffer;
    PixelBuffer sourceBuffer;

    Scene(uint32_t w, uint32_t h, int bytesPerPixel = 3)
        : image(size_t(w) * h * size_t(bytesPerPixel)), target(size_t(w) * h), source(size_t(w) * h)
    {
        imageBuffer = {image.data(), w, h, int64_t(w) * bytesPerPixel};
        targetBuffer = {target.data(), w, h, int64_t(w)};
        sourceBuffer = {source.data(), w, h, int64_t(w)};
    }
    // Left half: source of colour `left`; a target block in the right half; the rest `right`.
    void halves(uint8_t left, uint8_t right)
    {
        const uint32_t w = imageBuffer.width;
        for (uint32_t y = 0; y < imageBuffer.height; ++y) {
            for (uint32_t x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                const bool isLeft = x < w / 2;
                for (int c = 0; c < 3; ++c) {
                    image[i * 3 + size_t(c)] = isLeft ? left : right;
                }
                source[i] = isLeft ? 255 : 0;
                target[i] = (!isLeft && x < w - 2 && y > 1 && y < imageBuffer.height - 2) ? 255 : 0;
            }
        }
    }
};

TEST(SynthesizeTexture, RefusesBadInputInTheCheckOrderAndLeavesTheImage)
{
    struct Case
    {
        const char* name;
        std::function<void(Scene&, SynthParams&, int&)> spoil;
        SynthError code;
    };
    const Case cases[] = {
        {"no target", [](Scene& s, SynthParams&, int&) { std::fill(s.target.begin(), s.target.end(), 0); },
         SynthNoTarget},
        {"source only 254",
         [](Scene& s, SynthParams&, int&) {
             for (uint8_t& b : s.source) {
                 b = b ? 254 : 0;
             }
         },
         SynthNoSource},
        {"65 neighbours", [](Scene&, SynthParams& p, int&) { p.neighbourCount = 65; }, SynthTooManyNeighbours},
        {"order 9", [](Scene&, SynthParams& p, int&) { p.fillOrder = 9; }, SynthBadOrder},
        {"order -1", [](Scene&, SynthParams& p, int&) { p.fillOrder = -1; }, SynthBadOrder},
        {"target mask narrower", [](Scene& s, SynthParams&, int&) { s.targetBuffer.width -= 1; }, SynthSizeMismatch},
        // A smaller source mask would be read beyond its end.
        {"source mask narrower", [](Scene& s, SynthParams&, int&) { s.sourceBuffer.width -= 1; }, SynthSizeMismatch},
        {"source mask shorter", [](Scene& s, SynthParams&, int&) { s.sourceBuffer.height -= 1; }, SynthSizeMismatch},
        {"format 4", [](Scene&, SynthParams&, int& f) { f = 4; }, SynthBadFormat},
        {"size before format", [](Scene& s, SynthParams&, int& f) { f = 4; s.targetBuffer.height -= 1; },
         SynthSizeMismatch},
        {"neighbours before target",
         [](Scene& s, SynthParams& p, int&) {
             p.neighbourCount = 65;
             std::fill(s.target.begin(), s.target.end(), 0);
         },
         SynthTooManyNeighbours},
        {"source before order",
         [](Scene& s, SynthParams& p, int&) {
             p.fillOrder = 9;
             std::fill(s.source.begin(), s.source.end(), 0);
         },
         SynthNoSource},
    };
    for (const Case& c : cases) {
        Scene scene(16, 12);
        scene.halves(40, 200);
        SynthParams params;
        int format = Rgb;
        c.spoil(scene, params, format);
        const std::vector<uint8_t> before = scene.image;
        EXPECT_EQ(synthesizeTexture(scene.imageBuffer, scene.targetBuffer, scene.sourceBuffer, format, &params), c.code)
            << c.name;
        EXPECT_EQ(scene.image, before) << c.name;
    }
}

TEST(SynthesizeTexture, MapsTooLargeToHoldAreRefusedWithTheImageUntouched)
{
    // The buffers claim far more pixels than exist: only the refusal may look at them.
    std::vector<uint8_t> bytes(64, 7);
    const uint32_t huge = 0xFFFFFFFFu;
    const PixelBuffer image{bytes.data(), huge, huge, int64_t(huge) * 3};
    const PixelBuffer mask{bytes.data(), huge, huge, int64_t(huge)};
    EXPECT_EQ(synthesizeTexture(image, mask, mask, Rgb, nullptr), SynthOutOfMemory);
    EXPECT_EQ(bytes, std::vector<uint8_t>(64, 7));
}

TEST(SynthesizeTexture, FillsFromAUniformSourceWithItsColour)
{
    for (int order = 0; order <= 8; ++order) {
        Scene scene(20, 14);
        scene.halves(40, 200);
        SynthParams params;
        params.fillOrder = order;
        ASSERT_EQ(synthesizeTexture(scene.imageBuffer, scene.targetBuffer, scene.sourceBuffer, Rgb, &params), SynthOk);
        for (size_t i = 0; i < scene.target.size(); ++i) {
            const uint8_t expected = scene.target[i] ? 40 : (i % 20 < 10 ? 40 : 200);
            ASSERT_EQ(scene.image[i * 3], expected) << "order " << order << " pixel " << i;
        }
    }
}

// Two source colours in columns: every filled pixel takes one of them and the target block
// continues the columns it lies in, since its known neighbours above and below match them.
TEST(SynthesizeTexture, ContinuesAStripedSource)
{
    const uint32_t w = 24;
    const uint32_t h = 24;
    Scene scene(w, h);
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const uint8_t v = (x / 3) % 2 ? 220 : 30;
            for (int c = 0; c < 3; ++c) {
                scene.image[i * 3 + size_t(c)] = v;
            }
            const bool hole = x >= 9 && x < 15 && y >= 9 && y < 15;
            scene.target[i] = hole ? 255 : 0;
            scene.source[i] = hole ? 0 : 255;
        }
    }
    const std::vector<uint8_t> before = scene.image;
    for (uint32_t y = 9; y < 15; ++y) {
        for (uint32_t x = 9; x < 15; ++x) {
            std::fill_n(scene.image.begin() + long((size_t(y) * w + x) * 3), 3, uint8_t(128));
        }
    }
    SynthParams params;
    params.fillOrder = 2;
    params.neighbourCount = 16;
    params.randomTries = 500;
    ASSERT_EQ(synthesizeTexture(scene.imageBuffer, scene.targetBuffer, scene.sourceBuffer, Rgb, &params), SynthOk);
    EXPECT_EQ(scene.image, before);
}

TEST(SynthesizeTexture, AlphaFormatsTakeNoTransparentSource)
{
    const uint32_t w = 6;
    const uint32_t h = 4;
    for (int format : {Rgba, GreyAlpha}) {
        const int bytes = format == Rgba ? 4 : 2;
        Scene scene(w, h, bytes);
        for (size_t i = 0; i < scene.target.size(); ++i) {
            scene.target[i] = i == 0 ? 255 : 0;
            scene.source[i] = i == 0 ? 0 : 255; // every source pixel has alpha 0
        }
        EXPECT_EQ(synthesizeTexture(scene.imageBuffer, scene.targetBuffer, scene.sourceBuffer, format, nullptr),
                  SynthNoSource)
            << format;
        scene.image[size_t(bytes) * 5 + size_t(bytes) - 1] = 255; // one opaque source pixel
        scene.image[size_t(bytes) * 5] = 90;
        ASSERT_EQ(synthesizeTexture(scene.imageBuffer, scene.targetBuffer, scene.sourceBuffer, format, nullptr), SynthOk)
            << format;
        EXPECT_EQ(scene.image[0], 90) << format;
        EXPECT_EQ(scene.image[size_t(bytes) - 1], 0) << "the target keeps its own alpha";
    }
}

TEST(SynthesizeTexture, WithoutCandidatesAPointKeepsItsColour)
{
    // Every source lies where no neighbour offset of the target can reach it and no probe runs.
    Scene scene(8, 1);
    for (size_t i = 0; i < 8; ++i) {
        std::fill_n(scene.image.begin() + long(i * 3), 3, uint8_t(10 * i));
        scene.target[i] = i == 3 ? 255 : 0;
        scene.source[i] = i == 7 ? 255 : 0;
    }
    SynthParams params;
    params.randomTries = 0;
    params.fillOrder = 1;
    ASSERT_EQ(synthesizeTexture(scene.imageBuffer, scene.targetBuffer, scene.sourceBuffer, Rgb, &params), SynthOk);
    EXPECT_EQ(scene.image[9], 30);
}

// Syntheses started from several threads at once run one after another; each fills its own
// image from its own source only.
TEST(SynthesizeTexture, ConcurrentCallersEachGetTheirOwnFill)
{
    constexpr int kCallers = 4;
    std::vector<Scene> scenes;
    for (int k = 0; k < kCallers; ++k) {
        scenes.emplace_back(40, 30);
        scenes.back().halves(uint8_t(10 + 50 * k), 250);
    }
    for (Scene& s : scenes) { // the buffers point into the vectors, which moved
        s.imageBuffer.pixels = s.image.data();
        s.targetBuffer.pixels = s.target.data();
        s.sourceBuffer.pixels = s.source.data();
    }
    std::vector<SynthError> codes(kCallers, SynthBadFormat);
    std::vector<std::thread> callers;
    for (int k = 0; k < kCallers; ++k) {
        callers.emplace_back([&, k] {
            codes[size_t(k)] = synthesizeTexture(scenes[size_t(k)].imageBuffer, scenes[size_t(k)].targetBuffer,
                                                 scenes[size_t(k)].sourceBuffer, Rgb, nullptr);
        });
    }
    for (std::thread& t : callers) {
        t.join();
    }
    for (int k = 0; k < kCallers; ++k) {
        ASSERT_EQ(codes[size_t(k)], SynthOk) << k;
        const Scene& s = scenes[size_t(k)];
        for (size_t i = 0; i < s.target.size(); ++i) {
            if (s.target[i]) {
                ASSERT_EQ(s.image[i * 3], uint8_t(10 + 50 * k)) << "caller " << k << " pixel " << i;
            }
        }
    }
}

} // namespace
