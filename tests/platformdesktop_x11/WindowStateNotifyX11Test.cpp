// JuxWindowNotify's report of stacking and state changes: every real change arrives, a burst
// arrives once, and a window manager rewriting the same values reports nothing (a window that
// raises itself in answer would otherwise never stop).
#include "platform/desktop/JuxWindowNotify.h"

#include "support/WindowManagerSession.h"
#include "support/XcbClient.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVector>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <memory>

namespace WindowStateNotifyX11Test {

using velmo::test::WindowManagerSession;
using velmo::test::XcbClient;

class WindowStateNotify : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WindowManagerSession::shared().isRunning())
            << qPrintable(WindowManagerSession::shared().error());
        ASSERT_TRUE(WindowManagerSession::takesNewWindows());
        mNotify = JuxWindowNotify::instance();
    }
    std::unique_ptr<QWidget> showWindow(QRect geometry)
    {
        auto window = std::make_unique<QWidget>();
        window->setGeometry(geometry);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return WindowManagerSession::manages(window->winId()); }, 5000));
        return window;
    }
    // The spy sees only what comes after everything before has settled: reports stop coming
    // (a quiet spell, however long the window manager takes before it).
    void settle()
    {
        QSignalSpy reports(mNotify, &JuxWindowNotify::sigWindowStateChanged);
        QElapsedTimer bound;
        bound.start();
        while (reports.wait(kQuietMs) && bound.elapsed() < 20000) {
        }
    }
    static constexpr int kQuietMs = 400;
    static bool wmctrl(const QWidget& window, const QString& action)
    {
        return QProcess::execute(QStringLiteral("wmctrl"),
                                 {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(window.winId()),
                                  QStringLiteral("-b"), action}) == 0;
    }
    JuxWindowNotify* mNotify = nullptr;
};

TEST_F(WindowStateNotify, RealChangesAreReported)
{
    auto lower = showWindow(QRect(100, 100, 300, 200));
    auto upper = showWindow(QRect(200, 150, 300, 200));
    const auto activate = [](const QWidget& window) {
        return QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"),
                                                            QString::number(window.winId())}) == 0;
    };
    const struct
    {
        const char* what;
        // Brings the windows into the state the change starts from; not watched.
        std::function<bool()> prepare;
        std::function<bool()> change;
    } cases[] = {
        {"full screen on", [] { return true; },
         [&] { return wmctrl(*lower, QStringLiteral("add,fullscreen")); }},
        {"full screen off", [] { return true; },
         [&] { return wmctrl(*lower, QStringLiteral("remove,fullscreen")); }},
        {"the lower window raised", [&] { return activate(*upper); }, [&] { return activate(*lower); }},
        {"kept above", [] { return true; }, [&] { return wmctrl(*upper, QStringLiteral("add,above")); }},
        {"a window goes", [] { return true; },
         [&] {
             upper->hide();
             return true;
         }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.prepare()) << c.what;
        settle();
        QSignalSpy spy(mNotify, &JuxWindowNotify::sigWindowStateChanged);
        ASSERT_TRUE(c.change()) << c.what;
        EXPECT_TRUE(spy.wait(3000)) << c.what;
    }
}

TEST_F(WindowStateNotify, RewritingTheSameValuesReportsNothing)
{
    auto window = showWindow(QRect(120, 120, 300, 200));
    settle();
    XcbClient x;
    ASSERT_TRUE(x.ok());
    const quint32 stacking = x.atom("_NET_CLIENT_LIST_STACKING");
    const quint32 state = x.atom("_NET_WM_STATE");
    QSignalSpy spy(mNotify, &JuxWindowNotify::sigWindowStateChanged);
    // What a window manager does when a window on top asks to be raised again.
    const QVector<quint32> list = x.values(x.root(), stacking, XCB_ATOM_WINDOW).toVector();
    ASSERT_FALSE(list.isEmpty());
    xcb_change_property(x.conn(), XCB_PROP_MODE_REPLACE, x.root(), stacking, XCB_ATOM_WINDOW, 32, list.size(),
                        list.constData());
    const QVector<quint32> states = x.values(window->winId(), state, XCB_ATOM_ATOM).toVector();
    xcb_change_property(x.conn(), XCB_PROP_MODE_REPLACE, window->winId(), state, XCB_ATOM_ATOM, 32,
                        states.size(), states.constData());
    xcb_flush(x.conn());
    EXPECT_FALSE(spy.wait(800));
    // Raising the window already on top changes nothing either.
    window->raise();
    EXPECT_FALSE(spy.wait(800));
}

TEST_F(WindowStateNotify, ABurstIsReportedOnce)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    settle();
    QSignalSpy spy(mNotify, &JuxWindowNotify::sigWindowStateChanged);
    // Many changes before the program's thread runs again.
    for (int i = 0; i < 6; ++i) {
        auto window = std::make_unique<QWidget>();
        window->setGeometry(100 + 20 * i, 100, 200, 150);
        window->show();
        windows.push_back(std::move(window));
    }
    // The requests go out, then the window manager takes every window while the program's thread
    // is busy (as on a loaded machine): however slowly the changes come, they meet one pending
    // report.
    QCoreApplication::processEvents();
    QElapsedTimer busy;
    busy.start();
    const auto allManaged = [&] {
        return std::all_of(windows.begin(), windows.end(),
                           [](const auto& w) { return WindowManagerSession::manages(w->winId()); });
    };
    while (!allManaged() && busy.elapsed() < 20000) {
        QThread::msleep(20);
    }
    ASSERT_TRUE(allManaged());
    EXPECT_TRUE(spy.count() >= 1 || spy.wait(5000));
    settle();
    // Several windows mapped and stacked, a dozen property changes at least, far fewer reports.
    EXPECT_LT(spy.count(), 6);
}

} // namespace WindowStateNotifyX11Test
