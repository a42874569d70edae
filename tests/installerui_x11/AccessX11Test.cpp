// What screen readers and input methods get from the installer's window: its elements on a
// private AT-SPI bus as a reader (pyatspi) sees them, and text composed by the X input method
// in the path box.
#include "../installerui/InstallerFixtures.h"
#include "SharedState.h"
#include "draw/ElementLayout.h"
#include "support/PrivateBus.h"
#include "support/ScopedEnv.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"
#include "window/InterfaceWindow.h"
#include "window/WindowAccessibility.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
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

struct Seen
{
    std::string role;
    std::string name;
    std::string states;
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

// Every page's elements, and the path box where there is one, in the reader's tree: role, name in
// the shown language, enabled or not, checked as the flags say.
TEST_F(InstallerAccess, ReaderSeesEveryElementOfEveryPage)
{
    AccessibilitySession session;
    ASSERT_TRUE(session.ready());
    velmo::test::ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", session.sessionAddress().constData());
    InterfaceWindow& window = open(0);
    int covered = 0;
    for (const char16_t* language : {u"english", u"german"}) {
        state().catalogue.load(language, nullptr);
        for (int page = 0; page <= SharedState::kLastPage; ++page) {
            state().setPage(page);
            window.rebuild();
            const std::vector<UiElement> elements = ElementLayout::layOut(state(), false);
            const std::vector<Seen> seen = tree(window);
            const bool editor = page == 1 || page == 10;
            ASSERT_EQ(seen.size(), elements.size() + 1 + (editor ? 1 : 0)) << "page " << page;
            EXPECT_EQ(seen[0].role, "frame");
            for (size_t i = 0; i < elements.size(); ++i) {
                const UiElement& e = elements[i];
                const Seen& s = seen[i + 1];
                SCOPED_TRACE("page " + std::to_string(page) + " action " + std::to_string(e.action));
                EXPECT_EQ(s.role, expectedRole(e.style));
                EXPECT_EQ(s.name, WindowAccessibility::elementName(e, state()));
                EXPECT_FALSE(s.name.empty());
                EXPECT_TRUE(s.has("visible") && s.has("showing"));
                EXPECT_EQ(s.has("enabled"), !WindowAccessibility::disabled(e, state()));
                if (e.style == StyleCheckBox) {
                    EXPECT_EQ(s.has("checked"), (state().flags & (e.action == 100 ? 1u : 2u)) != 0);
                }
                ++covered;
            }
            if (editor) {
                EXPECT_EQ(seen.back().role, "entry");
                EXPECT_TRUE(seen.back().has("editable"));
                EXPECT_EQ(seen.back().name, utf8(state().catalogue.lookup(u"InstallLocation")));
            }
        }
    }
    EXPECT_GT(covered, 40);
    std::printf("elements looked at: %d\n", covered);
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
    ASSERT_FALSE(tree(window).empty());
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

} // namespace
