// The real program's settings window at its default size on a 1280x800 screen under openbox:
// the pages the report named do not scroll sideways and no control ends beyond the page's
// visible area, read through the program's accessibility tree.
#include "VelmoCopy.h"
#include "support/ReturningUser.h"
#include "support/WindowManagerSession.h"
#include "support/XvfbServer.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using appx11::VelmoCopy;
using velmo::test::ShownWidget;

const QString kWindow = QStringLiteral("Velmo Configuration");

struct PageCase
{
    const char* name;
    const char* entry; // the sidebar's entry
    int translationMode = 0; // stored before the start when not 0; 2 is "Image to Image"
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
    conf.insert(key, QJsonObject{{QStringLiteral("t"), QDateTime::currentSecsSinceEpoch()}, {QStringLiteral("v"), value}});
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
        if (w.window == kWindow && area.isValid() && w.objectName == QLatin1String("qt_scrollarea_viewport") &&
            area.contains(w.rect)) {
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

class SettingsFitProgram : public ::testing::TestWithParam<PageCase>
{
protected:
    static void SetUpTestSuite()
    {
        // A screen of the report's size; the window manager and the program run on it.
        static velmo::test::XvfbServer server(
            {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24")});
        if (server.isRunning()) {
            qputenv("DISPLAY", server.display());
        }
    }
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

    // The page shown and laid out: its viewport stands still between two answers, with the
    // entry selected.
    PageFit fit;
    QRect before;
    ASSERT_TRUE(screen.waitFor([&](const ShownWidget& w) {
        return w.window == kWindow && w.role == QLatin1String("ListItem") && w.name == QLatin1String(c.entry) &&
               w.has("selected");
    })) << qPrintable(screen.lastTree());
    if (c.shows) {
        ASSERT_TRUE(screen.waitText(QLatin1String(c.shows))) << qPrintable(screen.lastText());
    }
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
    EXPECT_TRUE(fit.sideways.isEmpty()) << "scrolls sideways: " << qPrintable(fit.sideways.join(QStringLiteral("; ")));
    EXPECT_TRUE(fit.cut.isEmpty()) << "cut at the right of " << fit.viewport.right() << ": "
                                   << qPrintable(fit.cut.join(QStringLiteral("; ")));
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsFitProgram,
                         ::testing::Values(PageCase{"Save", "Save"}, PageCase{"System", "System"},
                                           // Its own-key row is the widest of the page.
                                           PageCase{"SystemImageToImage", "System", 2, "Image to Image"}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

} // namespace
