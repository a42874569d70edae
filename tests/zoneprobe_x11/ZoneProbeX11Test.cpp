// The probe against a real X server with openbox: windows of another process at known places,
// found with their frame, title, class and program.
#include "zoneprobe/ZoneProbe.h"
#include "zoneprobe/ZoneProbeThreadWarp.h"

#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using velmo::test::runChild;

namespace {

// Generous: on a loaded machine a new Qt program takes seconds to show its window and to put
// its accessibility tree on the bus. The waits end as soon as the awaited state is there.
constexpr int kDeadlineMs = 30000;

QString run(const QString& program, const QStringList& args)
{
    return runChild(program, args, QProcessEnvironment::systemEnvironment(), 10000).out;
}

// The outer frame as the window manager draws it, read with the X tools.
QRect frameOf(quint64 window)
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto number = [&info](const char* label) {
        const QRegularExpression rx(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return rx.match(info).captured(1).toInt();
    };
    QRect r(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
            number("Height"));
    const QString extents = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    const QStringList parts = extents.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (parts.size() == 4) { // left, right, top, bottom
        r.adjust(-parts[0].trimmed().toInt(), -parts[2].trimmed().toInt(), parts[1].trimmed().toInt(),
                 parts[3].trimmed().toInt());
    }
    return r;
}

QString classOf(quint64 window)
{
    const QString text = run(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_CLASS")});
    return text.section(QLatin1Char('"'), 3, 3);
}

// Where the target window's button lies on the screen: (20, 30) in its client area, 120 x 40.
QRect buttonOf(quint64 window)
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto number = [&info](const char* label) {
        return QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"))
            .match(info)
            .captured(1)
            .toInt();
    };
    const QPoint client(number("Absolute upper-left X"), number("Absolute upper-left Y"));
    return QRect(client + QPoint(20, 30), QSize(120, 40));
}

// A program started with this environment puts its accessibility tree on the given bus.
QProcessEnvironment accessibleOn(const QString& bus)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return env;
}

class TargetWindow
{
public:
    TargetWindow(const QRect& geometry, const QString& title, const QString& button = {},
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        QStringList args = {QString::number(geometry.x()), QString::number(geometry.y()),
                            QString::number(geometry.width()), QString::number(geometry.height()), title};
        if (!button.isEmpty()) {
            args << button;
        }
        m_process.setProcessEnvironment(env);
        m_process.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/zoneprobe_target_window"),
                        args);
        m_process.waitForStarted(kDeadlineMs);
        if (!QTest::qWaitFor([this] { return m_process.canReadLine(); }, kDeadlineMs)) {
            return;
        }
        id = m_process.readLine().trimmed().toULongLong();
        // Mapped and decorated: the window manager has put its frame extents on it.
        const bool decorated = QTest::qWaitFor(
            [this] {
                return run(QStringLiteral("xprop"),
                           {QStringLiteral("-id"), QString::number(id), QStringLiteral("_NET_FRAME_EXTENTS")})
                    .contains(QLatin1Char('='));
            },
            kDeadlineMs);
        if (!decorated) {
            id = 0;
        }
    }

    ~TargetWindow()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }

    quint64 id = 0;

private:
    QProcess m_process;
};

// Publishes an accessibility bus on the root window the way the AT-SPI launcher does, and takes
// it away again however the test ends, so no later program on the display finds a dead bus.
class RootAccessibilityBus
{
public:
    explicit RootAccessibilityBus(const QString& address)
    {
        run(QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("AT_SPI_BUS"),
             QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("AT_SPI_BUS"), address});
    }
    ~RootAccessibilityBus()
    {
        run(QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("AT_SPI_BUS")});
    }
    RootAccessibilityBus(const RootAccessibilityBus&) = delete;
    RootAccessibilityBus& operator=(const RootAccessibilityBus&) = delete;
};

// The session's bus launcher (org.a11y.Bus) as it answers on a desktop whose session is not the
// display's: it names an accessibility bus of its own.
class SessionLauncherStandIn : public QDBusVirtualObject
{
public:
    explicit SessionLauncherStandIn(const QString& address) : m_address(address) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("GetAddress")) {
            return false;
        }
        return connection.send(message.createReply(m_address));
    }

private:
    QString m_address;
};

// The probe run in a process of its own on the given session bus. Events keep flowing meanwhile,
// so that the stand-in launcher of this process can answer it.
QRect probeInItsOwnProcess(const QPoint& point, const QString& sessionBus)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus);
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/zoneprobe_point_probe"),
                {QString::number(point.x()), QString::number(point.y())});
    if (!probe.waitForStarted(kDeadlineMs) ||
        !QTest::qWaitFor([&probe] { return probe.state() == QProcess::NotRunning; }, kDeadlineMs)) {
        probe.kill();
        probe.waitForFinished(2000);
        return {};
    }
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(-?\\d+),(-?\\d+) (\\d+)x(\\d+)"))
                                          .match(QString::fromUtf8(probe.readAllStandardOutput()));
    if (!m.hasMatch()) {
        return {};
    }
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

class ZoneProbeX11 : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_wm = &velmo::test::WindowManagerSession::shared(); }

    static ZoneProbeParams params(bool onlyWindow)
    {
        ZoneProbeParams p;
        p.area = QRect(0, 0, 4000, 4000);
        p.onlyWindow = onlyWindow;
        return p;
    }

    static velmo::test::WindowManagerSession* s_wm;
};

velmo::test::WindowManagerSession* ZoneProbeX11::s_wm = nullptr;

} // namespace

TEST_F(ZoneProbeX11, FindsTheFrameTitleAndClassOfTheWindowUnderAPoint)
{
    ASSERT_TRUE(s_wm->isRunning()) << "openbox is missing (scripts/deps/test/base.txt)";
    TargetWindow back(QRect(100, 100, 400, 300), QStringLiteral("Back window"));
    TargetWindow front(QRect(300, 200, 300, 200), QStringLiteral("Front window"));
    ASSERT_NE(back.id, 0u);
    ASSERT_NE(front.id, 0u);
    const QRect backFrame = frameOf(back.id);
    const QRect frontFrame = frameOf(front.id);
    ASSERT_TRUE(frontFrame.contains(QPoint(400, 300)));

    ZoneProbe probe(params(true));
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(400, 300)), frontFrame);
    EXPECT_EQ(probe.GetWinTitle(QPoint(400, 300)), QStringLiteral("Front window"));
    EXPECT_EQ(probe.GetWinProcessName(QPoint(400, 300)), QStringLiteral("zoneprobe_target_window"));
    // A point only the back window covers.
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(150, 150)), backFrame);
    EXPECT_EQ(probe.GetWinTitle(QPoint(150, 150)), QStringLiteral("Back window"));
    bool found = false;
    for (const WinRect& w : probe.snapshot()) {
        if (w.hwnd == front.id) {
            found = true;
            EXPECT_EQ(w.className, classOf(front.id));
            EXPECT_FALSE(w.className.isEmpty());
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ZoneProbeX11, WithoutAccessibilityTheElementIsTheClientWindow)
{
    ASSERT_TRUE(s_wm->isRunning());
    TargetWindow window(QRect(120, 140, 320, 240), QStringLiteral("Plain window"));
    ASSERT_NE(window.id, 0u);
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window.id)});
    ZoneProbe probe(params(false));
    const QRect element = probe.GetWinRectByPoint(QPoint(200, 200));
    EXPECT_EQ(element.size(), QSize(320, 240)) << info.toStdString();
    EXPECT_TRUE(frameOf(window.id).contains(element));
    // The title bar belongs to the frame only: there the window's whole frame answers.
    const QRect frame = frameOf(window.id);
    if (frame.top() < element.top()) {
        EXPECT_EQ(probe.GetWinRectByPoint(QPoint(200, frame.top() + 2)), frame);
    }
}

TEST_F(ZoneProbeX11, TheWorkerAnswersTheFirstPointAndSkipsOurOwnWindows)
{
    ASSERT_TRUE(s_wm->isRunning());
    TargetWindow window(QRect(150, 150, 300, 200), QStringLiteral("Target"));
    ASSERT_NE(window.id, 0u);
    const QRect frame = frameOf(window.id);
    ZoneProbeParams p = params(true);
    p.firstPoint = frame.center();
    ZoneProbeThreadWarp worker(p);
    QRect first;
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.getFirstRect(&first); }, kDeadlineMs));
    EXPECT_EQ(first, frame);
    EXPECT_EQ(worker.GetWinTitle(frame.center()), QStringLiteral("Target"));

    p.skipWindowIds << window.id;
    ZoneProbe probe(p);
    EXPECT_NE(probe.GetWinRectByPoint(frame.center()), frame);
}

TEST_F(ZoneProbeX11, ElementsOfAnotherProgramComeFromItsAccessibilityTree)
{
    ASSERT_TRUE(s_wm->isRunning());
    // An accessibility bus of the test's own, published the way the AT-SPI launcher does.
    velmo::test::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    RootAccessibilityBus published(bus.address());
    const QProcessEnvironment env = accessibleOn(bus.address());
    TargetWindow window(QRect(200, 200, 400, 300), QStringLiteral("Accessible window"),
                        QStringLiteral("Press"), env);
    ASSERT_NE(window.id, 0u);
    const QRect frame = frameOf(window.id);
    const QRect button = buttonOf(window.id);

    // The program registers its tree a moment after it shows its window.
    QRect answer;
    const bool found = QTest::qWaitFor(
        [&] {
            ZoneProbe probe(params(false));
            answer = probe.GetWinRectByPoint(button.center());
            return answer == button;
        },
        kDeadlineMs);
    ASSERT_TRUE(found) << "answer " << answer.x() << "," << answer.y() << " " << answer.width() << "x"
                       << answer.height();
    EXPECT_EQ(ZoneProbe::DirectGetRect(button.center(), false), button);

    // One level up is the window's client area, then the whole window.
    ZoneProbe probe(params(false));
    EXPECT_EQ(probe.GetWinRectByPoint(button.center()), button);
    const QRect parent = probe.GetParantWinRect(button.center());
    EXPECT_TRUE(parent.contains(button));
    EXPECT_NE(parent, button);
    EXPECT_TRUE(frame.contains(parent));
    EXPECT_EQ(probe.GetChildWinRect(button.center()), button);
}

// A session whose launcher names another accessibility bus than the display does (the tests' own
// X server on a desktop, a nested or forwarded display): the programs on the display register on
// the display's bus, so that is where the probe must look.
TEST_F(ZoneProbeX11, TheDisplaysAccessibilityBusWinsOverTheSessionsLauncher)
{
    ASSERT_TRUE(s_wm->isRunning());
    velmo::test::PrivateBus displayBus;
    velmo::test::PrivateBus session;
    velmo::test::PrivateBus sessionsOwnBus;
    ASSERT_TRUE(displayBus.isRunning() && session.isRunning() && sessionsOwnBus.isRunning())
        << session.error().toStdString();
    RootAccessibilityBus published(displayBus.address());
    const QString sessionName = QStringLiteral("zoneprobe-session");
    SessionLauncherStandIn launcher(sessionsOwnBus.address());
    {
        QDBusConnection connection = QDBusConnection::connectToBus(session.address(), sessionName);
        ASSERT_TRUE(connection.registerVirtualObject(QStringLiteral("/org/a11y/bus"), &launcher));
        ASSERT_TRUE(connection.registerService(QStringLiteral("org.a11y.Bus")));
    }
    const QProcessEnvironment env = accessibleOn(displayBus.address());
    TargetWindow window(QRect(220, 180, 400, 300), QStringLiteral("Accessible window"),
                        QStringLiteral("Press"), env);
    ASSERT_NE(window.id, 0u);
    const QRect button = buttonOf(window.id);

    QRect answer;
    const bool found = QTest::qWaitFor(
        [&] {
            answer = probeInItsOwnProcess(button.center(), session.address());
            return answer == button;
        },
        kDeadlineMs);
    QDBusConnection::disconnectFromBus(sessionName);
    EXPECT_TRUE(found) << "answer " << answer.x() << "," << answer.y() << " " << answer.width() << "x"
                       << answer.height();
}
