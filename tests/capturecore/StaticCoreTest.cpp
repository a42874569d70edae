#include "capturecore/JuxWin32CaptureCoreStatic.h"

#include "support/CaptureDebugLines.h"
#include "support/fakes/FakeGraphicsCapture.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

using velmo::test::CaptureDebugLines;
using velmo::test::FakeGraphicsCapture;
using velmo::test::FakeSurface;

namespace {

constexpr velmo::platform::MonitorHandle kStaticMonitor = 3;

class StaticCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        surface = capture.addMonitor(kStaticMonitor, QSize(40, 30));
        picture = patternImage(QSize(40, 30));
        surface->setImage(picture);
    }

    JuxWin32CaptureCoreStatic::Params params() const
    {
        JuxWin32CaptureCoreStatic::Params p;
        p.handle = kStaticMonitor;
        return p;
    }

    static std::string failure(JuxWin32CaptureCoreStatic& core, ImageBuffer b)
    {
        try {
            core.captureToBuffer(&b);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no failure";
    }

    FakeGraphicsCapture capture;
    std::shared_ptr<FakeSurface> surface;
    QImage picture;
};

} // namespace

TEST_F(StaticCore, RefusedTargets)
{
    struct Case
    {
        const char* message;
        const char* debugLine;
        int kind;
        quintptr handle;
        bool supported;
    };
    const Case cases[] = {
        {"Window capture mode not implemented in static version",
         "JuxWin32CaptureCoreStatic: ERROR - Window capture mode not implemented\n", 1, kStaticMonitor, true},
        {"Failed to create capture item",
         "JuxWin32CaptureCoreStatic: ERROR - Failed to create capture item\n", 0, 99, true},
        {"Failed to create capture item",
         "JuxWin32CaptureCoreStatic: ERROR - Failed to create capture item\n", 5, kStaticMonitor, true},
        {"Graphics Capture not supported on this system",
         "JuxWin32CaptureCoreStatic: ERROR - Graphics Capture not supported on this system\n", 0, kStaticMonitor,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CaptureDebugLines debug;
        capture.caps.supported = c.supported;
        auto p = params();
        p.targetKind = c.kind;
        p.handle = c.handle;
        try {
            JuxWin32CaptureCoreStatic core(p);
            ADD_FAILURE() << "constructed";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(debug.contains(c.debugLine));
    }
}

TEST_F(StaticCore, ExpectedImageSize)
{
    capture.addMonitor(11, QSize(1366, 768));
    auto p = params();
    p.handle = 11;
    JuxWin32CaptureCoreStatic bgra(p);
    int w = 0, h = 0, stride = 0, bpp = 0;
    bgra.getExpectedImageSize(&w, &h, &stride, &bpp);
    EXPECT_EQ(QSize(w, h), QSize(1366, 768));
    EXPECT_EQ(stride, 5464);
    EXPECT_EQ(bpp, 4);
    p.pixelFormat = 1;
    JuxWin32CaptureCoreStatic half(p);
    half.getExpectedImageSize(nullptr, nullptr, &stride, &bpp);
    EXPECT_EQ(stride, 10928);
    EXPECT_EQ(bpp, 8);
}

TEST_F(StaticCore, CapturesTheWholeMonitorRowByRow)
{
    JuxWin32CaptureCoreStatic core(params());
    ASSERT_TRUE(core.prepareCapture());
    std::vector<uint8_t> memory(48 * 4 * 30, 0xee);
    ImageBuffer b{40, 30, 48 * 4, 4, memory.data()};
    core.captureToBuffer(&b);
    const QImage got(memory.data(), 40, 30, 48 * 4, QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(got, picture);
    EXPECT_EQ(memory[40 * 4], 0xee) << "the bytes beyond a row are left alone";
    EXPECT_EQ(memory[29 * 48 * 4 + 47 * 4 + 3], 0xee);

    // The next capture is a new frame of the running session.
    const QImage changed = patternImage(QSize(40, 30), 3);
    surface->setImage(changed);
    core.captureToBuffer(&b);
    EXPECT_EQ(got, changed);
    EXPECT_EQ(capture.sessionsStarted.load(), 1);
}

TEST_F(StaticCore, FramesWithoutAlphaComeOutOpaque)
{
    surface->setAlphaUndefined(true);
    JuxWin32CaptureCoreStatic core(params());
    ASSERT_TRUE(core.prepareCapture());
    QImage got(40, 30, QImage::Format_ARGB32_Premultiplied);
    got.fill(0);
    ImageBuffer b = bufferOver(got);
    core.captureToBuffer(&b);
    EXPECT_EQ(capture.sessionsStarted.load(), 1) << "read through a frame";
    EXPECT_EQ(got, picture);
}

TEST_F(StaticCore, BufferChecksInOrder)
{
    JuxWin32CaptureCoreStatic core(params());
    std::vector<uint8_t> memory(40 * 4 * 30);
    uint8_t* data = memory.data();
    struct Case
    {
        const char* message;
        ImageBuffer buffer;
    };
    const Case cases[] = {
        {"Buffer width does not match captured width", {39, 30, 160, 4, data}},
        {"Buffer height does not match captured height", {40, 31, 160, 4, data}},
        {"Invalid bytes per pixel", {40, 30, 160, 0, data}},
        {"Invalid bytes per pixel", {40, 30, 320, 8, data}}, // more than the capture has
        {"Invalid bytes per pixel", {40, 30, 160, 3, data}},
        {"Invalid stride value", {40, 30, 156, 4, data}},
        {"Buffer not provided", {40, 30, 160, 4, nullptr}},
        {"Buffer too small", {40, 30, 0x7fffffff, 4, data}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failure(core, c.buffer), c.message);
    }
    try {
        core.captureToBuffer(nullptr);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Image buffer cannot be null");
    }
}

TEST_F(StaticCore, ModeChangeFailsOnceThenCapturesAtTheNewSize)
{
    JuxWin32CaptureCoreStatic core(params());
    std::vector<uint8_t> memory(64 * 4 * 48);
    ImageBuffer old{40, 30, 160, 4, memory.data()};
    core.captureToBuffer(&old);

    const QImage bigger = patternImage(QSize(64, 48), 1);
    surface->setImage(bigger);
    EXPECT_EQ(failure(core, old), "Failed to capture frame");
    int w = 0, h = 0;
    core.getExpectedImageSize(&w, &h, nullptr, nullptr);
    EXPECT_EQ(QSize(w, h), QSize(64, 48));
    EXPECT_EQ(failure(core, old), "Buffer width does not match captured width");
    ImageBuffer now{64, 48, 256, 4, memory.data()};
    core.captureToBuffer(&now);
    EXPECT_EQ(QImage(memory.data(), 64, 48, 256, QImage::Format_ARGB32_Premultiplied), bigger);
}

TEST_F(StaticCore, WithoutAFreshFrameTheCaptureGivesUpAfterThreeSeconds)
{
    surface->setAnswersDemand(false); // like a desktop that only sends frames when it changes
    JuxWin32CaptureCoreStatic core(params());
    std::vector<uint8_t> memory(160 * 30);
    ImageBuffer b{40, 30, 160, 4, memory.data()};
    core.captureToBuffer(&b); // the start brings a frame

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(failure(core, b), "Failed to capture frame");
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    EXPECT_GE(waited, 2999);
    EXPECT_LT(waited, 4500);
}

TEST_F(StaticCore, ReleaseAndPrepareCycle)
{
    JuxWin32CaptureCoreStatic core(params());
    EXPECT_TRUE(core.releaseCapture()) << "nothing to release";
    std::vector<uint8_t> memory(160 * 30);
    ImageBuffer b{40, 30, 160, 4, memory.data()};
    core.captureToBuffer(&b); // prepares by itself
    EXPECT_EQ(capture.sessionsCreated.load(), 1);
    EXPECT_TRUE(core.releaseCapture());
    EXPECT_TRUE(core.releaseCapture());
    core.captureToBuffer(&b);
    EXPECT_EQ(capture.sessionsCreated.load(), 2);
    EXPECT_EQ(capture.sessionsStarted.load(), 2);
}

TEST_F(StaticCore, FailedStartIsReportedAndTheNextCapturePreparesAgain)
{
    CaptureDebugLines debug;
    JuxWin32CaptureCoreStatic core(params());
    ASSERT_TRUE(core.prepareCapture());
    capture.failStarts = 1;
    std::vector<uint8_t> memory(160 * 30);
    ImageBuffer b{40, 30, 160, 4, memory.data()};
    EXPECT_EQ(failure(core, b), "Failed to capture frame");
    EXPECT_TRUE(debug.contains("JuxWin32CaptureCoreStatic: ERROR - captureFrame start capture: " +
                               std::to_string(velmo::platform::CaptureErrorCode::Fail) +
                               " | Message: start refused\n"));
    core.captureToBuffer(&b);
    EXPECT_EQ(QImage(memory.data(), 40, 30, 160, QImage::Format_ARGB32_Premultiplied), picture);
}

TEST_F(StaticCore, HdrMonitorWithToneMapping)
{
    surface->fillHdr(6.0f, 1.5f, 0.0f, 1.0f);
    auto p = params();
    p.hdr = true;
    ToneMapping::Constants k;
    k.ConvertType = ToneMapping::ConvertType_TonemappingSimple;
    k.HDRMaximumNits = 1500.0f;
    p.shaderPasses.push_back(toneMappingPass(k));
    JuxWin32CaptureCoreStatic core(p);
    QImage out(40, 30, QImage::Format_ARGB32_Premultiplied);
    ImageBuffer b = bufferOver(out);
    core.captureToBuffer(&b);
    EXPECT_EQ(out.pixel(5, 5), qRgb(255, 165, 0));

    // Without a pass a float frame cannot become 8-bit pixels.
    p.shaderPasses.clear();
    CaptureDebugLines debug;
    JuxWin32CaptureCoreStatic raw(p);
    EXPECT_EQ(failure(raw, b), "Failed to capture frame");
}

TEST_F(StaticCore, APlainMonitorPictureIsReadAtOnceWhereTheSystemOffersIt)
{
    capture.offersStills = true;
    struct Case
    {
        const char* name;
        bool cursor;
        int pixelFormat;
        bool still;
    };
    const Case cases[] = {
        {"picture as a QImage holds it", false, 2, true},
        {"picture with red and blue swapped", false, 0, true},
        {"cursor drawn in by the session", true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int stills = capture.stillsGrabbed;
        const int started = capture.sessionsStarted;
        auto p = params();
        p.captureCursor = c.cursor;
        p.pixelFormat = c.pixelFormat;
        JuxWin32CaptureCoreStatic core(p);
        std::vector<uint8_t> memory(48 * 4 * 30, 0xee);
        ImageBuffer b{40, 30, 48 * 4, 4, memory.data()};
        core.captureToBuffer(&b);
        const QImage got(memory.data(), 40, 30, 48 * 4, QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(c.pixelFormat == 0 ? got.rgbSwapped() : got, picture);
        EXPECT_EQ(memory[40 * 4], 0xee) << "the bytes beyond a row are left alone";
        EXPECT_EQ(capture.stillsGrabbed - stills, c.still ? 1 : 0);
        EXPECT_EQ(capture.sessionsStarted - started, c.still ? 0 : 1);
    }
}

// Where the system shares its still, the core hands that memory over with its rows' length; a
// picture the session makes (its cursor, a pass) is not handed over.
TEST_F(StaticCore, APlainMonitorPictureIsHandedOverWhereTheSystemSharesIt)
{
    capture.offersSharedStills = true;
    capture.padding = 8;
    struct Case
    {
        const char* name;
        bool cursor;
        int pixelFormat;
        bool pass;
        bool shared;
    };
    const Case cases[] = {
        {"picture as a QImage holds it", false, 2, false, true},
        {"picture with red and blue swapped", false, 0, false, true},
        {"cursor drawn in by the session", true, 2, false, false},
        {"picture through a pass", false, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int shared = capture.sharedStillsGrabbed;
        auto p = params();
        p.captureCursor = c.cursor;
        p.pixelFormat = c.pixelFormat;
        if (c.pass) {
            p.shaderPasses.push_back(toneMappingPass(ToneMapping::Constants()));
        }
        JuxWin32CaptureCoreStatic core(p);
        int stride = 0;
        const std::shared_ptr<uint8_t> memory = core.captureShared(&stride);
        EXPECT_EQ(capture.sharedStillsGrabbed - shared, c.shared ? 1 : 0);
        if (!c.shared) {
            EXPECT_FALSE(memory);
            continue;
        }
        ASSERT_TRUE(memory);
        EXPECT_EQ(stride, 40 * 4 + 8);
        const QImage got(memory.get(), 40, 30, stride, QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(c.pixelFormat == 0 ? got.rgbSwapped() : got, picture);
    }
    // A system without a shared still answers null, and no row length.
    capture.offersSharedStills = false;
    JuxWin32CaptureCoreStatic core(params());
    int stride = -1;
    EXPECT_FALSE(core.captureShared(&stride));
    EXPECT_EQ(stride, -1);
    EXPECT_FALSE(core.captureShared(nullptr));
}

TEST_F(StaticCore, AResizedMonitorGoesThroughTheSessionOnceThenIsReadAtOnceAgain)
{
    capture.offersStills = true;
    JuxWin32CaptureCoreStatic core(params());
    std::vector<uint8_t> memory(64 * 4 * 48);
    ImageBuffer old{40, 30, 160, 4, memory.data()};
    core.captureToBuffer(&old);
    EXPECT_EQ(capture.sessionsStarted.load(), 0);

    // The still refuses the old size; the session measures the monitor again.
    const QImage bigger = patternImage(QSize(64, 48), 1);
    surface->setImage(bigger);
    EXPECT_EQ(failure(core, old), "Buffer width does not match captured width");
    int w = 0, h = 0;
    core.getExpectedImageSize(&w, &h, nullptr, nullptr);
    EXPECT_EQ(QSize(w, h), QSize(64, 48));
    ImageBuffer now{64, 48, 256, 4, memory.data()};
    core.captureToBuffer(&now);
    EXPECT_EQ(QImage(memory.data(), 64, 48, 256, QImage::Format_ARGB32_Premultiplied), bigger);
    EXPECT_EQ(capture.stillsGrabbed.load(), 2);
}
