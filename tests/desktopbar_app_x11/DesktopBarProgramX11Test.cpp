// The desktop bar as the user meets it in the program: its windows are read with xwininfo, the
// states it stores with crudini and jq, and the user's input comes through XTest.
#include "ProgramWindows.h"
#include "VelmoCopy.h"
#include "XTestInput.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/X11WindowTools.h"
#include "support/WindowManagerSession.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace DesktopBarProgramX11Test {

using appx11::VelmoCopy;
using velmo::test::runChild;

constexpr quint32 kEscape = 0xff1b;
constexpr quint32 kDown = 0xff54;
constexpr quint32 kReturn = 0xff0d;

using appx11::XWindow;
using appx11::ballWindow;
using appx11::scaled;
using appx11::screenRect;
using appx11::viewableProgramWindows;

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
        const auto got = runChild(QStringLiteral("jq"), {QStringLiteral("-r"), QStringLiteral(".[\"%1\"].v").arg(key),
                                                         configFile()});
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

    QTest::qWait(1000);
    press(kEscape);
    QTest::qWait(500);
    press(kReturn); // "Confirm to exit the screenshot?"
    ASSERT_TRUE(QTest::qWaitFor([] { return !overlayShown(); }, 8000));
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
        return runChild(QStringLiteral("wmctrl"),
                        {QStringLiteral("-r"), title, QStringLiteral("-b"), action + QStringLiteral(",fullscreen")})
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
        [&] { return localStoreValue(QStringLiteral("JuxDesktopBar.CloseUntil")) ==
                     QString::number(midnight.toMSecsSinceEpoch()); },
        5000))
        << qPrintable(runChild(QStringLiteral("find"), {m_velmo.programDir()}).out) << qPrintable(runChild(QStringLiteral("cat"), {localStoreFile()}).out);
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
    const QString picture = m_velmo.tempPath(QStringLiteral("dropped.png"));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(30, 140, 90));
    ASSERT_TRUE(image.save(picture));
    const QString database = m_velmo.programDir() + QStringLiteral("/Data/PinWindowd.sqlite");
    const auto pins = [&database] {
        return runChild(QStringLiteral("sqlite3"), {database, QStringLiteral("SELECT count(*) FROM PinItem;")})
            .out.trimmed();
    };
    const QString before = pins();

    QProcess source;
    source.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/velmo_drag_source"),
                 {QStringLiteral("file:") + picture});
    ASSERT_TRUE(source.waitForStarted(5000));
    QList<QRect> windows;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            windows = velmo::test::viewableWindowsOfProcess(source.processId());
            return !windows.isEmpty();
        },
        10000));
    QTest::qWait(300);
    const XWindow ball = *ballWindow();
    const int half = scaled(28) + scaled(48) / 2;
    QPoint target = ball.geometry.topLeft() + QPoint(half, half);
    target.setX(qMin(target.x(), screenRect().right() - 6));
    m_input.pressAndDrag(windows.first().center(), target, 20, 4);
    m_input.button(1, false);
    m_input.sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(QString::fromUtf8(source.readAllStandardOutput()).trimmed(), QStringLiteral("drop=1"));
    const QString want = QString::number(before.toInt() + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pins() == want; }, 8000)) << qPrintable(before) << " -> " << qPrintable(pins());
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
        ASSERT_EQ(runChild(QStringLiteral("crudini"), {QStringLiteral("--set"), localStoreFile(),
                                                       QStringLiteral("General"), kv.first, QString::number(kv.second)})
                      .exitCode,
                  0);
    }
    startProgram();
    ASSERT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, 15000)) << "no toolbar after restart";
    EXPECT_EQ(toolbarWindow()->geometry.topLeft(), left);
    EXPECT_FALSE(ballWindow().has_value());
}

TEST_F(DesktopBarProgram, TheMarginLetsClicksThroughAndTheBodyUnfoldsTheRow)
{
    startProgram();
    ASSERT_TRUE(waitBall(true, 15000));
    QTest::qWait(3500); // idle: faded and docked
    const XWindow ball = *ballWindow();
    PressCounter below;
    below.setWindowFlags(Qt::FramelessWindowHint);
    below.setGeometry(QRect(ball.geometry.topLeft() - QPoint(40, 40), ball.geometry.size() + QSize(80, 80))
                          .intersected(screenRect()));
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    QTest::qWait(1500); // the bar puts itself back on top
    ASSERT_TRUE(ballWindow().has_value());
    const XWindow now = *ballWindow();
    click(now.geometry.topLeft() + QPoint(scaled(6), scaled(6)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, 2000)) << "the margin kept the click";

    EXPECT_FALSE(toolbarWindow().has_value()) << "the row shows before any hover";
    ASSERT_TRUE(hoverBall().has_value());
    EXPECT_TRUE(QTest::qWaitFor([] { return toolbarWindow().has_value(); }, 3000)) << "no row on hover";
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
    ASSERT_EQ(runChild(QStringLiteral("crudini"), {QStringLiteral("--set"), localStoreFile(), QStringLiteral("General"),
                                                   QStringLiteral("IsFirstRun"), QStringLiteral("false")})
                  .exitCode,
              0);
    startProgram();
    QTest::qWait(2500);
    press(c.key);
    EXPECT_TRUE(waitBall(c.wantBall, 4000)) << c.what;
    m_velmo.quitAndReadLog();
    EXPECT_EQ(localStoreValue(QStringLiteral("JuxDesktopBar.UpgradePromptShown")), QStringLiteral("true")) << c.what;
    EXPECT_EQ(configValue(QStringLiteral("System.DesktopToolBar")), c.wantMode) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Answers, UpgradePrompt,
                         ::testing::Values(PromptCase{"Esc keeps the ball and leaves the mode unchosen", kEscape,
                                                      QStringLiteral("null"), true},
                                           PromptCase{"Close Permanently", kReturn, QStringLiteral("2"), false}));

} // namespace DesktopBarProgramX11Test
