#include "pins/PinGlowLayer.h"
#include "pins/PinWindowAnimation.h"
#include "pins/ScaleOpacityIndicateItem.h"

#include <gtest/gtest.h>

#include <functional>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTest>
#include <QScreen>
#include <QWidget>

namespace {

const QColor kBackground(0, 255, 0);

// Red, with transparent rounded corners, as a pin's view shows a rounded picture.
class RoundedContent : public QWidget
{
public:
    using QWidget::QWidget;
    double radius = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawRoundedRect(rect(), radius, radius);
    }
};

// A content square of 40 x 40 at (30, 30) inside a 100 x 100 green window; the glow lies
// under the content, as it lies under the pin's view inside the pin window.
class GlowScene
{
public:
    GlowScene()
    {
        host.resize(100, 100);
        host.setAutoFillBackground(true);
        QPalette back = host.palette();
        back.setColor(QPalette::Window, kBackground);
        host.setPalette(back);
        content = new RoundedContent(&host);
        content->setGeometry(30, 30, 40, 40);
        glow = new PinGlowLayer(content);
    }
    // What the window system shows: the glow paints into the window's backing store.
    QImage render()
    {
        host.setWindowFlag(Qt::FramelessWindowHint);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        host.repaint();
        return grab();
    }
    // What the window system shows now, without painting again.
    QImage grab() const
    {
        return host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    QWidget host;
    RoundedContent* content = nullptr;
    PinGlowLayer* glow = nullptr;
};

} // namespace

TEST(PinGlowTest, NoRadiusDrawsOnlyTheContentInEveryMode)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        GlowScene scene;
        scene.glow->setColor(Qt::blue);
        scene.glow->setFrameMode(mode);
        const QImage image = scene.render();
        EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(27, 50), kBackground.rgb());
        EXPECT_EQ(image.pixel(50, 27), kBackground.rgb());
    }
}

TEST(PinGlowTest, HaloLiesOutsideTheContentInItsColour)
{
    GlowScene scene;
    scene.glow->setColor(QColor(0, 0, 255));
    scene.glow->setBlurRadius(10);
    const QImage image = scene.render();
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
    for (const QPoint& p : {QPoint(27, 50), QPoint(72, 50), QPoint(50, 27), QPoint(50, 72), QPoint(28, 28)}) {
        SCOPED_TRACE(p.x() * 1000 + p.y());
        const QRgb pixel = image.pixel(p);
        EXPECT_GT(qBlue(pixel), 0);
        EXPECT_LT(qGreen(pixel), 255);
    }
    // Nothing beyond the blur margin.
    EXPECT_EQ(image.pixel(15, 50), kBackground.rgb());
}

TEST(PinGlowTest, FrameModesDrawSolidOrTwoToneFrames)
{
    // Radius 15: pen 5, the frame's middle 3 pixels outside the content.
    {
        GlowScene scene;
        scene.glow->setColor(QColor(0, 0, 255));
        scene.glow->setBlurRadius(15);
        scene.glow->setFrameMode(2);
        const QImage image = scene.render();
        EXPECT_EQ(image.pixel(27, 40), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(27, 60), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(20, 50), kBackground.rgb());
        EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
    }
    {
        GlowScene scene;
        scene.glow->setColor(QColor(0, 0, 255));
        scene.glow->setBlurRadius(15);
        scene.glow->setFrameMode(1);
        const QImage image = scene.render();
        // Left side: grey above its middle, the colour below; top side: grey left, colour right.
        EXPECT_EQ(image.pixel(27, 38), qRgb(230, 230, 230));
        EXPECT_EQ(image.pixel(27, 62), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(38, 27), qRgb(230, 230, 230));
        EXPECT_EQ(image.pixel(62, 27), qRgb(0, 0, 255));
    }
}

// Without a compositing manager an opaque band stands for the glow: the colour all round (under
// the content's rounded corners too) for the halo and the solid frame, the two tones of the
// frame in its other mode, nothing beyond the band; a glow fading out keeps it opaque.
TEST(PinGlowTest, SolidBandStandsForTheGlowInEachMode)
{
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb light = qRgb(230, 230, 230);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = kBackground.rgb();
    const struct
    {
        const char* name;
        int frameMode;
        double cornerRadius;
        // Left side above and below its middle, top side left and right of it, a corner pixel
        // of the content.
        QRgb leftUpper, leftLower, topLeft, topRight, contentCorner;
    } cases[] = {
        {"square halo", 0, 0, blue, blue, blue, blue, red},
        {"rounded halo", 0, 8, blue, blue, blue, blue, blue},
        {"solid frame", 2, 0, blue, blue, blue, blue, red},
        {"two-tone frame", 1, 0, light, blue, light, blue, red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlowScene scene;
        QColor fading(0, 0, 255, 90);
        scene.glow->setColor(fading);
        scene.glow->setBlurRadius(15);
        scene.glow->setFrameMode(c.frameMode);
        scene.glow->setBorderRadius(c.cornerRadius, QSize(40, 40));
        scene.content->radius = c.cornerRadius;
        scene.glow->setSolidBand(8);
        const QImage image = scene.render();
        // The content at (30, 30, 40, 40); the band 8 pixels round it, from 22 to 77.
        EXPECT_EQ(image.pixel(22, 38), c.leftUpper);
        EXPECT_EQ(image.pixel(29, 62), c.leftLower);
        EXPECT_EQ(image.pixel(38, 22), c.topLeft);
        EXPECT_EQ(image.pixel(62, 29), c.topRight);
        EXPECT_EQ(image.pixel(30, 30), c.contentCorner);
        EXPECT_EQ(image.pixel(50, 50), red);
        for (const QPoint& beyond : {QPoint(21, 50), QPoint(78, 50), QPoint(50, 21), QPoint(50, 78)}) {
            EXPECT_EQ(image.pixel(beyond), green) << beyond.x() << "," << beyond.y();
        }
    }
}

TEST(PinGlowTest, FramePenIsAnOddThirdOfTheRadius)
{
    const struct
    {
        double radius;
        int width;
    } cases[] = {{15, 5}, {2, 1}, {0, 1}, {9, 3}, {12, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(GlowPainter::framePenWidth(c.radius), c.width) << c.radius;
    }
}

TEST(PinGlowTest, HaloIsRebuiltOnlyWhenItsShapeChanges)
{
    GlowScene scene;
    scene.glow->setBlurRadius(10);
    scene.render();
    const int square = scene.glow->painter().shadowBuildCount();
    scene.content->resize(60, 30);
    scene.render();
    EXPECT_EQ(scene.glow->painter().shadowBuildCount(), square) << "square corners stretch to any size";

    scene.glow->setBorderRadius(6, QSize(40, 40));
    const int rounded = scene.glow->painter().shadowBuildCount();
    scene.render();
    scene.render();
    EXPECT_EQ(scene.glow->painter().shadowBuildCount(), rounded + 1) << "once for the new size";
    scene.content->resize(50, 50);
    scene.render();
    EXPECT_EQ(scene.glow->painter().shadowBuildCount(), rounded + 2);

    const qint64 key = scene.glow->painter().shadowPixmap().cacheKey();
    scene.glow->setBorderRadius(6, QSize(80, 80));
    EXPECT_EQ(scene.glow->painter().shadowPixmap().cacheKey(), key) << "an equal radius changes nothing";
}

namespace {

// Counts the paints a widget receives and the places they cover.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
    QRegion painted;
};

void flushUpdates()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

struct GlowCase
{
    const char* name;
    int frameMode;
    double cornerRadius;
};

const GlowCase kGlowCases[] = {
    {"square halo", 0, 0},
    {"rounded halo", 0, 8},
    {"solid frame", 2, 0},
    {"two-tone frame", 1, 0},
};

// The glow and content of a case, shown.
void shape(GlowScene& scene, const GlowCase& c)
{
    scene.glow->setFrameMode(c.frameMode);
    scene.glow->setBorderRadius(c.cornerRadius, QSize(40, 40));
    scene.content->radius = c.cornerRadius;
    scene.render();
}

// The fade-in's steps as the animation makes them: new colour and radius.
void fadeSteps(PinGlowLayer* glow, const std::function<void()>& afterEach)
{
    const struct
    {
        QColor color;
        double radius;
    } steps[] = {{QColor(255, 255, 255), 10}, {QColor(200, 220, 255), 12}, {QColor(120, 170, 255), 15},
                 {QColor(51, 136, 255), 15}, {QColor(255, 152, 0), 15}};
    for (const auto& step : steps) {
        glow->setColor(step.color);
        glow->setBlurRadius(step.radius);
        afterEach();
    }
}

} // namespace

TEST(PinGlowTest, StepsLeaveTheSamePixelsAsAFullRepaint)
{
    for (const GlowCase& c : kGlowCases) {
        SCOPED_TRACE(c.name);
        GlowScene scene;
        shape(scene, c);
        fadeSteps(scene.glow, [&scene]() {
            flushUpdates();
            const QImage stepped = scene.grab();
            const QImage full = scene.render();
            ASSERT_EQ(stepped.size(), full.size());
            EXPECT_TRUE(stepped == full) << "stale glow pixels after a step";
        });
    }
}

TEST(PinGlowTest, StepsRepaintOnlyTheMarginAndRoundedCorners)
{
    for (const GlowCase& c : kGlowCases) {
        SCOPED_TRACE(c.name);
        GlowScene scene;
        shape(scene, c);
        flushUpdates();
        PaintCounter content(scene.content);
        fadeSteps(scene.glow, flushUpdates);
        // The middle of the content is never painted again; only corners the halo shows through.
        const QRect middle = scene.content->rect().adjusted(12, 12, -12, -12);
        EXPECT_FALSE(content.painted.intersects(middle));
        if (c.cornerRadius == 0) {
            EXPECT_TRUE(content.painted.isEmpty());
        } else {
            EXPECT_TRUE(content.painted.contains(QPoint(0, 0)));
        }
    }
}

TEST(PinGlowTest, LiesUnderTheContentAndLetsTheMouseThrough)
{
    GlowScene scene;
    scene.glow->setBlurRadius(10);
    scene.render();
    EXPECT_EQ(scene.host.childAt(50, 50), scene.content);
    EXPECT_EQ(scene.host.childAt(25, 50), nullptr);
    EXPECT_EQ(scene.glow->geometry(), scene.host.rect());
    scene.host.resize(140, 120);
    EXPECT_EQ(scene.glow->geometry(), QRect(0, 0, 140, 120));
    scene.content->move(50, 40);
    const QImage image = scene.render();
    // The glow follows the content and leaves its old place.
    for (const QPoint& p : {QPoint(47, 60), QPoint(92, 60), QPoint(70, 37), QPoint(70, 82)}) {
        EXPECT_NE(image.pixel(p), kBackground.rgb()) << p.x() << "," << p.y();
    }
    EXPECT_EQ(image.pixel(27, 50), kBackground.rgb());
}

namespace {

struct AnimatedPin
{
    AnimatedPin() : view(new QWidget(&window)), animation(QRect(100, 100, 80, 60), &window, view, 15, 15) {}
    PinGlowLayer* glow() const { return animation.glow(); }
    void finishFadeIn()
    {
        for (int i = 0; i < PinWindowAnimation::kSteps; ++i) {
            animation.advance();
        }
    }
    QWidget window;
    QWidget* view;
    PinWindowAnimation animation;
};

} // namespace

TEST(PinWindowAnimationTest, GlowFadesFromWhiteToTheBorderColour)
{
    AnimatedPin pin;
    EXPECT_EQ(pin.window.geometry(), QRect(85, 85, 110, 90));
    EXPECT_EQ(pin.view->geometry(), QRect(15, 15, 80, 60));
    ASSERT_NE(pin.glow(), nullptr);
    EXPECT_EQ(pin.glow()->color(), QColor(255, 255, 255));
    EXPECT_TRUE(pin.animation.isFading());

    pin.animation.setBorderColor(QColor(255, 152, 0));
    pin.animation.advance();
    const QColor early = pin.glow()->color();
    EXPECT_NE(early, QColor(255, 255, 255));
    EXPECT_EQ(early.red(), 255);
    EXPECT_LT(early.blue(), 255);
    pin.finishFadeIn();
    EXPECT_FALSE(pin.animation.isFading());
    EXPECT_EQ(pin.animation.currentColor(), QColor(255, 152, 0));
    EXPECT_DOUBLE_EQ(pin.animation.currentRadius(), 15);
}

TEST(PinWindowAnimationTest, GlowSwitchedOffDuringTheFadeFadesOutAndGoes)
{
    AnimatedPin pin;
    pin.animation.advance();
    pin.animation.setShadowVisible(false);
    EXPECT_NE(pin.glow(), nullptr) << "the fade-in finishes first";
    for (int i = 2; i < PinWindowAnimation::kSteps - 5; ++i) {
        pin.animation.advance();
    }
    ASSERT_NE(pin.glow(), nullptr);
    EXPECT_LT(pin.glow()->color().alpha(), 255);
    pin.finishFadeIn();
    EXPECT_EQ(pin.glow(), nullptr);

    pin.animation.setShadowVisible(true);
    ASSERT_NE(pin.glow(), nullptr);
    EXPECT_EQ(pin.glow()->color().alpha(), 255);
}

// A pin brought back with many others skips its fade-in: it shows its glow as the fade-in ends,
// or none when the glow was switched off meanwhile.
TEST(PinWindowAnimationTest, ASkippedFadeInEndsAtOnceWhereTheFadeInWouldEnd)
{
    const struct
    {
        const char* name;
        bool glowOn;
    } cases[] = {{"glow on", true}, {"glow switched off during the fade", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedPin pin;
        pin.animation.setBorderColor(QColor(255, 152, 0));
        pin.animation.setShadowVisible(c.glowOn);
        pin.animation.skipFadeIn();
        EXPECT_FALSE(pin.animation.isFading());
        EXPECT_DOUBLE_EQ(pin.animation.currentRadius(), 15);
        if (!c.glowOn) {
            EXPECT_EQ(pin.glow(), nullptr);
            continue;
        }
        ASSERT_NE(pin.glow(), nullptr);
        EXPECT_EQ(pin.glow()->color(), QColor(255, 152, 0));
        EXPECT_DOUBLE_EQ(pin.glow()->blurRadius(), 15);
    }
}

TEST(PinWindowAnimationTest, SecondShakeDuringAShakeIsIgnored)
{
    AnimatedPin pin;
    pin.window.show();
    const QPoint start = pin.window.pos();
    pin.animation.shake();
    ASSERT_TRUE(pin.animation.isShaking());
    pin.animation.shake();
    EXPECT_EQ(pin.animation.findChildren<QPropertyAnimation*>().size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !pin.animation.isShaking(); }, 2000));
    EXPECT_EQ(pin.window.pos(), start);
}

TEST(ScaleOpacityIndicateItemTest, PercentTextsAndHiding)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{0.12, "12"}, {1.5, "150"}, {0, "0"}, {-3, "0"}, {99.98, "9998"}, {99.99, ">9999"}, {500, ">9999"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleOpacityIndicateItem::percentText(c.value), QLatin1String(c.text)) << c.value;
    }
    ScaleOpacityIndicateItem item;
    item.showScaleAndOpacity(0.5, 2.0);
    EXPECT_EQ(item.shownText(), QStringLiteral("Scale: 200%\nOpacity: 50%"));
    EXPECT_TRUE(item.isVisible());
    const QRectF twoLines = item.boundingRect();
    item.showScale(1.0);
    EXPECT_LT(item.boundingRect().height(), twoLines.height());
    // A new pixel ratio hides the note; a ratio out of range is kept within 0.5 .. 4.
    item.setPixelRatio(9);
    EXPECT_DOUBLE_EQ(item.pixelRatio(), 4);
    EXPECT_FALSE(item.isVisible());
    EXPECT_TRUE(item.shownText().isEmpty());
}
