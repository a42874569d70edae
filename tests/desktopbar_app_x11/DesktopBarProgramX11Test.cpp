// The desktop bar as the user meets it in the program: its windows are read with xwininfo, the
// states it stores with crudini and jq, and the user's input comes through XTest.
#include "ProgramWindows.h"
#include "VelmoCopy.h"
#include "XTestInput.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"
#include "support/X11WindowTools.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace DesktopBarProgramX11Test {

using appx11::VelmoCopy;
using velmo::test::runChild;

constexpr quint32 kEscape = 0xff1b;
constexpr quint32 kDown = 0xff54;
constexpr quint32 kReturn = 0xff0d;

using appx11::ballWindow;
using appx11::scaled;
using appx11::screenRect;
using appx11::viewableProgramWindows;
using appx11::XWindow;

bool waitBall(bool shown, int timeoutMs)
{
    return QTest::qWaitFor([shown] { return ballWindow().has_value() == shown; }, timeoutMs);
}

// The program's shown windows other than the ball and a full-screen overlay: the toolbar.
std::optional<XWindow> toolbarWindow()
{
    const int side = scaled(104);
    for (const XWindow& w : viewableProgramWindows()) {
        if (w.geometry.size() != QSize(side, side) && !w.geometry.contains(screenRect())) {
            return w;
        }
    }
    return std::nullopt;
}

bool overlayShown()
{
    for (const XWindow& w : viewableProgramWindows()) {
        if (w.geometry.contains(screenRect())) {
            return true;
        }
    }
    return false;
}

// A window of the test that counts the presses it gets.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The reports of drawing on a window of another client while the test waits; -1 when the server
// has no damage extension.
int damageReports(quint32 window, int waitMs)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return -1;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_damage_id);
    int reports = -1;
    if (extension && extension->present) {
        free(xcb_damage_query_version_reply(
            connection,
            xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const xcb_damage_damage_t damage = xcb_generate_id(connection);
        xcb_damage_create(connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // The server reports the window's whole visible area when the count starts: not drawing.
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            free(event);
        }
        reports = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < waitMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                if ((event->response_type & 0x7f) == extension->first_event + XCB_DAMAGE_NOTIFY) {
                    ++reports;
                }
                free(event);
            }
            QTest::qWait(20);
        }
        xcb_damage_destroy(connection, damage);
    }
    xcb_disconnect(connection);
    return reports;
}

class DesktopBarProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        ASSERT_TRUE(m_velmo.ok());
        ASSERT_TRUE(m_input.isOpen());
    }
    void TearDown() override { m_velmo.quitAndReadLog(); }

    void startProgram()
    {
        ASSERT_TRUE(m_velmo.start());
        ASSERT_TRUE(m_velmo.waitRunning());
    }
    // A setting as the user left it in an earlier session.
    void seedSetting(const QString& key, const QJsonValue& value)
    {
        const QString path = configFile();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QJsonObject conf;
        if (file.open(QIODevice::ReadOnly)) {
            conf = QJsonDocument::fromJson(file.readAll()).object();
            file.close();
        }
        conf.insert(key, QJsonObject{{QStringLiteral("t"), QDateTime::currentSecsSinceEpoch()},
                                     {QStringLiteral("v"), value}});
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(conf).toJson());
    }
    QString localStoreFile() const { return m_velmo.programDir() + QStringLiteral("/LocalStorage.data"); }
    QString configFile() const { return m_velmo.programDir() + QStringLiteral("/Config/VelmoConfig.json"); }
    QString localStoreValue(const QString& key)
    {
        const auto got = runChild(QStringLiteral("crudini"), {QStringLiteral("--get"), localStoreFile(),
                                                              QStringLiteral("General"), key});
        return got.out.trimmed();
    }
    QString configValue(const QString& key)
    {
        const auto got =
            runChild(QStringLiteral("jq"),
                     {QStringLiteral("-r"), QStringLiteral(".[\"%1\"].v").arg(key), configFile()});
        return got.out.trimmed();
    }
    // Points at the ball's body (a docked ball comes out first) and returns its window.
    std::optional<XWindow> hoverBall()
    {
        std::optional<XWindow> ball = ballWindow();
        if (!ball) {
            return ball;
        }
        const QRect screen = screenRect();
        const int half = scaled(28) + scaled(48) / 2;
        QPoint body = ball->geometry.topLeft() + QPoint(half, half);
        body.setX(qBound(screen.left() + 4, body.x(), screen.right() - 4));
        m_input.moveTo(body);
        m_input.sync();
        QTest::qWait(800);
        ball = ballWindow();
        if (ball) {
            m_input.moveTo(ball->geometry.topLeft() + QPoint(half, half));
            m_input.sync();
            QTest::qWait(300);
        }
        return ball;
    }
    // Hovers the ball and returns the row it unfolds.
    std::optional<XWindow> unfoldRow()
    {
        if (!hoverBall()) {
            return std::nullopt;
        }
        if (!QTest::qWaitFor([] { return toolbarWindow().has_value(); }, 3000)) {
            return std::nullopt;
        }
        QTest::qWait(300); // unfolded
        return toolbarWindow();
    }
    // The centre of a button of the row beside the ball (`count` buttons, More the last).
    static QPoint rowButtonCentre(const XWindow& row, int index, int count)
    {
        const int button = scaled(31);
        const int pad = scaled(5);
        const int gap = scaled(2);
        const int shadow = (row.geometry.width() - 2 * pad - count * button - (count - 1) * gap) / 2;
        return row.geometry.topLeft() +
               QPoint(shadow + pad + index * (button + gap) + button / 2, row.geometry.height() / 2);
    }
    void click(const QPoint& at)
    {
        m_input.moveTo(at);
        m_input.sync();
        QTest::qWait(100);
        m_input.button(1, true);
        m_input.button(1, false);
        m_input.sync();
    }
    void press(quint32 keysym)
    {
        m_input.key(keysym, true);
        m_input.key(keysym, false);
        m_input.sync();
        QTest::qWait(150);
    }
    // Esc on the screenshot overlay, confirmed; returns once the overlay has gone.
    void leaveScreenshot()
    {
        QTest::qWait(1000);
        press(kEscape);
        QTest::qWait(500);
        press(kReturn); // "Confirm to exit the screenshot?"
        ASSERT_TRUE(QTest::qWaitFor([] { return !overlayShown(); }, 8000));
    }
    // Opens the ball's close menu through its close button, which shows while it is hovered.
    bool openCloseMenu()
    {
        const std::optional<XWindow> ball = hoverBall();
        if (!ball) {
            return false;
        }
        const int size = scaled(14);
        const QPoint button = ball->geometry.topLeft() + QPoint(scaled(71) + size / 2, scaled(19) + size / 2);
        click(button);
        QTest::qWait(600);
        return true;
    }

    QString pinRows()
    {
        return runChild(QStringLiteral("sqlite3"), {m_velmo.programDir() + QStringLiteral("/Data/PinWindowd.sqlite"),
                                                    QStringLiteral("SELECT count(*) FROM PinItem;")})
            .out.trimmed();
    }
    QString droppedPicture()
    {
        const QString picture = m_velmo.tempPath(QStringLiteral("dropped.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(30, 140, 90));
        EXPECT_TRUE(image.save(picture));
        return picture;
    }
    // Drags what the drag source is told (see velmo_drag_source) from its window onto the ball's
    // body and returns what the source printed once the drop was over ("drop=<action>").
    QString dropOnBall(const QString& what)
    {
        QProcess source;
        source.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/velmo_drag_source"), {what});
        EXPECT_TRUE(source.waitForStarted(5000));
        QList<QRect> windows;
        const bool shown = QTest::qWaitFor(
            [&] {
                windows = velmo::test::viewableWindowsOfProcess(source.processId());
                return !windows.isEmpty();
            },
            10000);
        EXPECT_TRUE(shown) << "the drag source shows no window";
        const std::optional<XWindow> ball = ballWindow();
        EXPECT_TRUE(ball.has_value());
        if (!shown || !ball) {
            return QString();
        }
        const int half = scaled(28) + scaled(48) / 2;
        QPoint target = ball->geometry.topLeft() + QPoint(half, half);
        target.setX(qMin(target.x(), screenRect().right() - 6));
        m_input.pressAndDrag(windows.first().center(), target, 20, 4);
        m_input.button(1, false);
        m_input.sync();
        EXPECT_TRUE(QTest::qWaitFor([&] { return source.state() == QProcess::NotRunning; }, 10000));
        return QString::fromUtf8(source.readAllStandardOutput()).trimmed();
    }

    VelmoCopy m_velmo;
    XTestInput m_input;
};

TEST_F(DesktopBarProgram, TheBallStandsAtTheRightEdgeAndItsClickTakesAScreenshotWithoutIt)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000)) << "no ball window";
    const XWindow ball = *ballWindow();
    EXPECT_GE(ball.geometry.right(), screenRect().right() - scaled(28));

    const std::optional<XWindow> hovered = hoverBall();
    ASSERT_TRUE(hovered.has_value());
    const int half = scaled(28) + scaled(48) / 2;
    click(hovered->geometry.topLeft() + QPoint(half, half));
    ASSERT_TRUE(QTest::qWaitFor(overlayShown, 8000)) << "no screenshot overlay";
    EXPECT_FALSE(ballWindow().has_value()) << "the ball stays in the screenshot";

    leaveScreenshot();
    EXPECT_TRUE(waitBall(true, 5000)) << "the ball does not come back after the screenshot";
}

TEST_F(DesktopBarProgram, AFullScreenWindowHidesTheBarUntilItLeavesFullScreen)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    QWidget window;
    const QString title = QStringLiteral("bar-fullscreen-probe-%1").arg(QCoreApplication::applicationPid());
    window.setWindowTitle(title);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto wmctrl = [&title](const QString& action) {
        return runChild(QStringLiteral("wmctrl"), {QStringLiteral("-r"), title, QStringLiteral("-b"),
                                                   action + QStringLiteral(",fullscreen")})
            .exitCode;
    };
    ASSERT_EQ(wmctrl(QStringLiteral("add")), 0);
    EXPECT_TRUE(waitBall(false, 4500)) << "the ball stays over a full-screen window";
    ASSERT_EQ(wmctrl(QStringLiteral("remove")), 0);
    EXPECT_TRUE(waitBall(true, 4500)) << "the ball does not come back";
}

TEST_F(DesktopBarProgram, HideForTodayLastsUntilTheNextMidnight)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    ASSERT_TRUE(openCloseMenu());
    press(kDown);
    press(kReturn);
    EXPECT_TRUE(waitBall(false, 3000));
    const QDateTime midnight(QDate::currentDate().addDays(1), QTime(0, 0));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return localStoreValue(QStringLiteral("JuxDesktopBar.CloseUntil")) ==
                   QString::number(midnight.toMSecsSinceEpoch());
        },
        5000))
        << qPrintable(runChild(QStringLiteral("find"), {m_velmo.programDir()}).out)
        << qPrintable(runChild(QStringLiteral("cat"), {localStoreFile()}).out);
    // Still hidden after a restart.
    m_velmo.quitAndReadLog();
    startProgram();
    QTest::qWait(3000);
    EXPECT_FALSE(ballWindow().has_value());
}

TEST_F(DesktopBarProgram, ClosingForGoodStoresTheModeOff)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    ASSERT_TRUE(openCloseMenu());
    press(kDown);
    press(kDown);
    press(kReturn);
    QTest::qWait(800);
    press(kReturn); // the confirmation's default button
    EXPECT_TRUE(waitBall(false, 3000));
    // The settings file is written at the latest when the program ends.
    m_velmo.quitAndReadLog();
    EXPECT_EQ(configValue(QStringLiteral("System.DesktopToolBar")), QStringLiteral("2"))
        << qPrintable(runChild(QStringLiteral("find"), {m_velmo.programDir()}).out);
    startProgram();
    QTest::qWait(3000);
    EXPECT_FALSE(ballWindow().has_value());
}

TEST_F(DesktopBarProgram, APictureDroppedOnTheBallBecomesOnePin)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    const QString before = pinRows();
    EXPECT_EQ(dropOnBall(QStringLiteral("file:") + droppedPicture()), QStringLiteral("drop=1"));
    const QString want = QString::number(before.toInt() + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pinRows() == want; }, 8000))
        << qPrintable(before) << " -> " << qPrintable(pinRows());
}

// A drag that announces text and delivers none (or only blanks) makes no pin: after a picture
// dropped behind them the database holds that one new pin.
TEST_F(DesktopBarProgram, AnEmptyDropMakesNoPin)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    const QString before = pinRows();
    for (const QString& empty : {QStringLiteral("text:"), QStringLiteral("text: \t ")}) {
        dropOnBall(empty);
    }
    dropOnBall(QStringLiteral("file:") + droppedPicture());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pinRows().toInt() > before.toInt(); }, 8000));
    m_velmo.quitAndReadLog(); // the pins' writes are finished on the way out
    EXPECT_EQ(pinRows(), QString::number(before.toInt() + 1));
}

TEST_F(DesktopBarProgram, TheToolbarComesBackWhereItWasLeft)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    const std::optional<XWindow> ball = hoverBall();
    ASSERT_TRUE(ball.has_value());
    const int half = scaled(28) + scaled(48) / 2;
    m_input.moveTo(ball->geometry.topLeft() + QPoint(half, half));
    m_input.sync();
    m_input.button(3, true);
    m_input.button(3, false);
    m_input.sync();
    QTest::qWait(600);
    press(kDown); // Settings
    press(kDown); // Toolbar Mode
    press(kReturn);
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, 5000)) << "no toolbar";
    EXPECT_FALSE(ballWindow().has_value());
    const QPoint placed = toolbarWindow()->geometry.topLeft();
    m_velmo.quitAndReadLog();
    EXPECT_EQ(localStoreValue(QStringLiteral("JuxDesktopBar.ToolbarPosX")), QString::number(placed.x()));
    EXPECT_EQ(localStoreValue(QStringLiteral("JuxDesktopBar.ToolbarPosY")), QString::number(placed.y()));

    // Where a drag would have left it: far from the ball's place.
    const QPoint left(screenRect().left() + 200, screenRect().top() + 300);
    for (const auto& kv : {qMakePair(QStringLiteral("JuxDesktopBar.ToolbarPosX"), left.x()),
                           qMakePair(QStringLiteral("JuxDesktopBar.ToolbarPosY"), left.y())}) {
        ASSERT_EQ(runChild(QStringLiteral("crudini"),
                           {QStringLiteral("--set"), localStoreFile(), QStringLiteral("General"), kv.first,
                            QString::number(kv.second)})
                      .exitCode,
                  0);
    }
    startProgram();
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, 15000))
        << "no toolbar after restart";
    EXPECT_EQ(toolbarWindow()->geometry.topLeft(), left);
    EXPECT_FALSE(ballWindow().has_value());
}

// The ball's margin shows and passes on what lies below it, with and without a compositing manager.
class BallMargin : public DesktopBarProgram, public ::testing::WithParamInterface<bool>
{
protected:
    velmo::test::CompositorSession m_compositor;
};

TEST_P(BallMargin, LetsClicksThroughAndShowsTheDesktopWhileTheBodyUnfoldsTheRow)
{
    if (GetParam()) {
        QString error;
        ASSERT_TRUE(m_compositor.start(&error)) << qPrintable(error);
    }
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    QTest::qWait(3500); // idle: faded and docked
    const XWindow ball = *ballWindow();
    const QColor belowColour(200, 40, 160);
    PressCounter below;
    below.setWindowFlags(Qt::FramelessWindowHint);
    below.setAutoFillBackground(true);
    QPalette palette = below.palette();
    palette.setColor(QPalette::Window, belowColour);
    below.setPalette(palette);
    below.setGeometry(QRect(ball.geometry.topLeft() - QPoint(40, 40), ball.geometry.size() + QSize(80, 80))
                          .intersected(screenRect()));
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    QTest::qWait(1500); // the bar puts itself back on top
    ASSERT_TRUE(ballWindow().has_value());
    const XWindow now = *ballWindow();
    const QPoint margin = now.geometry.topLeft() + QPoint(scaled(6), scaled(6));
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    EXPECT_EQ(screen.pixelColor(margin - screenRect().topLeft()), belowColour)
        << "the margin hides the desktop";
    click(margin);
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, 2000)) << "the margin kept the click";

    EXPECT_FALSE(toolbarWindow().has_value()) << "the row shows before any hover";
    ASSERT_TRUE(hoverBall().has_value());
    EXPECT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, 3000)) << "no row on hover";
}

INSTANTIATE_TEST_SUITE_P(Desktop, BallMargin, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "xcompmgr" : "plain");
                         });

TEST_F(DesktopBarProgram, AnIdleFadedBallDrawsNothingUntilThePointerComes)
{
    startProgram();
    m_input.moveTo(screenRect().center());
    m_input.sync();
    ASSERT_TRUE(waitBall(true, 15000));
    QTest::qWait(5000); // faded and docked, its animations ended
    const XWindow ball = *ballWindow();
    EXPECT_EQ(damageReports(ball.id.toUInt(nullptr, 16), 3000), 0) << "the idle ball keeps drawing";

    // The count sees drawing: the pointer brings the ball out.
    const QRect screen = screenRect();
    const int half = scaled(28) + scaled(48) / 2;
    QPoint body = ball.geometry.topLeft() + QPoint(half, half);
    body.setX(qBound(screen.left() + 4, body.x(), screen.right() - 4));
    QTimer::singleShot(300, [&] {
        m_input.moveTo(body);
        m_input.sync();
    });
    EXPECT_GT(damageReports(ball.id.toUInt(nullptr, 16), 1500), 0) << "the count misses the ball's drawing";
}

// A program of the list in front hides the bar; one outside the list leaves it.
struct ListedCase
{
    const char* name;
    const char* what;
    bool listed;
};

class ProgramList : public DesktopBarProgram, public ::testing::WithParamInterface<ListedCase>
{
};

TEST_P(ProgramList, AListedProgramInFrontHidesTheBar)
{
    const ListedCase& c = GetParam();
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    seedSetting(QStringLiteral("DesktopToolBall.HideProcessList"),
                c.listed ? QStringLiteral("gimp, */%1").arg(self) : QStringLiteral("gimp;%1.bak").arg(self));
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000)) << c.what;
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("bar-listed-probe"));
    window->resize(400, 300);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << c.what;
    if (!c.listed) {
        QTest::qWait(3000);
        EXPECT_TRUE(ballWindow().has_value()) << c.what;
        return;
    }
    EXPECT_TRUE(waitBall(false, 3000)) << "the ball stays over a listed program";
    window.reset();
    EXPECT_TRUE(waitBall(true, 3000)) << "the ball does not come back when the listed program leaves";
}

INSTANTIATE_TEST_SUITE_P(Front, ProgramList,
                         ::testing::Values(ListedCase{"listed", "listed by its path's end", true},
                                           ListedCase{"longerName", "a longer name is no match", false}),
                         [](const ::testing::TestParamInfo<ListedCase>& info) {
                             return std::string(info.param.name);
                         });

// The default row: Screenshot, Pin, Delayed Screenshot and More.
constexpr int kRowButtons = 4;

TEST_F(DesktopBarProgram, DelayedScreenshotCountsDownBesideTheBallThenShootsWithoutIt)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    const XWindow ball = *ballWindow();
    const std::optional<XWindow> row = unfoldRow();
    ASSERT_TRUE(row.has_value()) << "no row on hover";
    QSet<QString> before;
    for (const XWindow& w : viewableProgramWindows(true)) {
        before.insert(w.id);
    }
    click(rowButtonCentre(*row, 2, kRowButtons));

    const auto countdown = [&]() -> std::optional<XWindow> {
        for (const XWindow& w : viewableProgramWindows(true)) {
            if (!before.contains(w.id) && !w.geometry.contains(screenRect())) {
                return w;
            }
        }
        return std::nullopt;
    };
    std::optional<XWindow> tip;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (tip = countdown()).has_value(); }, 2500)) << "no countdown";
    // A window may be mapped before the window manager has put it in its place.
    const QRect nearBall = ball.geometry.adjusted(-scaled(300), -scaled(300), scaled(300), scaled(300));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<XWindow> now = countdown();
            if (now) {
                tip = now;
            }
            return nearBall.intersects(tip->geometry);
        },
        1000))
        << "the countdown stands far from the ball: " << tip->geometry.x() << "," << tip->geometry.y();
    EXPECT_FALSE(overlayShown()) << "the screenshot does not wait for the countdown";

    ASSERT_TRUE(QTest::qWaitFor(overlayShown, 8000)) << "no screenshot overlay after the countdown";
    EXPECT_FALSE(ballWindow().has_value()) << "the ball stays in the delayed screenshot";
    bool tipShown = false;
    for (const XWindow& w : viewableProgramWindows(true)) {
        tipShown = tipShown || w.id == tip->id;
    }
    EXPECT_FALSE(tipShown) << "the countdown stays in the delayed screenshot";

    leaveScreenshot();
    EXPECT_TRUE(waitBall(true, 5000)) << "the ball does not come back after the delayed screenshot";
}

// Moved at a hand's pace from the ball to the row, the pointer crosses the gap between them: the
// row waits for it (it closed 50 ms after the ball was left), and the button it rests on names
// itself in a tooltip.
TEST_F(DesktopBarProgram, TheRowWaitsForThePointerComingFromTheBallAndItsButtonNamesItself)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    // Away from the edge, where the row stands apart from the ball.
    const int half = scaled(28) + scaled(48) / 2;
    const std::optional<XWindow> docked = hoverBall();
    ASSERT_TRUE(docked.has_value());
    const QPoint grip = docked->geometry.topLeft() + QPoint(half, half);
    const QPoint middle = screenRect().center();
    m_input.button(1, true);
    for (int step = 1; step <= 10; ++step) {
        m_input.moveTo(grip + (middle - grip) * step / 10);
        m_input.sync();
        QTest::qWait(20);
    }
    m_input.button(1, false);
    m_input.sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ballWindow() && ballWindow()->geometry.contains(middle); }, 5000))
        << "the ball was not dragged to the middle";
    const std::optional<XWindow> row = unfoldRow();
    ASSERT_TRUE(row.has_value()) << "no row on hover";
    const XWindow ball = *ballWindow();
    const QPoint from = ball.geometry.topLeft() + QPoint(half, half);
    const QPoint to = rowButtonCentre(*row, 0, kRowButtons);
    // The row folds away once the pointer has left; then the pointer comes to the ball and, as a
    // hand does, goes on to the button at once, while the row unfolds.
    m_input.moveTo(screenRect().topLeft() + QPoint(5, 5));
    m_input.sync();
    ASSERT_TRUE(QTest::qWaitFor([] { return !toolbarWindow().has_value(); }, 5000)) << "the row stays";
    m_input.moveTo(from);
    m_input.sync();
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, 3000)) << "no row on hover";
    // About a third of a second from the ball to the button.
    constexpr int kSteps = 16;
    for (int step = 1; step <= kSteps; ++step) {
        m_input.moveTo(from + (to - from) * step / kSteps);
        m_input.sync();
        QTest::qWait(20);
    }
    const auto tooltip = [&]() -> std::optional<XWindow> {
        for (const XWindow& w : viewableProgramWindows(true)) {
            if (w.id != row->id && w.id != ball.id && !w.geometry.contains(screenRect())) {
                return w;
            }
        }
        return std::nullopt;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return tooltip().has_value(); }, 5000)) << "no tooltip on the row's button";
    bool rowShown = false;
    for (const XWindow& w : viewableProgramWindows(true)) {
        rowShown = rowShown || w.id == row->id;
    }
    EXPECT_TRUE(rowShown) << "the row closed before the pointer reached it";
}

TEST_F(DesktopBarProgram, MoreOpensAPanelOfSixButtons)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    const XWindow ball = *ballWindow();
    const std::optional<XWindow> row = unfoldRow();
    ASSERT_TRUE(row.has_value()) << "no row on hover";
    m_input.moveTo(rowButtonCentre(*row, kRowButtons - 1, kRowButtons));
    m_input.sync();

    std::optional<XWindow> panel;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const XWindow& w : viewableProgramWindows(true)) {
                if (w.geometry != row->geometry && w.geometry.size() != ball.geometry.size()) {
                    panel = w;
                    return true;
                }
            }
            return false;
        },
        3000))
        << "More opens no panel";
    // The panel fades in and lays out its rows; on a busy machine that takes a while.
    const auto slotsDrawn = [&]() {
        for (const XWindow& w : viewableProgramWindows(true)) {
            if (w.id == panel->id) {
                panel = w;
            }
        }

        // A grid of four columns, a button of 31 in each slot with 4 between; the Customize button below.
        const int button = scaled(31);
        const int spacing = scaled(4);
        const int pad = scaled(6);
        const int contentHeight = 2 * pad + 2 * button + spacing + scaled(1) + scaled(32) - scaled(8);
        const int shadow = (panel->geometry.height() - contentHeight) / 2;
        if (shadow < 0) {
            return QStringLiteral("the panel is too low for two rows: %1").arg(panel->geometry.height());
        }
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QPoint grid =
            panel->geometry.topLeft() + QPoint(shadow + pad, shadow + pad) - screenRect().topLeft();
        // The panel's ground between the first two slots of the first row.
        const QColor ground = shot.pixelColor(grid + QPoint(button + spacing / 2, button / 2));
        QString drawnSlots;
        for (int i = 0; i < 8; ++i) {
            const QPoint corner = grid + QPoint((button + spacing) * (i % 4), (button + spacing) * (i / 4));
            bool drawn = false;
            for (int y = button / 4; y < button * 3 / 4 && !drawn; ++y) {
                for (int x = button / 4; x < button * 3 / 4 && !drawn; ++x) {
                    const QColor c = shot.pixelColor(corner + QPoint(x, y));
                    drawn = qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) +
                                qAbs(c.blue() - ground.blue()) >
                            60;
                }
            }
            drawnSlots += drawn ? QLatin1Char('#') : QLatin1Char('.');
        }
        return drawnSlots;
    };
    QString drawnSlots;
    const bool settled =
        QTest::qWaitFor([&] { return (drawnSlots = slotsDrawn()) == QLatin1String("######.."); }, 15000);
    Q_UNUSED(settled); // the comparison below says what was drawn
    EXPECT_EQ(drawnSlots, QStringLiteral("######..")) << "buttons drawn in the panel's slots";
}

// After an update (not the first run, the mode never chosen) the program asks once whether the
// ball stays.
struct PromptCase
{
    const char* what;
    quint32 key;
    QString wantMode;
    bool wantBall;
};

class UpgradePrompt : public DesktopBarProgram, public ::testing::WithParamInterface<PromptCase>
{
};

TEST_P(UpgradePrompt, AnswersOnceAfterAnUpdate)
{
    const PromptCase& c = GetParam();
    ASSERT_EQ(runChild(QStringLiteral("crudini"),
                       {QStringLiteral("--set"), localStoreFile(), QStringLiteral("General"),
                        QStringLiteral("IsFirstRun"), QStringLiteral("false")})
                  .exitCode,
              0);
    startProgram();
    QTest::qWait(2500);
    press(c.key);
    EXPECT_TRUE(waitBall(c.wantBall, 4000)) << c.what;
    m_velmo.quitAndReadLog();
    EXPECT_EQ(localStoreValue(QStringLiteral("JuxDesktopBar.UpgradePromptShown")), QStringLiteral("true"))
        << c.what;
    EXPECT_EQ(configValue(QStringLiteral("System.DesktopToolBar")), c.wantMode) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Answers, UpgradePrompt,
                         ::testing::Values(PromptCase{"Esc keeps the ball and leaves the mode unchosen",
                                                      kEscape, QStringLiteral("null"), true},
                                           PromptCase{"Close Permanently", kReturn, QStringLiteral("2"),
                                                      false}));

// The toolbar takes the place of the ball where the ball rests, whether it had docked half beyond
// the screen's edge or not: switched by a first start in toolbar mode (the ball never docked) and
// from the docked ball's menu, it stands at the same place.
TEST_F(DesktopBarProgram, TheToolbarsPlaceDoesNotDependOnWhetherTheBallDocked)
{
    const auto storedPlace = [this] {
        return QStringLiteral("%1,%2").arg(localStoreValue(QStringLiteral("JuxDesktopBar.ToolbarPosX")),
                                           localStoreValue(QStringLiteral("JuxDesktopBar.ToolbarPosY")));
    };
    seedSetting(QStringLiteral("System.DesktopToolBar"), 1);
    startProgram();
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, 15000)) << "no toolbar";
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedPlace() != QLatin1String(","); }, 5000));
    const QString undocked = storedPlace();
    m_velmo.quitAndReadLog();

    // A fresh profile in ball mode: the ball docks at the right edge when left alone.
    ASSERT_TRUE(QFile::remove(localStoreFile()));
    ASSERT_TRUE(QFile::remove(configFile()));
    m_input.moveTo(screenRect().center());
    m_input.sync();
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    std::optional<XWindow> ball;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ball = ballWindow();
            // Docked, half the ball's body lies beyond the edge (its window's margin always may).
            return ball && ball->geometry.left() + scaled(28) + scaled(48) / 2 >= screenRect().right();
        },
        15000))
        << "the ball did not dock";
    // The docked ball comes out under the pointer; its menu is opened there.
    ball = hoverBall();
    ASSERT_TRUE(ball.has_value());
    const int half = scaled(28) + scaled(48) / 2;
    const QPoint body = ball->geometry.topLeft() + QPoint(half, half);
    QSet<QString> shown;
    for (const XWindow& w : viewableProgramWindows(true)) {
        shown.insert(w.id);
    }
    m_input.moveTo(body);
    m_input.sync();
    m_input.button(3, true);
    m_input.button(3, false);
    m_input.sync();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<XWindow> now = viewableProgramWindows(true);
            return std::any_of(now.begin(), now.end(), [&](const XWindow& w) { return !shown.contains(w.id); });
        },
        5000))
        << "no menu";
    press(kDown); // Settings
    press(kDown); // Toolbar Mode
    press(kReturn);
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, 5000)) << "no toolbar";
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedPlace() != QLatin1String(","); }, 5000));
    EXPECT_EQ(storedPlace(), undocked);
}

} // namespace DesktopBarProgramX11Test
