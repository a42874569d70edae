#include "pins/BlurEffect.h"
#include "pins/PinWindowAnimation.h"
#include "pins/ScaleOpacityIndicateItem.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPropertyAnimation>
#include <QTest>
#include <QScreen>
#include <QWidget>

namespace {

const QColor kBackground(0, 255, 0);

// A content square of 40 x 40 at (30, 30) inside a 100 x 100 green window; the effect sits
// on the content, as the glow sits on the pin's view inside the pin window.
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
        content = new QWidget(&host);
        content->setGeometry(30, 30, 40, 40);
        content->setAutoFillBackground(true);
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, Qt::red);
        content->setPalette(palette);
        effect = new BlurEffect;
        content->setGraphicsEffect(effect);
    }
    // What the window system shows: the effect paints into the window's backing store.
    QImage render()
    {
        host.setWindowFlag(Qt::FramelessWindowHint);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        host.repaint();
        return host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    QWidget host;
    QWidget* content = nullptr;
    BlurEffect* effect = nullptr;
};

} // namespace

TEST(BlurEffectTest, NoRadiusDrawsOnlyTheContentInEveryMode)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        GlowScene scene;
        scene.effect->setColor(Qt::blue);
        scene.effect->setFrameMode(mode);
        const QImage image = scene.render();
        EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(27, 50), kBackground.rgb());
        EXPECT_EQ(image.pixel(50, 27), kBackground.rgb());
    }
}

TEST(BlurEffectTest, HaloLiesOutsideTheContentInItsColour)
{
    GlowScene scene;
    scene.effect->setColor(QColor(0, 0, 255));
    scene.effect->setBlurRadius(10);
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

TEST(BlurEffectTest, FrameModesDrawSolidOrTwoToneFrames)
{
    // Radius 15: pen 5, the frame's middle 3 pixels outside the content.
    {
        GlowScene scene;
        scene.effect->setColor(QColor(0, 0, 255));
        scene.effect->setBlurRadius(15);
        scene.effect->setFrameMode(2);
        const QImage image = scene.render();
        EXPECT_EQ(image.pixel(27, 40), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(27, 60), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(20, 50), kBackground.rgb());
        EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
    }
    {
        GlowScene scene;
        scene.effect->setColor(QColor(0, 0, 255));
        scene.effect->setBlurRadius(15);
        scene.effect->setFrameMode(1);
        const QImage image = scene.render();
        // Left side: grey above its middle, the colour below; top side: grey left, colour right.
        EXPECT_EQ(image.pixel(27, 38), qRgb(230, 230, 230));
        EXPECT_EQ(image.pixel(27, 62), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(38, 27), qRgb(230, 230, 230));
        EXPECT_EQ(image.pixel(62, 27), qRgb(0, 0, 255));
    }
}

TEST(BlurEffectTest, FramePenIsAnOddThirdOfTheRadius)
{
    const struct
    {
        double radius;
        int width;
    } cases[] = {{15, 5}, {2, 1}, {0, 1}, {9, 3}, {12, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(BlurEffect::framePenWidth(c.radius), c.width) << c.radius;
    }
}

TEST(BlurEffectTest, HaloIsRebuiltOnlyWhenItsShapeChanges)
{
    GlowScene scene;
    scene.effect->setBlurRadius(10);
    scene.render();
    const int square = scene.effect->shadowBuildCount();
    scene.content->resize(60, 30);
    scene.render();
    EXPECT_EQ(scene.effect->shadowBuildCount(), square) << "square corners stretch to any size";

    scene.effect->setBorderRadius(6, QSize(40, 40));
    const int rounded = scene.effect->shadowBuildCount();
    scene.render();
    scene.render();
    EXPECT_EQ(scene.effect->shadowBuildCount(), rounded + 1) << "once for the new size";
    scene.content->resize(50, 50);
    scene.render();
    EXPECT_EQ(scene.effect->shadowBuildCount(), rounded + 2);

    const qint64 key = scene.effect->shadowPixmap().cacheKey();
    scene.effect->setBorderRadius(6, QSize(80, 80));
    EXPECT_EQ(scene.effect->shadowPixmap().cacheKey(), key) << "an equal radius changes nothing";
}

namespace {

struct AnimatedPin
{
    AnimatedPin() : view(new QWidget(&window)), animation(QRect(100, 100, 80, 60), &window, view, 15, 15) {}
    BlurEffect* effect() const { return qobject_cast<BlurEffect*>(view->graphicsEffect()); }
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
    ASSERT_NE(pin.effect(), nullptr);
    EXPECT_EQ(pin.effect()->color(), QColor(255, 255, 255));
    EXPECT_TRUE(pin.animation.isFading());

    pin.animation.setBorderColor(QColor(255, 152, 0));
    pin.animation.advance();
    const QColor early = pin.effect()->color();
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
    EXPECT_NE(pin.effect(), nullptr) << "the fade-in finishes first";
    for (int i = 2; i < PinWindowAnimation::kSteps - 5; ++i) {
        pin.animation.advance();
    }
    ASSERT_NE(pin.effect(), nullptr);
    EXPECT_LT(pin.effect()->color().alpha(), 255);
    pin.finishFadeIn();
    EXPECT_EQ(pin.effect(), nullptr);

    pin.animation.setShadowVisible(true);
    ASSERT_NE(pin.effect(), nullptr);
    EXPECT_EQ(pin.effect()->color().alpha(), 255);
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
