// Where the window system has a window, read from the X server: after the window manager placed
// it and after another program moved it, before the toolkit has been told. The frame the window
// manager gives a window, asked of it before the window is mapped.
#include "platform/desktop/WindowStateService.h"

#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using velmo::platform::WindowStateService;
using velmo::test::WindowManagerSession;

TEST(WindowPosition, IsWhereTheXServerHasTheWindow)
{
    ASSERT_TRUE(WindowManagerSession::shared().isRunning()) << qPrintable(WindowManagerSession::shared().error());
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(200, 150, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowManagerSession::manages(window.winId()); }, 30000));
    const QString id = QString::number(window.winId());
    auto& service = WindowStateService::instance();
    EXPECT_EQ(service.screenPosition(window.winId()), velmo::test::xwininfoGeometry(id).topLeft());

    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("windowmove"), QStringLiteral("--sync"), id, QStringLiteral("640"),
                                 QStringLiteral("480")}),
              0);
    // Asked at once, without reading the toolkit's events.
    EXPECT_EQ(service.screenPosition(window.winId()), velmo::test::xwininfoGeometry(id).topLeft());
    EXPECT_EQ(service.screenPosition(window.winId()), QPoint(640, 480));

    EXPECT_EQ(service.screenPosition(0x7ffffff), std::nullopt) << "a window that does not exist";
}

TEST(FrameExtents, AreTheFrameTheWindowGetsOnceMapped)
{
    ASSERT_TRUE(WindowManagerSession::shared().isRunning()) << qPrintable(WindowManagerSession::shared().error());
    auto& service = WindowStateService::instance();
    struct Case
    {
        const char* name;
        Qt::WindowFlags flags;
        bool framed;
    };
    const Case cases[] = {
        {"a window", Qt::Window, true},
        {"a dialog", Qt::Dialog, true},
        {"a frameless window", Qt::Window | Qt::FramelessWindowHint, false},
    };
    for (const Case& c : cases) {
        QWidget window(nullptr, c.flags);
        window.resize(300, 200);
        window.move(100, 100);
        window.winId();
        const std::optional<QMargins> before = service.frameExtents(window.winId());
        ASSERT_TRUE(before.has_value()) << c.name << ": openbox answers before the map";
        EXPECT_EQ(!before->isNull(), c.framed) << c.name;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << c.name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return WindowManagerSession::manages(window.winId()); }, 30000));
        // The frame drawn: the window's place on the server against its frame's.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowHandle()->frameMargins() == *before; }, 30000))
            << c.name << ": asked " << before->left() << "," << before->top() << "," << before->right() << ","
            << before->bottom();
    }
    EXPECT_EQ(service.frameExtents(0x7ffffff), std::nullopt) << "a window that does not exist";
}

} // namespace
