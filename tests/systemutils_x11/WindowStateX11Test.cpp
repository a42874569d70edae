// Window-state helpers against a real X server with a window manager: the hints are read back
// with xprop, click-through is checked with a real click from xdotool.
#include "systemutils/WindowStateUtils.h"

#include "support/PointerSeen.h"
#include "support/ChildProcess.h"
#include "support/WindowManagerSession.h"

#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using velmo::test::runChild;
using velmo::test::WindowManagerSession;

namespace {

// Generous: on a loaded machine the X server and the window manager may take seconds to answer.
// Every wait ends as soon as the awaited state is there.
constexpr int kStateDeadlineMs = 30000;

QString run(const QString& program, const QStringList& args)
{
    return runChild(program, args, QProcessEnvironment::systemEnvironment(), 10000).out;
}

QString xprop(quint64 window, const QString& property)
{
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), property});
}

bool waitForXprop(quint64 window, const QString& property, const QString& fragment, bool present)
{
    return QTest::qWaitFor([&] { return xprop(window, property).contains(fragment) == present; },
                           kStateDeadlineMs);
}

class ClickCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

// The outermost window that holds the client below the root: the window manager's frame.
quint64 managerFrameOf(quint64 client)
{
    quint64 window = client;
    for (int depth = 0; depth < 8; ++depth) {
        const QString tree = run(QStringLiteral("xwininfo"),
                                 {QStringLiteral("-id"), QString::number(window), QStringLiteral("-tree")});
        const QString root =
            tree.section(QStringLiteral("Root window id: "), 1).section(QLatin1Char(' '), 0, 0);
        const QString parent =
            tree.section(QStringLiteral("Parent window id: "), 1).section(QLatin1Char(' '), 0, 0);
        if (parent.isEmpty() || parent == root) {
            return window;
        }
        window = parent.toULongLong(nullptr, 16);
    }
    return window;
}

bool frameIsViewable(quint64 window)
{
    return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)})
        .contains(QStringLiteral("IsViewable"));
}

class WindowStateX11 : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_wm = &WindowManagerSession::shared(); }

    void SetUp() override { ASSERT_TRUE(s_wm->isRunning()) << s_wm->error().toStdString(); }

    // The next test starts on a clear screen: the window manager unmaps a gone window's frame a
    // moment after the window went, and until then the frame still takes clicks and answers
    // point lookups.
    void TearDown() override
    {
        for (const quint64 frame : m_frames) {
            EXPECT_TRUE(QTest::qWaitFor([frame] { return !frameIsViewable(frame); }, kStateDeadlineMs));
        }
    }

    // Mapped, and taken on by the window manager, so that its hints and messages are acted on.
    std::unique_ptr<ClickCounter> shownWindow(const QRect& geometry)
    {
        auto window = std::make_unique<ClickCounter>();
        window->setWindowFlags(Qt::FramelessWindowHint);
        window->setGeometry(geometry);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), kStateDeadlineMs));
        waitUntilManaged(static_cast<quint64>(window->winId()));
        return window;
    }

    void waitUntilManaged(quint64 window)
    {
        EXPECT_TRUE(
            QTest::qWaitFor([window] { return WindowManagerSession::manages(window); }, kStateDeadlineMs));
        m_frames.push_back(managerFrameOf(window));
    }

    static WindowManagerSession* s_wm;
    std::vector<quint64> m_frames;
};

WindowManagerSession* WindowStateX11::s_wm = nullptr;

quint64 idOf(QWidget& w)
{
    return static_cast<quint64>(w.winId());
}

} // namespace

TEST_F(WindowStateX11, KeepAboveAndTaskbarOnAMappedWindow)
{
    auto window = shownWindow(QRect(50, 50, 200, 150));
    const quint64 id = idOf(*window);
    SetWindowTopmost(window.get(), true);
    EXPECT_TRUE(
        waitForXprop(id, QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_WM_STATE_ABOVE"), true));
    EXPECT_TRUE(IsWindowsTopmost(window.get()));
    SetWindowShowInTaskbar(window.get(), false);
    EXPECT_TRUE(waitForXprop(id, QStringLiteral("_NET_WM_STATE"),
                             QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"), true));

    SetWindowTopmost(window.get(), false);
    SetWindowShowInTaskbar(window.get(), true);
    EXPECT_TRUE(
        waitForXprop(id, QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_WM_STATE_ABOVE"), false));
    EXPECT_TRUE(waitForXprop(id, QStringLiteral("_NET_WM_STATE"),
                             QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"), false));
    EXPECT_FALSE(IsWindowsTopmost(window.get()));
}

TEST_F(WindowStateX11, HintsSetBeforeShowingSurviveMapAndRemap)
{
    ClickCounter window;
    window.setGeometry(60, 60, 120, 90);
    SetWindowTopmost(&window, true);
    SetWindowShowInTaskbar(&window, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kStateDeadlineMs));
    const quint64 id = idOf(window);
    waitUntilManaged(id);
    EXPECT_TRUE(
        waitForXprop(id, QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_WM_STATE_ABOVE"), true));
    EXPECT_TRUE(waitForXprop(id, QStringLiteral("_NET_WM_STATE"),
                             QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"), true));

    // The window manager drops the state of a withdrawn window; it comes back on the next map.
    window.hide();
    ASSERT_TRUE(QTest::qWaitFor([id] { return !WindowManagerSession::manages(id); }, kStateDeadlineMs));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kStateDeadlineMs));
    waitUntilManaged(id);
    EXPECT_TRUE(
        waitForXprop(id, QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_WM_STATE_ABOVE"), true));
    EXPECT_TRUE(waitForXprop(id, QStringLiteral("_NET_WM_STATE"),
                             QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"), true));
}

TEST_F(WindowStateX11, NoActivateHints)
{
    auto window = shownWindow(QRect(70, 70, 100, 100));
    const quint64 id = idOf(*window);
    SetWindowCanBeFocus(window.get(), false);
    EXPECT_TRUE(xprop(id, QStringLiteral("WM_HINTS"))
                    .contains(QStringLiteral("accepts input or input focus: False")));
    EXPECT_FALSE(xprop(id, QStringLiteral("WM_PROTOCOLS")).contains(QStringLiteral("WM_TAKE_FOCUS")));
    SetWindowCanBeFocus(window.get(), true);
    EXPECT_TRUE(
        xprop(id, QStringLiteral("WM_HINTS")).contains(QStringLiteral("accepts input or input focus: True")));
    EXPECT_TRUE(xprop(id, QStringLiteral("WM_PROTOCOLS")).contains(QStringLiteral("WM_TAKE_FOCUS")));
}

TEST_F(WindowStateX11, OwnerWindowAndAllDesktops)
{
    auto a = shownWindow(QRect(80, 80, 100, 100));
    auto b = shownWindow(QRect(200, 80, 100, 100));
    SetWindowOnAllDesktops(a.get(), false);
    SetWindowOnAllDesktops(b.get(), false);
    const QString ownerA = xprop(idOf(*a), QStringLiteral("WM_TRANSIENT_FOR"));
    const QString ownerB = xprop(idOf(*b), QStringLiteral("WM_TRANSIENT_FOR"));
    ASSERT_TRUE(ownerA.contains(QStringLiteral("window id # 0x"))) << ownerA.toStdString();
    const QString ownerId = ownerA.section(QLatin1Char('#'), 1).trimmed();
    EXPECT_EQ(ownerB.section(QLatin1Char('#'), 1).trimmed(), ownerId);
    EXPECT_TRUE(run(QStringLiteral("xprop"), {QStringLiteral("-id"), ownerId, QStringLiteral("WM_NAME")})
                    .contains(QStringLiteral("\"Velmo\"")));
    EXPECT_FALSE(run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), ownerId})
                     .contains(QStringLiteral("IsViewable")));

    SetWindowOnAllDesktops(a.get(), true);
    // Managers that know the sticky state show it; openbox only knows the all-desktops number.
    if (run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTED")})
            .contains(QStringLiteral("_NET_WM_STATE_STICKY"))) {
        EXPECT_TRUE(waitForXprop(idOf(*a), QStringLiteral("_NET_WM_STATE"),
                                 QStringLiteral("_NET_WM_STATE_STICKY"), true));
    }
    EXPECT_TRUE(
        waitForXprop(idOf(*a), QStringLiteral("_NET_WM_DESKTOP"), QStringLiteral("4294967295"), true));
}

TEST_F(WindowStateX11, DarkTitleBarAndCaptureExclusionAreRemembered)
{
    auto window = shownWindow(QRect(90, 90, 100, 100));
    const quint64 id = idOf(*window);
    SetWindowDarkTitlebar(window.get(), true);
    EXPECT_TRUE(xprop(id, QStringLiteral("_GTK_THEME_VARIANT")).contains(QStringLiteral("\"dark\"")));
    SetWindowDarkTitlebar(window.get(), false);
    EXPECT_TRUE(xprop(id, QStringLiteral("_GTK_THEME_VARIANT")).contains(QStringLiteral("not found")));

    EXPECT_FALSE(GetWindowIsNotRecord(id));
    SetWindowNotRecord(window.get(), true);
    EXPECT_TRUE(GetWindowIsNotRecord(id));
    SetWindowNotRecord(window.get(), false);
    EXPECT_FALSE(GetWindowIsNotRecord(id));
}

TEST_F(WindowStateX11, IgnoredMouseGoesToTheWindowBelow)
{
    auto below = shownWindow(QRect(300, 300, 300, 300));
    auto above = shownWindow(QRect(350, 350, 100, 100));
    SetWindowTopmost(above.get(), true);
    ASSERT_TRUE(waitForXprop(idOf(*above), QStringLiteral("_NET_WM_STATE"),
                             QStringLiteral("_NET_WM_STATE_ABOVE"), true));
    const QPoint target = above->mapToGlobal(QPoint(50, 50));
    // Away first: the window there hears the pointer come.
    EXPECT_TRUE(velmo::test::movePointerTo(QPoint(5, 5)));
    EXPECT_TRUE(velmo::test::movePointerTo(target));
    auto click = [] { run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")}); };

    SetWindowIgnoreMouse(above.get(), true);
    click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return below->presses == 1; }, kStateDeadlineMs));
    EXPECT_EQ(above->presses, 0);

    SetWindowIgnoreMouse(above.get(), false);
    click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return above->presses == 1; }, kStateDeadlineMs));
    EXPECT_EQ(below->presses, 1);
}

TEST_F(WindowStateX11, ToggleTopmostOfAnotherProgramsWindow)
{
    QProcess xmessage;
    xmessage.start(
        QStringLiteral("xmessage"),
        {QStringLiteral("-geometry"), QStringLiteral("200x100+400+300"), QStringLiteral("velmo test")});
    ASSERT_TRUE(xmessage.waitForStarted(5000)) << "xmessage is missing (x11-utils)";
    const QString found =
        runChild(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--class"), QStringLiteral("Xmessage")},
                 QProcessEnvironment::systemEnvironment(), kStateDeadlineMs)
            .out;
    const quint64 id = found.section(QLatin1Char('\n'), 0, 0).trimmed().toULongLong();
    ASSERT_NE(id, 0u);
    waitUntilManaged(id);
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
    const int x = info.section(QStringLiteral("Absolute upper-left X:"), 1)
                      .section(QLatin1Char('\n'), 0, 0)
                      .trimmed()
                      .toInt();
    const int y = info.section(QStringLiteral("Absolute upper-left Y:"), 1)
                      .section(QLatin1Char('\n'), 0, 0)
                      .trimmed()
                      .toInt();
    const QPoint inside(x + 20, y + 20);

    EXPECT_TRUE(toggleWindowTopmostAtPoint(inside));
    EXPECT_TRUE(
        waitForXprop(id, QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_WM_STATE_ABOVE"), true));
    EXPECT_FALSE(toggleWindowTopmostAtPoint(inside));
    EXPECT_TRUE(
        waitForXprop(id, QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_WM_STATE_ABOVE"), false));

    xmessage.kill();
    xmessage.waitForFinished(5000);
}

TEST_F(WindowStateX11, NoWindowAtThePoint)
{
    EXPECT_FALSE(toggleWindowTopmostAtPoint(QPoint(-5000, -5000)));
}
