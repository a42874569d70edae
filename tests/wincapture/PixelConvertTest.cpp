#include "platform/capture/PixelConvert.h"

#include <gtest/gtest.h>

#include <vector>

using velmo::platform::CapturePixelFormat;
namespace PixelConvert = velmo::platform::PixelConvert;

namespace {

// Byte order of a row as X11 delivers it: blue, green, red, alpha (alpha often garbage).
std::vector<uchar> bgraRow(int width)
{
    std::vector<uchar> row(static_cast<size_t>(width) * 4);
    for (size_t i = 0; i < row.size(); ++i) {
        row[i] = static_cast<uchar>(i * 37 + 11);
    }
    return row;
}

} // namespace

// Widths around the four pixels converted at a time, with a sentinel behind the row.
TEST(PixelConvertRow, EightBitTargetsKeepEveryPixelAndWriteNothingBeyond)
{
    struct Case
    {
        CapturePixelFormat format;
        bool forceOpaque;
    };
    const Case cases[] = {{CapturePixelFormat::B8G8R8A8, true},
                          {CapturePixelFormat::B8G8R8A8, false},
                          {CapturePixelFormat::R8G8B8A8, true},
                          {CapturePixelFormat::R8G8B8A8, false}};
    for (const Case& c : cases) {
        for (int width : {0, 1, 3, 4, 5, 7, 8, 9, 17, 1920}) {
            SCOPED_TRACE(testing::Message() << "format " << int(c.format) << " opaque " << c.forceOpaque
                                            << " width " << width);
            const std::vector<uchar> source = bgraRow(width);
            std::vector<uchar> target(source.size() + 16, 0x5a);
            PixelConvert::convertBgraRow(source.data(), target.data(), width, c.format, c.forceOpaque);
            const bool swap = c.format == CapturePixelFormat::R8G8B8A8;
            for (int x = 0; x < width; ++x) {
                const uchar* s = &source[4 * x];
                const uchar* t = &target[4 * x];
                ASSERT_EQ(t[0], swap ? s[2] : s[0]) << "pixel " << x;
                ASSERT_EQ(t[1], s[1]) << "pixel " << x;
                ASSERT_EQ(t[2], swap ? s[0] : s[2]) << "pixel " << x;
                ASSERT_EQ(t[3], c.forceOpaque ? 255 : s[3]) << "pixel " << x;
            }
            for (size_t i = source.size(); i < target.size(); ++i) {
                ASSERT_EQ(target[i], 0x5a) << "byte " << i << " behind the row";
            }
        }
    }
}
