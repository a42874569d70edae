// The real program's formula window under openbox, with a signed-in user and the recognition
// service on loopback: its Copy menu opens under the button where the window manager put the
// window, and its save dialog has readable labels and starts in a folder of the user's. Controls
// are found through the program's accessibility tree; places are checked against the X server's.
#include "AccountSeed.h"
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/FakeAppearancePortal.h"
#include "support/ImportedParts.h"
#include "support/LoopbackHttpServer.h"
#include "support/PrivateBus.h"
#include "support/Readability.h"
#include "support/ReturningUser.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

namespace {

using appx11::VelmoCopy;
using velmo::test::runChild;
using velmo::test::ShownWidget;
using velmo::test::ShownWindow;

QString xdotool(const QStringList& args)
{
    return runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 15000)
        .out.trimmed();
}

class FormulaWindowProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VELMO_SKIP_WITHOUT_MATHJAX();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        ASSERT_TRUE(m_server.isListening());
        m_server.on("/auth3/info/userinfo", [](const velmo::test::HttpRequest&) {
            return velmo::test::HttpResponse::json({{"userId", "10001"}, {"nickName", "Lena"}});
        });
        m_server.on("/api2/ai/ocr/latexformula", [](const velmo::test::HttpRequest&) {
            return velmo::test::HttpResponse::json(
                QJsonObject{{"result", QJsonArray{QStringLiteral("a+b"), QStringLiteral("x^2")}}});
        });
        ASSERT_TRUE(m_velmo.ok());
        velmo::test::seedReturningUser(m_velmo.programDir());
        // The typesetting worker beside the program, as the install puts it.
        ASSERT_TRUE(QFile::link(velmo::test::TestEnvironment::binDir() + QStringLiteral("/formula-worker"),
                                m_velmo.programDir() + QStringLiteral("/formula-worker")));
        ASSERT_TRUE(appx11::seedSession(m_velmo, QStringLiteral("tok-formula-access"),
                                        QStringLiteral("tok-formula-refresh")));
        m_velmo.setEnv(QStringLiteral("VELMO_API_ROOT"),
                       QStringLiteral("http://127.0.0.1:%1").arg(m_server.port()));
        // Started in its own folder, as a desktop entry starts it: the folder a dialog must not
        // fall back to.
        m_velmo.setWorkingDirectory(m_velmo.programDir());
        beforeStart();
        ASSERT_TRUE(m_velmo.start());
        ASSERT_TRUE(m_velmo.waitRunning()) << qPrintable(m_velmo.runLog().right(3000));
    }
    void TearDown() override { m_velmo.quitAndReadLog(); }
    virtual void beforeStart() {}

    // Recognises an area of the screen; the formula window's Copy button once it can be clicked.
    std::optional<ShownWidget> openFormulaWindow()
    {
        const velmo::test::ChildResult sent = m_velmo.second(
            {QStringLiteral("-r"),
             QStringLiteral(
                 "velmo.directScreenShot(velmo.genRect(300, 300, 400, 240), ShotAction.LatexRecognition)")});
        EXPECT_EQ(sent.exitCode, 0) << qPrintable(sent.err);
        // The formulas typeset and in the editor.
        if (!m_velmo.widgets().waitText(QStringLiteral("x^2"))) {
            return std::nullopt;
        }
        return m_velmo.widgets().waitSettled(
            [](const ShownWidget& w) { return w.objectName == QLatin1String("btnFormulaCopy"); });
    }

    // The X window of the program's shown top-level window titled `title`.
    QString xWindowTitled(const QString& title)
    {
        const QStringList ids =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                     QStringLiteral("^%1$").arg(QRegularExpression::escape(title))})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return ids.size() == 1 ? ids.first() : QString();
    }

    // Where the server shows an element of the last answer: its place in its window, and the
    // window's where it stands still on the screen (the toolkit's idea of it may lag behind).
    QRect onScreen(const ShownWidget& w)
    {
        const QString window = xWindowTitled(w.window);
        if (window.isEmpty()) {
            return {};
        }
        const QRect shown =
            velmo::test::waitForStillPlace([&] { return velmo::test::xwininfoGeometry(window); }, 300,
                                           velmo::test::ProgramWidgets::kDeadlineMs);
        for (const ShownWindow& top : m_velmo.widgets().windows()) {
            if (top.title == w.window && shown.isValid()) {
                return QRect(shown.topLeft() + (w.rect.topLeft() - top.rect.topLeft()), w.rect.size());
            }
        }
        return {};
    }

    // Moves the program's window of `copy` to `to` as the window manager does; where the server
    // then shows the window and the Copy button.
    std::optional<std::pair<QRect, QRect>> moveWindow(const ShownWidget& copy, const QPoint& to)
    {
        const QString window = xWindowTitled(copy.window);
        if (window.isEmpty()) {
            return std::nullopt;
        }
        xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QString::number(to.x()),
                 QString::number(to.y())});
        const QRect shown =
            velmo::test::waitForStillPlace([&] { return velmo::test::xwininfoGeometry(window); }, 300,
                                           velmo::test::ProgramWidgets::kDeadlineMs);
        const std::optional<ShownWidget> moved = m_velmo.widgets().waitSettled(
            [](const ShownWidget& w) { return w.objectName == QLatin1String("btnFormulaCopy"); });
        const QRect button = moved ? onScreen(*moved) : QRect();
        if (!shown.isValid() || !button.isValid()) {
            return std::nullopt;
        }
        return std::make_pair(shown, button);
    }

    // Hovers the Copy button (onto the window first, as a pointer comes) and waits for its menu:
    // the menu's window as the program has it and where the server shows it.
    std::optional<std::pair<ShownWindow, QRect>> hoverCopyMenu(const QRect& window, const QRect& button)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(window.center().x()),
                 QString::number(window.bottom() - 20)});
        xdotool({QStringLiteral("mousemove"), QString::number(button.center().x()),
                 QString::number(button.center().y())});
        const std::optional<ShownWindow> menu = m_velmo.widgets().waitWindow([](const ShownWindow& w) {
            return w.className == QLatin1String("FormulaCopyMenu") && w.exposed;
        });
        if (!menu) {
            return std::nullopt;
        }
        QRect placed;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (const QRect& r : velmo::test::viewableWindowsOfProcess(m_velmo.primary().processId())) {
                    if (r.size() == menu->rect.size()) {
                        placed = r;
                    }
                }
                return placed.isValid();
            },
            velmo::test::ProgramWidgets::kDeadlineMs);
        return shown ? std::make_optional(std::make_pair(*menu, placed)) : std::nullopt;
    }

    velmo::test::LoopbackHttpServer m_server;
    VelmoCopy m_velmo;
};

// The report: the window at (227, 101), its menu at (-27, 121), placed as if the window stood at
// the screen's corner.
TEST_F(FormulaWindowProgram, TheCopyMenuOpensUnderTheButtonWhereTheWindowManagerPutTheWindow)
{
    velmo::test::ProgramWidgets& screen = m_velmo.widgets();
    const std::optional<ShownWidget> copy = openFormulaWindow();
    ASSERT_TRUE(copy) << qPrintable(screen.lastTree()) << qPrintable(m_velmo.runLog().right(3000));
    // Moved by the window manager; the window and the Copy button where the server shows them.
    const auto moved = moveWindow(*copy, QPoint(227, 101));
    ASSERT_TRUE(moved) << qPrintable(copy->window);
    const QRect shown = moved->first;
    const QRect button = moved->second;
    ASSERT_NE(shown.topLeft(), QPoint(0, 0));

    const auto found = hoverCopyMenu(shown, button);
    ASSERT_TRUE(found) << "no Copy menu opened, or the server shows no window of its size";
    const QRect placed = found->second;
    EXPECT_GT(placed.top(), button.bottom())
        << "the menu at " << placed.x() << "," << placed.y() << ", the button's foot at " << button.bottom();
    EXPECT_LT(placed.top(), button.bottom() + 40) << "the menu at " << placed.x() << "," << placed.y();
    EXPECT_NEAR(placed.center().x(), button.center().x(), 3)
        << "the menu at " << placed.x() << "," << placed.y() << ", the button at " << button.x() << ","
        << button.y();
}

// The report: the window at the screen's left edge, its Copy menu from x = -23 with its icons
// cut. The menu stays inside the screen's work area, its pointer still under the button.
TEST_F(FormulaWindowProgram, TheCopyMenuStaysOnTheScreenWhenTheWindowStandsAtItsLeftEdge)
{
    velmo::test::ProgramWidgets& screen = m_velmo.widgets();
    const std::optional<ShownWidget> copy = openFormulaWindow();
    ASSERT_TRUE(copy) << qPrintable(screen.lastTree()) << qPrintable(m_velmo.runLog().right(3000));
    // Moved by the window manager; the window and the Copy button where the server shows them.
    const auto moved = moveWindow(*copy, QPoint(0, 100));
    ASSERT_TRUE(moved) << qPrintable(copy->window);
    const QRect shown = moved->first;
    const QRect button = moved->second;
    const auto found = hoverCopyMenu(shown, button);
    ASSERT_TRUE(found) << "no Copy menu opened, or the server shows no window of its size";
    const ShownWindow& menu = found->first;
    const QRect placed = found->second;
    ASSERT_TRUE(menu.workArea.isValid());
    EXPECT_TRUE(menu.workArea.contains(placed)) << "the menu at " << placed.x() << "," << placed.y() << " "
                                                << placed.width() << "x" << placed.height();
    EXPECT_GT(placed.top(), button.bottom());
    EXPECT_LE(placed.left(), button.center().x());
    EXPECT_GE(placed.right(), button.center().x());
}

// Follows the desktop's colour scheme, served by a stand-in portal on a bus of the test's own.
class FormulaWindowThemeProgram : public FormulaWindowProgram
{
protected:
    void beforeStart() override
    {
        ASSERT_TRUE(m_bus.isRunning()) << qPrintable(m_bus.error());
        m_portal = std::make_unique<velmo::test::FakeAppearancePortal>(m_bus.address(), 2);
        ASSERT_TRUE(m_portal->isReady());
        m_velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        ASSERT_TRUE(m_velmo.storeSetting(QStringLiteral("Appearance.ThemeMode"), 2));
    }

    // The mean grey of the program's window titled `title` as it paints itself now; -1 unknown.
    double grey(const QString& title)
    {
        const QString name = QStringLiteral("looks-%1").arg(++m_asked);
        const QString path = QDir(m_velmo.env().value(QStringLiteral("VELMO_TEST_QUERY_DIR")))
                                 .filePath(name + QStringLiteral(".json"));
        m_velmo.second({QStringLiteral("-r"), QStringLiteral("velmoTest.looks('%1')").arg(name)});
        double found = -1;
        if (QTest::qWaitFor([&] { return QFile::exists(path); }, velmo::test::ProgramWidgets::kDeadlineMs)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll())
                                               .object()
                                               .value(QStringLiteral("windows"))
                                               .toArray()) {
                    if (v.toObject().value(QStringLiteral("title")).toString() == title) {
                        found = v.toObject().value(QStringLiteral("grey")).toDouble();
                    }
                }
            }
            file.remove();
        }
        return found;
    }

    velmo::test::PrivateBus m_bus;
    std::unique_ptr<velmo::test::FakeAppearancePortal> m_portal;
    int m_asked = 0;
};

// The report: a formula window open while the desktop's colour scheme changes kept the old theme
// (the settings window and the desktop bar followed). It turns dark and light again with it.
TEST_F(FormulaWindowThemeProgram, TheWindowFollowsTheDesktopsSchemeWhileOpen)
{
    velmo::test::ProgramWidgets& screen = m_velmo.widgets();
    const std::optional<ShownWidget> copy = openFormulaWindow();
    ASSERT_TRUE(copy) << qPrintable(screen.lastTree()) << qPrintable(m_velmo.runLog().right(3000));
    const double light = grey(copy->window);
    ASSERT_GT(light, 128) << "a light window to begin with";
    for (const uint scheme : {1u, 2u}) {
        SCOPED_TRACE(scheme == 1 ? "dark" : "light");
        ASSERT_TRUE(m_portal->set(scheme));
        double now = -1;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                now = grey(copy->window);
                return scheme == 1 ? now >= 0 && now < light - 60 : now > light - 20;
            },
            velmo::test::ProgramWidgets::kDeadlineMs))
            << "grey " << light << " in the light theme, " << now << " now";
    }
}

// The report: Qt's own dialog on a black panel with dark-grey labels, starting in the program's
// folder. Its labels stand out from what lies behind them on the screen, and it starts in the
// user's home (no Documents folder was ever made there) with the formula's name proposed.
TEST_F(FormulaWindowProgram, TheSaveDialogIsReadableAndStartsInTheUsersFolder)
{
    velmo::test::ProgramWidgets& screen = m_velmo.widgets();
    ASSERT_TRUE(openFormulaWindow()) << qPrintable(screen.lastTree())
                                     << qPrintable(m_velmo.runLog().right(3000));
    const std::optional<ShownWidget> save = screen.waitSettled(
        [](const ShownWidget& w) { return w.objectName == QLatin1String("btnFormulaSave"); });
    ASSERT_TRUE(save) << qPrintable(screen.lastTree());
    const QRect saveButton = onScreen(*save);
    ASSERT_TRUE(saveButton.isValid());
    velmo::test::ProgramWidgets::clickAt(saveButton.center());
    const QString title = QStringLiteral("Save Formula");
    ASSERT_TRUE(screen.waitWindow([&](const ShownWindow& w) { return w.title == title && w.exposed; }))
        << qPrintable(screen.lastTree());

    // The dialog's places in one answer: its folder, the name proposed, its three labels.
    std::optional<ShownWidget> lookIn;
    std::optional<ShownWidget> fileName;
    QList<ShownWidget> labels;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<QList<ShownWidget>> all = screen.read();
            if (!all) {
                return false;
            }
            labels.clear();
            for (const ShownWidget& w : *all) {
                if (w.window != title) {
                    continue;
                }
                if (w.objectName == QLatin1String("lookInCombo")) {
                    lookIn = w;
                } else if (w.objectName == QLatin1String("fileNameEdit")) {
                    fileName = w;
                } else if (w.objectName == QLatin1String("lookInLabel") ||
                           w.objectName == QLatin1String("fileNameLabel") ||
                           w.objectName == QLatin1String("fileTypeLabel")) {
                    labels << w;
                }
            }
            return lookIn && fileName && labels.size() == 3;
        },
        velmo::test::ProgramWidgets::kDeadlineMs))
        << qPrintable(screen.lastTree());
    const QString home = m_velmo.env().value(QStringLiteral("HOME"));
    EXPECT_EQ(QDir(lookIn->name).canonicalPath(), QDir(home).canonicalPath())
        << "starts in " << qPrintable(lookIn->name);
    EXPECT_NE(QDir(lookIn->name).canonicalPath(), QDir(m_velmo.programDir()).canonicalPath());
    EXPECT_TRUE(fileName->value.startsWith(QLatin1String("formula_")) ||
                fileName->value.startsWith(QLatin1String("all_formulas")))
        << qPrintable(fileName->value);

    for (const ShownWidget& label : labels) {
        SCOPED_TRACE(label.name.toStdString());
        const QRect area = onScreen(label);
        ASSERT_TRUE(area.isValid());
        // Drawn once some pixel of the label differs from its background; then it must stand out.
        velmo::test::AreaColours colours;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QImage shot = velmo::test::rootArea(area);
                colours = velmo::test::areaColours(shot, shot.rect());
                return !shot.isNull() && colours.backgroundShare < 1.0;
            },
            velmo::test::ProgramWidgets::kDeadlineMs))
            << "the label was never drawn";
        EXPECT_GE(colours.contrasting, 10)
            << "text barely differs from its background " << qPrintable(colours.background.name());
    }
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(screen.waitGone(QStringLiteral("Files of type")));
}

} // namespace
