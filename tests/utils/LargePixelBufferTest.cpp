#include "utils/LargePixelBuffer.h"

#include <QImage>
#include <gtest/gtest.h>

// Pictures on this memory behave as Qt's own: the asked size, layout and row length, writable,
// and copies that detach before they are written to.
TEST(LargePixelBuffer, ImagesBehaveAsQtsOwn)
{
    struct Case
    {
        QSize size;
        QImage::Format format;
    };
    const Case cases[] = {
        {QSize(3, 2), QImage::Format_ARGB32_Premultiplied},
        {QSize(5, 3), QImage::Format_RGB888},
        {QSize(2100, 1100), QImage::Format_RGB32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        QImage image = LargePixelBuffer::image(c.size, c.format);
        ASSERT_FALSE(image.isNull());
        const QImage reference(c.size, c.format);
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.format(), c.format);
        EXPECT_EQ(image.bytesPerLine(), reference.bytesPerLine());
        image.fill(Qt::red);
        const QImage copy = image;
        image.setPixelColor(0, 0, Qt::blue);
        EXPECT_EQ(copy.pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
        EXPECT_EQ(image.pixelColor(c.size.width() - 1, c.size.height() - 1), QColor(Qt::red));
    }
    EXPECT_TRUE(LargePixelBuffer::image(QSize(0, 5), QImage::Format_RGB32).isNull());
    EXPECT_TRUE(LargePixelBuffer::image(QSize(5, 5), QImage::Format_Invalid).isNull());
    EXPECT_TRUE(LargePixelBuffer::image(QSize(1 << 30, 1 << 20), QImage::Format_RGB32).isNull());
}

// A large picture's memory serves the next one of about its size, not a much smaller one.
TEST(LargePixelBuffer, ReleasedLargeMemoryServesTheNextPictureOfItsSize)
{
    const QSize large(2048, 2048);
    const uchar* first = nullptr;
    {
        QImage image = LargePixelBuffer::image(large, QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        first = image.constBits();
    }
    QImage again = LargePixelBuffer::image(QSize(2048, 1900), QImage::Format_RGB32);
    EXPECT_EQ(again.constBits(), first);
    // The kept memory is in use now: the next picture gets its own.
    const QImage other = LargePixelBuffer::image(large, QImage::Format_RGB32);
    EXPECT_NE(other.constBits(), first);
    again = QImage();
    const QImage small = LargePixelBuffer::image(QSize(2048, 1100), QImage::Format_RGB32);
    ASSERT_FALSE(small.isNull());
    EXPECT_NE(small.constBits(), first);
}
