#include "LineTestFixture.h"

#include "editor/CenterColorBlock.h"
#include "editor/PointInfoWidget.h"
#include "editor/ZoomWidget.h"

#include <QCursor>
#include <QGraphicsRectItem>
#include <QLabel>

using velmo::test::LineTestFixture;

namespace {

class LoupeTest : public LineTestFixture
{
protected:
    void SetUp() override
    {
        LineTestFixture::SetUp();
        saved = GlobalSettings::instance().screenshot;
        LocalStorage.remove(QLatin1String(PointInfoWidget::kColorFormatNameKey));
    }
    void TearDown() override
    {
        GlobalSettings::instance().screenshot = saved;
        LineTestFixture::TearDown();
    }
    std::unique_ptr<PointInfoWidget> loupe()
    {
        return std::make_unique<PointInfoWidget>(nullptr, canvas.scene);
    }
    GlobalSettings::Screenshot& settings() { return GlobalSettings::instance().screenshot; }

    GlobalSettings::Screenshot saved;
};

} // namespace

TEST_F(LoupeTest, ThePowerSetsCellsAndSize)
{
    struct Case
    {
        int power;
        QSize cells;
        QSize hint;
    };
    const Case cases[] = {
        {11, QSize(15, 9), QSize(165, 99)},
        {5, QSize(33, 20), QSize(165, 100)},
        {0, QSize(165, 99), QSize(165, 99)},   // read as power 1
        {1000, QSize(2, 1), QSize(200, 100)}, // read as power 100
    };
    for (const Case& c : cases) {
        settings().magnifierPower = c.power;
        ZoomWidget zoom(nullptr);
        zoom.setZoom(ZoomWidget::usablePower(c.power));
        EXPECT_EQ(zoom.cells(), c.cells) << c.power;
        EXPECT_EQ(zoom.sizeHint(), c.hint) << c.power;
    }
}

TEST_F(LoupeTest, ShowsTheColourUnderTheCursor)
{
    auto* block = new QGraphicsRectItem(QRectF(100, 100, 50, 50));
    block->setBrush(QColor(10, 200, 30));
    block->setPen(Qt::NoPen);
    canvas.scene->addItem(block);
    auto widget = loupe();
    widget->setViewPos(QPoint(120, 130));
    EXPECT_EQ(widget->colorBlock()->color(), QColor(10, 200, 30));
    EXPECT_EQ(widget->colorText(), QStringLiteral("rgb(10, 200, 30)"));
    EXPECT_EQ(widget->colorLabel()->text(), widget->colorText());
    EXPECT_FALSE(widget->zoomWidget()->source().isNull());
    EXPECT_FALSE(widget->positionLabel()->text().isEmpty());
}

TEST_F(LoupeTest, PlacementStaysOnTheScreen)
{
    struct Case
    {
        const char* name;
        QPoint cursor;
        QPoint expected;
    };
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(165, 200);
    const QPoint offset(10, 20);
    const Case cases[] = {
        {"right and below", QPoint(100, 100), QPoint(110, 120)},
        {"near the bottom-right corner: above and left", QPoint(1900, 1070), QPoint(1900 - 10 - 165, 1070 - 20 - 200)},
        {"near the right edge only: left", QPoint(1850, 100), QPoint(1850 - 10 - 165, 120)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointInfoWidget::placement(c.cursor, size, offset, screen), c.expected) << c.name;
    }
    EXPECT_EQ(PointInfoWidget::placement(QPoint(5, 5), QSize(300, 300), offset, QRect(0, 0, 200, 200)), QPoint(0, 0))
        << "a loupe larger than the screen keeps to its left and top edges";
}

// The overlay's key panel in the bottom-left corner of a 1024x600 screen: the loupe takes the first
// side of the cursor clear of it that lies inside the screen, and keeps its usual side where none
// is left (the panel gives way then).
TEST_F(LoupeTest, PlacementKeepsClearOfThePanelWhereASideIsFree)
{
    struct Case
    {
        const char* name;
        QPoint cursor;
        QRect panel;
        QPoint expected;
    };
    const QRect screen(0, 0, 1024, 600);
    const QSize size(300, 250);
    const QPoint offset(20, 40);
    const QRect panel(10, 330, 400, 260);
    const Case cases[] = {
        {"clear of the panel: right and below", QPoint(500, 50), panel, QPoint(520, 90)},
        {"below would cover it: above", QPoint(150, 300), panel, QPoint(170, 10)},
        {"left and below would cover it: left and above", QPoint(710, 300), panel, QPoint(390, 10)},
        {"the panel out of the way: the usual side", QPoint(150, 300), QRect(), QPoint(170, 340)},
        {"no side clear: the usual side", QPoint(150, 300), QRect(0, 0, 1024, 600), QPoint(170, 340)},
    };
    for (const Case& c : cases) {
        const QPoint at = PointInfoWidget::placement(c.cursor, size, offset, screen, c.panel);
        EXPECT_EQ(at, c.expected) << c.name << ": at " << at.x() << "," << at.y();
        EXPECT_TRUE(screen.contains(QRect(at, size))) << c.name;
    }
}

TEST_F(LoupeTest, ColourFormatsFromTheSettings)
{
    struct Case
    {
        const char* name;
        QString formats;
        bool rowShown;
        QString first;
    };
    const Case cases[] = {
        {"the defaults", QStringLiteral("1:RGB:rgb(%Re, %Gr, %Bl);1:#HEX:#%Rex%Grx%Blx"), true, QStringLiteral("RGB")},
        {"every format off", QStringLiteral("0:RGB:rgb(%Re, %Gr, %Bl);0:#HEX:#%Rex%Grx%Blx"), false, QString()},
        {"damaged text", QStringLiteral(";;:::\\"), true, QStringLiteral("RGB")},
        {"only well-formed items", QStringLiteral("garbage;1:#HEX:#%Rex%Grx%Blx"), true, QStringLiteral("#HEX")},
    };
    for (const Case& c : cases) {
        settings().magnifierColorFormat = c.formats;
        auto widget = loupe();
        EXPECT_EQ(widget->isColorRowShown(), c.rowShown) << c.name;
        if (c.rowShown) {
            EXPECT_EQ(widget->currentFormat().name, c.first) << c.name;
        }
    }
}

TEST_F(LoupeTest, SwitchingCyclesTheEnabledFormatsAndIsRemembered)
{
    settings().magnifierColorFormat =
        QStringLiteral("1:RGB:rgb(%Re, %Gr, %Bl);0:BGR:bgr(%Bl, %Gr, %Re);1:#HEX:#%Rex%Grx%Blx;1:HSV:hsv(%Hu, %Sb%, %Va%)");
    auto widget = loupe();
    EXPECT_EQ(widget->currentFormat().name, QStringLiteral("RGB"));
    widget->switchColorFormat();
    EXPECT_EQ(widget->currentFormat().name, QStringLiteral("#HEX"));
    widget->switchColorFormat();
    EXPECT_EQ(widget->currentFormat().name, QStringLiteral("HSV"));
    EXPECT_EQ(loupe()->currentFormat().name, QStringLiteral("HSV")) << "the next loupe starts there";
    widget->switchColorFormat();
    EXPECT_EQ(widget->currentFormat().name, QStringLiteral("RGB"));

    settings().magnifierColorFormat = QStringLiteral("1:RGB:rgb(%Re, %Gr, %Bl);0:BGR:bgr(%Bl, %Gr, %Re)");
    auto single = loupe();
    single->switchColorFormat();
    EXPECT_EQ(single->currentFormat().name, QStringLiteral("RGB")) << "one format: nothing to switch";
}

TEST_F(LoupeTest, TheCoordinateLabelFollowsTheContentSetting)
{
    settings().magnifierContent = 239 & ~128;
    EXPECT_TRUE(loupe()->positionLabel()->isHidden());
    settings().magnifierContent = 239;
    EXPECT_FALSE(loupe()->positionLabel()->isHidden());
}

TEST_F(LoupeTest, ShortcutTipsAreOptional)
{
    settings().magnifyingShortCutTips = false;
    EXPECT_FALSE(loupe()->hasCoordinateModeTip());
    settings().magnifyingShortCutTips = true;
    EXPECT_TRUE(loupe()->hasCoordinateModeTip());
}

TEST_F(LoupeTest, TheEditorMakesTheLoupeWithoutAMaker)
{
    std::unique_ptr<PointInfoLoupe> made(PointInfoLoupe::create(nullptr, canvas.scene));
    EXPECT_NE(dynamic_cast<PointInfoWidget*>(made.get()), nullptr);
}
