// "Follow the system" in the real program: the desktop's colour scheme comes from a stand-in XDG
// desktop portal on a private session bus, read at the start and followed while the program runs.
#include "VelmoCopy.h"

#include "support/FakeAppearancePortal.h"
#include "support/PrivateBus.h"

#include <QTest>

#include <gtest/gtest.h>

namespace DesktopThemeX11Test {

TEST(DesktopThemeProgram, FollowTheSystemTakesThePortalsSchemeAndItsChanges)
{
    velmo::test::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    velmo::test::FakeAppearancePortal portal(bus.address(), 1);
    ASSERT_TRUE(portal.isReady());
    appx11::VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning()) << qPrintable(velmo.log());
    const QString dark = QStringLiteral("[MainApplication::applyThemeMode] Theme dark following the desktop");
    const QString light = QStringLiteral("[MainApplication::applyThemeMode] Theme light following the desktop");
    EXPECT_TRUE(velmo.waitLog(dark)) << qPrintable(velmo.log());

    ASSERT_TRUE(portal.set(2));
    EXPECT_TRUE(velmo.waitLog(light)) << qPrintable(velmo.log().right(3000));
    ASSERT_TRUE(portal.set(1));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return velmo.log().count(dark) == 2; }, 15000))
        << qPrintable(velmo.log().right(3000));
    velmo.quitAndReadLog();
}

} // namespace DesktopThemeX11Test
