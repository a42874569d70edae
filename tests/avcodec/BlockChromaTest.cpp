// The encoder's chroma is the BT.601 mean of each 2x2 block, in every lane of the vector loops,
// their scalar tail, an odd last column or row, and NV12's interleaved plane.
#include "platform/media/avcodec/JuxBlockChroma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

struct Plane {
    int width;
    int height;
    std::vector<uint8_t> bgra;
};

Plane randomPicture(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    Plane p{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (uint8_t& byte : p.bgra) {
        byte = static_cast<uint8_t>(random());
    }
    return p;
}

// What the block should hold: the mean of the block's pixels (the last column or row standing in
// for the missing one), by BT.601's limited-range formula.
void expectedAt(const Plane& p, int bx, int by, double* u, double* v)
{
    double r = 0, g = 0, b = 0;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int x = std::min(2 * bx + dx, p.width - 1);
            const int y = std::min(2 * by + dy, p.height - 1);
            const uint8_t* px = &p.bgra[(static_cast<size_t>(y) * p.width + x) * 4];
            b += px[0] / 4.0;
            g += px[1] / 4.0;
            r += px[2] / 4.0;
        }
    }
    *u = 128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255.0;
    *v = 128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255.0;
}

} // namespace

TEST(BlockChroma, EveryBlockIsItsMeanInBothLayouts)
{
    // Widths around the eight and four blocks the vector steps take (each lane of the wider one,
    // the narrower one on what is left), odd ones, and one block.
    const int sizes[][2] = {{1, 1},  {2, 2},  {3, 5},  {7, 3},  {8, 2},  {9, 4},   {16, 6},  {17, 9},
                            {24, 3}, {31, 2}, {32, 2}, {33, 3}, {48, 5}, {66, 7}, {104, 3}, {1920, 2}};
    for (const auto& size : sizes) {
        const Plane p = randomPicture(size[0], size[1], static_cast<unsigned>(size[0] * 100 + size[1]));
        const int blocks = (p.width + 1) / 2;
        const int rows = (p.height + 1) / 2;
        // Planes wider than needed, so that a write past a row's blocks shows.
        const int stride = blocks + 8;
        std::vector<uint8_t> u(static_cast<size_t>(stride) * rows, 0xee), v(u.size(), 0xee);
        std::vector<uint8_t> nv12(static_cast<size_t>(2 * stride) * rows, 0xee);
        juxBlockChroma(p.bgra.data(), p.width * 4, p.width, p.height, u.data(), stride, v.data(), stride, 1);
        juxBlockChroma(p.bgra.data(), p.width * 4, p.width, p.height, nv12.data(), 2 * stride, nv12.data() + 1,
                       2 * stride, 2);
        for (int by = 0; by < rows; ++by) {
            for (int bx = 0; bx < blocks; ++bx) {
                double eu = 0, ev = 0;
                expectedAt(p, bx, by, &eu, &ev);
                const size_t at = static_cast<size_t>(by) * stride + bx;
                const size_t interleaved = static_cast<size_t>(by) * 2 * stride + 2 * bx;
                // Within the rounding of 16-bit coefficients.
                EXPECT_LE(std::abs(u[at] - eu), 0.51) << size[0] << "x" << size[1] << " block " << bx << "," << by;
                EXPECT_LE(std::abs(v[at] - ev), 0.51) << size[0] << "x" << size[1] << " block " << bx << "," << by;
                EXPECT_EQ(nv12[interleaved], u[at]) << size[0] << "x" << size[1] << " block " << bx << "," << by;
                EXPECT_EQ(nv12[interleaved + 1], v[at]) << size[0] << "x" << size[1] << " block " << bx << "," << by;
            }
            for (int bx = blocks; bx < stride; ++bx) {
                EXPECT_EQ(u[static_cast<size_t>(by) * stride + bx], 0xee) << "written past the row";
                EXPECT_EQ(nv12[static_cast<size_t>(by) * 2 * stride + 2 * bx], 0xee) << "written past the row";
            }
        }
    }
}
