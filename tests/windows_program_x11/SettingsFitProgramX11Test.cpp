// The real program's settings window at its default size on a 1280x800 screen under openbox:
// the pages the report named do not scroll sideways and no control ends beyond the page's
// visible area, read through the program's accessibility tree. The same for every page on a
// 1024x600 screen at twice the density (512 device-independent pixels across).
#include "VelmoCopy.h"
#include "support/ReturningUser.h"
#include "support/WindowManagerSession.h"
#include "support/XvfbServer.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using appx11::VelmoCopy;
using velmo::test::ShownWidget;

const QString kWindow = QStringLiteral("Velmo Configuration");

struct PageCase
{
    const char* name;
    const char* entry;           // the sidebar's entry
    int translationMode = 0;     // stored before the start when not 0; 2 is "Image to Image"
    const char* shows = nullptr; // a text the page must show
};

// A setting as the program stores it, written before its start.
void storeSetting(const QString& programDir, const QString& key, int value)
{
    QFile file(programDir + QStringLiteral("/Config/VelmoConfig.json"));
    QJsonObject conf;
    if (file.open(QIODevice::ReadOnly)) {
        conf = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
    }
    conf.insert(key, QJsonObject{{QStringLiteral("t"), QDateTime::currentSecsSinceEpoch()},
                                 {QStringLiteral("v"), value}});
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(conf).toJson());
}

void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.name;
}

// What the page shows beyond its visible area: a horizontal scroll bar, and the controls that
// begin inside the viewport and end past its right edge.
struct PageFit
{
    bool found = false;
    QRect viewport;
    QStringList sideways;
    QStringList cut;
};

PageFit pageFit(const QList<ShownWidget>& all)
{
    PageFit fit;
    QRect area;
    for (const ShownWidget& w : all) {
        if (w.window == kWindow && w.objectName == QLatin1String("scrollArea")) {
            area = w.rect;
        }
    }
    for (const ShownWidget& w : all) {
        if (w.window == kWindow && area.isValid() &&
            w.objectName == QLatin1String("qt_scrollarea_viewport") && area.contains(w.rect)) {
            fit.viewport = w.rect;
        }
    }
    if (!fit.viewport.isValid()) {
        return fit;
    }
    fit.found = true;
    const QRect vp = fit.viewport;
    for (const ShownWidget& w : all) {
        if (w.window != kWindow || w.rect.isEmpty()) {
            continue;
        }
        const auto describe = [&w] {
            return QStringLiteral("%1 '%2' %3 [%4..%5]")
                .arg(w.role, w.name, w.className)
                .arg(w.rect.left())
                .arg(w.rect.right());
        };
        // A tab bar shows the tabs beyond its end through its arrows.
        if (w.role == QLatin1String("PageTab")) {
            continue;
        }
        if (w.role == QLatin1String("ScrollBar")) {
            if (area.contains(w.rect.center()) && w.rect.width() > w.rect.height()) {
                fit.sideways << describe();
            }
            continue;
        }
        // Scrolled out of sight above or below counts too: what is cut shows once scrolled to.
        const bool onThePage = w.rect.left() >= vp.left() && w.rect.left() <= vp.right();
        if (onThePage && w.rect.right() > vp.right() + 1) {
            fit.cut << describe();
        }
    }
    return fit;
}

// The page shown and laid out (its viewport standing still between two answers) neither scrolls
// sideways nor has a control ending beyond its right edge.
void expectPageFits(velmo::test::ProgramWidgets& screen)
{
    PageFit fit;
    QRect before;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<QList<ShownWidget>> all = screen.read();
            if (!all) {
                return false;
            }
            fit = pageFit(*all);
            const bool still = fit.found && fit.viewport == before;
            before = fit.viewport;
            return still;
        },
        velmo::test::ProgramWidgets::kDeadlineMs))
        << qPrintable(screen.lastTree());
    EXPECT_TRUE(fit.sideways.isEmpty())
        << "scrolls sideways: " << qPrintable(fit.sideways.join(QStringLiteral("; ")));
    EXPECT_TRUE(fit.cut.isEmpty()) << "cut at the right of " << fit.viewport.right() << ": "
                                   << qPrintable(fit.cut.join(QStringLiteral("; ")));
}

class SettingsFitProgram : public ::testing::TestWithParam<PageCase>
{
protected:
    static void SetUpTestSuite()
    {
        // A screen of the report's size; the window manager and the program run on it.
        s_server = std::make_unique<velmo::test::XvfbServer>(
            QStringList{QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24")});
        if (s_server->isRunning()) {
            qputenv("DISPLAY", s_server->display());
        }
    }
    // The server's processes end with the suite, before the application object.
    static void TearDownTestSuite() { s_server.reset(); }
    static inline std::unique_ptr<velmo::test::XvfbServer> s_server;
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        ASSERT_TRUE(m_velmo.ok());
        velmo::test::seedReturningUser(m_velmo.programDir());
        if (GetParam().translationMode) {
            storeSetting(m_velmo.programDir(), QStringLiteral("System.Translate.TranslationMode"),
                         GetParam().translationMode);
        }
        ASSERT_TRUE(m_velmo.start());
        ASSERT_TRUE(m_velmo.waitRunning()) << qPrintable(m_velmo.runLog().right(3000));
    }
    void TearDown() override { m_velmo.quitAndReadLog(); }

    VelmoCopy m_velmo;
};

TEST_P(SettingsFitProgram, ThePageFitsTheWindowAtItsDefaultSize)
{
    const PageCase& c = GetParam();
    velmo::test::ProgramWidgets& screen = m_velmo.widgets();
    m_velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.openConfigurationWindow()")});
    ASSERT_TRUE(screen.click([&c](const ShownWidget& w) {
        return w.window == kWindow && w.role == QLatin1String("ListItem") && w.name == QLatin1String(c.entry);
    })) << qPrintable(screen.lastTree());
    // The entry selected.
    ASSERT_TRUE(screen.waitFor([&](const ShownWidget& w) {
        return w.window == kWindow && w.role == QLatin1String("ListItem") &&
               w.name == QLatin1String(c.entry) && w.has("selected");
    })) << qPrintable(screen.lastTree());
    if (c.shows) {
        ASSERT_TRUE(screen.waitText(QLatin1String(c.shows))) << qPrintable(screen.lastText());
    }
    expectPageFits(screen);
}

// A screen of 1024x600 whose X resources give 192 dots per inch, as a small high-density
// screen does.
class SettingsFitSmallScreen : public SettingsFitProgram
{
protected:
    static void SetUpTestSuite()
    {
        s_server = std::make_unique<velmo::test::XvfbServer>(
            QStringList{QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x600x24")});
        if (!s_server->isRunning()) {
            return;
        }
        qputenv("DISPLAY", s_server->display());
        QTemporaryFile resources;
        if (resources.open()) {
            resources.write("Xft.dpi: 192\n");
            resources.close();
            s_dpiSet =
                s_server->runClient(QStringLiteral("xrdb"), {QStringLiteral("-merge"), resources.fileName()});
        }
    }
    static bool s_dpiSet;
};

bool SettingsFitSmallScreen::s_dpiSet = false;

// Laid out for 768 device-independent pixels, the pages scrolled sideways in the 512 the screen
// has: the window now takes the ratio at which it fits the screen's width, and stays inside it.
TEST_P(SettingsFitSmallScreen, ThePageFitsTheScreensWidth)
{
    ASSERT_TRUE(s_dpiSet);
    const PageCase& c = GetParam();
    velmo::test::ProgramWidgets& screen = m_velmo.widgets();
    m_velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.openConfigurationWindow()")});
    // On a low screen the sidebar scrolls: the entry is reached with the keys from the first.
    ASSERT_TRUE(screen.click([](const ShownWidget& w) {
        return w.window == kWindow && w.role == QLatin1String("ListItem") &&
               w.name == QLatin1String("System");
    })) << qPrintable(screen.lastTree());
    const auto chosen = [&c](const ShownWidget& w) {
        return w.window == kWindow && w.role == QLatin1String("ListItem") &&
               w.name == QLatin1String(c.entry) && w.has("selected");
    };
    ASSERT_TRUE(screen.waitFor([](const ShownWidget& w) {
        return w.window == kWindow && w.role == QLatin1String("ListItem") &&
               w.name == QLatin1String("System") && w.has("selected");
    })) << qPrintable(screen.lastTree());
    for (int i = 0; i < 20; ++i) {
        const std::optional<QList<ShownWidget>> all = screen.read();
        ASSERT_TRUE(all.has_value());
        if (std::any_of(all->begin(), all->end(), chosen)) {
            break;
        }
        const QString shown = screen.lastTree();
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down")}), 0);
        // The next entry is selected before the next key.
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen.read() && screen.lastTree() != shown; },
                                    velmo::test::ProgramWidgets::kDeadlineMs));
    }
    ASSERT_TRUE(screen.waitFor(chosen)) << qPrintable(screen.lastTree());
    expectPageFits(screen);
    for (const velmo::test::ShownWindow& window : screen.windows()) {
        if (window.title == kWindow) {
            EXPECT_TRUE(QRect(0, 0, 1024, 600).contains(window.rect))
                << window.rect.x() << "," << window.rect.y() << " " << window.rect.width() << "x"
                << window.rect.height();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SettingsFitSmallScreen,
    ::testing::Values(PageCase{"System", "System"}, PageCase{"Account", "Account/VIP"},
                      PageCase{"Appearance", "Appearance"}, PageCase{"Screenshot", "Screenshot"},
                      PageCase{"Pin", "Pin"}, PageCase{"Save", "Save"}, PageCase{"Mark", "Mark"},
                      PageCase{"ShortcutsActions", "Shortcuts/Actions"},
                      PageCase{"BuiltInShortcut", "Built-in Shortcut"}, PageCase{"Mouse", "Mouse"},
                      PageCase{"GlobalMouse", "Global Mouse"}, PageCase{"ExportImport", "Export/Import"},
                      PageCase{"About", "About"}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Pages, SettingsFitProgram,
                         ::testing::Values(PageCase{"Save", "Save"}, PageCase{"System", "System"},
                                           // Its own-key row is the widest of the page.
                                           PageCase{"SystemImageToImage", "System", 2, "Image to Image"}),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
