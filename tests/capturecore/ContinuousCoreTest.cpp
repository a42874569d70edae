#include "capturecore/JuxWin32CaptureCore.h"

#include "support/fakes/FakeGraphicsCapture.h"

#include "CoreTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using velmo::test::FakeGraphicsCapture;
using velmo::test::FakeSurface;

namespace {

constexpr velmo::platform::MonitorHandle kMonitor = 7;

class ContinuousCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        surface = capture.addMonitor(kMonitor, QSize(64, 48));
        picture = patternImage(QSize(64, 48));
        surface->setImage(picture);
    }

    JuxWin32CaptureCore::Params params(QRect crop) const
    {
        JuxWin32CaptureCore::Params p;
        p.targetKind = 0;
        p.handle = kMonitor;
        p.rect = {crop.x(), crop.y(), crop.width(), crop.height()};
        return p;
    }

    bool waitChanged(JuxWin32CaptureCore& core)
    {
        return QTest::qWaitFor([&] { return core.hasCaptureChanged(); }, 3000);
    }

    QImage read(JuxWin32CaptureCore& core, QSize size)
    {
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        out.fill(0);
        ImageBuffer b = bufferOver(out);
        core.captureToBuffer(&b);
        return out;
    }

    // Changes the picture in `area` without telling anybody yet.
    void paint(const QRect& area, QColor colour)
    {
        QPainter(&picture).fillRect(area, colour);
        surface->setImage(picture);
    }

    FakeGraphicsCapture capture;
    std::shared_ptr<FakeSurface> surface;
    QImage picture;
};

} // namespace

// A reader that says how many pictures a second it takes paces the session: it is told the
// reader's interval, and of every read, copied or shared.
TEST_F(ContinuousCore, AReadersRatePacesTheSessionByItsReads)
{
    struct Case
    {
        int readsPerSecond;
        std::optional<std::chrono::microseconds> interval;
        int readsTold;
    };
    const Case cases[] = {{0, std::nullopt, 0},
                          {30, std::chrono::microseconds(33333), 2},
                          {24, std::chrono::microseconds(41666), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readsPerSecond);
        capture.recordOptions({});
        capture.framesRead = 0;
        auto p = params(QRect(0, 0, 16, 16));
        p.readsPerSecond = c.readsPerSecond;
        JuxWin32CaptureCore core(p);
        EXPECT_EQ(capture.lastOptions().readerInterval, c.interval);
        ASSERT_TRUE(waitChanged(core));
        read(core, QSize(16, 16));
        ImageBuffer view;
        std::shared_ptr<const void> holder;
        bool alphaUndefined = false;
        ASSERT_TRUE(core.shareLatest(&view, &holder, &alphaUndefined));
        EXPECT_EQ(capture.framesRead, c.readsTold);
    }
}

// A frame that changed only what lies beyond the crop is not read: the session paced by the reader
// takes the next change all the same (it waited for a read that never came, and the crop showed
// its first picture for ever).
TEST_F(ContinuousCore, AChangeBeyondTheCropDoesNotStopAPacedCapture)
{
    auto p = params(QRect(0, 0, 16, 16));
    p.readsPerSecond = 30;
    JuxWin32CaptureCore core(p);
    ASSERT_TRUE(waitChanged(core));
    read(core, QSize(16, 16));
    paint(QRect(40, 30, 8, 8), Qt::red);
    surface->damage({QRect(40, 30, 8, 8)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->settledAfter(2); }, 3000));
    EXPECT_FALSE(core.hasCaptureChanged());
    paint(QRect(4, 4, 4, 4), Qt::blue);
    surface->damage({QRect(4, 4, 4, 4)});
    ASSERT_TRUE(waitChanged(core));
    EXPECT_EQ(read(core, QSize(16, 16)).pixel(5, 5), QColor(Qt::blue).rgb());
}

TEST_F(ContinuousCore, DeliversTheCropOfTheFirstFrame)
{
    const QRect crop(8, 4, 16, 8);
    JuxWin32CaptureCore core(params(crop));
    ASSERT_TRUE(waitChanged(core));
    EXPECT_EQ(read(core, crop.size()), picture.copy(crop));
    EXPECT_FALSE(core.hasCaptureChanged()) << "reading clears the flag";
    EXPECT_EQ(capture.lastOptions().dirtyMode, velmo::platform::DirtyRegionMode::ReportAndRender);
    EXPECT_EQ(capture.lastOptions().cursor, false);
}

TEST_F(ContinuousCore, CopiesOnlyChangedPartsThatTouchTheCrop)
{
    const QRect crop(0, 0, 32, 24);
    JuxWin32CaptureCore core(params(crop));
    ASSERT_TRUE(waitChanged(core));
    read(core, crop.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->settledAfter(1); }, 3000));

    // Pixels change inside the crop, but the frame reports only a part outside it.
    paint(QRect(2, 2, 4, 4), Qt::red);
    paint(QRect(40, 30, 4, 4), Qt::blue);
    surface->damage({QRect(40, 30, 4, 4)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->settledAfter(2); }, 3000));
    EXPECT_FALSE(core.hasCaptureChanged());
    EXPECT_NE(read(core, crop.size()).pixel(3, 3), QColor(Qt::red).rgb());

    surface->damage({QRect(40, 30, 4, 4), QRect(2, 2, 4, 4)});
    ASSERT_TRUE(waitChanged(core));
    const QImage after = read(core, crop.size());
    EXPECT_EQ(after.pixel(3, 3), QColor(Qt::red).rgb());
    EXPECT_EQ(after.pixel(10, 10), picture.pixel(10, 10));
}

TEST_F(ContinuousCore, AnEmptyChangeListMeansTheWholeCrop)
{
    const QRect crop(0, 0, 32, 24);
    JuxWin32CaptureCore core(params(crop));
    ASSERT_TRUE(waitChanged(core));
    read(core, crop.size());
    paint(QRect(20, 20, 4, 4), Qt::green);
    surface->damage({});
    ASSERT_TRUE(waitChanged(core));
    EXPECT_EQ(read(core, crop.size()).pixel(21, 21), QColor(Qt::green).rgb());
}

TEST_F(ContinuousCore, AFrameOfANewSizeIsSkippedAndTheNextOneUsed)
{
    const QRect crop(0, 0, 16, 16);
    JuxWin32CaptureCore core(params(crop));
    ASSERT_TRUE(waitChanged(core));
    read(core, crop.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->settledAfter(1); }, 3000));

    picture = patternImage(QSize(80, 60), 5);
    surface->setImage(picture);
    surface->damage({QRect(0, 0, 80, 60)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->settledAfter(2); }, 3000));
    EXPECT_FALSE(core.hasCaptureChanged());

    surface->damage({QRect(0, 0, 80, 60)});
    ASSERT_TRUE(waitChanged(core));
    EXPECT_EQ(read(core, crop.size()), picture.copy(crop));
}

TEST_F(ContinuousCore, MovedCropShowsItsNewPlaceAtOnce)
{
    JuxWin32CaptureCore core(params(QRect(0, 0, 16, 16)));
    ASSERT_TRUE(waitChanged(core));
    read(core, QSize(16, 16));

    core.updateRect({30, 20, 16, 16});
    EXPECT_TRUE(core.hasCaptureChanged());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return read(core, QSize(16, 16)) == picture.copy(30, 20, 16, 16); }, 3000));

    core.updateRect({4, 6, 24, 10});
    EXPECT_TRUE(core.hasCaptureChanged());
    ImageBuffer* buffer = core.createEmptyBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->width, 24);
    EXPECT_EQ(buffer->height, 10);
    EXPECT_EQ(buffer->stride, 96);
    core.releaseBuffer(buffer);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return read(core, QSize(24, 10)) == picture.copy(4, 6, 24, 10); }, 3000));
}

TEST_F(ContinuousCore, BuffersOfOtherSizesGetTheOverlap)
{
    const QRect crop(8, 8, 16, 16);
    JuxWin32CaptureCore core(params(crop));
    ASSERT_TRUE(waitChanged(core));

    const QImage small = read(core, QSize(8, 4));
    EXPECT_EQ(small, picture.copy(8, 8, 8, 4));

    QImage large(24, 20, QImage::Format_ARGB32_Premultiplied);
    large.fill(0xabababab);
    ImageBuffer b = bufferOver(large);
    core.captureToBuffer(&b);
    EXPECT_EQ(large.copy(0, 0, 16, 16), picture.copy(crop));
    EXPECT_EQ(large.pixel(20, 3), 0xababababu);
    EXPECT_EQ(large.pixel(3, 18), 0xababababu);
}

TEST_F(ContinuousCore, RefusesBuffersTooSmallForWhatWouldBeWritten)
{
    JuxWin32CaptureCore core(params(QRect(0, 0, 16, 16)));
    ASSERT_TRUE(waitChanged(core));

    struct Case
    {
        const char* message;
        int32_t width, height, stride;
        uint8_t bpp;
    };
    const Case cases[] = {
        {"Invalid bytes per pixel", 16, 16, 64, 8}, // the capture has 4 bytes per pixel
        {"Invalid bytes per pixel", 16, 16, 64, 2}, {"Invalid stride value", 16, 16, 60, 4},
        {"Invalid buffer size", -1, 16, 64, 4},     {"Buffer too small", 16, 1 << 20, 1 << 12, 4},
    };
    std::vector<uint8_t> memory(64 * 16 + 64, 0x5a);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ImageBuffer b{c.width, c.height, c.stride, c.bpp, memory.data()};
        try {
            core.captureToBuffer(&b);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(std::count(memory.begin(), memory.end(), 0x5a), static_cast<long>(memory.size()));
    }
}

TEST_F(ContinuousCore, EmptyBufferOfAFloatCapture)
{
    auto p = params(QRect(0, 0, 100, 50));
    surface->setImage(patternImage(QSize(120, 60)));
    p.pixelFormat = 1;
    JuxWin32CaptureCore core(p);
    ImageBuffer* buffer = core.createEmptyBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->stride, 800);
    EXPECT_EQ(buffer->bytesPerPixel, 8);
    EXPECT_NE(buffer->data, nullptr);
    core.releaseBuffer(buffer);
    core.releaseBuffer(nullptr);
}

TEST_F(ContinuousCore, HdrMonitorIsToneMappedIntoEightBits)
{
    surface->fillHdr(3.0f, 1.5f, 0.75f, 1.0f);
    auto p = params(QRect(0, 0, 8, 8));
    p.hdr = true;
    ToneMapping::Constants k;
    k.ConvertType = ToneMapping::ConvertType_TonemappingSimple;
    p.shaderPasses.push_back(toneMappingPass(k));
    JuxWin32CaptureCore core(p);
    ASSERT_TRUE(waitChanged(core));
    const QImage out = read(core, QSize(8, 8));
    EXPECT_EQ(out.pixel(0, 0), qRgb(255, 188, 137));
    EXPECT_EQ(out.pixel(7, 7), qRgb(255, 188, 137));
}

TEST_F(ContinuousCore, WindowsAndMissingTargets)
{
    const auto window = capture.addWindow(0x4200001, QSize(20, 10));
    window->setImage(patternImage(QSize(20, 10), 9));
    auto p = params(QRect(0, 0, 20, 10));
    p.targetKind = 1;
    p.handle = 0x4200001;
    JuxWin32CaptureCore core(p);
    ASSERT_TRUE(waitChanged(core));
    EXPECT_EQ(read(core, QSize(20, 10)), patternImage(QSize(20, 10), 9));

    p.handle = 0x999;
    try {
        JuxWin32CaptureCore missing(p);
        ADD_FAILURE() << "a missing window gave a core";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to create capture item");
    }
}

TEST_F(ContinuousCore, CropReachingOutsideTheSurfaceCopiesWhatExists)
{
    const QRect crop(56, 40, 16, 16); // 8 x 8 of it lie on the 64 x 48 surface
    JuxWin32CaptureCore core(params(crop));
    ASSERT_TRUE(waitChanged(core));
    const QImage out = read(core, crop.size());
    EXPECT_EQ(out.copy(0, 0, 8, 8), picture.copy(56, 40, 8, 8));
    EXPECT_EQ(out.pixel(12, 12), 0u);
}

// Each side of the crop in turn lies off the surface; smaller buffers take the top-left part.
TEST_F(ContinuousCore, CropOffEachSideOfTheSurfaceReadsZeroThere)
{
    struct Case
    {
        const char* name;
        QRect crop;
        QSize buffer;
    };
    const Case cases[] = {
        {"left", QRect(-5, 10, 16, 8), QSize(16, 8)},
        {"top", QRect(10, -3, 16, 8), QSize(16, 8)},
        {"right", QRect(60, 10, 16, 8), QSize(16, 8)},
        {"bottom", QRect(10, 44, 16, 8), QSize(16, 8)},
        {"all round", QRect(-2, -2, 68, 52), QSize(68, 52)},
        {"left, smaller buffer", QRect(-5, 10, 16, 8), QSize(7, 3)},
        {"wholly off", QRect(70, 50, 8, 8), QSize(8, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JuxWin32CaptureCore core(params(c.crop));
        ASSERT_TRUE(waitChanged(core));
        QImage out(c.buffer, QImage::Format_ARGB32_Premultiplied);
        out.fill(0xabababab);
        ImageBuffer b = bufferOver(out);
        core.captureToBuffer(&b);

        QImage expected(c.crop.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(0);
        const QRect onSurface = c.crop.intersected(picture.rect());
        QPainter(&expected).drawImage(onSurface.topLeft() - c.crop.topLeft(), picture.copy(onSurface));
        EXPECT_EQ(out, expected.copy(QRect(QPoint(0, 0), c.buffer)));
    }
}

TEST_F(ContinuousCore, EveryReportedChangeInARowReachesTheReader)
{
    const QRect crop(0, 0, 32, 24);
    JuxWin32CaptureCore core(params(crop));
    ASSERT_TRUE(waitChanged(core));
    read(core, crop.size());
    // The core keeps frames of the pool while the source goes on drawing into the others.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    for (const QColor& colour : colours) {
        SCOPED_TRACE(colour.name().toStdString());
        paint(QRect(4, 4, 8, 8), colour);
        surface->damage({QRect(4, 4, 8, 8)});
        ASSERT_TRUE(waitChanged(core));
        const QImage now = read(core, crop.size());
        EXPECT_EQ(now.pixel(6, 6), colour.rgb());
        EXPECT_EQ(now.pixel(20, 20), picture.pixel(20, 20));
    }
}

// Frames whose fourth byte is no alpha are read as opaque, straight from the frame and through
// the crop texture that passes read.
TEST_F(ContinuousCore, FramesWithoutAlphaComeOutOpaque)
{
    surface->setAlphaUndefined(true);
    for (const bool withPass : {false, true}) {
        SCOPED_TRACE(withPass ? "with a pass" : "plain");
        const QRect crop(8, 4, 16, 8);
        auto p = params(crop);
        if (withPass) {
            ToneMapping::Constants k;
            k.ConvertType = ToneMapping::ConvertType_TonemappingSimple;
            p.shaderPasses.push_back(toneMappingPass(k));
        }
        JuxWin32CaptureCore core(p);
        ASSERT_TRUE(waitChanged(core));
        const QImage out = read(core, crop.size());
        if (!withPass) {
            EXPECT_EQ(out, picture.copy(crop));
        }
        int transparent = 0;
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                transparent += qAlpha(out.pixel(x, y)) != 255;
            }
        }
        EXPECT_EQ(transparent, 0);
    }
}

// A reader may share the newest frame instead of copying it: the view is the crop in the frame's
// own memory, and the frame's buffer stays out of the source's reach until the holder goes, however
// many frames follow.
TEST_F(ContinuousCore, ASharedCropIsTheFrameItselfAndItsBufferWaitsForItsHolder)
{
    const QRect crop(8, 4, 40, 30);
    auto p = params(crop);
    p.frameBuffers = 3; // one shared, one kept, one drawn into
    JuxWin32CaptureCore core(p);
    ASSERT_TRUE(waitChanged(core));
    ImageBuffer view;
    std::shared_ptr<const void> holder;
    bool alphaUndefined = true;
    ASSERT_TRUE(core.shareLatest(&view, &holder, &alphaUndefined));
    EXPECT_FALSE(core.hasCaptureChanged()) << "sharing clears the flag";
    EXPECT_FALSE(alphaUndefined);
    ASSERT_EQ(view.bytesPerPixel, 4);
    EXPECT_EQ(QSize(view.width, view.height), crop.size());
    const QImage first = picture.copy(crop);
    const auto shared = [&] {
        return QImage(view.data, view.width, view.height, view.stride, QImage::Format_ARGB32_Premultiplied)
            .copy();
    };
    EXPECT_EQ(shared(), first);

    // Frames keep coming through the other buffers; none is drawn into the shared one.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    for (const QColor& colour : colours) {
        SCOPED_TRACE(colour.name().toStdString());
        paint(QRect(10, 6, 8, 8), colour);
        surface->damage({QRect(10, 6, 8, 8)});
        ASSERT_TRUE(waitChanged(core));
        EXPECT_EQ(read(core, crop.size()).pixel(4, 4), colour.rgb());
        EXPECT_EQ(shared(), first);
    }
    holder.reset();
    paint(QRect(10, 6, 8, 8), Qt::white);
    surface->damage({QRect(10, 6, 8, 8)});
    ASSERT_TRUE(waitChanged(core));
    ASSERT_TRUE(core.shareLatest(&view, &holder, &alphaUndefined));
    EXPECT_EQ(shared(), picture.copy(crop));
}

TEST_F(ContinuousCore, OnlyAPlainCropInsideTheFrameIsShared)
{
    surface->setAlphaUndefined(true);
    ToneMapping::Constants k;
    k.ConvertType = ToneMapping::ConvertType_TonemappingSimple;
    struct Case
    {
        const char* name;
        QRect crop;
        bool withPass;
        bool shared;
    };
    const Case cases[] = {
        {"inside", QRect(8, 4, 16, 8), false, true},
        {"the whole surface", QRect(0, 0, 64, 48), false, true},
        {"reaching beyond the right edge", QRect(56, 4, 16, 8), false, false},
        {"above the top", QRect(8, -2, 16, 8), false, false},
        {"through a pass", QRect(8, 4, 16, 8), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = params(c.crop);
        if (c.withPass) {
            p.shaderPasses.push_back(toneMappingPass(k));
        }
        JuxWin32CaptureCore core(p);
        ASSERT_TRUE(waitChanged(core));
        ImageBuffer view;
        std::shared_ptr<const void> holder;
        bool alphaUndefined = false;
        EXPECT_EQ(core.shareLatest(&view, &holder, &alphaUndefined), c.shared);
        EXPECT_EQ(core.hasCaptureChanged(), !c.shared) << "a refusal leaves the flag for the copy";
        EXPECT_EQ(holder != nullptr, c.shared);
        if (c.shared) {
            EXPECT_TRUE(alphaUndefined);
            // The fourth byte is left as the source wrote it: the reader knows it is no alpha.
            QImage out(view.data, view.width, view.height, view.stride, QImage::Format_RGB32);
            EXPECT_EQ(out.convertToFormat(QImage::Format_ARGB32_Premultiplied), picture.copy(c.crop));
        }
    }
}
