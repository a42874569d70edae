// The key tips panel of the overlay: its rows per state, the wheel's key text and the rule that
// it steps aside for the selection, the action bar and the cursor.
#include "OverlayTestSupport.h"
#include "screenshot/ShotInfoBars.h"

#include "editor/PointInfoWidget.h"
#include "screenshot/QKeyLabel.h"
#include "screenshot/ShortcutTipsWidget.h"
#include "support/LogCapture.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

using namespace velmo::test;

namespace {

TEST(QKeyLabel, WheelKeysReadWithTheirModifiersOthersInNativeText)
{
    struct Case
    {
        int key;
        const char* text;
    };
    const std::vector<Case> cases{
        {QKeyLabel::kWheelKey, "Wheel"},
        {QKeyLabel::kWheelKey | Qt::ControlModifier, "Ctrl+Wheel"},
        {QKeyLabel::kWheelKey | Qt::MetaModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier,
         "Ctrl+Shift+Alt+Win+Wheel"},
        {Qt::CTRL | Qt::Key_C, "Ctrl+C"},
        {Qt::Key_Comma, ","},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QKeyLabel::keyText(QKeySequence(c.key)), QString::fromLatin1(c.text)) << c.text;
    }
    QKeyLabel label;
    label.setKeys({QKeySequence(Qt::Key_R), QKeySequence(Qt::SHIFT | Qt::Key_R)});
    EXPECT_EQ(label.text(), QStringLiteral("R / Shift+R"));
}

class OverlayTips : public OverlayFixture
{
protected:
    ShortcutTipsWidget* tips() const { return view->shortcutTips(); }
};

TEST_F(OverlayTips, EachStateListsItsRows)
{
    ASSERT_NE(tips(), nullptr);
    const QString move = QStringLiteral("Move mouse cursor");
    const QString history = QStringLiteral("View screenshot history");
    const QString areas = QStringLiteral("Use the history screenshot area");
    const QString cursor = QStringLiteral("Show or hide the cursor");
    // The overlay starts in the rectangle mode; the key switches to the next one.
    const QString mode = QStringLiteral("Switch to Free screenshot");
    const QString text = QStringLiteral("Detect text and copy");
    const QString longShot = QStringLiteral("Long screenshot/Record video");
    const QString pin = QStringLiteral("Pin to screen");
    const QString clear = QStringLiteral("Clear all marks");
    const QString brush = QStringLiteral("Adjust brush size/color transparency");
    const QString toggle = QStringLiteral("Toggle detection window or element");
    const QString serial = QStringLiteral("Decrease serial number/Increase serial number");
    struct Case
    {
        int status;
        bool serialTool;
        QStringList rows;
    };
    const std::vector<Case> cases{
        {2, false, {move, history, areas, cursor, mode}},
        {4, false, {move, text, history, areas, cursor, mode, toggle, longShot, pin}},
        {8, false, {move, cursor}},
        {16, false, {move, text, cursor, longShot, pin, clear}},
        {32, false, {move, brush, text, longShot, pin, clear}},
        {32, true, {move, brush, text, longShot, pin, clear, serial}},
        {16, true, {move, text, cursor, longShot, pin, clear}},
    };
    for (const Case& c : cases) {
        view->setScreenshotStatus(c.status);
        tips()->setSerialTipsVisible(c.serialTool);
        tips()->updateStatus(c.status);
        EXPECT_EQ(tips()->visibleDescriptions(), c.rows) << c.status << " serial " << c.serialTool;
    }
}

TEST_F(OverlayTips, TheModeRowNamesTheModeTheKeySwitchesTo)
{
    ASSERT_NE(tips(), nullptr);
    struct Case
    {
        int mode;
        const char* row;
    };
    const std::vector<Case> cases{
        {TrigerGraphicRectSelectItem::ModeFree, "Switch to Polygon screenshot"},
        {TrigerGraphicRectSelectItem::ModePolygon, "Switch to Multi-window screenshot"},
        {TrigerGraphicRectSelectItem::ModeWindow, "Switch to Rectangle screenshot"},
        {TrigerGraphicRectSelectItem::ModeRect, "Switch to Free screenshot"},
    };
    view->setScreenshotStatus(ScreenShotView::StatusSectionReset);
    tips()->updateStatus(ScreenShotView::StatusSectionReset);
    for (const Case& c : cases) {
        item->setSelectMode(c.mode);
        EXPECT_TRUE(tips()->visibleDescriptions().contains(QLatin1String(c.row)))
            << c.mode << ": " << qPrintable(tips()->visibleDescriptions().join(QStringLiteral(" | ")));
    }
}

TEST_F(OverlayTips, TheElementRowExistsOnlyWithElementDetection)
{
    const QString elements = QStringLiteral("Select the parent or a child element");
    for (int detection : {0, 1, 2}) {
        setOverlayDetection(detection);
        ShortcutTipsWidget tipsPanel(view);
        tipsPanel.updateStatus(ScreenShotView::StatusPresetSelected);
        EXPECT_EQ(tipsPanel.visibleDescriptions().contains(elements), detection == 2) << detection;
    }
}

TEST_F(OverlayTips, ThePanelStepsAsideForTheSelectionTheBarAndTheCursor)
{
    ShortcutTipsWidget* panel = tips();
    ASSERT_NE(panel, nullptr);
    QGraphicsProxyWidget* proxy = panel->graphicsProxyWidget();
    ASSERT_NE(proxy, nullptr);
    // A screen large enough for the panel, the cursor on it away from the corner.
    monitors.addMonitor(3, QStringLiteral("C"), QRect(128, 0, 1600, 1000));
    capture.addMonitor(3, QSize(1600, 1000));
    JuxScreenManager::release();
    JuxScreenManager::init({&engine, nullptr});
    QCursor::setPos(1700, 20);
    panel->setAvoidRect(0, QRect(0, 0, 64, 48));
    panel->setAvoidRect(1, QRect());
    ASSERT_TRUE(panel->reposition());
    const QRect placed = panel->panelRect();
    EXPECT_EQ(placed.left(), 128 + 10);
    EXPECT_EQ(placed.bottom() + 1, 1000 - 10);
    ASSERT_FALSE(placed.contains(QCursor::pos()));
    EXPECT_TRUE(proxy->isVisible());
    panel->setAvoidRect(1, placed.adjusted(5, 5, -5, -5));
    EXPECT_FALSE(proxy->isVisible());
    panel->setAvoidRect(1, QRect());
    EXPECT_TRUE(proxy->isVisible());
    QCursor::setPos(placed.center());
    panel->updateVisibility();
    EXPECT_FALSE(proxy->isVisible());
    LogCapture logs;
    panel->setAvoidRect(2, QRect(0, 0, 5, 5));
    EXPECT_TRUE(logs.contains("[ShortcutTipsWidget::setAvoidRect] Invalid avoid rect type: 2"));
}

// A screen of 1024x600 at twice the density holds 300 device-independent pixels: the ten rows of
// a window hovered with element detection on reached past its top. The panel keeps inside every
// screen with its margin, shrunk as a whole where it must, its texts still of a readable size;
// on a screen with room it keeps its full size.
TEST_F(OverlayTips, ThePanelFitsTheScreenItShowsOn)
{
    struct Case
    {
        QSize screen;
        qreal dpi;
        bool shrunk;
    };
    const std::vector<Case> cases{
        {QSize(1024, 600), 96, false},  {QSize(1024, 600), 144, false}, {QSize(1024, 600), 192, true},
        {QSize(1920, 1080), 96, false}, {QSize(1920, 1080), 192, false},
    };
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    const auto setDpi = [](qreal value) {
        QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(QGuiApplication::primaryScreen(), value,
                                                                     value);
        QWindowSystemInterface::flushWindowSystemEvents();
    };
    setOverlayDetection(2);
    velmo::platform::MonitorHandle handle = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height() << " at " << c.dpi);
        setDpi(c.dpi);
        // Each case a screen of its own, right of the ones before.
        const QRect screen(QPoint(128 + int(handle - 3) * 2000, 0), c.screen);
        monitors.addMonitor(handle, QStringLiteral("C%1").arg(handle), screen);
        capture.addMonitor(handle, c.screen);
        ++handle;
        JuxScreenManager::release();
        JuxScreenManager::init({&engine, nullptr});
        QCursor::setPos(screen.right() - 5, screen.top() + 5);
        ShortcutTipsWidget panel(view);
        // A window hovered: the state with the most rows.
        panel.updateStatus(ScreenShotView::StatusPresetSelected);
        ASSERT_EQ(panel.visibleDescriptions().size(), 10);
        ASSERT_TRUE(panel.reposition());
        const QRect room = screen.adjusted(10, 10, -10, -10);
        EXPECT_TRUE(room.contains(panel.panelRect())) << "panel at " << panel.panelRect().x() << ","
                                                      << panel.panelRect().y() << " " << panel.panelRect().width()
                                                      << "x" << panel.panelRect().height();
        EXPECT_EQ(panel.panelRect().bottom(), room.bottom());
        EXPECT_EQ(panel.scale() < 1.0, c.shrunk) << panel.scale();
        // Texts of at least 9 device-independent pixels.
        for (QLabel* label : panel.findChildren<QLabel*>()) {
            if (!label->isHidden()) {
                EXPECT_GE(QFontInfo(label->font()).pixelSize(), 9 * c.dpi / 96) << qPrintable(label->text());
            }
        }
        // Back to the state with fewer rows, the panel grows again where they fit.
        panel.updateStatus(ScreenShotView::StatusSelecting);
        EXPECT_EQ(panel.scale(), 1.0);
        EXPECT_TRUE(room.contains(panel.panelRect()));
    }
    setDpi(dpi);
}

// Two screens of 1024x600: at ratio 2 the loupe beside the cursor covered the panel's texts. While
// both show they never overlap: the loupe takes a side of the cursor clear of the panel, and where
// no side is left the panel gives way. At ratios 1 and 1.5 there is room for both somewhere; at 2 a
// loupe 390 pixels high leaves none beside the panel's five rows.
class OverlayTipsOnASmallScreen : public OverlayTips
{
protected:
    OverlayTipsOnASmallScreen()
    {
        useMonitorSize(QSize(1024, 600));
    }
};

TEST_F(OverlayTipsOnASmallScreen, TheLoupeAndThePanelNeverOverlap)
{
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    const auto setDpi = [](qreal value) {
        QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(QGuiApplication::primaryScreen(), value,
                                                                     value);
        QWindowSystemInterface::flushWindowSystemEvents();
    };
    struct Case
    {
        qreal dpi;
        bool roomForBoth;
    };
    for (const Case& c : {Case{96, true}, Case{144, true}, Case{192, false}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.dpi << " dpi");
        setDpi(c.dpi);
        // A new overlay takes the ratio.
        delete view;
        QCursor::setPos(5, 5);
        view = newView();
        // The auxiliary lines on: the loupe follows the cursor everywhere.
        view->setShowAuxiliary(true);
        ShortcutTipsWidget* panel = tips();
        ASSERT_NE(panel, nullptr);
        int bothShown = 0;
        for (int y = 8; y < 600; y += 48) {
            for (int x = 8; x < 1024; x += 64) {
                QCursor::setPos(x, y);
                const QPoint at = view->viewport()->mapFromGlobal(QPoint(x, y));
                QMouseEvent move(QEvent::MouseMove, at, QPoint(x, y), Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier);
                QCoreApplication::sendEvent(view->viewport(), &move);
                PointInfoWidget* loupe = nullptr;
                for (PointInfoWidget* made : view->findChildren<PointInfoWidget*>()) {
                    if (made->isVisible()) {
                        loupe = made;
                    }
                }
                ASSERT_NE(loupe, nullptr) << x << "," << y;
                if (!panel->graphicsProxyWidget()->isVisible()) {
                    continue;
                }
                ++bothShown;
                const QRect covered = loupe->geometry().intersected(panel->panelRect());
                EXPECT_TRUE(covered.isEmpty())
                    << "cursor at " << x << "," << y << ": the loupe covers " << covered.width() << "x"
                    << covered.height() << " of the panel";
            }
        }
        EXPECT_EQ(bothShown > 0, c.roomForBoth) << bothShown;
    }
    setDpi(dpi);
}

TEST_F(OverlayTips, APanelMadeBeforeTheShotIsPlacedForTheCursorAtTheShot)
{
    QCursor::setPos(5, 5); // on A
    std::unique_ptr<ScreenShotView> shot(new ScreenShotView(ScreenShotView::prepareScreenShotBgLayer(false), nullptr));
    shot->setOwnWindowIdsProvider([] { return QVector<quint64>(); });
    shot->resize(monitorSize.width() * 2, monitorSize.height());
    shot->prepareAhead();
    ShortcutTipsWidget* made = shot->shortcutTips();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->panelRect().left(), 10);

    QCursor::setPos(monitorSize.width() + 5, 5); // on B when the shot starts
    shot->bgLayer()->syncScreens(true);
    shot->refreshScreenShot();
    EXPECT_EQ(shot->shortcutTips(), made);
    EXPECT_EQ(made->panelRect().left(), monitorSize.width() + 10);
    EXPECT_EQ(shot->findChildren<ShotInfoBars*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

} // namespace
