// The desktop bar as the user meets it in the program: its windows are read with xwininfo, its
// buttons and the ball's state (docked, hovered, still) through the program's accessibility tree
// (velmoTest.widgets of a test start), the states it stores with crudini and jq, and the user's
// input comes through XTest.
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
using velmo::test::ProgramWidgets;
using velmo::test::runChild;
using velmo::test::ShownWidget;

// Only a program that cannot answer at all meets this.
constexpr int kDeadlineMs = ProgramWidgets::kDeadlineMs;
// How long a test watches for something that must not happen (the ball coming back, drawing).
constexpr int kWatchMs = 3000;

constexpr quint32 kEscape = 0xff1b;
constexpr quint32 kDown = 0xff54;
constexpr quint32 kReturn = 0xff0d;

using appx11::ballWindow;
using appx11::scaled;
using appx11::screenRect;
using appx11::viewableProgramWindows;
using appx11::XWindow;

bool waitBallShown(bool shown)
{
    return QTest::qWaitFor([shown] { return ballWindow().has_value() == shown; }, kDeadlineMs);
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

// The reports of drawing on a window of another client while the test waits `waitMs`, or until
// the first with `untilFirst`; -1 when the server has no damage extension. `meanwhile` runs once
// the count has started.
int damageReports(quint32 window, int waitMs, bool untilFirst = false,
                  const std::function<void()>& meanwhile = {})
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
        if (meanwhile) {
            meanwhile();
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < waitMs && !(untilFirst && reports > 0)) {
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

// Whether `upper` is shown above `lower`: their top-level ancestors' order among the root's
// children (a window manager's frame stands for the window it holds).
bool stackedAbove(quint32 upper, quint32 lower)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const auto topLevel = [connection](xcb_window_t window) {
        for (;;) {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
            if (!tree) {
                return xcb_window_t(0);
            }
            const bool top = tree->parent == tree->root;
            const xcb_window_t parent = tree->parent;
            free(tree);
            if (top) {
                return window;
            }
            window = parent;
        }
    };
    const xcb_window_t a = topLevel(upper);
    const xcb_window_t b = topLevel(lower);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    int ia = -1;
    int ib = -1;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree); // bottom to top
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            ia = children[i] == a ? i : ia;
            ib = children[i] == b ? i : ib;
        }
        free(tree);
    }
    xcb_disconnect(connection);
    return ia >= 0 && ib >= 0 && ia > ib;
}

// The ball at rest: faded, docked at the edge, no animation or idle countdown running.
bool resting(const QVariantMap& ball)
{
    return ball.value(QStringLiteral("docked")).toBool() && !ball.value(QStringLiteral("hovered")).toBool() &&
           !ball.value(QStringLiteral("animating")).toBool() &&
           !ball.value(QStringLiteral("idleTimerActive")).toBool() &&
           ball.value(QStringLiteral("opacity")).toDouble() < 1.0;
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
        // A first start's onboarding window takes the keyboard a moment after it shows: before
        // that it would take it from a screenshot or a question the test opens.
        ASSERT_TRUE(shown().read().has_value());
        const QList<velmo::test::ShownWindow> windows = shown().windows();
        if (std::any_of(windows.begin(), windows.end(), [](const velmo::test::ShownWindow& w) {
                return w.className == QLatin1String("JuxTutorial::OnboardingWindow");
            })) {
            ASSERT_TRUE(shown().waitActiveWindow(QStringLiteral("JuxTutorial::OnboardingWindow")))
                << qPrintable(shown().lastTree());
        }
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
    // The ball as a user left it, away from every edge (at its first place, 16 px from the
    // screen's side, it docks once the pointer has been away 3 s, which a busy start can take),
    // on the right half where its close cross is, and clear of a first start's onboarding window.
    void seedBallAwayFromTheEdges()
    {
        const QPoint place(screenRect().right() - scaled(250), screenRect().center().y() - scaled(52));
        for (const auto& [key, value] : {std::pair{QStringLiteral("ToolBallPosX"), place.x()},
                                         std::pair{QStringLiteral("ToolBallPosY"), place.y()}}) {
            const auto set = runChild(QStringLiteral("crudini"),
                                      {QStringLiteral("--set"), localStoreFile(),
                                       QStringLiteral("JuxDesktopBar"), key, QString::number(value)});
            ASSERT_EQ(set.exitCode, 0) << qPrintable(set.err);
        }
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
    ProgramWidgets& shown() { return m_velmo.widgets(); }
    // The ball as the program describes it once `state` holds for it.
    std::optional<ShownWidget> waitBall(const std::function<bool(const QVariantMap&)>& state)
    {
        return shown().waitFor([&](const ShownWidget& w) {
            return w.className == QLatin1String("ToolBall") && w.windowClass == QLatin1String("ToolBall") &&
                   w.exposed && state(w.properties);
        });
    }
    // Whether the program has a ball at all, shown or not: a bar closed for the day or for good
    // has none once the program answers.
    bool hasBall()
    {
        if (!shown().read()) {
            return true;
        }
        const QList<velmo::test::ShownWindow> windows = shown().windows();
        return std::any_of(windows.begin(), windows.end(), [](const velmo::test::ShownWindow& w) {
            return w.className == QLatin1String("ToolBall");
        });
    }
    QPoint ballBody(const QRect& ball) const
    {
        const int half = scaled(28) + scaled(48) / 2;
        const QRect screen = screenRect();
        QPoint body = ball.topLeft() + QPoint(half, half);
        body.setX(qBound(screen.left() + 4, body.x(), screen.right() - 4));
        return body;
    }
    // Points at the ball's body and returns the ball once it has grown under the pointer. The
    // pointer follows the ball from answer to answer: a ball left alone for 3 s docks, and on a
    // busy machine it slid away between the answer that placed it and the pointer's coming.
    std::optional<XWindow> hoverBall()
    {
        std::optional<QPoint> aimed;
        const std::optional<ShownWidget> hovered = shown().waitFor([&](const ShownWidget& w) {
            if (w.className != QLatin1String("ToolBall") || w.windowClass != QLatin1String("ToolBall") ||
                !w.exposed) {
                return false;
            }
            const QPoint body = ballBody(w.rect);
            if (aimed != body) {
                m_input.moveTo(body);
                m_input.sync();
                aimed = body;
                return false;
            }
            return w.properties.value(QStringLiteral("hovered")).toBool() &&
                   !w.properties.value(QStringLiteral("animating")).toBool();
        });
        if (!hovered) {
            return std::nullopt;
        }
        return ballWindow();
    }
    // A button of the row beside the ball, or of the More panel, once it stands still.
    std::optional<ShownWidget> barButton(const QString& window, const QString& name)
    {
        return shown().waitSettled([&](const ShownWidget& w) {
            return w.windowClass == window && w.role == QLatin1String("Button") && w.name == name;
        });
    }
    // Hovers the ball and returns the row it unfolds, once it has faded in.
    std::optional<XWindow> unfoldRow()
    {
        if (!hoverBall()) {
            return std::nullopt;
        }
        const bool unfolded =
            shown()
                .waitFor([](const ShownWidget& w) {
                    return w.className == QLatin1String("ToolBallMenu") && w.exposed &&
                           w.properties.value(QStringLiteral("expandProgress")).toDouble() == 1.0;
                })
                .has_value();
        if (!unfolded || !QTest::qWaitFor([] { return toolbarWindow().has_value(); }, kDeadlineMs)) {
            return std::nullopt;
        }
        return toolbarWindow();
    }
    void click(const QPoint& at)
    {
        m_input.moveTo(at);
        m_input.button(1, true);
        m_input.button(1, false);
        m_input.sync();
    }
    void press(quint32 keysym)
    {
        m_input.key(keysym, true);
        m_input.key(keysym, false);
        m_input.sync();
    }
    bool waitActiveWindow(const QString& className) { return shown().waitActiveWindow(className); }
    // A question of the program (its text shown in a window that has the keyboard).
    bool waitQuestion(const QString& text)
    {
        return shown()
            .waitFor([&](const ShownWidget& w) {
                if (!w.exposed || !w.name.contains(text)) {
                    return false;
                }
                for (const velmo::test::ShownWindow& window : shown().windows()) {
                    if (window.title == w.window && window.className == w.windowClass && window.active) {
                        return true;
                    }
                }
                return false;
            })
            .has_value();
    }
    // Esc on the screenshot overlay, confirmed; returns once the overlay has gone.
    void leaveScreenshot()
    {
        ASSERT_TRUE(waitActiveWindow(QStringLiteral("ScreenShotWindow"))) << qPrintable(shown().lastTree());
        // The key goes where the focus is: the overlay's view, not only its window, must have it.
        ASSERT_TRUE(shown()
                        .waitFor([](const ShownWidget& w) {
                            return w.className == QLatin1String("ScreenShotView") && w.has("focused");
                        })
                        .has_value())
            << qPrintable(shown().lastTree());
        press(kEscape);
        ASSERT_TRUE(waitQuestion(QStringLiteral("Exit the screenshot?")))
            << qPrintable(shown().lastTree());
        // Clicked: the overlay's tips may take the keyboard back from the question (a Return then
        // went to the overlay on a busy machine).
        ASSERT_TRUE(shown().click([](const ShownWidget& w) {
            return w.windowClass == QLatin1String("JuxMsgBox") && w.role == QLatin1String("Button") &&
                   w.name == QLatin1String("Yes");
        })) << qPrintable(shown().lastTree());
        ASSERT_TRUE(QTest::qWaitFor([] { return !overlayShown(); }, kDeadlineMs))
            << (shown().read(), qPrintable(shown().lastTree()));
    }
    // Opens the ball's close menu by its cross. A ball left alone for 3 s docks, its cross beyond
    // the screen's edge, and a busy machine's start may take that long before the pointer comes:
    // such a ball is dragged out first, as a user would.
    ::testing::AssertionResult openCloseMenu()
    {
        // Hovered, the ball docks no more while the pointer stays: what it says now holds.
        const auto hovered = [this]() -> std::optional<ShownWidget> {
            if (!hoverBall()) {
                return std::nullopt;
            }
            return waitBall([](const QVariantMap& p) {
                return p.value(QStringLiteral("hovered")).toBool() &&
                       !p.value(QStringLiteral("animating")).toBool();
            });
        };
        std::optional<ShownWidget> ball = hovered();
        if (ball && ball->properties.value(QStringLiteral("docked")).toBool()) {
            ball = dragBallOut(ballBody(ball->rect)) ? hovered() : std::nullopt;
        }
        if (!ball || ball->properties.value(QStringLiteral("docked")).toBool()) {
            return ::testing::AssertionFailure() << "the ball never stood hovered and undocked:\n"
                                                 << qPrintable(shown().lastTree());
        }
        // Where the window system has the ball, once it agrees with where the program put it.
        std::optional<XWindow> window;
        if (!QTest::qWaitFor(
                [&] {
                    window = ballWindow();
                    return window && window->geometry.topLeft() == ball->rect.topLeft();
                },
                kDeadlineMs)) {
            return ::testing::AssertionFailure() << "the ball's window never stood where the program put it";
        }
        const int size = scaled(14);
        const QPoint button =
            window->geometry.topLeft() + QPoint(scaled(71) + size / 2, scaled(19) + size / 2);
        click(button);
        if (!shown().waitActiveMenu()) {
            return ::testing::AssertionFailure()
                   << "no menu after a click at " << button.x() << "," << button.y() << " on the ball at "
                   << window->geometry.x() << "," << window->geometry.y() << ":\n"
                   << qPrintable(shown().lastTree());
        }
        return ::testing::AssertionSuccess();
    }
    // Drags the ball by `grip` to `to`, each step once the program has handled the last; false
    // when it never had one.
    bool dragBall(const QPoint& grip, const QPoint& to)
    {
        m_input.moveTo(grip);
        m_input.button(1, true);
        bool heard = shown().waitPointer(QEvent::MouseButtonPress, grip);
        for (int step = 1; heard && step <= 10; ++step) {
            const QPoint at = grip + (to - grip) * step / 10;
            m_input.moveTo(at);
            heard = shown().waitPointer(QEvent::MouseMove, at);
        }
        m_input.button(1, false);
        m_input.sync();
        return heard && shown().waitPointer(QEvent::MouseButtonRelease, to);
    }
    // Drags the ball by `grip` a third of the way to the screen's middle; true once the program
    // says it stands undocked and still.
    bool dragBallOut(const QPoint& grip)
    {
        return dragBall(grip, grip + (screenRect().center() - grip) / 3) &&
               waitBall([](const QVariantMap& p) {
                   return !p.value(QStringLiteral("docked")).toBool() &&
                          !p.value(QStringLiteral("animating")).toBool();
               }).has_value();
    }

    QString pinRows()
    {
        return runChild(QStringLiteral("sqlite3"),
                        {m_velmo.programDir() + QStringLiteral("/Data/PinWindowd.sqlite"),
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
    // body and returns what the source printed once the drop was over ("drop=<action>"); with
    // `move` the source offers a copy or a move and prefers the move.
    QString dropOnBall(const QString& what, bool move = false)
    {
        QProcess source;
        source.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/velmo_drag_source"),
                     move ? QStringList{what, QStringLiteral("move")} : QStringList{what});
        EXPECT_TRUE(source.waitForStarted(5000));
        // The window manager may still be placing the source's window.
        const QRect from = velmo::test::waitForStillPlace(
            [&] {
                const QList<QRect> now = velmo::test::viewableWindowsOfProcess(source.processId());
                return now.isEmpty() ? QRect() : now.first();
            },
            200, kDeadlineMs);
        EXPECT_FALSE(from.isNull()) << "the drag source shows no window";
        const std::optional<XWindow> ball = ballWindow();
        EXPECT_TRUE(ball.has_value());
        if (from.isNull() || !ball) {
            return QString();
        }
        const int half = scaled(28) + scaled(48) / 2;
        QPoint target = ball->geometry.topLeft() + QPoint(half, half);
        target.setX(qMin(target.x(), screenRect().right() - 6));
        QByteArray told;
        const bool dragging = m_input.pressAndDrag(from.center(), target, 20, [&] {
            told += source.readAllStandardError();
            return told.contains("dragging\n");
        });
        EXPECT_TRUE(dragging) << "the drag source never began its drag";
        if (!dragging) {
            m_input.button(1, false);
            return QString();
        }
        // The ball gives way to its drop zone, a window of its own: the button goes up once the
        // source knows the zone takes the drop. Each small move makes the source look again at
        // the window under the pointer; until the zone shows, the pointer follows the ball, which
        // may dock meanwhile.
        int wiggle = 0;
        const bool taken = QTest::qWaitFor(
            [&] {
                m_input.tremble(target, wiggle++);
                m_input.sync();
                const std::optional<QList<ShownWidget>> tree = shown().read();
                if (!tree) {
                    return false;
                }
                const auto zone = std::find_if(tree->begin(), tree->end(), [](const ShownWidget& w) {
                    return w.className == QLatin1String("ToolBallDropZone") && w.exposed;
                });
                if (zone != tree->end()) {
                    return zone->properties.value(QStringLiteral("dragMoves")).toInt() >= 3;
                }
                for (const ShownWidget& w : *tree) {
                    if (w.className == QLatin1String("ToolBall") &&
                        w.windowClass == QLatin1String("ToolBall") && w.exposed) {
                        target = ballBody(w.rect);
                    }
                }
                return false;
            },
            kDeadlineMs);
        EXPECT_TRUE(taken) << "the drop zone never took the drag: " << qPrintable(shown().lastTree());
        m_input.button(1, false);
        m_input.sync();
        EXPECT_TRUE(QTest::qWaitFor([&] { return source.state() == QProcess::NotRunning; }, kDeadlineMs));
        return QString::fromUtf8(source.readAllStandardOutput()).trimmed();
    }

    VelmoCopy m_velmo;
    XTestInput m_input;
};

TEST_F(DesktopBarProgram, TheBallStandsAtTheRightEdgeAndItsClickTakesAScreenshotWithoutIt)
{
    startProgram();
    ASSERT_TRUE(waitBallShown(true)) << "no ball window";
    const XWindow ball = *ballWindow();
    EXPECT_GE(ball.geometry.right(), screenRect().right() - scaled(28));

    const std::optional<XWindow> hovered = hoverBall();
    ASSERT_TRUE(hovered.has_value());
    const int half = scaled(28) + scaled(48) / 2;
    click(hovered->geometry.topLeft() + QPoint(half, half));
    ASSERT_TRUE(QTest::qWaitFor(overlayShown, kDeadlineMs)) << "no screenshot overlay";
    EXPECT_FALSE(ballWindow().has_value()) << "the ball stays in the screenshot";

    leaveScreenshot();
    EXPECT_TRUE(waitBallShown(true)) << "the ball does not come back after the screenshot";
}

// The bar is made after the commands that waited for the start: one of them that opened a
// screenshot keeps the ball out of it all the same, and the ball comes when it ends.
TEST_F(DesktopBarProgram, AScreenshotAskedAtTheStartKeepsTheBallOutUntilItEnds)
{
    // Not a first start, whose onboarding window would come over the screenshot.
    startProgram();
    m_velmo.quitAndReadLog();
    ASSERT_TRUE(m_velmo.start({QStringLiteral("-r"), QStringLiteral("velmo.screenShot(ShotAction.Copy)")}));
    ASSERT_TRUE(QTest::qWaitFor(overlayShown, kDeadlineMs)) << "no screenshot overlay";
    EXPECT_FALSE(QTest::qWaitFor([] { return ballWindow().has_value(); }, kWatchMs))
        << "the ball stands in the screenshot";

    leaveScreenshot();
    EXPECT_TRUE(waitBallShown(true)) << "the ball does not come after the screenshot";
}

TEST_F(DesktopBarProgram, AFullScreenWindowHidesTheBarUntilItLeavesFullScreen)
{
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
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
    EXPECT_TRUE(waitBallShown(false)) << "the ball stays over a full-screen window";
    ASSERT_EQ(wmctrl(QStringLiteral("remove")), 0);
    EXPECT_TRUE(waitBallShown(true)) << "the ball does not come back";
}

TEST_F(DesktopBarProgram, HideForTodayLastsUntilTheNextMidnight)
{
    ASSERT_NO_FATAL_FAILURE(seedBallAwayFromTheEdges());
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
    ASSERT_TRUE(openCloseMenu());
    press(kDown);
    press(kReturn);
    EXPECT_TRUE(waitBallShown(false));
    const QDateTime midnight(QDate::currentDate().addDays(1), QTime(0, 0));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return localStoreValue(QStringLiteral("JuxDesktopBar.CloseUntil")) ==
                   QString::number(midnight.toMSecsSinceEpoch());
        },
        5000))
        << qPrintable(runChild(QStringLiteral("find"), {m_velmo.programDir()}).out)
        << qPrintable(runChild(QStringLiteral("cat"), {localStoreFile()}).out);
    // Still hidden after a restart: the bar is made, or not, before the program answers.
    m_velmo.quitAndReadLog();
    startProgram();
    EXPECT_FALSE(hasBall()) << qPrintable(shown().lastTree());
    EXPECT_FALSE(ballWindow().has_value());
}

TEST_F(DesktopBarProgram, ClosingForGoodStoresTheModeOff)
{
    ASSERT_NO_FATAL_FAILURE(seedBallAwayFromTheEdges());
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
    ASSERT_TRUE(openCloseMenu());
    press(kDown);
    press(kDown);
    press(kReturn);
    ASSERT_TRUE(waitActiveWindow(QStringLiteral("JuxDesktopBarCloseConfirmDialog")))
        << qPrintable(shown().lastTree());
    press(kReturn); // the confirmation's default button
    EXPECT_TRUE(waitBallShown(false));
    // The settings file is written at the latest when the program ends.
    m_velmo.quitAndReadLog();
    EXPECT_EQ(configValue(QStringLiteral("System.DesktopToolBar")), QStringLiteral("2"))
        << qPrintable(runChild(QStringLiteral("find"), {m_velmo.programDir()}).out);
    startProgram();
    EXPECT_FALSE(hasBall()) << qPrintable(shown().lastTree());
    EXPECT_FALSE(ballWindow().has_value());
}

TEST_F(DesktopBarProgram, APictureDroppedOnTheBallBecomesOnePin)
{
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
    const QString before = pinRows();
    EXPECT_EQ(dropOnBall(QStringLiteral("file:") + droppedPicture()), QStringLiteral("drop=1"));
    const QString want = QString::number(before.toInt() + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pinRows() == want; }, kDeadlineMs))
        << qPrintable(before) << " -> " << qPrintable(pinRows());
}

// A file manager offers a copy or a move and prefers the move; one that honours it deletes the
// file once the drop is taken. The ball takes the picture as a copy: the file stays.
TEST_F(DesktopBarProgram, AFileDroppedOnTheBallIsTakenAsACopyNeverAMove)
{
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
    const QString before = pinRows();
    const QString picture = droppedPicture();
    EXPECT_EQ(dropOnBall(QStringLiteral("file:") + picture, true), QStringLiteral("drop=1"))
        << "1 copy, 2 move";
    const QString want = QString::number(before.toInt() + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pinRows() == want; }, kDeadlineMs))
        << qPrintable(before) << " -> " << qPrintable(pinRows());
    EXPECT_TRUE(QFileInfo(picture).isFile());
}

// A drag that announces text and delivers none (or only blanks) makes no pin: after a picture
// dropped behind them the database holds that one new pin.
TEST_F(DesktopBarProgram, AnEmptyDropMakesNoPin)
{
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
    const QString before = pinRows();
    for (const QString& empty : {QStringLiteral("text:"), QStringLiteral("text: \t ")}) {
        dropOnBall(empty);
    }
    ASSERT_EQ(dropOnBall(QStringLiteral("file:") + droppedPicture()), QStringLiteral("drop=1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pinRows().toInt() > before.toInt(); }, kDeadlineMs))
        << qPrintable(m_velmo.quitAndReadLog().right(3000));
    m_velmo.quitAndReadLog(); // the pins' writes are finished on the way out
    EXPECT_EQ(pinRows(), QString::number(before.toInt() + 1));
}

TEST_F(DesktopBarProgram, TheToolbarComesBackWhereItWasLeft)
{
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
    const std::optional<XWindow> ball = hoverBall();
    ASSERT_TRUE(ball.has_value());
    const int half = scaled(28) + scaled(48) / 2;
    m_input.moveTo(ball->geometry.topLeft() + QPoint(half, half));
    m_input.sync();
    m_input.button(3, true);
    m_input.button(3, false);
    m_input.sync();
    ASSERT_TRUE(shown().waitActiveMenu()) << qPrintable(shown().lastTree());
    press(kDown); // Settings
    press(kDown); // Toolbar Mode
    press(kReturn);
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, kDeadlineMs)) << "no toolbar";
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
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, kDeadlineMs))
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
    ASSERT_TRUE(waitBallShown(true));
    ASSERT_TRUE(waitBall(resting).has_value()) << qPrintable(shown().lastTree());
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
    // The bar puts itself back on top.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<XWindow> shownBall = ballWindow();
            return shownBall && stackedAbove(shownBall->id.toUInt(nullptr, 16), quint32(below.winId()));
        },
        kDeadlineMs));
    const XWindow now = *ballWindow();
    const QPoint margin = now.geometry.topLeft() + QPoint(scaled(6), scaled(6));
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    EXPECT_EQ(screen.pixelColor(margin - screenRect().topLeft()), belowColour)
        << "the margin hides the desktop";
    click(margin);
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, kDeadlineMs))
        << "the margin kept the click";

    EXPECT_FALSE(toolbarWindow().has_value()) << "the row shows before any hover";
    ASSERT_TRUE(hoverBall().has_value());
    EXPECT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, kDeadlineMs))
        << "no row on hover";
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
    ASSERT_TRUE(waitBallShown(true));
    ASSERT_TRUE(waitBall(resting).has_value()) << qPrintable(shown().lastTree());
    const XWindow ball = *ballWindow();
    EXPECT_EQ(damageReports(ball.id.toUInt(nullptr, 16), kWatchMs), 0) << "the idle ball keeps drawing";

    // The count sees drawing: the pointer brings the ball out.
    const QPoint body = ballBody(ball.geometry);
    EXPECT_GT(damageReports(ball.id.toUInt(nullptr, 16), kDeadlineMs, true,
                            [&] {
                                m_input.moveTo(body);
                                m_input.sync();
                            }),
              0)
        << "the count misses the ball's drawing";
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
    ASSERT_TRUE(waitBallShown(true)) << c.what;
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("bar-listed-probe"));
    window->resize(400, 300);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << c.what;
    if (!c.listed) {
        // Nothing to wait for: the ball must stay while the test watches.
        QTest::qWait(kWatchMs);
        EXPECT_TRUE(ballWindow().has_value()) << c.what;
        return;
    }
    EXPECT_TRUE(waitBallShown(false)) << "the ball stays over a listed program";
    window.reset();
    EXPECT_TRUE(waitBallShown(true)) << "the ball does not come back when the listed program leaves";
}

INSTANTIATE_TEST_SUITE_P(Front, ProgramList,
                         ::testing::Values(ListedCase{"listed", "listed by its path's end", true},
                                           ListedCase{"longerName", "a longer name is no match", false}),
                         [](const ::testing::TestParamInfo<ListedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DesktopBarProgram, DelayedScreenshotCountsDownBesideTheBallThenShootsWithoutIt)
{
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
    const XWindow ball = *ballWindow();
    const std::optional<XWindow> row = unfoldRow();
    ASSERT_TRUE(row.has_value()) << "no row on hover: " << qPrintable(shown().lastTree());
    QSet<QString> before;
    for (const XWindow& w : viewableProgramWindows(true)) {
        before.insert(w.id);
    }
    const std::optional<ShownWidget> delayed =
        barButton(QStringLiteral("ToolBallMenu"), QStringLiteral("Delayed Screenshot"));
    ASSERT_TRUE(delayed.has_value()) << qPrintable(shown().lastTree());
    click(delayed->rect.center());

    const auto countdown = [&]() -> std::optional<XWindow> {
        for (const XWindow& w : viewableProgramWindows(true)) {
            if (!before.contains(w.id) && !w.geometry.contains(screenRect())) {
                return w;
            }
        }
        return std::nullopt;
    };
    std::optional<XWindow> tip;
    // Read together with the countdown: on a busy machine the count may be over before the
    // checks below, and the overlay rightly up.
    bool overlayDuringCountdown = true;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            tip = countdown();
            if (tip) {
                overlayDuringCountdown = overlayShown();
            }
            return tip.has_value();
        },
        kDeadlineMs))
        << "no countdown";
    EXPECT_FALSE(overlayDuringCountdown) << "the screenshot does not wait for the countdown";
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
        kDeadlineMs))
        << "the countdown stands far from the ball: " << tip->geometry.x() << "," << tip->geometry.y();

    ASSERT_TRUE(QTest::qWaitFor(overlayShown, kDeadlineMs)) << "no screenshot overlay after the countdown";
    EXPECT_FALSE(ballWindow().has_value()) << "the ball stays in the delayed screenshot";
    bool tipShown = false;
    for (const XWindow& w : viewableProgramWindows(true)) {
        tipShown = tipShown || w.id == tip->id;
    }
    EXPECT_FALSE(tipShown) << "the countdown stays in the delayed screenshot";

    leaveScreenshot();
    EXPECT_TRUE(waitBallShown(true)) << "the ball does not come back after the delayed screenshot";
}

// Moved at a hand's pace from the ball to the row, the pointer crosses the gap between them: the
// row waits for it (it closed 50 ms after the ball was left), and the button it rests on names
// itself in a tooltip.
TEST_F(DesktopBarProgram, TheRowWaitsForThePointerComingFromTheBallAndItsButtonNamesItself)
{
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
    // Away from the edge, where the row stands apart from the ball.
    const int half = scaled(28) + scaled(48) / 2;
    const std::optional<XWindow> docked = hoverBall();
    ASSERT_TRUE(docked.has_value());
    const QPoint grip = docked->geometry.topLeft() + QPoint(half, half);
    const QPoint middle = screenRect().center();
    ASSERT_TRUE(dragBall(grip, middle))
        << "the program never had the drag: " << qPrintable(shown().lastTree());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ballWindow() && ballWindow()->geometry.contains(middle); }, 5000))
        << "the ball was not dragged to the middle";
    const std::optional<XWindow> row = unfoldRow();
    ASSERT_TRUE(row.has_value()) << "no row on hover: " << qPrintable(shown().lastTree());
    const XWindow ball = *ballWindow();
    const QPoint from = ball.geometry.topLeft() + QPoint(half, half);
    // The row's first button, as the program places it.
    std::optional<QRect> first;
    const std::optional<QList<ShownWidget>> tree = shown().read();
    ASSERT_TRUE(tree.has_value());
    for (const ShownWidget& w : *tree) {
        if (w.windowClass == QLatin1String("ToolBallMenu") && w.role == QLatin1String("Button") &&
            (!first || w.rect.x() < first->x())) {
            first = w.rect;
        }
    }
    ASSERT_TRUE(first.has_value()) << "the row names no button";
    const QPoint to = first->center();
    // The row folds away once the pointer has left; then the pointer comes to the ball and, as a
    // hand does, goes on to the button at once, while the row unfolds.
    m_input.moveTo(screenRect().topLeft() + QPoint(5, 5));
    m_input.sync();
    ASSERT_TRUE(QTest::qWaitFor([] { return !toolbarWindow().has_value(); }, 5000)) << "the row stays";
    m_input.moveTo(from);
    m_input.sync();
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, 3000)) << "no row on hover";
    // About a third of a second from the ball to the button, at a hand's pace: the row is to stay
    // unfolded while a hand goes to it.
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return tooltip().has_value(); }, 5000))
        << "no tooltip on the row's button";
    bool rowShown = false;
    for (const XWindow& w : viewableProgramWindows(true)) {
        rowShown = rowShown || w.id == row->id;
    }
    EXPECT_TRUE(rowShown) << "the row closed before the pointer reached it";
}

TEST_F(DesktopBarProgram, MoreOpensAPanelOfSixButtons)
{
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
    ASSERT_TRUE(unfoldRow().has_value()) << "no row on hover: " << qPrintable(shown().lastTree());
    // The row's place comes from the program once the row stands still: a row still unfolding
    // was once taken for the panel.
    const std::optional<ShownWidget> more = barButton(QStringLiteral("ToolBallMenu"), QStringLiteral("More"));
    ASSERT_TRUE(more.has_value()) << qPrintable(shown().lastTree());
    m_input.moveTo(more->rect.center());
    m_input.sync();

    // The panel's buttons as the program lays them out, once they stand still.
    QList<ShownWidget> buttons;
    std::optional<QList<QRect>> before;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<QList<ShownWidget>> all = shown().read();
            if (!all) {
                return false;
            }
            buttons.clear();
            QList<QRect> places;
            for (const ShownWidget& w : *all) {
                if (w.windowClass == QLatin1String("ToolBallMorePanel") &&
                    w.className == QLatin1String("ToolBallMenuItem") && ProgramWidgets::clickable(w)) {
                    buttons << w;
                    places << w.rect;
                }
            }
            const bool still = !places.isEmpty() && before == places;
            before = places;
            return still;
        },
        kDeadlineMs))
        << "More opens no panel: " << qPrintable(shown().lastTree());
    ASSERT_EQ(buttons.size(), 6) << qPrintable(shown().lastText());
    // A grid of four columns: every button of one size, one step between columns and rows.
    const QRect first = buttons.first().rect;
    const QPoint step = buttons.at(1).rect.topLeft() - first.topLeft();
    ASSERT_GT(step.x(), first.width());
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons.at(i).rect, first.translated(step.x() * (i % 4), step.x() * (i / 4)))
            << qPrintable(buttons.at(i).name);
    }

    // Each button drawn in its slot, the two slots after them empty: the panel fades in, which on
    // a busy machine takes a while.
    QList<QRect> slotRects;
    for (int i = 0; i < 8; ++i) {
        slotRects << first.translated(step.x() * (i % 4), step.x() * (i / 4));
    }
    const auto slotsDrawn = [&]() {
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QPoint origin = screenRect().topLeft();
        // The panel's ground between the first two slots of the first row.
        const QColor ground = shot.pixelColor(
            QPoint(first.right() + (step.x() - first.width()) / 2 + 1, first.center().y()) - origin);
        QString drawnSlots;
        for (const QRect& slot : slotRects) {
            bool drawn = false;
            for (int y = slot.height() / 4; y < slot.height() * 3 / 4 && !drawn; ++y) {
                for (int x = slot.width() / 4; x < slot.width() * 3 / 4 && !drawn; ++x) {
                    const QColor c = shot.pixelColor(slot.topLeft() + QPoint(x, y) - origin);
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
    const bool settled = QTest::qWaitFor(
        [&] { return (drawnSlots = slotsDrawn()) == QLatin1String("######.."); }, kDeadlineMs);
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
    ASSERT_TRUE(waitActiveWindow(QStringLiteral("JuxDesktopBarCloseConfirmDialog")))
        << qPrintable(shown().lastTree());
    press(c.key);
    EXPECT_TRUE(waitBallShown(c.wantBall)) << c.what;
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
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, kDeadlineMs)) << "no toolbar";
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedPlace() != QLatin1String(","); }, kDeadlineMs));
    const QString undocked = storedPlace();
    m_velmo.quitAndReadLog();

    // A fresh profile in ball mode: the ball docks at the right edge when left alone.
    ASSERT_TRUE(QFile::remove(localStoreFile()));
    ASSERT_TRUE(QFile::remove(configFile()));
    m_input.moveTo(screenRect().center());
    m_input.sync();
    startProgram();
    ASSERT_TRUE(waitBallShown(true));
    std::optional<XWindow> ball;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ball = ballWindow();
            // Docked, half the ball's body lies beyond the edge (its window's margin always may).
            return ball && ball->geometry.left() + scaled(28) + scaled(48) / 2 >= screenRect().right();
        },
        kDeadlineMs))
        << "the ball did not dock";
    // The docked ball comes out under the pointer; its menu is opened there.
    ball = hoverBall();
    ASSERT_TRUE(ball.has_value());
    const int half = scaled(28) + scaled(48) / 2;
    const QPoint body = ball->geometry.topLeft() + QPoint(half, half);
    m_input.moveTo(body);
    m_input.sync();
    m_input.button(3, true);
    m_input.button(3, false);
    m_input.sync();
    ASSERT_TRUE(shown().waitActiveMenu()) << "no menu: " << qPrintable(shown().lastTree());
    press(kDown); // Settings
    press(kDown); // Toolbar Mode
    press(kReturn);
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, kDeadlineMs)) << "no toolbar";
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedPlace() != QLatin1String(","); }, kDeadlineMs));
    EXPECT_EQ(storedPlace(), undocked);
}

} // namespace DesktopBarProgramX11Test
