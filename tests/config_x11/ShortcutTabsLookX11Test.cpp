// The built-in shortcut page's tabs in the real settings window, light and dark: a row of buttons
// that wraps, each on the page's own colours, never on the platform's white.
#include "ConfigTestSupport.h"

#include "config/ConfWidgetBuiltInShortcut.h"
#include "configuration/ConfigurationWindow.h"
#include "configuration/ZuvConfManage.h"
#include "style/JuxStyleTheme.h"
#include "support/Readability.h"
#include "support/WindowFit.h"
#include "widget/TabWrapRow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ShortcutTabsLook : public ::testing::TestWithParam<JuxStyleTheme::ThemeMode>
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        JuxStyleTheme::instance()->setThemeMode(GetParam());
        JuxStyleTheme::instance()->loadMainQss();
    }
    void TearDown() override
    {
        delete ZuvConf::ConfigurationWindow::instance();
        JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Light);
    }
};

// The tabs hid behind the bar's arrows (in Chinese and German the bar showed three of eight):
// they wrap as a row of buttons, each whole in sight and readable on the page's colours.
TEST_P(ShortcutTabsLook, EveryTabShowsWholeOnThePagesColours)
{
    ZuvConf::ConfigurationWindow* window =
        ZuvConf::ConfigurationWindow::showWindow(ZuvConf::ZuvConfManage::instance());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->switchToView(QStringLiteral("Built-in Shortcut"));
    ZuvConf::ConfWidgetBuiltInShortcut* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            page = window->findChild<ZuvConf::ConfWidgetBuiltInShortcut*>();
            return page && page->tabRow() && page->tabRow()->isVisible() && page->tabRow()->height() > 0;
        },
        5000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_FALSE(page->tabs()->tabBar()->isVisible());
    const QImage shot = window->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("VELMO_SETTINGS_SHOTS")) {
        shot.save(qEnvironmentVariable("VELMO_SETTINGS_SHOTS") +
                  QStringLiteral("/shortcut-tabs-%1.png")
                      .arg(GetParam() == JuxStyleTheme::Dark ? "dark" : "light"));
    }
    const QList<QAbstractButton*> buttons = page->tabRow()->buttons();
    ASSERT_EQ(buttons.size(), page->tabs()->count());
    const QRect row(page->tabRow()->mapTo(window, QPoint()), page->tabRow()->size());
    for (QAbstractButton* button : buttons) {
        SCOPED_TRACE(button->text().toStdString());
        const QRect area(button->mapTo(window, QPoint()), button->size());
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(row.contains(area));
        const velmo::test::AreaColours colours = velmo::test::areaColours(shot, area, 60);
        EXPECT_GT(colours.contrasting, 3) << qPrintable(colours.background.name());
    }
    const QList<velmo::test::FitFault> faults = velmo::test::windowFitFaults(page->tabRow());
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(velmo::test::describeFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(Themes, ShortcutTabsLook,
                         ::testing::Values(JuxStyleTheme::Light, JuxStyleTheme::Dark),
                         [](const ::testing::TestParamInfo<JuxStyleTheme::ThemeMode>& info) {
                             return std::string(info.param == JuxStyleTheme::Dark ? "Dark" : "Light");
                         });

} // namespace
