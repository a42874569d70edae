// Decoded pictures come out in the source's colours whatever matrix, range and chroma layout the
// video was written with, and a picture handed out is never overwritten by a later frame.
#include "platform/media/avcodec/JuxYuvFrameConverter.h"
#include "platform/media/avcodec/h264Decoder.h"
#include "platform/media/avcodec/h264Encoder.h"

#include "AvTestSupport.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

using avtest::meanDifference;
using avtest::patternFrame;

namespace {

// Flat patches of strongly coloured and grey areas, where a wrong matrix or range shows most.
QImage patches(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, QColor(200, 60, 160), QColor(40, 40, 40),
                              QColor(128, 128, 128), QColor(230, 230, 230)};
    const int columns = 4;
    const int w = size.width() / columns;
    const int h = size.height() / 2;
    for (int i = 0; i < 8; ++i) {
        painter.fillRect((i % columns) * w, (i / columns) * h, w, h, colours[i]);
    }
    return image;
}

} // namespace

TEST(DecodedColours, MatrixRangeAndChromaLayoutOfTheStreamAreFollowed)
{
    // Lossless streams, so only the colour conversion can move the colours.
    const struct Case {
        const char* name;
        QStringList encoding;
    } cases[] = {
        {"untagged 4:2:0", {"-vf", "scale=out_color_matrix=bt601:out_range=tv,format=yuv420p"}},
        {"BT.709 4:2:0",
         {"-vf", "scale=out_color_matrix=bt709:out_range=tv,format=yuv420p", "-colorspace", "bt709", "-color_range",
          "tv"}},
        {"full range 4:2:0",
         {"-vf", "scale=out_color_matrix=bt601:out_range=pc,format=yuv420p", "-colorspace", "smpte170m",
          "-color_range", "pc"}},
        {"full range yuvj420p", {"-vf", "scale=out_color_matrix=bt601:out_range=pc,format=yuvj420p"}},
        {"BT.709 4:4:4",
         {"-vf", "scale=out_color_matrix=bt709:out_range=tv,format=yuv444p", "-colorspace", "bt709", "-color_range",
          "tv"}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QSize size(128, 64);
    const QImage source = patches(size);
    const QString png = dir.filePath("patches.png");
    ASSERT_TRUE(source.save(png));
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(' ', '_') + ".mp4");
        QString error;
        avtest::runTool("ffmpeg", QStringList{"-v", "error", "-i", png} + c.encoding +
                                      QStringList{"-c:v", "libx264", "-qp", "0", path},
                        &error);
        h264Decoder decoder(path, H264DecodeParams{});
        ASSERT_TRUE(decoder.isValid()) << c.name << " " << error.toStdString();
        const QImage image = decoder.decodeFrame(0);
        ASSERT_EQ(image.size(), size) << c.name;
        // Inside a patch (away from the chroma's edges) every channel is within rounding.
        for (int i = 0; i < 8; ++i) {
            const QPoint centre((i % 4) * 32 + 16, (i / 4) * 32 + 16);
            const QRgb got = image.pixel(centre);
            const QRgb want = source.pixel(centre);
            EXPECT_NEAR(qRed(got), qRed(want), 3) << c.name << " patch " << i;
            EXPECT_NEAR(qGreen(got), qGreen(want), 3) << c.name << " patch " << i;
            EXPECT_NEAR(qBlue(got), qBlue(want), 3) << c.name << " patch " << i;
            EXPECT_EQ(qAlpha(got), 255) << c.name << " patch " << i;
        }
        EXPECT_LE(meanDifference(image, source), 3.0) << c.name;
    }
}

TEST(DecodedColours, PicturesStillHeldKeepTheirPixelsWhileLaterFramesAreRead)
{
    QTemporaryDir dir;
    const QSize size(96, 64);
    const int frames = 8;
    h264Encoder::Params params;
    params.frameSize = size;
    params.outputPath = dir.filePath("held.mp4");
    params.quality = 100;
    {
        h264Encoder encoder(params);
        ASSERT_TRUE(encoder.isValid());
        for (int i = 0; i < frames; ++i) {
            ASSERT_NE(encoder.addFrame(quint64(i), patternFrame(i, size)), 0u);
        }
        ASSERT_TRUE(encoder.close());
    }
    h264Decoder decoder(params.outputPath, H264DecodeParams{});
    ASSERT_EQ(decoder.getFrameCount(), frames);
    auto expectFrame = [&](const QImage& image, int i, const char* when) {
        ASSERT_FALSE(image.isNull()) << when << " frame " << i;
        const double own = meanDifference(image, patternFrame(i, size));
        EXPECT_LE(own, 6.0) << when << " frame " << i;
        for (int n : {i - 1, i + 1}) {
            if (n >= 0 && n < frames) {
                EXPECT_LT(own, meanDifference(image, patternFrame(n, size))) << when << " frame " << i;
            }
        }
    };
    // All held at once, then each let go before the next is read (its memory may be reused),
    // then every other one held.
    std::vector<QImage> held;
    for (int i = 0; i < frames; ++i) {
        held.push_back(decoder.decodeFrame(i));
    }
    for (int i = 0; i < frames; ++i) {
        expectFrame(held[size_t(i)], i, "all held");
    }
    held.clear();
    for (int i = frames - 1; i >= 0; --i) {
        expectFrame(decoder.decodeFrame(i), i, "let go");
    }
    QImage kept;
    for (int i = 0; i < frames; ++i) {
        const QImage image = decoder.decodeFrame(i);
        if (i % 2 == 0) {
            kept = image;
        } else {
            expectFrame(kept, i - 1, "kept beside the next");
        }
    }
}

namespace {

// A 4:2:0 frame over the caller's planes: planar (u, v) or NV12 (u interleaved with v).
struct YuvFrame {
    YuvFrame(QSize size, bool nv12) : size(size)
    {
        const int cw = (size.width() + 1) / 2;
        const int ch = (size.height() + 1) / 2;
        luma.resize(size_t(size.width() + 3) * size.height());
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width() + 3; ++x) {
                luma[size_t(y * (size.width() + 3) + x)] = uint8_t(16 + (x * 7 + y * 3) % 220);
            }
        }
        u.resize(size_t(cw) * ch);
        v.resize(size_t(cw) * ch);
        for (int y = 0; y < ch; ++y) {
            for (int x = 0; x < cw; ++x) {
                u[size_t(y * cw + x)] = uint8_t(16 + (x * 29 + y * 11) % 224);
                v[size_t(y * cw + x)] = uint8_t(240 - (x * 13 + y * 31) % 224);
            }
        }
        frame = av_frame_alloc();
        frame->width = size.width();
        frame->height = size.height();
        frame->data[0] = luma.data();
        frame->linesize[0] = size.width() + 3; // a stride wider than the picture
        if (nv12) {
            interleaved.resize(size_t(2 * cw) * ch);
            for (size_t i = 0; i < u.size(); ++i) {
                interleaved[2 * i] = u[i];
                interleaved[2 * i + 1] = v[i];
            }
            frame->format = AV_PIX_FMT_NV12;
            frame->data[1] = interleaved.data();
            frame->linesize[1] = 2 * cw;
        } else {
            frame->format = AV_PIX_FMT_YUV420P;
            frame->data[1] = u.data();
            frame->data[2] = v.data();
            frame->linesize[1] = frame->linesize[2] = cw;
        }
    }
    ~YuvFrame() { av_frame_free(&frame); }
    YuvFrame(const YuvFrame&) = delete;
    YuvFrame& operator=(const YuvFrame&) = delete;

    QSize size;
    std::vector<uint8_t> luma, u, v, interleaved;
    AVFrame* frame = nullptr;
};

} // namespace

TEST(DecodedColours, HardwareNv12GivesThePictureOfThePlanarLayout)
{
    for (const QSize size : {QSize(64, 48), QSize(33, 17), QSize(2, 2), QSize(1, 1)}) {
        const YuvFrame planar(size, false);
        const YuvFrame nv12(size, true);
        JuxYuvFrameConverter converter;
        const QImage a = converter.convert(planar.frame, QImage());
        const QImage b = converter.convert(nv12.frame, QImage());
        ASSERT_EQ(a.size(), size) << size.width() << "x" << size.height();
        EXPECT_EQ(a, b) << size.width() << "x" << size.height();
        // A picture of another size is never written into; one of the right size and free is.
        QImage other(size + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        other.fill(Qt::black);
        EXPECT_EQ(converter.convert(planar.frame, other), a);
        EXPECT_EQ(other.pixel(0, 0), qRgb(0, 0, 0));
    }
    AVFrame* rgb = av_frame_alloc();
    rgb->format = AV_PIX_FMT_BGRA;
    rgb->width = rgb->height = 4;
    EXPECT_FALSE(JuxYuvFrameConverter::handles(rgb));
    EXPECT_TRUE(JuxYuvFrameConverter().convert(rgb, QImage()).isNull());
    av_frame_free(&rgb);
}
