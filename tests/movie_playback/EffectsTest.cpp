// The click and wheel effects over the project's Lottie animations: each kind's timings in the
// mouse track's frames, the animations' own rates and lengths, and what each kind paints at
// every one of its frames, turned and scaled as its kind says.
#include "movie/playback/EffectAnimation.h"
#include "movie/playback/JuxMouseButtonKinds.h"
#include "movie/playback/JuxMouseWheelLottie.h"
#include "platform/media/lottie/JuxLottie.h"

#include "support/LogCapture.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using velmo::test::LogCapture;

namespace {

const QRectF kEffectRect(32, 32, 64, 64);

QImage paintClick(JuxMouseButtonLottie& effect, double elapsed, int button, const QRectF& rect = kEffectRect)
{
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    effect.paint(&painter, elapsed, rect, button);
    return image;
}

QImage paintWheel(JuxMouseWheelLottie& effect, double elapsed, int direction)
{
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    effect.paint(&painter, elapsed, kEffectRect, direction);
    return image;
}

int visiblePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            n += qAlpha(line[x]) > 8;
        }
    }
    return n;
}

// The bounding box of what was drawn.
QRect drawnBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 8) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Mean absolute alpha difference per pixel.
double alphaDistance(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            sum += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
        }
    }
    return sum / (a.width() * a.height());
}

struct AnimationCase
{
    const char* resource;
    double frameRate;
    quint64 frames;
    QSize canvas;
};

class Animations : public ::testing::TestWithParam<AnimationCase>
{
};

TEST_P(Animations, ReportRateLengthAndCanvasOfTheirResource)
{
    const AnimationCase& c = GetParam();
    delete createClickEffect(30, 0);  // registers the resources
    JuxLottie lottie(QString::fromLatin1(c.resource));
    ASSERT_TRUE(lottie.isValid()) << c.resource;
    EXPECT_NEAR(lottie.frameRate(), c.frameRate, 1e-4) << c.resource;
    EXPECT_EQ(lottie.totalFrame(), c.frames) << c.resource;
    EXPECT_EQ(lottie.canvasSize(), c.canvas) << c.resource;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Animations,
    ::testing::Values(AnimationCase{":/JuxScreenRecord/click_ray.json", 29.97, 23, QSize(510, 510)},
                      AnimationCase{":/JuxScreenRecord/click_floral.json", 25, 50, QSize(512, 512)},
                      AnimationCase{":/JuxScreenRecord/click_fireworks.json", 25, 25, QSize(1080, 1080)},
                      AnimationCase{":/JuxScreenRecord/click_starts.json", 30, 30, QSize(300, 300)},
                      AnimationCase{":/JuxScreenRecord/click_ripple.json", 29.97, 25, QSize(512, 512)},
                      AnimationCase{":/JuxScreenRecord/wheel_arrow.json", 30, 34, QSize(500, 500)}));

struct TimingCase
{
    int kind;
    int fps;
    int holdFrame;
    int frameCount;
};

TEST(ClickEffectTimings, FollowTheAnimationRateInTheTracksFrames)
{
    // Fireworks, 12 of 25 frames/s held, 25 frames long; stars 9 of 30, 30 long; ray 9 of 29.97, 23 long.
    const TimingCase cases[] = {
        {0, 30, 0, 0},   {6, 30, 4, 12},  {6, 25, 3, 10},  {3, 30, 14, 30}, {3, 25, 12, 25},
        {4, 30, 9, 30},  {4, 60, 18, 60}, {1, 30, 9, 23},  {2, 30, 1, 60},  {5, 30, 12, 25},
    };
    for (const TimingCase& c : cases) {
        std::unique_ptr<JuxMouseButtonLottie> effect(createClickEffect(c.fps, c.kind));
        ASSERT_TRUE(effect) << c.kind;
        EXPECT_EQ(effect->fps(), c.fps);
        EXPECT_EQ(effect->holdFrame(), c.holdFrame) << "kind " << c.kind << " at " << c.fps;
        EXPECT_EQ(effect->frameCount(), c.frameCount) << "kind " << c.kind << " at " << c.fps;
    }
}

TEST(EffectFactories, RefuseKindsOutsideTheirRange)
{
    for (int kind : {-1, 7, 100}) {
        EXPECT_EQ(createClickEffect(30, kind), nullptr) << kind;
    }
    for (int kind : {-1, 2, 5}) {
        EXPECT_EQ(createWheelEffect(30, kind), nullptr) << kind;
    }
    std::unique_ptr<JuxMouseWheelLottie> none(createWheelEffect(30, 0));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->frameCount(), 0);
    EXPECT_EQ(visiblePixels(paintWheel(*none, 3, 0)), 0);
    std::unique_ptr<JuxMouseWheelLottie> arrow(createWheelEffect(60, 1));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->frameCount(), 68);
}

TEST(EffectAnimation, WithoutAnimationGivesASafeRateAndSaysSo)
{
    for (const char* owner : {"JuxMouseButtonLottie", "JuxMouseWheelLottie"}) {
        LogCapture log;
        EffectAnimation animation(owner);
        EXPECT_EQ(animation.frameRate(), 30.0);
        EXPECT_EQ(animation.frameCount(), 0.0);
        EXPECT_TRUE(
            log.contains(QStringLiteral("[EffectAnimation::frameRate] mLottie is nullptr in %1").arg(owner)));
        EXPECT_TRUE(log.contains(
            QStringLiteral("[EffectAnimation::frameCount] mLottie is nullptr in %1").arg(owner)));
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        animation.paint(&painter, 30, 3, 30, QRectF(0, 0, 32, 32), 0);
        painter.end();
        EXPECT_EQ(visiblePixels(image), 0);
    }
}

TEST(ClickEffectsWithoutAnimation, DrawNothing)
{
    for (int kind : {0, 6}) {
        std::unique_ptr<JuxMouseButtonLottie> effect(createClickEffect(30, kind));
        for (int frame = 0; frame <= 12; ++frame) {
            EXPECT_EQ(visiblePixels(paintClick(*effect, frame, 0)), 0) << kind;
        }
    }
}

TEST(AnimatedEffects, PaintEveryFrameAndChangeFromFrameToFrame)
{
    for (int kind = 1; kind <= 5; ++kind) {
        std::unique_ptr<JuxMouseButtonLottie> effect(createClickEffect(30, kind));
        ASSERT_GT(effect->frameCount(), 1);
        QImage previous;
        int changes = 0;
        for (int frame = 0; frame < effect->frameCount(); ++frame) {
            const QImage image = paintClick(*effect, frame, 2);
            EXPECT_GT(visiblePixels(image), 0) << "kind " << kind << " frame " << frame;
            changes += !previous.isNull() && image != previous;
            previous = image;
        }
        // Neighbouring effect frames may fall on one animation frame when the track counts faster.
        EXPECT_GE(changes, effect->frameCount() / 2) << "kind " << kind;
    }
    std::unique_ptr<JuxMouseWheelLottie> arrow(createWheelEffect(30, 1));
    QImage previous;
    for (int frame = 1; frame < arrow->frameCount() - 1; ++frame) {
        const QImage image = paintWheel(*arrow, frame, 1);
        EXPECT_GT(visiblePixels(image), 0) << "arrow frame " << frame;
        EXPECT_NE(image, previous) << "arrow frame " << frame;
        previous = image;
    }
}

TEST(AnimatedEffects, StayInsideTheirRectangleOrItsEnlargement)
{
    // Floral, fireworks and stars spread over 1.3 times the rectangle, the others keep to it.
    const QRectF rect(32, 32, 64, 64);
    const QRectF enlarged(64 - 64 * 1.3 / 2, 64 - 64 * 1.3 / 2, 64 * 1.3, 64 * 1.3);
    const struct
    {
        int kind;
        bool enlarges;
    } cases[] = {{1, false}, {2, true}, {3, true}, {4, true}, {5, false}};
    for (const auto& c : cases) {
        std::unique_ptr<JuxMouseButtonLottie> effect(createClickEffect(30, c.kind));
        QRect reach;
        for (int frame = 0; frame < effect->frameCount(); ++frame) {
            reach |= drawnBounds(paintClick(*effect, frame, 2, rect));
        }
        const QRect limit = (c.enlarges ? enlarged : rect).toAlignedRect().adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(limit.contains(reach)) << "kind " << c.kind << " reaches " << testing::PrintToString(reach);
        if (c.enlarges) {
            EXPECT_FALSE(rect.toAlignedRect().contains(reach)) << "kind " << c.kind << " reaches " << testing::PrintToString(reach);
        }
    }
}

TEST(RayEffect, IsTurnedByTheButton)
{
    std::unique_ptr<JuxMouseButtonLottie> ray(createClickEffect(30, 1));
    delete createClickEffect(30, 0);
    JuxLottie reference(QStringLiteral(":/JuxScreenRecord/click_ray.json"));
    const double elapsed = 5;
    const float animationFrame = float(29.97 * elapsed / 30);
    const struct
    {
        int button;
        double angle;
    } cases[] = {{0, -50}, {1, 50}, {2, 0}, {7, 0}};
    for (const auto& c : cases) {
        QImage expected(128, 128, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            reference.paint(&painter, animationFrame, kEffectRect, c.angle);
        }
        const QImage drawn = paintClick(*ray, elapsed, c.button);
        EXPECT_EQ(drawn, expected) << "button " << c.button;
        if (c.angle != 0) {
            EXPECT_GT(alphaDistance(drawn, paintClick(*ray, elapsed, 2)), 1.0) << "button " << c.button;
        }
    }
}

TEST(WheelArrow, PointsByTheDirection)
{
    std::unique_ptr<JuxMouseWheelLottie> arrow(createWheelEffect(30, 1));
    const double elapsed = 15;
    const QImage up = paintWheel(*arrow, elapsed, 1);
    const struct
    {
        int direction;
        double angle;
    } cases[] = {{0, 180}, {2, 90}, {3, -90}, {1, 0}, {9, 0}};
    for (const auto& c : cases) {
        const QImage drawn = paintWheel(*arrow, elapsed, c.direction);
        const QImage turned =
            up.transformed(QTransform().rotate(c.angle), Qt::FastTransformation).convertToFormat(drawn.format());
        EXPECT_LT(alphaDistance(drawn, turned), 2.0) << "direction " << c.direction;
        if (c.angle != 0) {
            EXPECT_GT(alphaDistance(drawn, up), 4.0) << "direction " << c.direction;
        }
    }
}

TEST(Lottie, AnUnreadableAnimationDrawsNothingAndKeepsARate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString broken = dir.filePath(QStringLiteral("broken.json"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"v\":\"5.5.2\",\"fr\":");
    file.close();
    LogCapture log;
    for (const QString& path : {broken, dir.filePath(QStringLiteral("missing.json"))}) {
        JuxLottie lottie(path);
        EXPECT_FALSE(lottie.isValid());
        EXPECT_GT(lottie.frameRate(), 0);
        EXPECT_EQ(lottie.totalFrame(), 0u);
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        lottie.paint(&painter, 3, QRectF(0, 0, 64, 64), 0);
        painter.end();
        EXPECT_EQ(visiblePixels(image), 0);
    }
    EXPECT_FALSE(log.contains(dir.path())) << "the log names no user path";
}

TEST(Lottie, FramesOutsideTheAnimationShowItsEnds)
{
    delete createClickEffect(30, 0);
    JuxLottie lottie(QStringLiteral(":/JuxScreenRecord/click_starts.json"));
    auto at = [&](float frame) {
        QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        lottie.paint(&painter, frame, QRectF(0, 0, 96, 96), 0);
        return image;
    };
    EXPECT_EQ(at(-5), at(0));
    EXPECT_EQ(at(1000), at(float(lottie.totalFrame() - 1)));
    EXPECT_EQ(at(2.4f), at(2));
    EXPECT_NE(at(2), at(12));
}

} // namespace
