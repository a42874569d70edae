// What screen readers and input methods get from the installer's window: its elements on a
// private AT-SPI bus as a reader (pyatspi) sees them, and text composed by the X input method
// in the path box.
#include "../installerui/InstallerFixtures.h"
#include "SharedState.h"
#include "draw/ElementLayout.h"
#include "draw/PagePainter.h"
#include "support/PrivateBus.h"
#include "support/ScopedEnv.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"
#include "window/InterfaceWindow.h"
#include "window/WindowAccessibility.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <map>
#include <sstream>

using namespace juxui;
using namespace velmo::test::installer;

namespace {

// at-spi-bus-launcher on a session bus of the test's own, in a runtime folder of its own; ready
// once the launcher answers with the address of the accessibility bus it started.
class AccessibilitySession
{
public:
    AccessibilitySession()
    {
        if (!m_runtime.isValid() || !m_session.isRunning()) {
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_session.address());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        m_launcher.setProcessEnvironment(env);
        m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                         {QStringLiteral("--launch-immediately")});
        if (!m_launcher.waitForStarted(10000)) {
            return;
        }
        QDBusConnection bus =
            QDBusConnection::connectToBus(m_session.address(), QStringLiteral("installer-a11y"));
        const bool answered = QTest::qWaitFor(
            [&] {
                const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    m_address = reply.arguments().constFirst().toString();
                }
                return !m_address.isEmpty();
            },
            30000);
        if (!answered) {
            m_address.clear();
        }
    }
    ~AccessibilitySession()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("installer-a11y"));
        m_launcher.terminate();
        m_launcher.waitForFinished(10000);
    }
    bool ready() const { return !m_address.isEmpty(); }
    QByteArray sessionAddress() const { return m_session.address().toUtf8(); }
    QByteArray runtime() const { return m_runtime.path().toUtf8(); }

private:
    QTemporaryDir m_runtime;
    velmo::test::PrivateBus m_session;
    QProcess m_launcher;
    QString m_address;
};

// ibus with its XIM server and its plain keyboard engine, on this test's X server, with its
// configuration, bus address and runtime files in a folder of its own; ready once the XIM server
// is announced on the root window and the engine is set.
class IbusSession
{
public:
    IbusSession()
    {
        if (!m_home.isValid() || !m_session.isRunning()) {
            return;
        }
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_session.address());
        m_env.insert(QStringLiteral("HOME"), m_home.path());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
            const QString folder = m_home.filePath(QString::fromLatin1(name));
            QDir().mkpath(folder);
            QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            m_env.insert(QString::fromLatin1(name), folder);
        }
        m_daemon.setProcessEnvironment(m_env);
        m_daemon.start(QStringLiteral("ibus-daemon"),
                       {QStringLiteral("--xim"), QStringLiteral("--panel=disable"),
                        QStringLiteral("--emoji-extension=disable"), QStringLiteral("--config=disable")});
        if (!m_daemon.waitForStarted(10000)) {
            return;
        }
        m_ready = QTest::qWaitFor(
            [&] {
                return commandOutput("xprop -root XIM_SERVERS 2>/dev/null").find("@server=ibus") !=
                           std::string::npos &&
                       ibus({QStringLiteral("engine"), QStringLiteral("xkb:us::eng")}) == 0 &&
                       m_output.trimmed() == "";
            },
            30000);
        m_ready = m_ready && ibus({QStringLiteral("engine")}) == 0 && m_output.trimmed() == "xkb:us::eng";
    }
    ~IbusSession() { stop(); }
    void stop()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(10000);
    }
    bool ready() const { return m_ready; }

private:
    int ibus(const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessEnvironment(m_env);
        tool.start(QStringLiteral("ibus"), arguments);
        tool.waitForFinished(10000);
        m_output = tool.readAllStandardOutput();
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }

    QTemporaryDir m_home;
    velmo::test::PrivateBus m_session;
    QProcessEnvironment m_env;
    QProcess m_daemon;
    QByteArray m_output;
    bool m_ready = false;
};

struct Seen
{
    std::string role;
    std::string name;
    std::string states;
    std::string text;
    bool has(const std::string& state) const
    {
        return ("," + states + ",").find("," + state + ",") != std::string::npos;
    }
};

const char* expectedRole(int32_t style)
{
    switch (style) {
    case StyleLink:
        return "link";
    case StyleCheckBox:
        return "check box";
    case StyleMenuItem:
        return "menu item";
    default:
        return "push button";
    }
}

class InstallerAccess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        state().catalogue.load(u"english", nullptr);
    }
    void TearDown() override
    {
        InterfaceWindow::destroy();
        state().destroyInterface();
    }

    InterfaceWindow& open(int page)
    {
        EXPECT_EQ(InterfaceWindow::create(page, 96), 1);
        InterfaceWindow& window = *InterfaceWindow::current();
        window.show();
        place = velmo::test::waitForStillPlace(
            [&] {
                window.pump(10);
                return velmo::test::xwininfoGeometry(QString::number(window.hostWindow()));
            },
            300, 5000);
        EXPECT_FALSE(place.isNull());
        return window;
    }

    // Handles the window's events until `done` holds (a generous deadline for busy machines).
    bool pumpUntil(InterfaceWindow& window, const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            window.pump(10);
        }
        return done();
    }

    // The reader's command, run while the window answers it; its output and exit code.
    std::pair<std::string, int> reader(InterfaceWindow& window, const std::string& arguments)
    {
        auto result = std::async(std::launch::async, [arguments] {
            return commandOutput("/usr/bin/python3 " VELMO_ATSPI_CLIENT " " + arguments +
                                 " 2>&1; echo \"exit=$?\"");
        });
        pumpUntil(window,
                  [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        std::string output = result.get();
        const size_t at = output.rfind("exit=");
        const int code = at == std::string::npos ? -1 : std::atoi(output.c_str() + at + 5);
        output.erase(at == std::string::npos ? output.size() : at);
        return {output, code};
    }

    // The window's objects as the reader lists them (the window first), once it is on the bus.
    std::vector<Seen> tree(InterfaceWindow& window)
    {
        std::pair<std::string, int> answer;
        pumpUntil(window, [&] {
            answer = reader(window, "tree");
            return answer.second != 2;
        });
        EXPECT_EQ(answer.second, 0) << answer.first;
        std::vector<Seen> seen;
        std::istringstream lines(answer.first);
        for (std::string line; std::getline(lines, line);) {
            Seen s;
            std::istringstream fields(line);
            std::getline(fields, s.role, '\t');
            std::getline(fields, s.name, '\t');
            std::getline(fields, s.states, '\t');
            std::getline(fields, s.text, '\t');
            seen.push_back(s);
        }
        return seen;
    }

    void clickAt(float x, float y)
    {
        commandOutput("xdotool mousemove " + std::to_string(place.x() + static_cast<int>(x)) + " " +
                      std::to_string(place.y() + static_cast<int>(y)) + " click 1");
    }

    QRect place;
};

// Every page's, dialog's and menu's elements, and the path box where there is one, in the
// reader's tree: role, name in the shown language, enabled or not, checked as the flags say.
TEST_F(InstallerAccess, ReaderSeesEveryElementOfEveryPageDialogAndMenu)
{
    AccessibilitySession session;
    ASSERT_TRUE(session.ready());
    velmo::test::ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", session.sessionAddress().constData());
    InterfaceWindow& window = open(0);
    struct View
    {
        int page;
        int dialog;
        bool languageMenu;
        bool titleMenu;
    };
    std::vector<View> views;
    for (int page = 0; page <= SharedState::kLastPage; ++page) {
        views.push_back({page, 0, false, false});
    }
    for (int dialog = 1; dialog <= 5; ++dialog) {
        views.push_back({2, dialog, false, false});
    }
    views.push_back({0, 0, true, false});
    views.push_back({1, 0, false, true});
    int covered = 0;
    int busy = 0;
    for (const char16_t* language : {u"english", u"german"}) {
        state().catalogue.load(language, nullptr);
        for (const View& view : views) {
            const std::string where =
                "page " + std::to_string(view.page) + " dialog " + std::to_string(view.dialog) +
                (view.languageMenu ? " language menu" : "") + (view.titleMenu ? " title menu" : "");
            SCOPED_TRACE(where);
            state().setPage(view.page);
            state().dialog = view.dialog;
            state().languageMenuOpen = view.languageMenu;
            state().titleMenuOpen = view.titleMenu;
            window.rebuild();
            const std::vector<UiElement> elements = ElementLayout::layOut(state(), false);
            const std::vector<Seen> seen = tree(window);
            const bool editor = (view.page == 1 || view.page == 10) && view.dialog == 0;
            ASSERT_EQ(seen.size(), elements.size() + 1 + (editor ? 1 : 0));
            EXPECT_EQ(seen[0].role, "frame");
            EXPECT_EQ(seen[0].name, utf8(state().catalogue.lookup(PagePainter::titleKey(view.page))));
            for (size_t i = 0; i < elements.size(); ++i) {
                const UiElement& e = elements[i];
                const Seen& s = seen[i + 1];
                SCOPED_TRACE("action " + std::to_string(e.action));
                EXPECT_EQ(s.role, expectedRole(e.style));
                EXPECT_EQ(s.name, WindowAccessibility::elementName(e, state()));
                EXPECT_FALSE(s.name.empty());
                EXPECT_TRUE(s.has("visible") && s.has("showing"));
                EXPECT_EQ(s.has("enabled"), !WindowAccessibility::disabled(e, state()));
                EXPECT_EQ(s.has("busy"), e.style == StyleBusy && e.action == 0);
                busy += s.has("busy") ? 1 : 0;
                if (e.style == StyleCheckBox) {
                    EXPECT_EQ(s.has("checked"), (state().flags & (e.action == 100 ? 1u : 2u)) != 0);
                }
                ++covered;
            }
            if (editor) {
                EXPECT_EQ(seen.back().role, "entry");
                EXPECT_TRUE(seen.back().has("editable"));
                EXPECT_EQ(seen.back().name, utf8(state().catalogue.lookup(u"InstallLocation")));
                EXPECT_EQ(seen.back().text, utf8(state().installPath));
            }
        }
    }
    state().dialog = 0;
    state().languageMenuOpen = state().titleMenuOpen = false;
    EXPECT_EQ(busy, 4) << "the uninstalling and the closing button, in each language";
    std::printf("views: %zu in 2 languages, elements looked at: %d\n", views.size(), covered);
}

// The default action through AT-SPI does what a click does, and a check box's state follows
// clicks of the mouse.
TEST_F(InstallerAccess, ReaderActivatesButtonsAndFollowsChecks)
{
    AccessibilitySession session;
    ASSERT_TRUE(session.ready());
    velmo::test::ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", session.sessionAddress().constData());
    InterfaceWindow& window = open(0);
    const std::vector<UiElement> elements = ElementLayout::layOut(state(), false);
    const auto primary = std::find_if(elements.begin(), elements.end(),
                                      [](const UiElement& e) { return e.style == StylePrimary; });
    ASSERT_NE(primary, elements.end());
    // The keyboard's focus, moved by Tab, is the reader's focus.
    ASSERT_FALSE(tree(window).empty());
    commandOutput("xdotool key Tab");
    ASSERT_TRUE(pumpUntil(window, [&] {
        const std::vector<Seen> seen = tree(window);
        return seen.size() > 1 && seen[1].has("focused");
    }));
    for (const Seen& s : tree(window)) {
        EXPECT_EQ(s.has("focused"), s.name == WindowAccessibility::elementName(elements.front(), state()))
            << s.name;
    }
    state().actionQueue.clear();
    const auto activated =
        reader(window, "activate '" + WindowAccessibility::elementName(*primary, state()) + "'");
    EXPECT_EQ(activated.second, 0) << activated.first;
    EXPECT_EQ(activated.first, "click\n");
    ASSERT_TRUE(pumpUntil(window, [] { return !state().actionQueue.empty(); }));
    EXPECT_EQ(state().actionQueue.front(), primary->action);

    // The shortcut option of the options page: clicked twice, read after each click.
    state().setPage(1);
    window.rebuild();
    const std::vector<UiElement> options = ElementLayout::layOut(state(), false);
    const auto box =
        std::find_if(options.begin(), options.end(), [](const UiElement& e) { return e.action == 100; });
    ASSERT_NE(box, options.end());
    const std::string name = WindowAccessibility::elementName(*box, state());
    auto checked = [&] {
        for (const Seen& s : tree(window)) {
            if (s.name == name) {
                return s.has("checked");
            }
        }
        ADD_FAILURE() << "no " << name;
        return false;
    };
    for (int click = 0; click < 2; ++click) {
        const uint32_t before = state().flags & 1u;
        EXPECT_EQ(checked(), before != 0);
        clickAt(box->left + 8, (box->top + box->bottom) / 2);
        ASSERT_TRUE(pumpUntil(window, [&] { return (state().flags & 1u) != before; }));
        EXPECT_EQ(checked(), before == 0) << "after click " << click;
    }
    // Through the reader too.
    const uint32_t before = state().flags & 1u;
    EXPECT_EQ(reader(window, "activate '" + name + "'").first, "toggle\n");
    ASSERT_TRUE(pumpUntil(window, [&] { return (state().flags & 1u) != before; }));
    EXPECT_EQ(checked(), before == 0);
}

// Dead keys through the locale's own input method (XMODIFIERS=@im=none) compose in the box.
TEST_F(InstallerAccess, PathBoxTakesComposedText)
{
    velmo::test::ScopedEnv method("XMODIFIERS", "@im=none");
    // A key of its own gives the dead acute on this test's own server.
    commandOutput("xmodmap -e 'keycode 49 = dead_acute dead_acute'");
    ASSERT_EQ(commandOutput("xmodmap -pke | grep '^keycode  49 ' | cut -d' ' -f5"), "dead_acute");
    state().installPath = u"/opt/caf";
    InterfaceWindow& window = open(1);
    clickAt(300, 199);
    commandOutput("xdotool key --delay 50 End 49 e");
    EXPECT_TRUE(pumpUntil(window, [] { return state().installPath.size() > 8; }));
    EXPECT_EQ(utf8(state().installPath), "/opt/café");
}

// Through ibus's XIM server: the server takes every key of the box, composes a dead key with
// its own engine, and hands back the keys its engine does not take.
TEST_F(InstallerAccess, PathBoxTakesTextFromIbus)
{
    IbusSession ibus;
    ASSERT_TRUE(ibus.ready());
    velmo::test::ScopedEnv method("XMODIFIERS", "@im=ibus");
    commandOutput("xmodmap -e 'keycode 49 = dead_acute dead_acute'");
    state().installPath = u"/opt/caf";
    state().nativeLog.clear();
    InterfaceWindow& window = open(1);
    std::vector<std::string> lines;
    char16_t line[512];
    while (state().nativeLog.read(line, 512) > 0) {
        lines.push_back(utf8(line));
    }
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.find("input method of XMODIFIERS opened") != std::string::npos;
                           }),
              lines.end())
        << "ibus, not the locale's own method";
    clickAt(300, 199);
    commandOutput("xdotool key --delay 50 End 49 e");
    EXPECT_TRUE(pumpUntil(window, [] { return state().installPath.size() > 8; }));
    EXPECT_EQ(utf8(state().installPath), "/opt/caf\u00e9");
    commandOutput("xdotool key --delay 50 BackSpace BackSpace x");
    EXPECT_TRUE(pumpUntil(window, [] { return state().installPath == u"/opt/cax"; }));
    EXPECT_EQ(utf8(state().installPath), "/opt/cax");

    // ibus stops: the box takes keys directly, and the window closes (nothing waits on ibus).
    ibus.stop();
    commandOutput("xdotool key --delay 50 y");
    EXPECT_TRUE(pumpUntil(window, [] { return state().installPath == u"/opt/caxy"; }));
    EXPECT_EQ(utf8(state().installPath), "/opt/caxy");
    auto closed = std::async(std::launch::async, [] { InterfaceWindow::destroy(); });
    EXPECT_EQ(closed.wait_for(std::chrono::seconds(60)), std::future_status::ready)
        << "closing waits on ibus";
}

} // namespace
