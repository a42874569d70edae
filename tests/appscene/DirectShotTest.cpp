// A shot taken without the overlay names its file after the window that was under the centre of
// the area when it was taken, and falls back to the program's own name over no window.
#include "screenshot/ScreenShotDirect.h"

#include "support/fakes/FakeAccessibilityTree.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeNativeWindowTree.h"

#include <gtest/gtest.h>

namespace {

struct VariableCase
{
    const char* name;
    QRect area;
    QString title;
    QString process;
    QString width;
    QString height;
};

TEST(DirectShot, SavePathVariablesComeFromTheWindowUnderTheCentre)
{
    velmo::test::FakeDesktopModel desktop;
    velmo::test::FakeNativeWindowTree tree;
    velmo::test::FakeAccessibilityTree a11y;
    desktop.install();
    tree.install();
    a11y.install();
    const QRect frame(100, 100, 400, 300);
    tree.add(7, frame);
    auto& window = desktop.addWindow(7, frame);
    window.title = QStringLiteral("Notes");
    window.processPath = QStringLiteral("/usr/bin/gedit");
    window.pid = 424242;
    const VariableCase cases[] = {
        {"centre over the window", QRect(150, 150, 201, 101), QStringLiteral("Notes"),
         QStringLiteral("gedit"), QStringLiteral("201"), QStringLiteral("101")},
        {"window partly inside, centre outside", QRect(450, 350, 300, 300), QString(),
         QStringLiteral("Velmo.exe"), QStringLiteral("300"), QStringLiteral("300")},
        {"over no window", QRect(900, 700, 33, 17), QString(), QStringLiteral("Velmo.exe"),
         QStringLiteral("33"), QStringLiteral("17")},
    };
    for (const VariableCase& c : cases) {
        ScreenShotDirect shot(c.area);
        bool known = false;
        EXPECT_EQ(shot.resolveVariable(QStringLiteral("title"), &known), c.title) << c.name;
        EXPECT_TRUE(known);
        EXPECT_EQ(shot.resolveVariable(QStringLiteral("process"), &known), c.process) << c.name;
        EXPECT_EQ(shot.resolveVariable(QStringLiteral("width"), &known), c.width) << c.name;
        EXPECT_EQ(shot.resolveVariable(QStringLiteral("height"), &known), c.height) << c.name;
        EXPECT_TRUE(shot.resolveVariable(QStringLiteral("date"), &known).isEmpty());
        EXPECT_FALSE(known);
    }
}

} // namespace
