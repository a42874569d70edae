// The key-list rule: whatever settings, imports or sync hand over, every catalogue key ends up
// in exactly one list.
#include "desktopbar/DesktopBarKeyLists.h"
#include "desktopbar/DesktopBarDisplayMode.h"

#include <gtest/gtest.h>

#include <climits>

namespace DesktopBarKeyListsTest {

QList<DesktopBarAction> catalogue(const QStringList& keys)
{
    QList<DesktopBarAction> actions;
    for (const QString& key : keys) {
        actions << DesktopBarAction{key, key.toUpper(), QStringLiteral("velmo.%1()").arg(key), QString(),
                                    QString()};
    }
    return actions;
}

struct NormalizeCase
{
    const char* what;
    QStringList catalogue;
    QString alwaysShow, morePanel, alwaysHide;
    QString wantShow, wantMore, wantHide;
};

class Normalize : public ::testing::TestWithParam<NormalizeCase>
{
};

TEST_P(Normalize, EveryKeyStandsInOneList)
{
    const NormalizeCase& c = GetParam();
    QString show = c.alwaysShow, more = c.morePanel, hide = c.alwaysHide;
    DesktopBarKeyLists::normalize(catalogue(c.catalogue), &show, &more, &hide);
    EXPECT_EQ(show, c.wantShow) << c.what;
    EXPECT_EQ(more, c.wantMore) << c.what;
    EXPECT_EQ(hide, c.wantHide) << c.what;
}

const QStringList abcd = {"a", "b", "c", "d"};
INSTANTIATE_TEST_SUITE_P(
    KeyLists, Normalize,
    ::testing::Values(
        NormalizeCase{"unknown and repeated keys go", abcd, "a, x,b,a", "", "b,c", "a,b", "d", "c"},
        NormalizeCase{"empty catalogue empties every list", {}, "a,b", "c", "d", "", "", ""},
        NormalizeCase{"blank parts and spaces go", abcd, " , ,a,, ", " ,\t, ", ",,", "a", "b,c,d", ""},
        NormalizeCase{"unlisted keys join the more panel in catalogue order", abcd, "", "", "", "", "a,b,c,d",
                      ""},
        NormalizeCase{"a key listed twice stays in the first list", abcd, "", "c,a", "a,b", "", "c,a,d", "b"},
        NormalizeCase{"keys are case-sensitive", abcd, "A,b", "", "", "b", "a,c,d", ""},
        NormalizeCase{"the more panel keeps its own order before the additions", abcd, "", "d,b", "", "",
                      "d,b,a,c", ""},
        NormalizeCase{"a list of separators only", abcd, ",,,,", ",", ",", "", "a,b,c,d", ""}));

TEST(NormalizeNulls, ANullListIsEmptyAndLeftAlone)
{
    QString show = QStringLiteral("b,zz");
    QString more = QStringLiteral("b");
    DesktopBarKeyLists::normalize(catalogue(abcd), &show, &more, nullptr);
    EXPECT_EQ(show, "b");
    EXPECT_EQ(more, "a,c,d");
}

// A catalogue key that a comma-joined list could not carry back would corrupt the lists.
TEST(NormalizeNulls, UnlistableCatalogueKeysAreNotAdded)
{
    QString show, more, hide;
    DesktopBarKeyLists::normalize(catalogue({"a", " ", "b,c", " d"}), &show, &more, &hide);
    EXPECT_EQ(more, "a");
}

TEST(DisplayModeText, EveryValueHasAText)
{
    const struct
    {
        int mode;
        const char* text;
    } cases[] = {{0, "Ball"},    {1, "Toolbar"},  {2, "Disabled"},
                 {3, "Unknown"}, {-1, "Unknown"}, {INT_MAX, "Unknown"}};
    for (const auto& c : cases) {
        EXPECT_EQ(desktopBarDisplayModeText(c.mode), c.text) << c.mode;
    }
}

} // namespace DesktopBarKeyListsTest
