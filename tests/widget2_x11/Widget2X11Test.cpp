// The second control set on a real X server with openbox: popup placement at the screen's edge,
// real clicks and keys from xdotool, a preview that lets clicks through, and the push button
// seen from outside through AT-SPI.
#include "widget2/DropdownSelect.h"
#include "widget2/DropdownSelectPopup.h"
#include "widget2/DropdownSelectPreview.h"
#include "widget2/ThemeControl.h"

#include "support/PointerSeen.h"
#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include "support/AtSpiRef.h"

#include <gtest/gtest.h>

using namespace JuxWidget2;
using velmo::test::runChild;

namespace Widget2X11 {

QString run(const QString& program, const QStringList& args)
{
    return runChild(program, args, QProcessEnvironment::systemEnvironment(), 10000).out;
}

void pointerTo(const QPoint& global)
{
    // Away first: the widget there hears the pointer come.
    EXPECT_TRUE(velmo::test::movePointerTo(QPoint(1, 1)));
    EXPECT_TRUE(velmo::test::movePointerTo(global)) << global.x() << "," << global.y();
}

void clickAt(const QPoint& global)
{
    pointerTo(global);
    run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

void keys(const QStringList& names)
{
    run(QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + names);
}

DropdownItem option(const QString& text, quint64 value)
{
    return DropdownItem{text, value, {}, DropdownItem::Option};
}

// A window that counts the presses it receives itself.
class PressCatcher : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A top-level window holding one field, its frame placed by the window manager.
struct FieldWindow
{
    explicit FieldWindow(DropdownSelect::SelectMode mode, int topMargin = 10)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(10, topMargin, 10, 10);
        field = new DropdownSelect(mode);
        field->setMinimumWidth(160);
        layout->addWidget(field);
    }
    // Shows the window with its frame's bottom edge `fromBottom` pixels above the available
    // area's bottom.
    bool showNearBottom(int fromBottom)
    {
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            return false;
        }
        const QPoint wanted(avail.left() + 200,
                            avail.bottom() - fromBottom - window.frameGeometry().height());
        window.move(wanted);
        return QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == wanted; }, 5000);
    }
    QPoint fieldCentre() const { return field->mapToGlobal(field->rect().center()); }
    DropdownSelectPopup* popup() const { return field->findChild<DropdownSelectPopup*>(); }

    PressCatcher window;
    DropdownSelect* field = nullptr;
};

class Widget2X11Test : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { velmo::test::WindowManagerSession::shared(); }
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        ThemeControl::instance()->setAnimationEnable(false);
    }
    void TearDown() override { ThemeControl::instance()->setAnimationEnable(true); }
};

} // namespace Widget2X11

using namespace Widget2X11;

TEST_F(Widget2X11Test, PopupNearTheBottomOpensAboveOnlyWhenTheWholeListFits)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        int rows;
        bool upward;
    } cases[] = {{4, true}, {60, false}};
    for (const auto& c : cases) {
        FieldWindow fw(DropdownSelect::Single);
        for (int i = 0; i < c.rows; ++i) {
            fw.field->addItem(option(QStringLiteral("Row %1").arg(i), quint64(i + 1)));
        }
        ASSERT_TRUE(fw.showNearBottom(30));
        clickAt(fw.fieldCentre());
        ASSERT_TRUE(QTest::qWaitFor([&] { return fw.popup()->isVisible(); }, 5000)) << c.rows;
        ASSERT_TRUE(QTest::qWaitFor([&] { return fw.popup()->windowHandle()->isExposed(); }, 5000));
        const QRect anchor(fw.field->mapToGlobal(QPoint()), fw.field->size());
        const QRect placed = fw.popup()->frameGeometry();
        EXPECT_EQ(fw.popup()->opensUpward(), c.upward) << c.rows;
        if (c.upward) {
            EXPECT_EQ(placed.bottom(), anchor.top() - 4 - 1) << c.rows;
        } else {
            EXPECT_EQ(placed.top(), avail.top()) << c.rows; // taller than the screen: at its top
        }
        keys({QStringLiteral("Escape")});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fw.popup()->isVisible(); }, 5000));
    }
}

TEST_F(Widget2X11Test, EscapeGivesTheFocusBackWithItsRing)
{
    FieldWindow fw(DropdownSelect::Single);
    fw.field->addItem(option(QStringLiteral("One"), 1));
    fw.field->addItem(option(QStringLiteral("Two"), 2));
    ASSERT_TRUE(fw.showNearBottom(300));
    const SemanticTheme& theme = ThemeControl::instance()->currentColorTheme();
    clickAt(fw.fieldCentre());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fw.popup()->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fw.popup()->windowHandle()->isExposed(); }, 5000));
    // Opened by the mouse: no ring, the plain border.
    EXPECT_EQ(fw.field->grab().toImage().pixelColor(fw.field->width() / 2, 0).rgb(), theme.border.rgb());
    keys({QStringLiteral("Escape")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fw.popup()->isVisible() && fw.field->hasFocus(); }, 5000));
    EXPECT_EQ(fw.field->grab().toImage().pixelColor(fw.field->width() / 2, 0).rgb(), theme.textPrimary.rgb());
    EXPECT_EQ(fw.field->value(), 1u);
}

TEST_F(Widget2X11Test, PreviewAfterRestingLetsClicksThrough)
{
    ThemeControl::instance()->setAnimationEnable(true);
    // Room above the field, in its own window, where the preview will stand.
    FieldWindow fw(DropdownSelect::Multi, 150);
    fw.field->addItem(option(QStringLiteral("PNG"), 1));
    fw.field->addItem(option(QStringLiteral("JPEG"), 2));
    fw.field->addItem(option(QStringLiteral("WebP"), 4));
    fw.field->setValue(3);
    ASSERT_TRUE(fw.showNearBottom(300));
    DropdownSelectPreview* preview = nullptr;
    for (QObject* child : fw.field->children()) {
        preview = preview ? preview : dynamic_cast<DropdownSelectPreview*>(child);
    }
    ASSERT_NE(preview, nullptr);

    pointerTo(fw.fieldCentre());
    // The field hears of the pointer only from here on (xdotool has been waited for), and the
    // preview comes once the pointer has rested 300 ms (a coarse timer may fire 5% early).
    QElapsedTimer resting;
    resting.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }, 3000));
    EXPECT_GE(resting.elapsed(), 285) << "not before 300 ms";
    ASSERT_EQ(preview->chips().size(), 2);
    const QRect shown = preview->frameGeometry();
    EXPECT_TRUE(fw.window.geometry().contains(shown)) << shown.y();
    EXPECT_TRUE(velmo::test::movePointerTo(shown.center()));
    run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return fw.window.presses == 1; }, 5000));
}

namespace Widget2X11 {

// The demo page as another program, its lines read as they come.
class DemoProcess
{
public:
    explicit DemoProcess(const QStringList& extra,
                         const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        process.setProcessEnvironment(env);
        process.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/velmo_widgets_demo"),
                      QStringList{QStringLiteral("--controls2"), QStringLiteral("--print-geometry")} + extra);
        process.waitForStarted(5000);
    }
    ~DemoProcess()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    // Waits for a line starting with the prefix and returns it.
    // A minute: the demo's start, sanitized and on a busy machine, with the accessibility bridge
    // on, took more than ten seconds.
    QString waitForLine(const QString& prefix, int timeoutMs = 60000)
    {
        QString found;
        const bool seen = QTest::qWaitFor(
            [&] {
                while (process.canReadLine()) {
                    const QString line = QString::fromUtf8(process.readLine()).trimmed();
                    lines << line;
                    if (line.startsWith(prefix)) {
                        found = line;
                    }
                }
                return !found.isEmpty();
            },
            timeoutMs);
        return seen ? found : QString();
    }
    QRect geometryOf(const QString& name)
    {
        const QStringList parts =
            waitForLine(QStringLiteral("geometry ") + name + QLatin1Char(' ')).split(QLatin1Char(' '));
        if (parts.size() != 6) {
            return {};
        }
        return QRect(parts[2].toInt(), parts[3].toInt(), parts[4].toInt(), parts[5].toInt());
    }

    QProcess process;
    QStringList lines;
};

} // namespace Widget2X11

TEST_F(Widget2X11Test, DemoPrintsTheValueChosenByClickAndKeys)
{
    DemoProcess demo({});
    const QRect field = demo.geometryOf(QStringLiteral("singleField"));
    ASSERT_TRUE(field.isValid()) << demo.lines.join(QLatin1Char('\n')).toStdString();
    const qint64 pid = demo.process.processId();
    const int windows = velmo::test::viewableWindowsOfProcess(pid).size();
    clickAt(field.center());
    // The keys go to the list once it is shown: its window maps once the demo has opened it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return velmo::test::viewableWindowsOfProcess(pid).size() > windows; }, 60000))
        << demo.lines.join(QLatin1Char('\n')).toStdString();
    keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    EXPECT_EQ(demo.waitForLine(QStringLiteral("selected")), QStringLiteral("selected 3"))
        << demo.lines.join(QLatin1Char('\n')).toStdString();
}

namespace Widget2X11 {
using AccessibleRef = velmo::test::AtSpiRef;
} // namespace Widget2X11

namespace Widget2X11 {

constexpr uint kAtspiRolePushButton = 43;

// Depth-first search of a program's accessibility tree for an object with this name.
QString findByName(QDBusConnection& bus, const QString& service, const QString& path, const QString& name,
                   uint* role, int depth = 0)
{
    QDBusInterface node(service, path, QStringLiteral("org.a11y.atspi.Accessible"), bus);
    if (node.property("Name").toString() == name) {
        const QDBusReply<uint> reply = node.call(QStringLiteral("GetRole"));
        *role = reply.isValid() ? reply.value() : 0;
        return path;
    }
    if (depth > 12) {
        return {};
    }
    const QDBusMessage children = node.call(QStringLiteral("GetChildren"));
    if (children.type() != QDBusMessage::ReplyMessage || children.arguments().isEmpty()) {
        return {};
    }
    QList<AccessibleRef> refs;
    children.arguments().at(0).value<QDBusArgument>() >> refs;
    for (const AccessibleRef& ref : refs) {
        const QString found = findByName(bus, service, ref.path.path(), name, role, depth + 1);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

} // namespace Widget2X11

TEST_F(Widget2X11Test, AssistiveTechnologySeesAndPressesThePushButton)
{
    qDBusRegisterMetaType<AccessibleRef>();
    qDBusRegisterMetaType<QList<AccessibleRef>>();
    velmo::test::PrivateBus privateBus;
    ASSERT_TRUE(privateBus.isRunning()) << privateBus.error().toStdString();
    // The accessibility bus published the way the AT-SPI launcher does.
    run(QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("AT_SPI_BUS"), QStringLiteral("8s"),
         QStringLiteral("-set"), QStringLiteral("AT_SPI_BUS"), privateBus.address()});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), privateBus.address());
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    DemoProcess demo({}, env);
    const QRect button = demo.geometryOf(QStringLiteral("pushNormal"));
    run(QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("AT_SPI_BUS")});
    ASSERT_TRUE(button.isValid());

    QDBusConnection bus = QDBusConnection::connectToBus(privateBus.address(), QStringLiteral("atspi-client"));
    ASSERT_TRUE(bus.isConnected());
    QString service;
    QString path;
    uint role = 0;
    const bool found = QTest::qWaitFor(
        [&] {
            const QStringList names = bus.interface()->registeredServiceNames().value();
            for (const QString& name : names) {
                if (!name.startsWith(QLatin1Char(':')) ||
                    bus.interface()->servicePid(name).value() != uint(demo.process.processId())) {
                    continue;
                }
                path = findByName(bus, name, QStringLiteral("/org/a11y/atspi/accessible/root"),
                                  QStringLiteral("Normal"), &role);
                if (!path.isEmpty()) {
                    service = name;
                    return true;
                }
            }
            return false;
        },
        10000);
    QDBusConnection::disconnectFromBus(QStringLiteral("atspi-client"));
    ASSERT_TRUE(found);
    EXPECT_EQ(role, kAtspiRolePushButton);
    QDBusConnection again =
        QDBusConnection::connectToBus(privateBus.address(), QStringLiteral("atspi-press"));
    QDBusInterface action(service, path, QStringLiteral("org.a11y.atspi.Action"), again);
    const QDBusReply<QString> name = action.call(QStringLiteral("GetName"), 0);
    EXPECT_EQ(name.value(), QStringLiteral("Press"));
    const QDBusReply<bool> done = action.call(QStringLiteral("DoAction"), 0);
    EXPECT_TRUE(done.isValid());
    EXPECT_EQ(demo.waitForLine(QStringLiteral("clicked")), QStringLiteral("clicked Normal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("atspi-press"));
}
