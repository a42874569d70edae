// Conversions that stay on the calling thread: Qt's pooled conversion of large pictures writes to
// its caller's stack after returning (Qt 5.15), so frames are converted through SerialImageConvert.
#include "platform/kits/SerialImageConvert.h"

#include "support/GlobalPoolHold.h"

#include <gtest/gtest.h>

namespace {

// Every pixel different, alpha from opaque to clear, so any band out of place or any rounding
// of another converter shows.
QImage pattern(QSize size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            line[x] = qRgba((x * 7 + y) & 255, (y * 13) & 255, (x ^ y) & 255, (x + 3 * y) & 255);
        }
    }
    image.setDevicePixelRatio(1.5);
    image.setText(QStringLiteral("Source"), QStringLiteral("pattern"));
    return image.convertToFormat(format);
}

TEST(SerialImageConvert, GivesQtsPixelsWithoutThePool)
{
    const struct
    {
        QSize size;
        QImage::Format from;
        QImage::Format to;
    } cases[] = {
        {{402, 302}, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}, // a recording's frame
        {{402, 302}, QImage::Format_RGB32, QImage::Format_RGBA8888},
        {{1920, 1080}, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied},
        {{333, 457}, QImage::Format_RGB888, QImage::Format_RGBA8888_Premultiplied},
        {{40000, 3}, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}, // a line past a band
        {{600, 400}, QImage::Format_RGBA64, QImage::Format_RGB32},
        {{600, 400}, QImage::Format_RGB32, QImage::Format_RGBA64},
        {{600, 400}, QImage::Format_ARGB32, QImage::Format_Indexed8},
        {{20, 20}, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()) + " " +
                     std::to_string(c.from) + " to " + std::to_string(c.to));
        const QImage source = pattern(c.size, c.from);
        const QImage expected = source.convertToFormat(c.to);
        QImage converted;
        EXPECT_TRUE(velmo::test::finishesWithoutThePool(
            [&] { converted = SerialImageConvert::convert(source, c.to); }));
        EXPECT_EQ(converted, expected);
        EXPECT_EQ(converted.devicePixelRatio(), 1.5);
        EXPECT_EQ(converted.text(QStringLiteral("Source")), QStringLiteral("pattern"));
    }
}

} // namespace
