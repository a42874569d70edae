// The desktop model against a real X server with openbox: test windows are separate client
// processes; frames are checked against xwininfo, the window manager's own view.
#include "platform/desktop/DesktopModel.h"
#include "systemutils/WindowUtils.h"

#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <signal.h>

using velmo::platform::DesktopModel;
using velmo::platform::DesktopWindow;
using velmo::test::runChild;
using velmo::test::TestEnvironment;
using velmo::test::WindowManagerSession;

namespace {

// Generous: on a loaded machine the X server and the window manager may take seconds to answer.
// Every wait ends as soon as the awaited state is there.
constexpr int kModelDeadlineMs = 30000;

QString helperPath()
{
    return TestEnvironment::binDir() + QStringLiteral("/systemutils_test_window");
}

// One client window in its own process.
class TestWindow
{
public:
    TestWindow(const QString& cls, const QRect& rect, const QString& colour, const QStringList& extra = {})
    {
        m_process.start(helperPath(),
                        QStringList{cls, QStringLiteral("title of ") + cls, QString::number(rect.x()),
                                    QString::number(rect.y()), QString::number(rect.width()),
                                    QString::number(rect.height()), colour} +
                            extra);
        if (m_process.waitForStarted(kModelDeadlineMs) &&
            QTest::qWaitFor([this] { return m_process.canReadLine() || m_process.waitForReadyRead(20); },
                            kModelDeadlineMs)) {
            id = m_process.readLine().trimmed().toULongLong();
        }
    }
    ~TestWindow()
    {
        ::kill(pid(), SIGCONT);
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
        // The window manager takes its frame down a moment later; the next test starts after that.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !listed(); }, kModelDeadlineMs));
    }
    qint64 pid() const { return m_process.processId(); }

    bool listed() const
    {
        for (const DesktopWindow& w : DesktopModel::instance().windows()) {
            if (w.id == id) {
                return true;
            }
        }
        return false;
    }

    quint64 id = 0;

private:
    QProcess m_process;
};

std::optional<DesktopWindow> find(quint64 id)
{
    for (const DesktopWindow& w : DesktopModel::instance().windows()) {
        if (w.id == id) {
            return w;
        }
    }
    return std::nullopt;
}

QList<quint64> stackOf(const QList<quint64>& ids)
{
    QList<quint64> order;
    for (const DesktopWindow& w : DesktopModel::instance().windows()) {
        if (ids.contains(w.id)) {
            order << w.id;
        }
    }
    return order;
}

bool waitForStack(const QList<quint64>& expected)
{
    return QTest::qWaitFor([&] { return stackOf(expected) == expected; }, kModelDeadlineMs);
}

// What xwininfo reports for a window.
QString xwininfoText(quint64 id, const QStringList& more = {})
{
    return runChild(QStringLiteral("xwininfo"),
                    QStringList{QStringLiteral("-id"), QString::number(id)} + more)
        .out;
}

QRect xwininfoRect(quint64 id)
{
    const QString out = xwininfoText(id);
    const auto number = [&out](const char* label) {
        const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return re.match(out).captured(1).toInt();
    };
    return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                 number("Height"));
}

// The window manager's frame: the client's ancestor just below the root window.
QRect frameOf(quint64 id)
{
    const QRegularExpression root(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
    const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    quint64 current = id;
    for (int i = 0; i < 8; ++i) {
        const QString tree = xwininfoText(current, {QStringLiteral("-tree")});
        const QString up = parent.match(tree).captured(1);
        if (up.isEmpty() || up == root.match(tree).captured(1)) {
            break;
        }
        current = up.toULongLong(nullptr, 16);
    }
    return xwininfoRect(current);
}

class WheelCounter : public QWidget
{
public:
    QList<QPoint> deltas;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        deltas << event->angleDelta();
        event->accept();
    }
};

class DesktopModelX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WindowManagerSession& wm = WindowManagerSession::shared();
        ASSERT_TRUE(wm.isRunning()) << wm.error().toStdString();
        ASSERT_TRUE(QFileInfo::exists(helperPath()));
    }
};

} // namespace

TEST_F(DesktopModelX11, ListsWindowsWithFramesClassesAndProcesses)
{
    TestWindow a(QStringLiteral("VelmoTestA"), QRect(100, 100, 300, 200), QStringLiteral("ff0000"));
    TestWindow b(QStringLiteral("VelmoTestB"), QRect(250, 150, 300, 200), QStringLiteral("00ff00"));
    ASSERT_NE(a.id, 0u);
    ASSERT_NE(b.id, 0u);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return find(a.id) && find(b.id) && find(b.id)->visible; }, kModelDeadlineMs));

    for (const TestWindow* t : {&a, &b}) {
        const DesktopWindow w = *find(t->id);
        const QString cls = t == &a ? QStringLiteral("VelmoTestA") : QStringLiteral("VelmoTestB");
        SCOPED_TRACE(cls.toStdString());
        EXPECT_EQ(w.className, cls);
        EXPECT_EQ(w.title, QStringLiteral("title of ") + cls);
        EXPECT_EQ(w.pid, t->pid());
        EXPECT_EQ(QFileInfo(w.processPath).canonicalFilePath(), QFileInfo(helperPath()).canonicalFilePath());
        EXPECT_TRUE(w.visible);
        EXPECT_FALSE(w.minimised);
        EXPECT_FALSE(w.alwaysOnTop);
        EXPECT_FALSE(w.hung);
        // The frame is the window manager's frame window, decorations included.
        EXPECT_EQ(w.frame, frameOf(t->id));
        EXPECT_EQ(w.frame.topLeft(), t == &a ? QPoint(100, 100) : QPoint(250, 150))
            << "placed where it asked";
        const QRect client = xwininfoRect(t->id);
        EXPECT_EQ(client.size(), QSize(300, 200));
        EXPECT_TRUE(w.frame.contains(client));
        EXPECT_GT(w.frame.height(), client.height()) << "openbox adds a title bar";
    }
    const DesktopWindow first = *find(a.id);
    EXPECT_EQ(DesktopModel::instance().window(a.id)->frame, first.frame);
    EXPECT_FALSE(DesktopModel::instance().window(0xfffffff).has_value());
}

TEST_F(DesktopModelX11, StackingOrderActivationAndTheWindowUnderAPoint)
{
    TestWindow a(QStringLiteral("StackA"), QRect(100, 100, 300, 200), QStringLiteral("ff0000"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(a.id).has_value(); }, kModelDeadlineMs));
    TestWindow b(QStringLiteral("StackB"), QRect(250, 150, 300, 200), QStringLiteral("00ff00"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(b.id).has_value(); }, kModelDeadlineMs));
    TestWindow c(QStringLiteral("StackC"), QRect(800, 500, 200, 100), QStringLiteral("0000ff"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(c.id).has_value(); }, kModelDeadlineMs));
    DesktopModel& model = DesktopModel::instance();

    // Newest on top.
    EXPECT_TRUE(waitForStack({c.id, b.id, a.id}));
    const QPoint overlap(300, 250);
    const QPoint onlyA(120, 200);
    EXPECT_EQ(model.windowAt(overlap), b.id);
    EXPECT_EQ(model.windowAt(onlyA), a.id);
    EXPECT_EQ(model.windowAt(find(a.id)->frame.topLeft() + QPoint(40, 3)), a.id)
        << "its title bar belongs to it";
    EXPECT_EQ(model.windowAt(QPoint(1900, 5)), 0u) << "bare desktop";
    EXPECT_EQ(getWindowRectUnderPoint(overlap), find(b.id)->frame);

    EXPECT_TRUE(model.activate(a.id, DesktopModel::Activation::Request));
    EXPECT_EQ(model.foregroundWindow(), a.id);
    EXPECT_TRUE(waitForStack({a.id, c.id, b.id}));
    EXPECT_EQ(model.windowAt(overlap), a.id);
    EXPECT_EQ(getActiveWindowRect(), find(a.id)->frame);

    EXPECT_TRUE(ActivateTopmostCandidateWindow({b.id, c.id}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.foregroundWindow() == c.id; }, kModelDeadlineMs))
        << "the candidate higher in the stack";

    // Restack as a saved order says, first on top.
    RestoreCandidateWindowZOrder({b.id, a.id, c.id});
    EXPECT_TRUE(waitForStack({b.id, a.id, c.id}));
    EXPECT_EQ(GetCandidateWindowZOrder({a.id, b.id, c.id}), (QList<quint64>{b.id, a.id, c.id}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.foregroundWindow() == b.id; }, kModelDeadlineMs));
}

TEST_F(DesktopModelX11, StatesMinimisedAboveHungAndFullScreen)
{
    TestWindow a(QStringLiteral("StateA"), QRect(100, 100, 300, 200), QStringLiteral("ff0000"),
                 {QStringLiteral("above")});
    TestWindow b(QStringLiteral("StateB"), QRect(150, 150, 300, 200), QStringLiteral("00ff00"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(a.id) && find(b.id); }, kModelDeadlineMs));
    DesktopModel& model = DesktopModel::instance();
    EXPECT_TRUE(find(a.id)->alwaysOnTop);
    EXPECT_FALSE(find(b.id)->alwaysOnTop);
    EXPECT_TRUE(waitForStack({a.id, b.id})) << "the always-on-top layer stays above a newer window";

    runChild(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(b.id)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(b.id) && find(b.id)->minimised; }, kModelDeadlineMs));
    EXPECT_TRUE(find(b.id)->visible) << "a minimised window still counts as shown";
    EXPECT_FALSE(find(b.id)->usable());
    EXPECT_EQ(model.windowAt(QPoint(420, 320)), 0u) << "nothing of b is on screen";
    EXPECT_EQ(GetCandidateWindowZOrder({a.id, b.id}), QList<quint64>{a.id});

    ::kill(pid_t(a.pid()), SIGSTOP);
    EXPECT_TRUE(QTest::qWaitFor([&] { return find(a.id) && find(a.id)->hung; }, kModelDeadlineMs));
    ::kill(pid_t(a.pid()), SIGCONT);
    EXPECT_TRUE(QTest::qWaitFor([&] { return find(a.id) && !find(a.id)->hung; }, kModelDeadlineMs));

    TestWindow full(QStringLiteral("Game"), QRect(0, 0, 640, 480), QStringLiteral("123456"),
                    {QStringLiteral("fullscreen")});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return find(full.id) && find(full.id)->fullScreen; }, kModelDeadlineMs));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return find(full.id)->frame.size() == screen.size(); }, kModelDeadlineMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return HasFullScreenWindowOnScreen(screen, {}); }, kModelDeadlineMs));
    EXPECT_FALSE(HasFullScreenWindowOnScreen(screen, {full.id}));
    EXPECT_TRUE(find(full.id)->bypassesCompositor);
    EXPECT_TRUE(model.activate(full.id, DesktopModel::Activation::Request));
    EXPECT_EQ(model.foregroundWindow(), full.id);
    EXPECT_TRUE(IsInGameMode());
}

TEST_F(DesktopModelX11, ScreenPixelsShowTheWindowsColour)
{
    TestWindow a(QStringLiteral("Colour"), QRect(300, 300, 200, 150), QStringLiteral("ff8000"),
                 {QStringLiteral("above")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(a.id) && find(a.id)->visible; }, kModelDeadlineMs));
    const QRect client = xwininfoRect(a.id);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return GetScreenPixelColor(client.center()) == QColor(0xff, 0x80, 0x00); }, kModelDeadlineMs))
        << GetScreenPixelColor(client.center()).name().toStdString();
    EXPECT_EQ(GetScreenPixelColor(client.center()).alpha(), 255);
    EXPECT_FALSE(GetScreenPixelColor(QPoint(-5, -5)).isValid());
    EXPECT_FALSE(GetScreenPixelColor(QPoint(5000, 10)).isValid());
}

TEST_F(DesktopModelX11, WheelInputReachesTheWindowUnderTheCursor)
{
    WheelCounter widget;
    widget.setWindowTitle(QStringLiteral("wheel target"));
    widget.setGeometry(400, 300, 300, 200);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, kModelDeadlineMs));
    const auto id = static_cast<quint64>(widget.winId());
    ASSERT_TRUE(ActivateWindowInForeground(&widget));
    const QPoint centre = widget.mapToGlobal(widget.rect().center());
    runChild(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return DesktopModel::instance().windowAt(centre) == id; }, kModelDeadlineMs));

    SimulateMouseScroll(true, false, 120);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !widget.deltas.isEmpty(); }, kModelDeadlineMs));
    EXPECT_EQ(widget.deltas.value(0), QPoint(0, 120)) << "one notch up";

    widget.deltas.clear();
    SimulateMouseScroll(true, true, 240);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget.deltas.size() >= 2; }, kModelDeadlineMs));
    EXPECT_EQ(widget.deltas.value(0), QPoint(0, -120)) << "two notches down";

    widget.deltas.clear();
    SimulateMouseWheel(centre, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !widget.deltas.isEmpty(); }, kModelDeadlineMs));
    EXPECT_EQ(widget.deltas.value(0), QPoint(0, -120));
}

TEST_F(DesktopModelX11, PopupMenuOfTheForegroundProgramIsDismissed)
{
    TestWindow plain(QStringLiteral("NoMenu"), QRect(700, 100, 200, 150), QStringLiteral("cccccc"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(plain.id) && find(plain.id)->visible; }, kModelDeadlineMs));
    DesktopModel& model = DesktopModel::instance();
    ASSERT_TRUE(model.activate(plain.id, DesktopModel::Activation::Request));
    bool wasOpen = true;
    unsigned int thread = 1;
    EXPECT_FALSE(DismissActivePopupMenu(&wasOpen, &thread));
    EXPECT_FALSE(wasOpen);
    EXPECT_EQ(thread, 0u);

    TestWindow owner(QStringLiteral("WithMenu"), QRect(100, 100, 400, 300), QStringLiteral("eeeeee"),
                     {QStringLiteral("menu")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(owner.id) && find(owner.id)->visible; }, kModelDeadlineMs));
    ASSERT_TRUE(model.activate(owner.id, DesktopModel::Activation::Request));
    const auto pid = static_cast<unsigned int>(owner.pid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsPopupMenuActive(pid); }, kModelDeadlineMs));
    EXPECT_FALSE(IsPopupMenuActive(pid + 100000)) << "the menu is the owner's, not anyone's";

    EXPECT_TRUE(DismissActivePopupMenu(&wasOpen, &thread));
    EXPECT_TRUE(wasOpen);
    EXPECT_EQ(thread, pid);
    EXPECT_FALSE(IsPopupMenuActive(pid));
}
