#include "widget2/SidebarNavigation.h"
#include "widget2/ScrollBar.h"

#include "ControlEvents.h"
#include "ScreenRatio.h"
#include "TestAnimations.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

using JuxWidget2::SidebarNavigation;

namespace SidebarNavigationTestHelpers {

void fill(SidebarNavigation& bar)
{
    bar.addMainItem(QStringLiteral("general"), QStringLiteral("General"), QChar(0xE6F8));
    bar.addMainItem(QStringLiteral("shots"), QStringLiteral("Screenshots"), QChar(0xE6F8));
    bar.addMainItem(QStringLiteral("pins"), QStringLiteral("Pins"), QChar(0xE6F8));
    bar.addSubItem(QStringLiteral("lang"), QStringLiteral("general"), QStringLiteral("Language"),
                   QStringLiteral("locale"));
    bar.addSubItem(QStringLiteral("theme"), QStringLiteral("general"), QStringLiteral("Theme"),
                   QStringLiteral("dark"));
    bar.addSubItem(QStringLiteral("save"), QStringLiteral("shots"), QStringLiteral("Save folder"),
                   QStringLiteral("path"));
    bar.addSubItem(QStringLiteral("opacity"), QStringLiteral("pins"), QStringLiteral("Opacity"),
                   QStringLiteral("dark fade"));
}

} // namespace SidebarNavigationTestHelpers

using SidebarNavigationTestHelpers::fill;

TEST(SidebarNavigation, FirstItemCheckedSilentlyAndCheckingEmitsOnce)
{
    SidebarNavigation bar;
    QSignalSpy checked(&bar, &SidebarNavigation::sigMainItemChecked);
    fill(bar);
    EXPECT_EQ(bar.checkedMainItemKey(), QStringLiteral("general"));
    EXPECT_EQ(checked.count(), 0);
    EXPECT_EQ(bar.accessibleDescription(), QStringLiteral("General"));
    EXPECT_TRUE(bar.setCheckedMainItem(QStringLiteral("general")));
    EXPECT_EQ(checked.count(), 0);
    EXPECT_FALSE(bar.setCheckedMainItem(QStringLiteral("nothing")));
    EXPECT_TRUE(bar.setCheckedMainItem(QStringLiteral("pins")));
    ASSERT_EQ(checked.count(), 1);
    EXPECT_EQ(checked.at(0).at(0).toString(), QStringLiteral("pins"));
}

TEST(SidebarNavigation, RefusalsCarryTheirWarnings)
{
    SidebarNavigation bar;
    fill(bar);
    velmo::test::LogCapture log;
    bar.addMainItem(QStringLiteral("pins"), QStringLiteral("Again"), QChar(0xE6F8));
    bar.addMainItem(QStringLiteral("x"), QString(), QChar(0xE6F8));
    bar.addMainItem(QStringLiteral("y"), QStringLiteral("Y"), QChar());
    EXPECT_FALSE(
        bar.addSubItem(QStringLiteral("theme"), QStringLiteral("pins"), QStringLiteral("T"), QString()));
    EXPECT_FALSE(
        bar.addSubItem(QStringLiteral("new"), QStringLiteral("none"), QStringLiteral("T"), QString()));
    EXPECT_FALSE(bar.addSubItem(QString(), QStringLiteral("pins"), QStringLiteral("T"), QString()));
    EXPECT_TRUE(bar.addSubItem(QStringLiteral("pins"), QStringLiteral("pins"), QStringLiteral("Pins list"),
                               QString()))
        << "a sub item may share a main item's key";
    EXPECT_TRUE(log.contains(QStringLiteral("[SidebarNavigation::addMainItem] Duplicate key \"pins\"")));
    EXPECT_EQ(log.count(QStringLiteral("[SidebarNavigation::addMainItem] Key, title and icon are required")),
              2);
    EXPECT_TRUE(log.contains(QStringLiteral("[SidebarNavigation::addSubItem] Duplicate key \"theme\"")));
    EXPECT_TRUE(log.contains(QStringLiteral("[SidebarNavigation::addSubItem] Main item not found \"none\"")));
    EXPECT_TRUE(log.contains(QStringLiteral("[SidebarNavigation::addSubItem] Key and title are required")));
    EXPECT_EQ(bar.displayRowKeysForTest(), (QStringList{"main:general", "main:shots", "main:pins"}));
}

TEST(SidebarNavigation, SearchGroupsAndResultCount)
{
    SidebarNavigation bar;
    fill(bar);
    const struct
    {
        const char* keyword;
        QStringList rows;
        int results;
    } cases[] = {
        {"  DARK ", {"main:general", "sub:theme", "main:pins", "sub:opacity"}, 2},
        {"folder", {"main:shots", "sub:save"}, 1},
        {"general", {}, 0},
    };
    for (const auto& c : cases) {
        bar.searchByKeyWord(QString::fromLatin1(c.keyword));
        EXPECT_TRUE(bar.isSearchMode());
        EXPECT_EQ(bar.displayRowKeysForTest(), c.rows) << c.keyword;
        EXPECT_EQ(bar.accessibleDescription(), QStringLiteral("%1 search results").arg(c.results))
            << c.keyword;
    }
    bar.searchByKeyWord(QStringLiteral("   "));
    EXPECT_FALSE(bar.isSearchMode());
    EXPECT_EQ(bar.accessibleDescription(), QStringLiteral("General"));
}

TEST(SidebarNavigation, ActivatingASubItemChecksItsMainItemSilently)
{
    NoAnimations still;
    SidebarNavigation bar;
    fill(bar);
    bar.resize(bar.width(), 400);
    bar.searchByKeyWord(QStringLiteral("save"));
    QSignalSpy checked(&bar, &SidebarNavigation::sigMainItemChecked);
    QSignalSpy sub(&bar, &SidebarNavigation::sigSubItemClicked);
    const QPoint subRow = bar.displayRowRectForTest(1).center().toPoint();
    ControlEvents::press(&bar, subRow);
    ControlEvents::release(&bar, bar.displayRowRectForTest(0).center().toPoint());
    EXPECT_EQ(sub.count(), 0) << "press and release on different rows";
    ControlEvents::click(&bar, subRow);
    ASSERT_EQ(sub.count(), 1);
    EXPECT_EQ(sub.at(0).at(0).toString(), QStringLiteral("save"));
    EXPECT_EQ(bar.checkedMainItemKey(), QStringLiteral("shots"));
    EXPECT_EQ(checked.count(), 0);
}

TEST(SidebarNavigation, KeysMoveTheCurrentRowAndActivate)
{
    NoAnimations still;
    SidebarNavigation bar;
    fill(bar);
    ControlEvents::focusIn(&bar, Qt::TabFocusReason);
    EXPECT_EQ(bar.currentRowForTest(), 0);
    QSignalSpy checked(&bar, &SidebarNavigation::sigMainItemChecked);
    EXPECT_TRUE(ControlEvents::keyPress(&bar, Qt::Key_End));
    EXPECT_EQ(bar.currentRowForTest(), 2);
    EXPECT_TRUE(ControlEvents::keyPress(&bar, Qt::Key_Down));
    EXPECT_EQ(bar.currentRowForTest(), 2);
    EXPECT_TRUE(ControlEvents::keyPress(&bar, Qt::Key_Up));
    EXPECT_TRUE(ControlEvents::keyPress(&bar, Qt::Key_Return));
    ASSERT_EQ(checked.count(), 1);
    EXPECT_EQ(checked.at(0).at(0).toString(), QStringLiteral("shots"));
    bar.setEnabled(false);
    EXPECT_FALSE(ControlEvents::keyPress(&bar, Qt::Key_Home));
}

TEST(SidebarNavigation, WidthFollowsTheWidestTitleAndHeightIsCapped)
{
    ScreenRatio ratio;
    SidebarNavigation bar;
    const int space = bar.scrollBarForTest()->sizeHint().width() + 2;
    EXPECT_EQ(bar.width(), int(std::ceil(204.43 + space)));
    for (int i = 0; i < 30; ++i) {
        bar.addMainItem(QStringLiteral("k%1").arg(i), QStringLiteral("Item %1").arg(i), QChar(0xE6F8));
    }
    EXPECT_EQ(bar.sizeHint().height(), 515);
    bar.addMainItem(QStringLiteral("wide"), QString(80, QLatin1Char('W')), QChar(0xE6F8));
    EXPECT_GT(bar.width(), 400);
    bar.resize(bar.width(), 200);
    EXPECT_TRUE(bar.scrollBarForTest()->isVisibleTo(&bar));
    EXPECT_EQ(bar.scrollBarForTest()->geometry().right(), bar.width() - 1);
}
