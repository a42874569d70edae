// The built-in shortcut page's tab bar in the real settings window, light and dark: the arrows
// that scroll its tabs are drawn on the page's own colours, never on the platform's white.
#include "ConfigTestSupport.h"

#include "config/ConfWidgetBuiltInShortcut.h"
#include "configuration/ConfigurationWindow.h"
#include "configuration/ZuvConfManage.h"
#include "style/JuxStyleTheme.h"
#include "support/Readability.h"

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

TEST_P(ShortcutTabsLook, TheScrollArrowsSitOnThePagesColours)
{
    ZuvConf::ConfigurationWindow* window = ZuvConf::ConfigurationWindow::showWindow(ZuvConf::ZuvConfManage::instance());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->switchToView(QStringLiteral("Built-in Shortcut"));
    QTabBar* bar = nullptr;
    QList<QToolButton*> arrows;
    // More tabs than the bar has room for: its arrows show.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto* page = window->findChild<ZuvConf::ConfWidgetBuiltInShortcut*>();
            bar = page ? page->tabs()->tabBar() : nullptr;
            arrows.clear();
            if (bar && bar->isVisible()) {
                for (QToolButton* arrow : bar->findChildren<QToolButton*>()) {
                    if (arrow->isVisible() && arrow->width() > 4) {
                        arrows << arrow;
                    }
                }
            }
            return arrows.size() == 2;
        },
        5000));
    const QImage shot = window->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("VELMO_SETTINGS_SHOTS")) {
        shot.save(qEnvironmentVariable("VELMO_SETTINGS_SHOTS") + QStringLiteral("/shortcut-tabs-%1.png")
                                                                   .arg(GetParam() == JuxStyleTheme::Dark ? "dark" : "light"));
    }
    // The tab's own colour, beside the arrows.
    const QRect tab = bar->tabRect(0).translated(bar->mapTo(window, QPoint()));
    const QColor tabColour = velmo::test::areaColours(shot, tab).background;
    for (QToolButton* arrow : arrows) {
        const QRect area(arrow->mapTo(window, QPoint()), arrow->size());
        const velmo::test::AreaColours colours = velmo::test::areaColours(shot, area, 60);
        EXPECT_LT(qAbs(velmo::test::luminance(colours.background) - velmo::test::luminance(tabColour)), 40)
            << "arrow on " << qPrintable(colours.background.name()) << ", tabs on " << qPrintable(tabColour.name());
        // The arrow that can scroll stands out from its button.
        if (arrow->isEnabled()) {
            EXPECT_GT(colours.contrasting, 3) << qPrintable(colours.background.name());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ShortcutTabsLook, ::testing::Values(JuxStyleTheme::Light, JuxStyleTheme::Dark),
                         [](const ::testing::TestParamInfo<JuxStyleTheme::ThemeMode>& info) {
                             return std::string(info.param == JuxStyleTheme::Dark ? "Dark" : "Light");
                         });

} // namespace
