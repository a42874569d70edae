// The tray icon: the user's colour, "auto" in the colour that stands out on the desktop's scheme
// (the full-colour icon where the panel's colour is not told), and the mark while hotkeys are off.
#include "core/TrayIconEngine.h"
#include "core/AppCoreSettings.h"
#include "actions/VelmoActionManage.h"
#include "support/fakes/FakeDesktopColorScheme.h"

#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using velmo::platform::DesktopColorScheme;

class TrayIcon : public ::testing::Test
{
protected:
    void SetUp() override { scheme.install(); }
    void TearDown() override
    {
        settings.trayIcon = QStringLiteral("auto");
        VelmoActionManage::setGlobalShortcutEnabled(true);
    }

    QImage render()
    {
        QIcon icon(new TrayIconEngine);
        return icon.pixmap(QSize(32, 32)).toImage();
    }

    AppCoreSettings& settings = AppCoreSettings::instance();
    velmo::test::FakeDesktopColorScheme scheme;
};

TEST_F(TrayIcon, AChosenColourTintsTheShape)
{
    settings.trayIcon = QStringLiteral("color");
    settings.trayIconColor = QColor(Qt::red);
    const QImage image = render();
    EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(16, 16).alpha(), 0); // the shape's hole stays clear
}

TEST_F(TrayIcon, AutoTakesTheColourThatStandsOutOnTheDesktopsScheme)
{
    settings.trayIcon = QStringLiteral("auto");
    const struct
    {
        DesktopColorScheme::Scheme scheme;
        QColor shape;
    } cases[] = {
        {DesktopColorScheme::PreferDark, Qt::white},
        {DesktopColorScheme::PreferLight, Qt::black},
        // The panel's colour is not told: the full-colour icon shows on any.
        {DesktopColorScheme::NoPreference, QColor(0x33, 0x88, 0xff)},
        {DesktopColorScheme::Unknown, QColor(0x33, 0x88, 0xff)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.scheme));
        scheme.current = c.scheme;
        EXPECT_EQ(render().pixelColor(6, 6), c.shape);
    }
}

TEST_F(TrayIcon, SwitchedOffHotkeysMarkTheBottomRightQuarter)
{
    settings.trayIcon = QStringLiteral("src");
    const QColor on = render().pixelColor(24, 20);
    VelmoActionManage::setGlobalShortcutEnabled(false);
    const QImage off = render();
    EXPECT_NE(off.pixelColor(24, 20), on);
    EXPECT_GT(off.pixelColor(24, 20).red(), 200);
    EXPECT_EQ(off.pixelColor(8, 8), render().pixelColor(8, 8));
}

TEST_F(TrayIcon, AnUnreadableImagePathGivesAnEmptyIcon)
{
    settings.trayIcon = QStringLiteral("/nonexistent/icon.png");
    EXPECT_TRUE(QIcon(new TrayIconEngine).pixmap(QSize(32, 32)).isNull());
}

} // namespace
