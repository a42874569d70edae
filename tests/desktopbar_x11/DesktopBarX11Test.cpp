// The desktop bar's windows on a real X server with openbox, with and without a compositing
// manager, in light and dark mode: what takes the pointer and what shows of the windows below.
#include "desktopbar/ToolBall.h"
#include "desktopbar/ToolBallDropZone.h"
#include "desktopbar/ToolBallMenu.h"
#include "desktopbar/ToolBallMenuItem.h"
#include "desktopbar/ToolBallMorePanel.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxLocalStorage.h"

#include "XTestInput.h"
#include "desktopbar_x11/dragsource/DragSourceRun.h"
#include "platform/desktop/WindowStateService.h"
#include "support/EventCount.h"
#include "support/HeldProcess.h"
#include "support/PointerSeen.h"
#include "support/Readability.h"
#include "support/ScreenShows.h"
#include "support/StoreFolder.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"
#include "support/X11WindowTools.h"
#include "support/XcbClient.h"

#include <xcb/shape.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor kBelowColour(40, 90, 170);

// An ordinary window of another kind below the bar, counting the presses it gets.
class BelowWindow : public QWidget
{
public:
    BelowWindow() { setWindowFlags(Qt::Window | Qt::FramelessWindowHint); }
    int presses = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kBelowColour); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

struct Look
{
    bool compositor;
    JuxStyleTheme::ThemeMode theme;
};

std::string lookName(const ::testing::TestParamInfo<Look>& info)
{
    return std::string(info.param.compositor ? "xcompmgr" : "plain") +
           (info.param.theme == JuxStyleTheme::Dark ? "_dark" : "_light");
}

QList<DesktopBarAction> sampleActions()
{
    const QList<QPair<QString, ushort>> entries{{QStringLiteral("screenshot"), 0xE69C},
                                                {QStringLiteral("pin"), 0xE617},
                                                {QStringLiteral("delayScreenshot"), 0xE69E},
                                                {QStringLiteral("ocr"), 0xE9CE},
                                                {QStringLiteral("longScreenshot"), 0xE61A},
                                                {QStringLiteral("gif"), 0xE7A6},
                                                {QStringLiteral("translate"), 0xE67A},
                                                {QStringLiteral("tableRecognition"), 0xE674},
                                                {QStringLiteral("formulaRecognition"), 0xE683}};
    QList<DesktopBarAction> list;
    for (const auto& entry : entries) {
        list.append({entry.first, entry.first, QString(), QString(QChar(entry.second)), entry.first});
    }
    return list;
}

QColor rootPixel(const QPoint& global)
{
    const QImage image = velmo::test::rootArea(QRect(global, QSize(1, 1)));
    return image.isNull() ? QColor() : QColor(image.pixel(0, 0));
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

class DesktopBarX11 : public ::testing::TestWithParam<Look>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        ASSERT_TRUE(xtest.isOpen());
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        QString error;
        if (GetParam().compositor) {
            ASSERT_TRUE(compositor.start(&error)) << qPrintable(error);
        }
        JuxStyleTheme::instance()->setThemeMode(GetParam().theme);
        shotDir = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
        if (shotDir.isEmpty()) {
            shotDir = dir.path();
        }
        QDir().mkpath(shotDir);

        below.setGeometry(QRect(400, 200, 900, 500));
        below.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
        ball = std::make_unique<ToolBall>();
        menu = std::make_unique<ToolBallMenu>(ball.get(), nullptr);
        ball->setMenu(menu.get());
        actions = sampleActions();
        menu->setActions(actions, show, more, hidden);
        ball->setActions(&actions, &show, &more, &hidden);
        // What the controller does on hover.
        QObject::connect(ball.get(), &ToolBall::sigHoverEnter, menu.get(), [this] {
            if (!menu->isExpanded()) {
                menu->expand();
            }
        });
        QObject::connect(menu.get(), &ToolBallMenu::sigMouseEnter, ball.get(), [this] { ball->setMenuHovered(true); });
        ball->move(700, 350);
        ball->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ball.get()));
        // Exposed is not yet painted: the window below and the ball's body stand on the screen.
        const QPoint besideBall = below.geometry().topLeft() + QPoint(20, 20);
        const double r = ball->pixelRatio();
        const QPoint ballBody = ball->mapToGlobal(QPoint(int(52 * r), int(70 * r)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QGuiApplication::sync();
                return near(rootPixel(besideBall), kBelowColour) && !near(rootPixel(ballBody), kBelowColour);
            },
            10000))
            << "the ball or the window below is not on the screen";
    }

    void TearDown() override
    {
        menu.reset();
        ball.reset();
        xtest.moveTo(QPoint(5, 5));
        xtest.sync();
    }

    void click(const QPoint& global)
    {
        xtest.moveTo(global);
        xtest.button(1, true);
        xtest.button(1, false);
        xtest.sync();
    }

    void shoot(const QString& name, const QRect& area)
    {
        // Only what lies on the screen: the shadow margins may stand beyond it.
        const QImage image = velmo::test::rootArea(area.intersected(QGuiApplication::primaryScreen()->geometry()));
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        const QString file = QStringLiteral("%1/desktopbar-%2-%3.png")
                                 .arg(shotDir, name, QString::fromStdString(lookName({GetParam(), 0})));
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }

    velmo::test::StoreFolder dir;
    XTestInput xtest;
    velmo::test::CompositorSession compositor;
    QString shotDir;
    BelowWindow below;
    QList<DesktopBarAction> actions;
    QString show = QStringLiteral("screenshot,pin,delayScreenshot");
    QString more = QStringLiteral("ocr,longScreenshot,gif,translate,tableRecognition,formulaRecognition");
    QString hidden;
    std::unique_ptr<ToolBall> ball;
    std::unique_ptr<ToolBallMenu> menu;
};

TEST_P(DesktopBarX11, TheBallsMarginLetsThePointerAndTheDesktopThrough)
{
    const double r = ball->pixelRatio();
    EXPECT_EQ(velmo::test::xwininfoGeometry(QString::number(ball->winId())).size(),
              QSize(int(104 * r), int(104 * r)));
    const QPoint margin = ball->mapToGlobal(QPoint(int(4 * r), int(100 * r)));
    // The desktop shows through the margin: no black square without a compositing manager.
    EXPECT_TRUE(near(rootPixel(margin), kBelowColour)) << rootPixel(margin).name().toStdString();
    const QPoint bodyEdge = ball->mapToGlobal(QPoint(int(34 * r), int(52 * r)));
    EXPECT_FALSE(near(rootPixel(bodyEdge), kBelowColour));

    QSignalSpy clicked(ball.get(), &ToolBall::sigClicked);
    click(margin);
    (void)QTest::qWaitFor([&] { return below.presses == 1; }, 3000);
    ASSERT_EQ(below.presses, 1);
    EXPECT_EQ(clicked.count(), 0);
    click(ball->mapToGlobal(QPoint(int(52 * r), int(52 * r))));
    (void)QTest::qWaitFor([&] { return clicked.count() == 1; }, 3000);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(below.presses, 1);

    // A click on the ball never takes the keyboard focus.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(ball->winId()), QStringLiteral("WM_HINTS")});
    ASSERT_TRUE(xprop.waitForFinished(5000));
    EXPECT_TRUE(QString::fromUtf8(xprop.readAllStandardOutput()).contains(QStringLiteral("input or input focus: False")));
    shoot(QStringLiteral("ball"), ball->geometry());
}

TEST_P(DesktopBarX11, HoverUnfoldsTheRowAndMoreOpensThePanel)
{
    const double r = ball->pixelRatio();
    xtest.moveTo(ball->mapToGlobal(QPoint(int(52 * r), int(52 * r))));
    xtest.sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible() && menu->expandProgress() == 1.0; }, 3000));
    EXPECT_TRUE(menu->isBallOnLeftHalf());
    EXPECT_GT(menu->x(), ball->x());
    EXPECT_EQ(menu->items().size(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ball->isAnimating(); }, 3000));
    ASSERT_TRUE(velmo::test::waitScreenShows(ball.get()));
    ASSERT_TRUE(velmo::test::waitScreenShows(menu.get()));
    shoot(QStringLiteral("ball-menu"), ball->geometry().united(menu->geometry()));

    // Along the row to More, which opens the panel below it.
    ToolBallMenuItem* moreButton = menu->moreButton();
    const QPoint first = menu->items().first()->mapToGlobal(menu->items().first()->rect().center());
    xtest.moveTo(first);
    xtest.sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isItemHovered(); }, 3000));
    xtest.moveTo(moreButton->mapToGlobal(moreButton->rect().center()));
    xtest.sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->morePanel()->isShown(); }, 3000));
    EXPECT_EQ(menu->morePanel()->items().size(), 6);
    ASSERT_TRUE(velmo::test::waitScreenShows(menu->morePanel()));
    shoot(QStringLiteral("more-panel"), menu->geometry().united(menu->morePanel()->geometry()));
}

// The row's and the panel's buttons name what they do when the pointer rests on them, though
// neither window is ever active.
TEST_P(DesktopBarX11, RestingOnAButtonShowsItsName)
{
    const double r = ball->pixelRatio();
    xtest.moveTo(ball->mapToGlobal(QPoint(int(52 * r), int(52 * r))));
    xtest.sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible() && menu->expandProgress() == 1.0; }, 3000));
    ToolBallMenuItem* moreButton = menu->moreButton();
    xtest.moveTo(moreButton->mapToGlobal(moreButton->rect().center()));
    xtest.sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->morePanel()->isShown(); }, 3000));
    const QList<ToolBallMenuItem*> buttons{menu->morePanel()->items().first(), menu->items().first()};
    for (ToolBallMenuItem* button : buttons) {
        SCOPED_TRACE(button->toolTip().toStdString());
        ASSERT_FALSE(button->toolTip().isEmpty());
        // A hand resting on a button trembles a little: each small move asks for the tip again.
        const QPoint centre = button->mapToGlobal(button->rect().center());
        const auto named = [&] { return QToolTip::isVisible() && QToolTip::text() == button->toolTip(); };
        bool shown = false;
        for (int nudge = 0; nudge < 5 && !shown; ++nudge) {
            xtest.moveTo(centre + QPoint(nudge % 2, nudge % 2));
            xtest.sync();
            shown = QTest::qWaitFor(named, 1500);
        }
        EXPECT_TRUE(shown) << "shown: " << QToolTip::text().toStdString();
    }
}

TEST_P(DesktopBarX11, TheToolbarIsDraggedByItsGlyphAndSnapsToTheEdge)
{
    ball->hide();
    menu->setToolbarMode(true);
    menu->expand();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    // The grip takes the pointer once the bar is painted: its input shape comes with the paint.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->expandProgress() == 1.0; }, 3000));
    ASSERT_TRUE(velmo::test::waitScreenShows(menu.get()));
    const double r = menu->pixelRatio();
    const QRect bar = menu->toolbarGlobalRect();
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint grip = bar.topLeft() + QPoint(int(24 * r), int(24 * r));
    const QPoint target(a.left() + int(12 * r) + int(24 * r), 500);
    // Each step is handled before the next, as a hand sees the bar follow.
    velmo::test::PointerSeen seen;
    xtest.moveTo(grip);
    xtest.button(1, true);
    xtest.sync();
    ASSERT_TRUE(seen.waitFor(QEvent::MouseButtonPress, grip));
    for (int step = 1; step <= 10; ++step) {
        const QPoint at = grip + (target - grip) * step / 10;
        xtest.moveTo(at);
        xtest.sync();
        ASSERT_TRUE(seen.waitFor(QEvent::MouseMove, at)) << step;
    }
    xtest.button(1, false);
    xtest.sync();
    (void)QTest::qWaitFor([&] { return menu->toolbarGlobalRect().left() == a.left() + int(4 * r); }, 3000);
    ASSERT_EQ(menu->toolbarGlobalRect().left(), a.left() + int(4 * r));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("JuxDesktopBar.ToolbarPosX"), 0).toInt(), menu->x());
    EXPECT_EQ(LocalStorage.get(QStringLiteral("JuxDesktopBar.ToolbarPosY"), 0).toInt(), menu->y());
    // The close cross shows while the pointer is over the bar.
    xtest.moveTo(menu->toolbarGlobalRect().center());
    xtest.sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isMouseInside(); }, 3000));
    ASSERT_TRUE(velmo::test::waitScreenShows(menu.get()));
    shoot(QStringLiteral("toolbar"), menu->geometry());
}

TEST_P(DesktopBarX11, TheDropZoneStandsInForTheBallAndTheToolbar)
{
    ToolBallDropZone zone;
    ball->hide();
    zone.showForBall(ball->geometry(), ball->ballRect(), ball->pixelRatio());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zone));
    ASSERT_TRUE(velmo::test::waitScreenShows(&zone));
    const QPoint inside = ball->ballRect().center() + QPoint(0, ball->ballRect().height() / 3);
    EXPECT_FALSE(near(rootPixel(inside), kBelowColour));
    shoot(QStringLiteral("dropzone-ball"), zone.geometry());
    zone.showForToolbar(QRect(500, 600, 300, 52), 12, 1.0);
    ASSERT_TRUE(velmo::test::waitScreenShows(&zone));
    shoot(QStringLiteral("dropzone-toolbar"), zone.geometry());
    zone.hideZone();
}

TEST_P(DesktopBarX11, TheBallsMenusAreReadableInEitherMode)
{
    for (bool context : {true, false}) {
        QRect area;
        velmo::test::AreaColours colours;
        bool shown = false;
        // The menu runs its own loop: it is looked at from there, once the screen shows it.
        QElapsedTimer running;
        running.start();
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup) {
                QGuiApplication::sync();
                shown = velmo::test::screenShows(popup);
                if (!shown && running.elapsed() < 10000) {
                    return;
                }
                look.stop();
                area = popup->geometry();
                const QImage image = velmo::test::rootArea(area);
                // The first entry's row: its text stands out from the menu's ground.
                colours = velmo::test::areaColours(image, QRect(0, 0, image.width(), qMin(image.height(), 30)), 80);
                shoot(context ? QStringLiteral("context-menu") : QStringLiteral("close-menu"), area);
                popup->close();
            }
        });
        look.start(20);
        if (context) {
            ball->showContextMenu(ball->mapToGlobal(QPoint(52, 52)), false);
        } else {
            ball->showCloseMenu(ball->mapToGlobal(QPoint(80, 30)), false);
        }
        ASSERT_FALSE(area.isEmpty()) << context;
        EXPECT_TRUE(shown) << context << ": the screen never showed the menu";
        EXPECT_GT(colours.contrasting, 20) << context;
    }
}

struct DragCase
{
    QString what;    // the drag source's argument
    QString dropped; // what the ball reports: a file name or a text; empty when refused
};

TEST_P(DesktopBarX11, AnotherProgramsDragReachesTheDropZoneInTheBallsPlace)
{
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString png = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(picture.save(png));
    QStringList dropped;
    QObject::connect(ball.get(), &ToolBall::sigDropReceived, [&dropped](const QMimeData* mime) {
        dropped << (mime->hasUrls() ? mime->urls().value(0).toLocalFile() : mime->text());
    });
    const QList<DragCase> cases{{QStringLiteral("file:") + png, png},
                                {QStringLiteral("text:pin this text"), QStringLiteral("pin this text")},
                                {QStringLiteral("other"), QString()}};
    const double r = ball->pixelRatio();
    const QPoint target = ball->mapToGlobal(QPoint(int(52 * r), int(52 * r)));
    for (const DragCase& c : cases) {
        dropped.clear();
        DragSourceRun source;
        ASSERT_TRUE(source.start(c.what));
        ASSERT_TRUE(source.dragTo(xtest, target)) << c.what.toStdString() << ": the drag never began";
        if (!c.dropped.isEmpty()) {
            // The zone takes the ball's place under the pointer; the drag goes on over it.
            EXPECT_TRUE(source.trembleUntilTaken(xtest, target)) << c.what.toStdString() << ": not taken";
        } else {
            // The ball has heard of a few positions over it, each of which it could have taken.
            velmo::test::EventCount positions(QEvent::DragMove);
            ball->windowHandle()->installEventFilter(&positions);
            EXPECT_TRUE(source.trembleUntil(xtest, target, [&] { return positions.count >= 3; }))
                << c.what.toStdString() << ": the ball heard of no positions";
            ball->windowHandle()->removeEventFilter(&positions);
        }
        if (!c.dropped.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !ball->isVisible() && ball->dropZone()->isOnScreen(); }, 10000))
                << c.what.toStdString();
            // The button goes up once the zone has heard of the drag: the source drops on the
            // window it last heard from, until the next move the ball that gave way.
            EXPECT_TRUE(source.trembleUntil(xtest, target, [&] { return ball->dropZone()->dragMoves() > 0; }))
                << c.what.toStdString() << ": the zone never heard of the drag";
        }
        xtest.button(1, false);
        xtest.sync();
        EXPECT_EQ(source.answer(), c.dropped.isEmpty() ? QStringLiteral("drop=0") : QStringLiteral("drop=1"))
            << c.what.toStdString();
        EXPECT_EQ(dropped, c.dropped.isEmpty() ? QStringList() : QStringList{c.dropped}) << c.what.toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ball->isVisible() && !ball->dropZone()->isVisible(); }, 2000))
            << c.what.toStdString();
    }
}

// Counts the drag moves and leaves a widget gets.
class DragEvents : public QObject
{
public:
    int moves = 0;
    int leaves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        moves += event->type() == QEvent::DragMove ? 1 : 0;
        leaves += event->type() == QEvent::DragLeave ? 1 : 0;
        return false;
    }
};

// The window manager maps the drop zone a moment after the ball took the drag (here: only once it
// is let go on; it is held before the drag reaches the ball, after it passed on the press). Until
// then the ball keeps the drag: a pointer moving on over it does not carry the drag to the window
// below, and a release there drops on the ball.
TEST_P(DesktopBarX11, TheBallKeepsTheDragUntilItsDropZoneIsOnTheScreen)
{
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString png = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(picture.save(png));
    QStringList dropped;
    QObject::connect(ball.get(), &ToolBall::sigDropReceived,
                     [&dropped](const QMimeData* mime) { dropped << mime->urls().value(0).toLocalFile(); });
    DragEvents onBall;
    ball->installEventFilter(&onBall);
    const qint64 windowManager = velmo::test::WindowManagerSession::shared().processId();
    ASSERT_GT(windowManager, 0) << "a window manager this test did not start";
    DragSourceRun source;
    ASSERT_TRUE(source.start(QStringLiteral("file:") + png));
    const double r = ball->pixelRatio();
    const QPoint target = ball->mapToGlobal(QPoint(int(52 * r), int(52 * r)));
    ASSERT_TRUE(source.dragTo(xtest, target - QPoint(int(80 * r), 0)));
    ASSERT_TRUE(source.waitDragging());
    {
        velmo::test::HeldProcess held(windowManager);
        ASSERT_TRUE(held.waitStopped(30000));
        ASSERT_TRUE(source.trembleUntilTaken(xtest, target)) << "not taken";
        EXPECT_FALSE(ball->dropZone()->isOnScreen());
        // Moves over the ball after it took the drag: the source tells the ball of each, or
        // leaves it for the window below.
        int nth = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                xtest.tremble(target, nth++);
                return onBall.moves >= 3 || onBall.leaves > 0;
            },
            20000));
        EXPECT_EQ(onBall.leaves, 0);
        xtest.button(1, false);
        xtest.sync();
        EXPECT_EQ(source.answer(), QStringLiteral("drop=1"));
    }
    EXPECT_EQ(dropped, QStringList{png});
    EXPECT_TRUE(QTest::qWaitFor([&] { return ball->isVisible() && !ball->dropZone()->isVisible(); }, 10000));
}

QRegion shapeOf(quint32 window, xcb_shape_kind_t kind)
{
    velmo::test::XcbClient x;
    QRegion region;
    auto* reply = xcb_shape_get_rectangles_reply(x.conn(), xcb_shape_get_rectangles(x.conn(), window, kind), nullptr);
    if (!reply) {
        return region;
    }
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i) {
        region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    }
    free(reply);
    return region;
}

TEST(WindowShapeX11, InputAndBoundingRegionsAreSetAndGivenBack)
{
    QWidget window;
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(50, 50, 120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto id = static_cast<quint32>(window.winId());
    auto& service = velmo::platform::WindowStateService::instance();
    const QRegion input = QRegion(10, 10, 30, 20) + QRegion(60, 40, 5, 5);
    const QRegion bounding(0, 0, 100, 70);
    ASSERT_TRUE(service.setInputRegion(id, input));
    ASSERT_TRUE(service.setBoundingRegion(id, bounding));
    EXPECT_EQ(shapeOf(id, XCB_SHAPE_SK_INPUT), input);
    EXPECT_EQ(shapeOf(id, XCB_SHAPE_SK_BOUNDING), bounding);
    ASSERT_TRUE(service.setInputRegion(id, std::nullopt));
    ASSERT_TRUE(service.setBoundingRegion(id, std::nullopt));
    EXPECT_EQ(shapeOf(id, XCB_SHAPE_SK_INPUT), QRegion(0, 0, 120, 80));
    EXPECT_EQ(shapeOf(id, XCB_SHAPE_SK_BOUNDING), QRegion(0, 0, 120, 80));
    EXPECT_FALSE(service.setInputRegion(0x7ffffff0, input)); // no such window
}

INSTANTIATE_TEST_SUITE_P(Looks, DesktopBarX11,
                         ::testing::Values(Look{false, JuxStyleTheme::Light}, Look{false, JuxStyleTheme::Dark},
                                           Look{true, JuxStyleTheme::Light}, Look{true, JuxStyleTheme::Dark}),
                         lookName);

} // namespace
