#include "widget2/SweepEffect.h"
#include "widget2/EdgeSweepEffect.h"

#include "TestAnimations.h"

#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using JuxWidget2::EdgeSweepEffect;
using JuxWidget2::SweepEffect;

namespace SweepEffectTestHelpers {

// An opaque black widget with a transparent strip at the right.
class BlackBox : public QWidget
{
public:
    BlackBox() { resize(120, 60); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRect(0, 0, 100, 60), Qt::black);
    }
};

// The box inside a blue window, shown: the effect takes its source from the widget's own painting
// on screen, so the result is read back from the window.
QImage renderWith(SweepEffect* effect, double progress)
{
    QWidget window;
    window.resize(120, 60);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* box = new BlackBox;
    box->setParent(&window);
    box->setGraphicsEffect(effect);
    effect->setProgress(progress);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of the painted area carry light, and whether the transparent strip stayed so.
struct Lit
{
    int lit = 0;
    bool stripClear = true;
};

Lit measure(const QImage& image)
{
    Lit out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (x >= 100) {
                out.stripClear = out.stripClear && px == qRgb(0, 0, 255);
            } else if (qRed(px) > 8) {
                ++out.lit;
            }
        }
    }
    return out;
}

} // namespace SweepEffectTestHelpers

using SweepEffectTestHelpers::Lit;
using SweepEffectTestHelpers::measure;
using SweepEffectTestHelpers::renderWith;

TEST(SweepEffect, ParametersAreBoundedWrappedAndNonFiniteIgnored)
{
    SweepEffect effect;
    QSignalSpy changed(&effect, &SweepEffect::sigParametersChanged);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double in;
        double stored;
    } angles[] = {{-30, 330}, {720, 0}, {45, 45}, {nan, 45}, {std::numeric_limits<double>::infinity(), 45}};
    for (const auto& a : angles) {
        effect.setAngle(a.in);
        EXPECT_DOUBLE_EQ(effect.angle(), a.stored) << a.in;
    }
    effect.setWidthRatio(0);
    EXPECT_DOUBLE_EQ(effect.widthRatio(), 0.01);
    effect.setOpacity(3);
    EXPECT_DOUBLE_EQ(effect.opacity(), 1.0);
    effect.setSoftness(nan);
    EXPECT_DOUBLE_EQ(effect.softness(), 1.0);
    effect.setLoopCount(0);
    EXPECT_EQ(effect.loopCount(), 1);
    effect.setLoopCount(-1);
    EXPECT_EQ(effect.loopCount(), -1);
    effect.setLoopCount(-5);
    EXPECT_EQ(effect.loopCount(), 1);
    effect.setDuration(-10);
    EXPECT_EQ(effect.duration(), 0);
    effect.setColor(QColor());
    EXPECT_EQ(effect.color(), QColor(Qt::white));
    effect.setMode(SweepEffect::Mode(7));
    EXPECT_EQ(effect.mode(), SweepEffect::Mode::Sweep);
    EXPECT_GT(changed.count(), 0);
}

TEST(SweepEffect, ModesAtBothEndsOfTheTravel)
{
    const struct
    {
        SweepEffect::Mode mode;
        double progress;
        bool coloured; // every painted pixel lit, else none
    } cases[] = {
        {SweepEffect::Mode::Sweep, 0.0, false},  {SweepEffect::Mode::Sweep, 1.0, false}, {SweepEffect::Mode::Reveal, 0.0, true},
        {SweepEffect::Mode::Reveal, 1.0, false}, {SweepEffect::Mode::Cover, 0.0, false}, {SweepEffect::Mode::Cover, 1.0, true},
    };
    for (const auto& c : cases) {
        auto* effect = new SweepEffect;
        effect->setMode(c.mode);
        effect->setOpacity(1.0);
        const Lit lit = measure(renderWith(effect, c.progress));
        EXPECT_EQ(lit.lit, c.coloured ? 100 * 60 : 0) << int(c.mode) << " at " << c.progress;
        EXPECT_TRUE(lit.stripClear) << int(c.mode) << " at " << c.progress;
    }
    auto* middle = new SweepEffect;
    const Lit lit = measure(renderWith(middle, 0.5));
    EXPECT_GT(lit.lit, 0);
    EXPECT_LT(lit.lit, 100 * 60) << "a band, not a cover";
    EXPECT_TRUE(lit.stripClear) << "transparent areas never receive light";
    auto* invisible = new SweepEffect;
    invisible->setColor(QColor(255, 255, 255, 0));
    EXPECT_EQ(measure(renderWith(invisible, 0.5)).lit, 0);
}

TEST(SweepEffect, TemplateRebuiltOnlyWhenItsInputsChange)
{
    SweepEffect effect;
    effect.prepareTemplateForTest(QSize(1920, 1080), 1.0);
    effect.prepareTemplateForTest(QSize(1920, 1080), 1.0);
    effect.setProgress(0.7);
    effect.setOpacity(0.3);
    effect.prepareTemplateForTest(QSize(1920, 1080), 1.0);
    EXPECT_EQ(effect.templateBuildCountForTest(), 1);
    effect.setAngle(10);
    effect.prepareTemplateForTest(QSize(1920, 1080), 1.0);
    effect.prepareTemplateForTest(QSize(800, 600), 1.0);
    effect.prepareTemplateForTest(QSize(800, 600), 2.0);
    EXPECT_EQ(effect.templateBuildCountForTest(), 4);
    // Huge sources are capped near 2048 x 2048 template pixels.
    effect.setMode(SweepEffect::Mode::Reveal);
    effect.prepareTemplateForTest(QSize(20000, 20000), 1.0);
    const QPixmap t = effect.templateForTest();
    EXPECT_LE(double(t.width()) * t.height(), 4194304.0 * 1.01);
    effect.prepareTemplateForTest(QSize(0, 0), 1.0);
    EXPECT_FALSE(effect.templateForTest().isNull());
}

TEST(SweepEffect, StartWithoutAnimationFinishesAtOnceAndStopNeverFinishes)
{
    const struct
    {
        const char* what;
        bool animationsOn;
        int duration;
        bool enabled;
    } cases[] = {
        {"animations off", false, 4000, true},
        {"zero duration", true, 0, true},
        {"disabled effect", true, 4000, false},
    };
    for (const auto& c : cases) {
        JuxWidget2::ThemeControl::instance()->setAnimationEnable(c.animationsOn);
        SweepEffect effect;
        effect.setDuration(c.duration);
        effect.setEnabled(c.enabled);
        QSignalSpy progress(&effect, &SweepEffect::sigProgressChanged);
        QSignalSpy finished(&effect, &SweepEffect::sigFinished);
        effect.start(true);
        ASSERT_EQ(progress.count(), 1) << c.what;
        EXPECT_DOUBLE_EQ(progress.at(0).at(0).toDouble(), 1.0) << c.what;
        EXPECT_EQ(finished.count(), 1) << c.what;
    }
    JuxWidget2::ThemeControl::instance()->setAnimationEnable(true);
    SweepEffect effect;
    QSignalSpy finished(&effect, &SweepEffect::sigFinished);
    effect.start(true);
    EXPECT_EQ(effect.state(), QAbstractAnimation::Running);
    EXPECT_DOUBLE_EQ(effect.progress(), 0.1);
    effect.stop();
    EXPECT_EQ(finished.count(), 0);
    effect.setLoopCount(1);
    effect.setDuration(60);
    effect.start(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 2000))
        << "the last loop's natural end";
    effect.start(true);
    effect.setDuration(0);
    EXPECT_EQ(finished.count(), 2) << "a zero duration finishes a running sweep";
    EXPECT_DOUBLE_EQ(effect.progress(), 1.0);
}

TEST(EdgeSweepEffect, LightOnlyAlongEdgesAndNothingWithoutStrength)
{
    const struct
    {
        double strength;
        double threshold;
        bool lit;
    } cases[] = {{3.0, 0.08, true}, {0.0, 0.08, false}, {3.0, 1.0, false}};
    for (const auto& c : cases) {
        auto* effect = new EdgeSweepEffect;
        effect->setOpacity(1.0);
        effect->setWidthRatio(2.0);
        effect->setSoftness(0.0);
        effect->setEdgeStrength(c.strength);
        effect->setEdgeThreshold(c.threshold);
        const QImage image = renderWith(effect, 0.5);
        const Lit lit = measure(image);
        EXPECT_EQ(lit.lit > 0, c.lit) << c.strength << " " << c.threshold;
        EXPECT_TRUE(lit.stripClear);
        if (c.lit) {
            // The black box's inside has no edge: its centre stays dark.
            EXPECT_LT(qRed(image.pixel(50, 30)), 8);
        }
    }
}

namespace SweepEffectTestHelpers {

// A sweep that composes every frame with a painter around drawLight(), as an effect with its own
// light does: the reference the band composite must match to the bit.
class PainterSweep : public SweepEffect
{
public:
    PainterSweep() { setComposesWithPainter(true); }
};

// Content with every kind of pixel the light meets: a gradient from clear to opaque, an opaque
// block, a half transparent one and a clear strip.
class Mixed : public QWidget
{
public:
    Mixed() { resize(200, 100); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 180, 100);
        g.setColorAt(0, QColor(255, 0, 0, 0));
        g.setColorAt(1, QColor(20, 40, 220, 255));
        p.fillRect(QRect(0, 0, 180, 100), g);
        p.fillRect(QRect(20, 10, 50, 40), QColor(250, 200, 30));
        p.fillRect(QRect(90, 50, 60, 40), QColor(10, 120, 60, 128));
    }
};

struct SweepSetup
{
    SweepEffect::Mode mode;
    double angle;
    double opacity;
    double softness;
    double widthRatio;
    double firstProgress;
    double progress;
};

void apply(SweepEffect* effect, const SweepSetup& c)
{
    effect->setMode(c.mode);
    effect->setAngle(c.angle);
    effect->setOpacity(c.opacity);
    effect->setSoftness(c.softness);
    effect->setWidthRatio(c.widthRatio);
    effect->setColor(QColor(255, 240, 200, 230));
}

// The frame an effect composes over the mixed content, shown in a window; `progress` values one
// after another, each painted.
QImage compositeAfter(SweepEffect* effect, std::initializer_list<double> progress)
{
    QWidget window;
    window.resize(200, 100);
    auto* content = new Mixed;
    content->setParent(&window);
    content->setGraphicsEffect(effect);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const double p : progress) {
        effect->setProgress(p);
        window.repaint();
    }
    return effect->compositeForTest();
}

// A black box in a blue window with a narrow hard band across its middle, so that its left
// edge stays unlit; the box's colour, a child's colour and its place can change.
struct LitBox
{
    LitBox()
    {
        window.resize(160, 60);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 255));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        box = new QWidget(&window);
        box->resize(120, 60);
        colour(box, Qt::black);
        child = new QWidget(box);
        child->setGeometry(100, 0, 20, 20);
        colour(child, Qt::black);
        effect = new SweepEffect;
        effect->setOpacity(1.0);
        effect->setSoftness(0.0);
        effect->setWidthRatio(0.1);
        effect->setAngle(0);
        box->setGraphicsEffect(effect);
        effect->setProgress(0.5);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.repaint();
    }
    static void colour(QWidget* widget, const QColor& c)
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, c);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    QRgb pixel(int x, int y)
    {
        window.repaint();
        return window.screen()->grabWindow(window.winId()).toImage().pixel(x, y) | 0xff000000u;
    }
    QWidget window;
    QWidget* box;
    QWidget* child;
    SweepEffect* effect;
};

} // namespace SweepEffectTestHelpers

TEST(SweepEffect, BandCompositeEqualsThePainterComposite)
{
    using SweepEffectTestHelpers::SweepSetup;
    const SweepSetup cases[] = {
        {SweepEffect::Mode::Sweep, 30, 0.65, 1.0, 0.2, 0.3, 0.6},
        {SweepEffect::Mode::Sweep, 100, 1.0, 0.0, 0.3, 0.5, 0.4},
        {SweepEffect::Mode::Sweep, 210, 0.3, 0.5, 0.2, 0.7, 0.2},
        {SweepEffect::Mode::Reveal, 30, 0.65, 1.0, 0.65, 0.2, 0.5},
        {SweepEffect::Mode::Cover, 300, 0.999, 0.2, 0.4, 0.8, 0.3},
        {SweepEffect::Mode::Sweep, 0, 0.01, 0.0, 0.05, 0.45, 0.55},
    };
    for (const auto& c : cases) {
        auto* band = new SweepEffect;
        auto* painter = new SweepEffectTestHelpers::PainterSweep;
        SweepEffectTestHelpers::apply(band, c);
        SweepEffectTestHelpers::apply(painter, c);
        // The band composite moves from where it was; the reference is painted afresh.
        const QImage fast = SweepEffectTestHelpers::compositeAfter(band, {c.firstProgress, c.progress});
        const QImage reference = SweepEffectTestHelpers::compositeAfter(painter, {c.progress});
        ASSERT_FALSE(reference.isNull());
        EXPECT_EQ(fast.convertToFormat(QImage::Format_ARGB32_Premultiplied), reference)
            << int(c.mode) << " at " << c.angle << " degrees, opacity " << c.opacity << ", progress "
            << c.firstProgress << " then " << c.progress;
    }
}

TEST(SweepEffect, WidgetPixelsTakenAgainWhenTheWidgetChanges)
{
    using SweepEffectTestHelpers::LitBox;
    {
        LitBox scene;
        const int renders = scene.effect->sourceRenderCountForTest();
        scene.effect->setProgress(0.55);
        EXPECT_EQ(scene.pixel(2, 30), qRgb(0, 0, 0));
        EXPECT_EQ(scene.effect->sourceRenderCountForTest(), renders) << "the band alone moved";
    }
    {
        // Drawn elsewhere (a grab of the widget alone), the widget's pixels sit at its origin.
        LitBox scene;
        LitBox::colour(scene.box, Qt::green);
        scene.box->move(20, 0);
        EXPECT_EQ(scene.pixel(22, 30), qRgb(0, 255, 0));
        const QImage grabbed = scene.box->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(grabbed.pixel(2, 30), qRgb(0, 255, 0));
        EXPECT_EQ(scene.pixel(22, 30), qRgb(0, 255, 0));
    }
    const struct
    {
        const char* what;
        void (*change)(LitBox&);
        QPoint at;
        QRgb expected;
    } cases[] = {
        {"the widget repaints",
         [](LitBox& s) { LitBox::colour(s.box, Qt::green); },
         {2, 30},
         qRgb(0, 255, 0)},
        {"a child repaints", [](LitBox& s) { LitBox::colour(s.child, Qt::red); }, {110, 5}, qRgb(255, 0, 0)},
        {"the widget moves", [](LitBox& s) { s.box->move(30, 0); }, {2, 30}, qRgb(0, 0, 255)},
        {"the widget moves", [](LitBox& s) { s.box->move(30, 0); }, {32, 30}, qRgb(0, 0, 0)},
        {"the window scrolls it", [](LitBox& s) { s.window.scroll(30, 0); }, {2, 30}, qRgb(0, 0, 255)},
        {"the window scrolls it", [](LitBox& s) { s.window.scroll(30, 0); }, {32, 30}, qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        LitBox scene;
        c.change(scene);
        EXPECT_EQ(scene.pixel(c.at.x(), c.at.y()), c.expected) << c.what;
    }
}
