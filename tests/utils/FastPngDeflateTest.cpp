#include "platform/kits/FastPngDeflate.h"
#include "platform/kits/FastPngHuffman.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using velmo::kits::FastPngDeflate;

namespace {

// Inflates a raw deflate stream with zlib; `complete` tells whether it ended with a final block.
std::vector<uint8_t> zlibInflate(const std::vector<uint8_t>& stream, size_t expected, bool& complete)
{
    std::vector<uint8_t> out(expected + 64);
    z_stream zs{};
    inflateInit2(&zs, -15);
    zs.next_in = const_cast<Bytef*>(stream.data());
    zs.avail_in = uInt(stream.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    const int result = inflate(&zs, Z_SYNC_FLUSH);
    complete = result == Z_STREAM_END;
    out.resize(zs.total_out);
    inflateEnd(&zs);
    return out;
}

std::vector<uint8_t> libdeflateInflate(const std::vector<uint8_t>& stream, size_t expected, bool& ok)
{
    std::vector<uint8_t> out(expected);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    size_t actual = 0;
    ok = libdeflate_deflate_decompress(d, stream.data(), stream.size(), out.data(), out.size(), &actual) ==
         LIBDEFLATE_SUCCESS;
    libdeflate_free_decompressor(d);
    out.resize(actual);
    return out;
}

using LineMaker = std::function<void(size_t line, uint8_t* bytes, size_t lineBytes, QRandomGenerator& rng)>;

// Feeds `lines` lines to a deflater and returns its stream; the raw lines go to `raw`.
std::vector<uint8_t> deflateLines(size_t lineBytes, size_t bpp, size_t lines, bool last,
                                  const LineMaker& make, std::vector<uint8_t>& raw, quint32 seed)
{
    QRandomGenerator rng(seed);
    FastPngDeflate deflater(lineBytes, bpp, lines);
    for (size_t y = 0; y < lines; ++y) {
        uint8_t* line = deflater.nextLine();
        make(y, line, lineBytes, rng);
        raw.insert(raw.end(), line, line + lineBytes);
        deflater.commitLine();
    }
    size_t size = 0;
    const uint8_t* data = deflater.finish(last, size);
    return std::vector<uint8_t>(data, data + size);
}

// Words of a few pixels, placed at random on a zero background and repeated, like filtered text.
LineMaker textLike()
{
    return [](size_t, uint8_t* bytes, size_t lineBytes, QRandomGenerator& rng) {
        static const uint8_t words[4][9] = {{1, 1, 1, 90, 90, 90, 7, 7, 7},
                                            {200, 200, 200, 3, 3, 3, 90, 90, 90},
                                            {5, 6, 7, 8, 9, 10, 11, 12, 13},
                                            {90, 90, 90, 1, 1, 1, 200, 200, 200}};
        std::memset(bytes, 0, lineBytes);
        bytes[0] = uint8_t(rng.bounded(5));
        for (size_t x = 1 + rng.bounded(7); x + 9 < lineBytes; x += 9 + rng.bounded(20)) {
            std::memcpy(bytes + x, words[rng.bounded(4)], 9);
        }
    };
}

// Up-filtered rows of a smooth gradient: zeros, with a step of +1 or -1 in one channel of a pixel
// here and there (runs of one byte between them, which often end near the end of the line).
LineMaker gradientSteps(size_t bpp)
{
    return [bpp](size_t, uint8_t* bytes, size_t lineBytes, QRandomGenerator& rng) {
        std::memset(bytes, 0, lineBytes);
        bytes[0] = 2;
        for (size_t x = 1 + rng.bounded(40) * bpp; x < lineBytes; x += (1 + rng.bounded(60)) * bpp) {
            const size_t at = x + rng.bounded(int(bpp));
            if (at < lineBytes) {
                bytes[at] = rng.bounded(2) ? 1 : 255;
            }
        }
    };
}

// Up-filtered rows of a photograph: small residues that rarely repeat, with now and then a run
// of the pixel to the left (a blown-out sky, a black border) that may end inside a pixel.
LineMaker photoWithRuns(size_t bpp)
{
    return [bpp](size_t, uint8_t* bytes, size_t lineBytes, QRandomGenerator& rng) {
        bytes[0] = 2;
        for (size_t i = 1; i < lineBytes; ++i) {
            bytes[i] = uint8_t(int(rng.bounded(33)) - 16);
        }
        for (size_t x = 1 + (1 + rng.bounded(30)) * bpp; x < lineBytes; x += (2 + rng.bounded(40)) * bpp) {
            const size_t run = std::min(lineBytes - x, (1 + rng.bounded(8)) * bpp + rng.bounded(int(bpp)));
            for (size_t k = 0; k < run; ++k) {
                bytes[x + k] = bytes[x + k - bpp];
            }
            x += run - run % bpp;
        }
    };
}

// Photo rows whose every line also holds a residue of its own, which no other line has: only some
// of a photo's lines are counted, and the others' values still need codes.
LineMaker photoWithRareValues(size_t bpp)
{
    const LineMaker photo = photoWithRuns(bpp);
    return [bpp, photo](size_t y, uint8_t* bytes, size_t lineBytes, QRandomGenerator& rng) {
        photo(y, bytes, lineBytes, rng);
        bytes[1 + (y * 7 % (lineBytes / bpp - 1)) * bpp] = uint8_t(64 + y % 128);
    };
}

} // namespace

TEST(FastPngDeflate, HuffmanLengthsAreCompleteAndBounded)
{
    struct Case
    {
        const char* name;
        std::vector<uint32_t> frequencies;
        int maxLength;
    };
    std::vector<uint32_t> fibonacci(30);
    fibonacci[0] = fibonacci[1] = 1;
    for (size_t i = 2; i < fibonacci.size(); ++i) {
        fibonacci[i] = fibonacci[i - 1] + fibonacci[i - 2];
    }
    std::vector<uint32_t> sparse(286, 0);
    sparse[3] = 1000;
    sparse[256] = 1;
    sparse[285] = 17;
    const Case cases[] = {
        {"equal over 286", std::vector<uint32_t>(286, 5), 15},
        {"fibonacci needs limiting", fibonacci, 15},
        {"fibonacci for code lengths", std::vector<uint32_t>(fibonacci.begin(), fibonacci.begin() + 19), 7},
        {"three used of 286", sparse, 15},
        {"two used", {0, 0, 9, 0, 1}, 15},
        {"one used", {0, 0, 0, 42, 0}, 15},
        {"none used", std::vector<uint32_t>(30, 0), 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = int(c.frequencies.size());
        std::vector<uint8_t> lengths(size_t(n), 0xFF);
        velmo::kits::fastpnghuffman::huffmanLengths(c.frequencies.data(), n, c.maxLength, lengths.data());
        uint64_t kraft = 0;
        int coded = 0;
        for (int i = 0; i < n; ++i) {
            EXPECT_LE(lengths[size_t(i)], c.maxLength) << i;
            if (c.frequencies[size_t(i)]) {
                EXPECT_GE(lengths[size_t(i)], 1) << i;
            }
            if (lengths[size_t(i)]) {
                kraft += uint64_t(1) << (c.maxLength - lengths[size_t(i)]);
                ++coded;
            }
        }
        // A complete code: every decoder accepts it, and no bit pattern is left unused.
        EXPECT_EQ(kraft, uint64_t(1) << c.maxLength);
        EXPECT_GE(coded, 2);
    }
    // Without a limit in the way the code is optimal: 256 equal symbols take 8 bits each.
    std::vector<uint32_t> equal(256, 3);
    std::vector<uint8_t> lengths(256);
    velmo::kits::fastpnghuffman::huffmanLengths(equal.data(), 256, 15, lengths.data());
    EXPECT_EQ(std::count(lengths.begin(), lengths.end(), 8), 256);
}

// Each stream is inflated by two independent decoders back to exactly its lines.
TEST(FastPngDeflate, StreamsInflateToTheirLines)
{
    struct Case
    {
        const char* name;
        size_t lineBytes;
        size_t bpp;
        size_t lines;
        LineMaker make;
    };
    const LineMaker noise = [](size_t, uint8_t* bytes, size_t n, QRandomGenerator& rng) {
        for (size_t i = 0; i < n; ++i) {
            bytes[i] = uint8_t(rng.bounded(256));
        }
    };
    const LineMaker repeatedRow = [](size_t y, uint8_t* bytes, size_t n, QRandomGenerator&) {
        for (size_t i = 0; i < n; ++i) {
            bytes[i] = uint8_t((i * 7 + (y / 50)) % 251);
        }
    };
    const LineMaker flat = [](size_t y, uint8_t* bytes, size_t n, QRandomGenerator&) {
        bytes[0] = 2;
        std::memset(bytes + 1, y % 3 ? 0 : 9, n - 1);
    };
    const LineMaker smooth = [](size_t y, uint8_t* bytes, size_t n, QRandomGenerator& rng) {
        bytes[0] = 4;
        for (size_t i = 1; i < n; ++i) {
            bytes[i] = uint8_t(int(rng.bounded(5)) - 2 + int((i + y) % 3 == 0));
        }
    };
    const Case cases[] = {
        {"repeated rows", 3 * 640 + 1, 3, 300, repeatedRow},
        {"flat rows", 4 * 500 + 1, 4, 300, flat},
        {"filtered text", 3 * 1000 + 1, 3, 400, textLike()},
        {"filtered text, 4 bytes", 4 * 777 + 1, 4, 200, textLike()},
        {"noise (stored blocks)", 3 * 300 + 1, 3, 200, noise},
        {"photo-like residues", 3 * 1500 + 1, 3, 300, smooth},
        {"one-pixel rows", 4, 3, 5000, smooth},
        {"rows wider than the window", 4 * 9000 + 1, 4, 40, repeatedRow},
        {"wide text rows", 3 * 12000 + 1, 3, 30, textLike()},
        {"gradient steps", 3 * 1920 + 1, 3, 300, gradientSteps(3)},
        {"gradient steps, 4 bytes", 4 * 333 + 1, 4, 300, gradientSteps(4)},
        {"photo with runs", 3 * 1283 + 1, 3, 200, photoWithRuns(3)},
        {"photo with runs, 4 bytes", 4 * 1001 + 1, 4, 200, photoWithRuns(4)},
        {"photo with a value of its own per line", 3 * 1500 + 1, 3, 400, photoWithRareValues(3)},
        {"photo with a value of its own per line, 4 bytes", 4 * 1200 + 1, 4, 400, photoWithRareValues(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> raw;
        const std::vector<uint8_t> stream = deflateLines(c.lineBytes, c.bpp, c.lines, true, c.make, raw, 11);
        bool complete = false;
        EXPECT_TRUE(zlibInflate(stream, raw.size(), complete) == raw);
        EXPECT_TRUE(complete);
        bool ok = false;
        EXPECT_TRUE(libdeflateInflate(stream, raw.size(), ok) == raw);
        EXPECT_TRUE(ok);
    }
}

// A band that is not the last ends on a sync flush, so the next band's stream continues it.
TEST(FastPngDeflate, BandsJoinIntoOneStream)
{
    std::vector<uint8_t> raw;
    std::vector<uint8_t> first = deflateLines(3 * 800 + 1, 3, 150, false, textLike(), raw, 1);
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(first.end() - 4, first.end()), (std::vector<uint8_t>{0, 0, 0xFF, 0xFF}));
    bool complete = true;
    EXPECT_TRUE(zlibInflate(first, raw.size(), complete) == raw);
    EXPECT_FALSE(complete);

    const std::vector<uint8_t> second = deflateLines(3 * 800 + 1, 3, 90, true, textLike(), raw, 2);
    first.insert(first.end(), second.begin(), second.end());
    EXPECT_TRUE(zlibInflate(first, raw.size(), complete) == raw);
    EXPECT_TRUE(complete);
    bool ok = false;
    EXPECT_TRUE(libdeflateInflate(first, raw.size(), ok) == raw);
    EXPECT_TRUE(ok);
}

TEST(FastPngDeflate, StreamWithoutLines)
{
    for (bool last : {true, false}) {
        FastPngDeflate deflater(10, 3, 0);
        size_t size = 0;
        const uint8_t* data = deflater.finish(last, size);
        bool complete = !last;
        EXPECT_TRUE(zlibInflate(std::vector<uint8_t>(data, data + size), 0, complete).empty());
        EXPECT_EQ(complete, last);
    }
}

namespace {

// The stream's size over that of zlib's default level for the same lines.
double sizeOverZlib(size_t bpp, size_t lines, const LineMaker& make, quint32 seed)
{
    std::vector<uint8_t> raw;
    const std::vector<uint8_t> stream = deflateLines(bpp * 1920 + 1, bpp, lines, true, make, raw, seed);
    uLongf zlibSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> zlibStream(zlibSize);
    if (compress2(zlibStream.data(), &zlibSize, raw.data(), uLong(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        return 1e9;
    }
    return double(stream.size()) / double(zlibSize);
}

} // namespace

// The steps of a smooth gradient lie anywhere, so copies of them from far away cost more than a
// literal and a run of zeros: the stream stays within a tenth of zlib's default level.
TEST(FastPngDeflate, GradientStepsCostNoMoreThanZlib)
{
    for (size_t bpp : {size_t(3), size_t(4)}) {
        SCOPED_TRACE(bpp);
        EXPECT_LE(sizeOverZlib(bpp, 400, gradientSteps(bpp), 5), 1.1);
    }
}

// Photo lines look nothing up, but the runs of a pixel among their literals are still found:
// the stream stays within a twentieth of zlib's default level, which finds them as copies.
TEST(FastPngDeflate, PhotoLinesKeepTheirPixelRuns)
{
    for (size_t bpp : {size_t(3), size_t(4)}) {
        SCOPED_TRACE(bpp);
        EXPECT_LE(sizeOverZlib(bpp, 200, photoWithRuns(bpp), 9), 1.05);
    }
}
