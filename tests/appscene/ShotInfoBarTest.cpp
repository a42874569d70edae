// The bars beside the overlay's selection: where the info bar and the button bar stand for
// selections near every screen edge, how the button bar avoids the tool bar and the mouse, the
// size text in every display choice, and the info bar following the view's states.
#include "screenshot/ShotInfoBar.h"
#include "OverlayDetectionSetting.h"
#include "base/seams/ShotHandoffSeam.h"
#include "configuration/ConfStorage.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShotInfoBarPlacement.h"
#include "screenshot/ShotInfoBars.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "support/StoreFolder.h"
#include "support/fakes/FakeGraphicsCapture.h"
#include "support/fakes/FakeMonitorSystem.h"
#include "utils/JuxLocalStorage.h"

#include <QCursor>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace ShotInfoBarPlacement;

namespace {

const QRect kScreen(0, 0, 1920, 1080);

struct InfoBarCase
{
    const char* name;
    QRect selection;
    QPoint expected;
};

TEST(ShotInfoBarPlacement, InfoBarTakesTheFirstSideWhereItFits)
{
    // Bar 200 x 30, margin 12: above needs 42 rows, left 212 columns.
    const InfoBarCase cases[] = {
        {"room above", QRect(300, 300, 400, 200), QPoint(300, 300 - 42)},
        {"at the top: left", QRect(300, 10, 400, 200), QPoint(300 - 212, 10)},
        {"top-left corner: right", QRect(5, 10, 400, 200), QPoint(5 + 399 + 12, 10)},
        {"top band full width: below", QRect(0, 10, 1920, 200), QPoint(0, 209 + 12)},
        {"full screen: inside", kScreen, QPoint(0, 0)},
        {"above would cross the top by one row", QRect(300, 41, 400, 200), QPoint(300 - 212, 41)},
        {"above just fits", QRect(300, 42, 400, 200), QPoint(300, 0)},
        {"below would leave the screen: inside", QRect(0, 10, 1920, 1050), QPoint(0, 10)},
    };
    for (const InfoBarCase& c : cases) {
        EXPECT_EQ(infoBarPos(c.selection, kScreen, QSize(200, 30), 12.0), c.expected) << c.name;
    }
}

TEST(ShotInfoBarPlacement, InfoBarStaysOnTheSelectionsOwnScreen)
{
    // Second screen to the right in view coordinates: "left" would reach into the first.
    const QRect second(1920, 0, 1280, 1024);
    EXPECT_EQ(infoBarPos(QRect(1930, 5, 300, 200), second, QSize(200, 30), 12.0), QPoint(1930 + 299 + 12, 5));
}

struct ButtonBarCase
{
    const char* name;
    QRect selection;
    bool editing;
    bool preferLeftInside;
    QRect toolBar;
    QRect expected;
    bool openLeft;
};

TEST(ShotInfoBarPlacement, ButtonBarBesideInsideAndOffTheToolBar)
{
    // Bar 44 x 200, widest panel 150, gap 8, margin 12: t = 20 between selection and bar.
    const QSize bar(44, 200);
    const ButtonBarCase cases[] = {
        {"room on the right", QRect(400, 300, 600, 400), false, false, {}, QRect(1019, 296, 44, 200), false},
        {"right too narrow for the panel: left",
         QRect(800, 300, 1000, 400),
         false,
         false,
         {},
         QRect(800 - 20 - 44, 296, 44, 200),
         true},
        {"no room for a panel anywhere, bar fits right",
         QRect(180, 300, 1650, 400),
         false,
         false,
         {},
         QRect(1849, 296, 44, 200),
         false},
        {"no room for a panel, bar fits only left",
         QRect(100, 300, 1790, 400),
         false,
         false,
         {},
         QRect(36, 296, 44, 200),
         true},
        {"no room at all: right edge inside",
         QRect(10, 300, 1900, 400),
         false,
         false,
         {},
         QRect(1909 + 1 - 20 - 44, 320, 44, 200),
         false},
        {"inside while editing, sent left by the mouse",
         QRect(10, 300, 1900, 400),
         true,
         true,
         {},
         QRect(30, 320, 44, 200),
         false},
        {"sent left but not editing: right edge",
         QRect(10, 300, 1900, 400),
         false,
         true,
         {},
         QRect(1846, 320, 44, 200),
         false},
        {"low selection: clamped to the screen bottom",
         QRect(400, 1000, 300, 60),
         false,
         false,
         {},
         QRect(719, 880, 44, 200),
         false},
        {"tool bar over the bar: moved above it", QRect(400, 300, 600, 400), false, false,
         QRect(1000, 450, 300, 40), QRect(1019, 450 - 12 - 200, 44, 200), false},
        {"tool bar at the top: moved below it", QRect(400, 100, 600, 400), false, false,
         QRect(1000, 10, 300, 230), QRect(1019, 240 + 12, 44, 200), false},
    };
    for (const ButtonBarCase& c : cases) {
        ButtonBarInput in;
        in.selection = c.selection;
        in.screen = kScreen;
        in.bar = bar;
        in.panelWidth = 150;
        in.gap = 8;
        in.margin = 12;
        in.editing = c.editing;
        in.preferLeftInside = c.preferLeftInside;
        in.toolBar = c.toolBar;
        const ButtonBarResult r = buttonBarRect(in);
        EXPECT_EQ(r.rect, c.expected) << c.name;
        EXPECT_EQ(r.panelsOpenLeft, c.openLeft) << c.name;
        if (!c.toolBar.isEmpty()) {
            EXPECT_FALSE(r.rect.intersects(c.toolBar)) << c.name;
        }
    }
}

TEST(ShotInfoBarPlacement, ButtonBarWithNoFreeRowTakesTheLeastCoveredOne)
{
    ButtonBarInput in;
    in.selection = QRect(400, 300, 600, 400);
    in.screen = QRect(0, 0, 1920, 500);
    in.bar = QSize(44, 200);
    in.gap = 8;
    in.margin = 12;
    // Neither above nor below the tool bar is on the screen: rows 300..499 cover it least.
    in.toolBar = QRect(1000, 20, 300, 380);
    EXPECT_EQ(buttonBarRect(in).rect, QRect(1019, 300, 44, 200));
    // A tool bar as tall as the screen covers every row alike: the lowest top wins.
    in.toolBar = QRect(1030, 0, 300, 500);
    EXPECT_EQ(buttonBarRect(in).rect, QRect(1019, 0, 44, 200));
}

struct MouseCase
{
    const char* name;
    QPoint mouse;
    bool current;
    bool expected;
};

TEST(ShotInfoBarPlacement, BarInsideTheSelectionGivesWayToTheMouse)
{
    const QRect selection(10, 300, 1900, 400);
    const QRect barInside(1846, 320, 44, 200);
    const int reach = mouseReach(1.0);
    const MouseCase cases[] = {
        {"near, right half: to the left", QPoint(1800, 400), false, true},
        {"near the left bar, left half: back right", QPoint(100, 400), true, false},
        {"just within reach", QPoint(1846 - 80, 320), false, true},
        {"out of reach: unchanged", QPoint(1846 - 81, 400), false, false},
        {"far away: unchanged", QPoint(900, 650), true, true},
    };
    for (const MouseCase& c : cases) {
        const QRect bar = c.current ? QRect(30, 320, 44, 200) : barInside;
        EXPECT_EQ(sideForMouse(bar, selection, c.mouse, reach, c.current), c.expected) << c.name;
    }
    // A bar outside the selection never moves for the mouse.
    EXPECT_FALSE(sideForMouse(QRect(1920 - 44, 320, 44, 200), QRect(10, 300, 1000, 400), QPoint(1900, 400),
                              reach, false));
    EXPECT_EQ(gap(1.5), 12);
    EXPECT_EQ(mouseReach(1.25), 100);
}

struct SizeTextCase
{
    const char* name;
    QRect rect;
    int items;
    int unit;
    double ratio;
    QString expected;
};

TEST(ShotInfoBarText, EveryDisplayChoice)
{
    const QRect r(10, 20, 300, 200);
    const SizeTextCase cases[] = {
        {"position, size and px", r, 7, 0, 1.0, QStringLiteral("10,20  300 \u00D7 200  px")},
        {"size only", r, 2, 0, 1.0, QStringLiteral("300 \u00D7 200 ")},
        {"position only", r, 1, 0, 1.0, QStringLiteral("10,20  ")},
        {"size in dp, rounded half up", r, 6, 1, 1.5, QStringLiteral("200 \u00D7 133  dp")},
        {"dp position", QRect(15, 45, 3, 3), 1, 1, 2.0, QStringLiteral("8,23  ")},
        {"ratio ignored for px", r, 2, 0, 2.0, QStringLiteral("300 \u00D7 200 ")},
        {"nothing chosen", r, 0, 0, 1.0, QString()},
    };
    for (const SizeTextCase& c : cases) {
        EXPECT_EQ(ShotInfoBar::formatSizeText(c.rect, c.items, c.unit, c.ratio), c.expected) << c.name;
    }
}

class RecordingHandoff : public ShotHandoffSeam
{
public:
    RecordingHandoff() { ShotHandoffSeam::install(this); }
    ~RecordingHandoff() override { ShotHandoffSeam::install(nullptr); }
    void playShutterSound(int) override {}
    void trackShotAction(const QString&, const QString&, bool) override {}
};

class InfoBarInOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velmo::test::setOverlayDetection(0);
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        JuxScreenManager::release();
        monitors.addMonitor(1, QStringLiteral("A"), QRect(0, 0, 800, 600), true);
        capture.addMonitor(1, QSize(800, 600))->setImage(QImage(800, 600, QImage::Format_RGB32));
        JuxScreenManager::init({&engine, nullptr});
        QCursor::setPos(5, 5);
        view = new ScreenShotView(ScreenShotView::prepareScreenShotBgLayer(), nullptr);
        view->setOwnWindowIdsProvider([] { return QVector<quint64>(); });
        view->resize(800, 600);
        view->refreshScreenShot();
        bars = view->findChild<ShotInfoBars*>();
    }
    void TearDown() override
    {
        delete view;
        JuxScreenManager::release();
    }

    velmo::test::StoreFolder storeDir;
    velmo::test::FakeMonitorSystem monitors;
    velmo::test::FakeGraphicsCapture capture;
    int engine = 2;
    RecordingHandoff handoff;
    ScreenShotView* view = nullptr;
    ShotInfoBars* bars = nullptr;
};

TEST_F(InfoBarInOverlay, ShowsTheSelectionAboveItAndHidesWhenReset)
{
    ASSERT_NE(bars, nullptr);
    EXPECT_FALSE(bars->infoBarProxy()->isVisible());
    view->selectItem()->setRect(QRectF(200, 300, 250, 120));
    view->setScreenshotStatus(ScreenShotView::StatusSelected);
    ASSERT_TRUE(bars->infoBarProxy()->isVisible());
    EXPECT_EQ(bars->infoBar()->sizeText(), QStringLiteral("200,300  250 \u00D7 120  px"));
    const QRect bar(bars->infoBarProxy()->pos().toPoint(), bars->infoBar()->size());
    EXPECT_EQ(bar.left(), 200);
    EXPECT_LT(bar.bottom(), 300);
    // The bar takes clicks only once the area is chosen.
    EXPECT_NE(bars->infoBarProxy()->acceptedMouseButtons(), Qt::NoButton);
    view->setScreenshotStatus(ScreenShotView::StatusSectionReset);
    EXPECT_FALSE(bars->infoBarProxy()->isVisible());
}

TEST_F(InfoBarInOverlay, OfferedAreaShowsTheBarWithoutTakingClicks)
{
    view->selectItem()->setRect(QRectF(0, 0, 800, 600));
    view->setScreenshotStatus(ScreenShotView::StatusPresetSelected);
    ASSERT_TRUE(bars->infoBarProxy()->isVisible());
    EXPECT_EQ(bars->infoBarProxy()->pos().toPoint(), QPoint(0, 0));
    EXPECT_EQ(bars->infoBarProxy()->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_TRUE(bars->infoBar()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
