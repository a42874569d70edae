// The display going away under the running program (a logout, a closed remote session): with
// pins on the screen and a setting changed a moment before (its save still waiting), the X
// server is killed. The program ends with exit code 0 and no crash, and the next start has the
// pins and the setting.
#include "AccessibleTree.h"
#include "ProgramWindows.h"
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/ReturningUser.h"
#include "support/XvfbServer.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace DisplayLossTest {

using appx11::AccessibleObject;
using appx11::AccessibleTree;
using appx11::VelmoCopy;
using velmo::test::XvfbServer;

// A check box of the settings' first page; its setting changes nothing else the test looks at.
const QString kSetting = QStringLiteral("Ignore copy keystroke macros");
constexpr int kPins = 2;

QString pinsOnScreen(const VelmoCopy& velmo)
{
    return velmo::test::runChild(QStringLiteral("sqlite3"),
                                 {QStringLiteral("-cmd"), QStringLiteral(".timeout 10000"),
                                  velmo.programDir() + QStringLiteral("/Data/PinWindowd.sqlite"),
                                  QStringLiteral("SELECT COUNT(*) FROM PinItem WHERE pinOnScreen = 1")})
        .out.trimmed();
}

// The copy on an X server of its own, its accessibility tree on a bus published there.
class OnItsOwnDisplay
{
public:
    explicit OnItsOwnDisplay(VelmoCopy& velmo)
        : m_velmo(velmo), m_display(std::in_place, QStringList{QStringLiteral("-screen"), QStringLiteral("0"),
                                                                QStringLiteral("1280x1024x24")})
    {
        if (m_display->isRunning()) {
            m_bus.emplace(m_display->display());
            m_bus->prepare(velmo);
            velmo.setEnv(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display->display()));
        }
    }
    bool ready() const { return m_display->isRunning() && m_bus->isReady(); }

    bool start()
    {
        if (!m_velmo.start() || !m_velmo.waitRunning()) {
            return false;
        }
        m_tree = std::make_unique<AccessibleTree>(m_bus->address(), m_velmo.primary().processId());
        return true;
    }

    // The setting's check box on the settings window, shown for the occasion.
    std::optional<AccessibleObject> settingBox()
    {
        m_velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.openConfigurationWindow()")});
        return m_tree->waitFor(kSetting, appx11::AccessibleRole::kCheckBox);
    }

    void click(const QRect& place)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display->display()));
        velmo::test::runChild(QStringLiteral("xdotool"),
                              {QStringLiteral("mousemove"), QString::number(place.center().x()),
                               QString::number(place.center().y()), QStringLiteral("click"), QStringLiteral("1")},
                              env);
    }

    // The X server dies under the program, as at a logout; the bus goes with it.
    void killServer()
    {
        m_tree.reset();
        m_display.reset();
        m_bus.reset();
    }

    std::string shown() { return m_tree ? m_tree->shownNames().join(QStringLiteral(" | ")).toStdString() : ""; }

private:
    VelmoCopy& m_velmo;
    std::optional<XvfbServer> m_display;
    std::optional<appx11::AccessibilityBus> m_bus;
    std::unique_ptr<AccessibleTree> m_tree;
};

TEST(DisplayLoss, TheProgramEndsInOrderAndTheNextStartHasItsPinsAndSettings)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo::test::seedReturningUser(velmo.programDir());
    bool tickedBefore = false;
    {
        OnItsOwnDisplay session(velmo);
        ASSERT_TRUE(session.ready());
        ASSERT_TRUE(session.start()) << velmo.log().toStdString();
        QString script;
        // The server's screen is one colour: pins of another size are other pins.
        for (int i = 0; i < kPins; ++i) {
            script += QStringLiteral("velmo.directScreenShot(velmo.genRect(0, 0, %1, 135), ShotAction.Pin);").arg(240 + i * 16);
        }
        velmo.second({QStringLiteral("-r"), script});
        const std::optional<AccessibleObject> box = session.settingBox();
        ASSERT_TRUE(box) << session.shown();
        tickedBefore = box->checked();
        session.click(box->place);
        // Ticked in the window; the settings file is written seconds later, if the program lives.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const std::optional<AccessibleObject> now = session.settingBox();
                return now && now->checked() != tickedBefore;
            },
            10000));
        session.killServer();
        ASSERT_TRUE(velmo.primary().waitForFinished(30000));
    }
    EXPECT_EQ(velmo.primary().exitStatus(), QProcess::NormalExit) << "a crash, signal " << velmo.primary().exitCode();
    EXPECT_EQ(velmo.primary().exitCode(), 0);
    const QString log = velmo.log();
    EXPECT_TRUE(log.contains(QStringLiteral("[DisplayLossEnd::onWarning] The display is gone"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[DisplayLossEnd::onWarning] Velmo ended without its display")));
    EXPECT_EQ(QDir(velmo.programDir() + QStringLiteral("/Crashpad")).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList())
        << "no crash report";
    EXPECT_EQ(pinsOnScreen(velmo), QString::number(kPins));

    OnItsOwnDisplay next(velmo);
    ASSERT_TRUE(next.ready());
    ASSERT_TRUE(next.start()) << velmo.log().toStdString();
    const std::optional<AccessibleObject> box = next.settingBox();
    ASSERT_TRUE(box) << next.shown() << velmo.log().right(3000).toStdString();
    EXPECT_NE(box->checked(), tickedBefore) << "the setting changed before the display went is kept";
    EXPECT_EQ(pinsOnScreen(velmo), QString::number(kPins));
    velmo.quitAndReadLog();
}

} // namespace DisplayLossTest
