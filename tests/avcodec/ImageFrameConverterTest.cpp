// The encoder's conversion goes through the picture a band of rows at a time: every plane comes
// out as the whole picture converted at once would give it (bands that start and end anywhere
// in the picture, an odd last row, NV12's plane), the padding to the coded size repeats the last
// column and row, and the fourth byte is never read.
#include "platform/media/avcodec/JuxBlockChroma.h"
#include "platform/media/avcodec/JuxImageFrameConverter.h"

#include <gtest/gtest.h>

#include <libyuv/convert_from_argb.h>

#include <random>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

QImage randomPicture(QSize size, unsigned seed, QImage::Format format)
{
    std::mt19937 random(seed);
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            row[x] = static_cast<quint32>(random());
        }
    }
    return image;
}

} // namespace

TEST(ImageFrameConverter, EveryPlaneIsTheWholePictureConvertedAtOnce)
{
    const QSize sizes[] = {{64, 16}, {64, 17}, {37, 35}, {130, 50}, {2, 1}, {1921, 33}};
    for (const QSize size : sizes) {
        for (const AVPixelFormat format : {AV_PIX_FMT_YUV420P, AV_PIX_FMT_NV12}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height()
                                            << (format == AV_PIX_FMT_NV12 ? " NV12" : " planar"));
            const QSize coded((size.width() + 1) & ~1, (size.height() + 1) & ~1);
            const QImage picture =
                randomPicture(size, size.width() * 7 + size.height(), QImage::Format_RGB32);
            const int w = size.width();
            const int h = size.height();
            const int cw = (w + 1) / 2;
            const int ch = (h + 1) / 2;
            std::vector<uint8_t> luma(static_cast<size_t>(w) * h), u(static_cast<size_t>(cw) * ch),
                v(u.size());
            libyuv::ARGBToI400(picture.constBits(), int(picture.bytesPerLine()), luma.data(), w, w, h);
            juxBlockChroma(picture.constBits(), int(picture.bytesPerLine()), w, h, u.data(), cw, v.data(), cw,
                           1);

            AVFrame* frame = JuxImageFrameConverter(size, coded, format).convert(picture, 9);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->pts, 9);
            EXPECT_EQ(QSize(frame->width, frame->height), coded);
            int wrong = 0;
            for (int y = 0; y < coded.height(); ++y) {
                for (int x = 0; x < coded.width(); ++x) {
                    const uint8_t expected =
                        luma[static_cast<size_t>(std::min(y, h - 1)) * w + std::min(x, w - 1)];
                    wrong += frame->data[0][static_cast<size_t>(y) * frame->linesize[0] + x] != expected;
                }
            }
            for (int y = 0; y < ch; ++y) {
                for (int x = 0; x < cw; ++x) {
                    const size_t at = static_cast<size_t>(y) * cw + x;
                    if (format == AV_PIX_FMT_NV12) {
                        const uint8_t* pair =
                            frame->data[1] + static_cast<size_t>(y) * frame->linesize[1] + 2 * x;
                        wrong += pair[0] != u[at];
                        wrong += pair[1] != v[at];
                    } else {
                        wrong += frame->data[1][static_cast<size_t>(y) * frame->linesize[1] + x] != u[at];
                        wrong += frame->data[2][static_cast<size_t>(y) * frame->linesize[2] + x] != v[at];
                    }
                }
            }
            EXPECT_EQ(wrong, 0);

            // The same colours with another fourth byte: nothing changes.
            QImage other = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<quint32*>(other.scanLine(y));
                for (int x = 0; x < w; ++x) {
                    row[x] ^= 0x5a000000u;
                }
            }
            AVFrame* again = JuxImageFrameConverter(size, coded, format).convert(other, 9);
            ASSERT_NE(again, nullptr);
            for (int plane = 0; plane < (format == AV_PIX_FMT_NV12 ? 2 : 3); ++plane) {
                const int rows = plane == 0 ? coded.height() : coded.height() / 2;
                const int bytes = plane == 0 || format == AV_PIX_FMT_NV12 ? coded.width() : coded.width() / 2;
                for (int y = 0; y < rows; ++y) {
                    EXPECT_EQ(
                        std::memcmp(frame->data[plane] + static_cast<size_t>(y) * frame->linesize[plane],
                                    again->data[plane] + static_cast<size_t>(y) * again->linesize[plane],
                                    bytes),
                        0)
                        << "plane " << plane << " row " << y;
                }
            }
            av_frame_free(&again);
            av_frame_free(&frame);
        }
    }
}
