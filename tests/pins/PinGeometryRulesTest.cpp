// Where a pin goes on the desktop: its screen, fitting into a screen, coming back onto one, the
// pixel-ratio zoom, the wheel and the touchpad sum.
#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "keymouse/KeyMouseHelpers.h"
#include "pins/PinMouseGesture.h"
#include "pins/PinScreenRules.h"
#include "pins/PinWheelZoom.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>

namespace {

using Screens = QVector<PinScreenRules::Screen>;

// Two monitors side by side, the second with a taskbar at its bottom and another pixel ratio.
Screens twoScreens()
{
    return {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 1.0},
            {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 984), 1.5}};
}

TEST(PinScreenRulesTest, PinScreenPrefersTheWindowsScreenThenTheCorners)
{
    const Screens screens = twoScreens();
    struct Case
    {
        const char* name;
        int windowScreen;
        QRectF content;
        int expected;
    };
    const Case cases[] = {
        {"window screen meets the content", 1, QRectF(1800, 100, 300, 200), 1},
        {"window screen misses it: top-left corner", 1, QRectF(100, 100, 300, 200), 0},
        {"top-left off screen, top-right on the second", -1, QRectF(-100, 10, 2100, 50), 1},
        {"only the bottom-left corner shows", -1, QRectF(1800, -500, 100, 600), 0},
        {"only the bottom-right corner shows", -1, QRectF(-200, -200, 250, 250), 0},
        {"off every screen: the primary", -1, QRectF(5000, 5000, 10, 10), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PinScreenRules::pinScreen(screens, c.windowScreen, 0, c.content), c.expected) << c.name;
    }
    EXPECT_EQ(PinScreenRules::pinScreen(Screens(), -1, -1, QRectF(0, 0, 10, 10)), -1);
}

TEST(PinScreenRulesTest, FitShrinksToTheRatioAndKeepsTheCentreOnTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    struct Case
    {
        const char* name;
        QRectF content;
        QPointF center;
        double ratio;
        bool changes;
        double factor;
        QPointF newCenter;
    };
    const Case cases[] = {
        {"fits: nothing", QRectF(0, 0, 800, 600), QPointF(400, 300), 0.8, false, 1, QPointF()},
        {"too high: height becomes 864", QRectF(0, 0, 1368, 1026), QPointF(960, 540), 0.8, true, 864.0 / 1026,
         QPointF(960, 540)},
        {"too wide near the right edge: pulled in", QRectF(0, 0, 3840, 100), QPointF(1900, 500), 0.5, true,
         0.25, QPointF(1920 - 480, 500)},
        {"exactly the limit: nothing", QRectF(0, 0, 1920, 1080), QPointF(960, 540), 1.0, false, 1, QPointF()},
    };
    for (const Case& c : cases) {
        double factor = 1;
        QPointF center;
        EXPECT_EQ(PinScreenRules::fitToScreen(c.content, c.center, screen, c.ratio, &factor, &center), c.changes)
            << c.name;
        if (c.changes) {
            EXPECT_NEAR(factor, c.factor, 1e-9) << c.name;
            EXPECT_NEAR(center.x(), c.newCenter.x(), 1e-9) << c.name;
            EXPECT_NEAR(center.y(), c.newCenter.y(), 1e-9) << c.name;
        }
    }
}

TEST(PinScreenRulesTest, RecentreOnlyWhenTooLittleShows)
{
    const QRect available(0, 0, 1920, 1040);
    struct Case
    {
        const char* name;
        QRect content;
        bool recentre;
    };
    const Case cases[] = {
        {"wholly inside", QRect(100, 100, 20, 20), false},
        {"33 x 33 still shows", QRect(1887, 1007, 200, 200), false},
        {"32 pixels wide shows", QRect(1888, 100, 200, 200), true},
        {"off every screen", QRect(4000, 100, 200, 200), true},
        {"under the taskbar", QRect(100, 1040, 200, 40), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PinScreenRules::needsRecentre(c.content, available), c.recentre) << c.name;
    }
}

TEST(PinScreenRulesTest, PixelRatioZoomAndProbe)
{
    EXPECT_DOUBLE_EQ(PinScreenRules::pixelRatioFactor(1.0, 1.0), 1.0);
    EXPECT_NEAR(PinScreenRules::pixelRatioFactor(1.0, 1.5), 1 / std::sqrt(0.6), 1e-12);
    EXPECT_NEAR(PinScreenRules::pixelRatioFactor(1.5, 1.0), std::sqrt(0.6), 1e-12);
    const Screens screens = twoScreens();
    // Mostly on the second monitor: the part on the desktop decides.
    const QPointF probe = PinScreenRules::ratioProbe(screens, QRectF(1900, 100, 400, 100), QPointF());
    EXPECT_EQ(probe, QPointF(2100, 150));
    EXPECT_DOUBLE_EQ(PinScreenRules::pixelRatioAt(screens, 0, probe), 1.5);
    EXPECT_EQ(PinScreenRules::ratioProbe(screens, QRectF(9000, 0, 10, 10), QPointF(5, 5)), QPointF(5, 5));
    EXPECT_DOUBLE_EQ(PinScreenRules::pixelRatioAt(screens, 0, QPointF(9000, 0)), 1.0);
}

class PinWheelZoomTest : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSaved = GlobalSettings::instance().pin;
        mSavedMouse = GlobalSettings::instance().pinMouse;
        PinWheelZoom::setClockForTest([this]() { return mNow; });
        setKeyMouseWheelClockForTest([this]() { return mNow; });
    }
    void TearDown() override
    {
        PinWheelZoom::setClockForTest(nullptr);
        GlobalSettings::instance().pin = mSaved;
        GlobalSettings::instance().pinMouse = mSavedMouse;
        PinFixture::TearDown();
    }
    PinWindowPixmap* pin(int width, int height)
    {
        QMimeData mime;
        mime.setImageData(makeTestImage(width, height, qRgb(10, 20, 30)));
        auto* made = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        EXPECT_NE(made, nullptr);
        return made;
    }
    // A wheel step at the pin's centre; a touchpad step carries a pixel delta.
    bool wheel(PinWindowPixmap* p, int delta, bool touchpad)
    {
        const QPoint global = p->contentRect().center().toPoint();
        QWheelEvent event(p->mapFromGlobal(global), global, touchpad ? QPoint(0, delta) : QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        event.ignore();
        return PinWheelZoom::handle(*p, &event);
    }
    qint64 mNow = 1000;
    GlobalSettings::Pin mSaved;
    GlobalSettings::PinMouse mSavedMouse;
};

TEST_F(PinWheelZoomTest, TouchpadStepsAreSummedUntilTheyMakeANotch)
{
    struct Step
    {
        qint64 at;
        int delta;
        int expected;
    };
    struct Case
    {
        const char* name;
        QVector<Step> steps;
    };
    const Case cases[] = {
        {"three +5 within 200 ms: one notch at the third", {{0, 5, 0}, {50, 5, 0}, {100, 5, 15}}},
        {"+10 then -10: nothing", {{0, 10, 0}, {50, -10, 0}}},
        {"a pause over 200 ms starts again", {{0, 10, 0}, {250, 10, 0}, {300, 10, 20}}},
        {"one big step passes at once", {{0, 120, 120}, {10, -120, -120}}},
    };
    for (const Case& c : cases) {
        PinWheelZoom::resetAccumulation();
        for (const Step& step : c.steps) {
            EXPECT_EQ(PinWheelZoom::accumulate(step.delta, 10000 + step.at), step.expected) << c.name;
        }
    }
}

TEST_F(PinWheelZoomTest, WheelStepsFasterThanFiftyMillisecondsAreDropped)
{
    GlobalSettings::instance().pin.mouseWheelScaleMode = 2;
    PinWindowPixmap* p = pin(400, 300);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(wheel(p, 120, false));
    EXPECT_NEAR(p->scale(), 1.1, 1e-9);
    mNow += 20;
    EXPECT_FALSE(wheel(p, 120, false)) << "too soon after the last step";
    EXPECT_NEAR(p->scale(), 1.1, 1e-9);
    mNow += 50;
    EXPECT_TRUE(wheel(p, 120, false));
    EXPECT_NEAR(p->scale(), 1.2, 1e-9);
}

TEST_F(PinWheelZoomTest, TouchpadZoomWaitsForAWholeNotch)
{
    GlobalSettings::instance().pin.mouseWheelScaleMode = 2;
    PinWindowPixmap* p = pin(400, 300);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 2; ++i) {
        mNow += 60;
        EXPECT_TRUE(wheel(p, 5, true)) << "a short step is taken and kept";
        EXPECT_DOUBLE_EQ(p->scale(), 1.0);
    }
    mNow += 60;
    wheel(p, 5, true);
    EXPECT_NEAR(p->scale(), 1.1, 1e-9);
}

TEST_F(PinWheelZoomTest, ScaleModeOffOrThumbnailZoomOffLeaveTheWheel)
{
    PinWindowPixmap* p = pin(400, 300);
    ASSERT_NE(p, nullptr);
    GlobalSettings::instance().pin.mouseWheelScaleMode = 0;
    EXPECT_FALSE(wheel(p, 120, false));
    GlobalSettings::instance().pin.mouseWheelScaleMode = 2;
    GlobalSettings::instance().pin.enableWheelZoomInRoiMode = false;
    p->setDisplayMode(1, p->contentRect().center().toPoint());
    mNow += 100;
    EXPECT_FALSE(wheel(p, 120, false));
    EXPECT_DOUBLE_EQ(p->scale(), 1.0);
}

TEST_F(PinWheelZoomTest, ShiftWheelScrollsTheThumbnailInsideTheSource)
{
    PinWindowPixmap* p = pin(400, 300);
    ASSERT_NE(p, nullptr);
    p->setDisplayMode(1, p->contentRect().center().toPoint());
    const QRectF start = p->roiRect();
    const QPoint global = p->contentRect().center().toPoint();
    QWheelEvent down(p->mapFromGlobal(global), global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier,
                     Qt::NoScrollPhase, false);
    EXPECT_TRUE(PinWheelZoom::handle(*p, &down));
    EXPECT_DOUBLE_EQ(p->roiRect().top(), start.top() + 48);
    for (int i = 0; i < 20; ++i) {
        PinWheelZoom::handle(*p, &down);
    }
    EXPECT_DOUBLE_EQ(p->roiRect().bottom(), 300.0) << "the region stops at the source's bottom";
}

class PinPlacementTest : public PinWheelZoomTest
{
};

// A new pin larger than its screen is shrunk to 95 % of it, then the set-up's fit to 80 %.
TEST_F(PinPlacementTest, NewPinLargerThanTheScreenIsFittedAndKeptOnIt)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect g = screen->geometry();
    GlobalSettings::instance().pin.fitToScreen = true;
    GlobalSettings::instance().pin.pinPosition = 2;
    PinWindowPixmap* p = pin(g.width() * 2, g.height() * 3);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->pinData().getDouble(QStringLiteral("WinScaleVal")), 0.95 / 3, 1e-9);
    EXPECT_NEAR(p->contentRect().height(), 0.8 * g.height(), 1.0);
    EXPECT_TRUE(QRectF(g).contains(p->contentRect()));
}

// Everything a new pin sets up is in its first data file: closing many fresh pins at once then
// writes no data file again.
TEST_F(PinPlacementTest, NewPinIsCompleteInItsFirstDataFile)
{
    PinWindowPixmap* p = pin(120, 90);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->pinData().isDirty());
    EXPECT_TRUE(p->pinData().contains(QStringLiteral("Transform")));
    EXPECT_EQ(p->relatedFiles().filter(QStringLiteral(".png")).size(), 1);
}

TEST_F(PinPlacementTest, PinPositionSettingPlacesTheNewPin)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    GlobalSettings::instance().pin.pinPosition = 2;
    PinWindowPixmap* centred = pin(100, 80);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->contentRect().center(), QRectF(screen->geometry()).center());
    GlobalSettings::instance().pin.pinPosition = 1;
    const QPoint cursor = screen->geometry().center() + QPoint(37, 23);
    QCursor::setPos(cursor);
    ASSERT_EQ(QCursor::pos(), cursor);
    PinWindowPixmap* atMouse = pin(60, 40);
    ASSERT_NE(atMouse, nullptr);
    EXPECT_EQ(atMouse->contentRect().center(), QPointF(cursor));
}

TEST_F(PinPlacementTest, PinOffEveryScreenComesBackToThePrimaryScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    PinWindowPixmap* p = pin(100, 80);
    ASSERT_NE(p, nullptr);
    p->setCenterPos(QPointF(-5000, -5000));
    p->MakeSureDisplayed();
    EXPECT_EQ(p->contentRect().center().toPoint(), screen->availableGeometry().center());

    // A pin showing 40 x 40 pixels of itself stays.
    const QRect area = screen->availableGeometry();
    const QPointF edge(area.right() + 1 - 40 + 50, area.bottom() + 1 - 40 + 40);
    p->setCenterPos(edge);
    p->MakeSureDisplayed();
    EXPECT_EQ(p->centerPos(), edge);
}

TEST_F(PinPlacementTest, OlderPropertiesBuildTheTransform)
{
    struct Case
    {
        const char* name;
        double scale;
        QPoint flip;
        int angle;
        QSizeF shown;
    };
    const Case cases[] = {
        {"scale 2", 2.0, QPoint(1, 1), 0, QSizeF(400, 200)},
        {"mirrored", 1.0, QPoint(-1, 1), 0, QSizeF(200, 100)},
        {"quarter turn", 1.0, QPoint(1, 1), 90, QSizeF(100, 200)},
    };
    for (const Case& c : cases) {
        PinWindowPixmap* p = pin(200, 100);
        ASSERT_NE(p, nullptr);
        PinWindowData& data = p->pinData();
        data.remove(QStringLiteral("Transform"));
        data.setDouble(QStringLiteral("WinScaleVal"), c.scale);
        data.setValue(QStringLiteral("WinFlip"), c.flip);
        data.setValue(QStringLiteral("WinRotateAngle"), c.angle);
        p->saveData();
        const int id = p->recordId();
        PinWindowRoute* next = restart();
        PinWindow* back = nullptr;
        for (PinWindow* open : next->pins()) {
            if (open->recordId() == id) {
                back = open;
            }
        }
        ASSERT_NE(back, nullptr) << c.name;
        auto* pixmap = qobject_cast<PinWindowPixmap*>(back);
        ASSERT_NE(pixmap, nullptr);
        EXPECT_TRUE(pixmap->pinData().contains(QStringLiteral("Transform"))) << c.name;
        EXPECT_EQ(pixmap->contentRect().size(), c.shown) << c.name;
        if (c.angle != 0) {
            const QRectF mapped = pixmap->viewTransform().mapRect(QRectF(0, 0, 200, 100));
            EXPECT_EQ(mapped.topLeft(), QPointF(0, 0)) << c.name << ": the turned content starts at the origin";
        }
        pixmap->closePin();
        settle();
    }
}

TEST(PinContentDragTest, DragImageIsAtMost256PixelsASide)
{
    struct Case
    {
        QSize content;
        QSize expected;
    };
    const Case cases[] = {
        {QSize(100, 50), QSize(100, 50)},
        {QSize(512, 128), QSize(256, 64)},
        {QSize(128, 1024), QSize(32, 256)},
        {QSize(1000, 999), QSize(256, 255)},
    };
    for (const Case& c : cases) {
        QPixmap content(c.content);
        content.fill(Qt::red);
        EXPECT_EQ(PinMouseGesture::contentDragImage(content).size(), c.expected) << c.content.width();
    }
}

} // namespace
