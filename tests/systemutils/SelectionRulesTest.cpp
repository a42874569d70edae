#include "systemutils/ListViewItemRecord.h"
#include "systemutils/SelectionPaneRules.h"
#include "systemutils/SelectionPathRules.h"

#include <QDir>
#include <QStandardPaths>
#include <QtEndian>
#include <gtest/gtest.h>

TEST(SelectionPaths, AbsolutePaths)
{
    const std::pair<const char*, bool> cases[] = {
        {"C:\\Users\\me", true}, {"d:/data", true},   {"C:\\", true},        {"\\\\server\\share", true},
        {"/home/me", true},      {"/", true},         {"C:", false},         {"C:file", false},
        {"1:\\x", false},        {"\\single", false}, {"report.pdf", false}, {"", false},
        {"ab\\c", false},        {" C:\\x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAbsoluteSelectionPath(QString::fromUtf8(c.first)), c.second) << c.first;
    }
}

TEST(SelectionPaths, JoiningKeepsOneSeparatorOfTheFolderForm)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"C:\\dir", "a.txt", "C:\\dir\\a.txt"},
        {"C:\\dir\\", "a.txt", "C:\\dir\\a.txt"},
        {"C:/dir/", "a.txt", "C:/dir/a.txt"},
        {"/home/me", "a.txt", "/home/me/a.txt"},
        {"/", "a.txt", "/a.txt"},
    };
    for (const auto& [folder, name, joined] : cases) {
        EXPECT_EQ(joinSelectionPath(QString::fromUtf8(folder), QString::fromUtf8(name)),
                  QString::fromUtf8(joined));
    }
}

TEST(SelectionPaths, ItemNamesLoseFurtherColumns)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  report.pdf  ", "report.pdf"},
        {"report.pdf\t12 KB\t2024-01-01", "report.pdf"},
        {" report .pdf \tPDF", "report .pdf"},
        {"\treport.pdf", "report.pdf"},             // trimmed first, so the tab is gone
        {"C:\\dir\\a\tb.txt", "C:\\dir\\a\tb.txt"}, // an absolute path keeps everything
        {"/tmp/a\tb", "/tmp/a\tb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cleanSelectionItemName(QString::fromUtf8(c.first)), QString::fromUtf8(c.second)) << c.first;
    }
}

TEST(SelectionPaths, FolderTextsBecomeFolders)
{
    const QString desktop =
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    const std::tuple<const char*, DesktopFolderWords, QString> cases[] = {
        {" C:/Users/me/Docs ", DesktopFolderWords::English, QStringLiteral("C:\\Users\\me\\Docs")},
        {"C:\\Docs\\*.*", DesktopFolderWords::English, QStringLiteral("C:\\Docs")},
        {"C:\\Docs\\*\\*.*", DesktopFolderWords::English, QStringLiteral("C:\\Docs")},
        {"C:\\Docs\\*", DesktopFolderWords::English, QStringLiteral("C:\\Docs")},
        {"C:\\*", DesktopFolderWords::English, QStringLiteral("C:")},
        {"/home/me/docs/*", DesktopFolderWords::English, QStringLiteral("/home/me/docs")},
        {"/home/me/a\\b", DesktopFolderWords::English, QStringLiteral("/home/me/a\\b")},
        {"Desktop", DesktopFolderWords::English, desktop},
        {"\\\\Desktop", DesktopFolderWords::English, desktop},
        {"desktop", DesktopFolderWords::English, QStringLiteral("desktop")},
        {"桌面", DesktopFolderWords::English, QStringLiteral("桌面")},
        {"桌面", DesktopFolderWords::EnglishAndChinese, desktop},
        {"\\\\桌面", DesktopFolderWords::EnglishAndChinese, desktop},
    };
    for (const auto& [text, words, folder] : cases) {
        EXPECT_EQ(normaliseSelectionFolder(QString::fromUtf8(text), words), folder) << text;
    }
}

namespace {
SelectionPane pane(const char* folder, const QRect& rect, const char* className = "")
{
    return SelectionPane{QString::fromUtf8(folder), rect, QString::fromUtf8(className)};
}
} // namespace

TEST(SelectionPanes, NearestPaneForAnItem)
{
    // Two panes side by side, each with a folder box above its list.
    const QList<SelectionPane> panes = {
        pane("left", QRect(0, 40, 400, 20)),
        pane("right", QRect(400, 40, 400, 20)),
        pane("lower-left", QRect(0, 300, 400, 20)),
    };
    EXPECT_EQ(nearestPaneForItem(panes, QRect(10, 100, 200, 16)), 0);
    EXPECT_EQ(nearestPaneForItem(panes, QRect(450, 100, 200, 16)), 1);
    EXPECT_EQ(nearestPaneForItem(panes, QRect(10, 330, 200, 16)), 2);
    // The item's right edge is exclusive: ending at 400 does not touch the right pane.
    EXPECT_EQ(nearestPaneForItem(panes, QRect(300, 100, 100, 16)), 0);
    // A pane below the item counts its nearer edge: 280 is 20 from the lower pane, 220 from the upper.
    EXPECT_EQ(nearestPaneForItem(panes, QRect(10, 264, 200, 16)), 2);
    // Nothing overlaps horizontally: the first pane.
    EXPECT_EQ(nearestPaneForItem(panes, QRect(900, 100, 50, 16)), 0);
    EXPECT_FALSE(nearestPaneForItem({}, QRect(0, 0, 10, 10)).has_value());
    // Ties go to the first.
    EXPECT_EQ(nearestPaneForItem({pane("a", QRect(0, 0, 10, 10)), pane("b", QRect(0, 0, 10, 10))},
                                 QRect(0, 20, 5, 5)),
              0);
}

TEST(SelectionPanes, PaneAboveBeatsANearerOneBelow)
{
    const QList<SelectionPane> panes = {
        pane("below", QRect(0, 110, 400, 20)), // 10 below the item's bottom
        pane("above", QRect(0, 0, 400, 20)),   // 80 above
    };
    const QRect item(10, 100, 100, 10);
    EXPECT_EQ(nearestPaneForItem(panes, item), 0);
    EXPECT_EQ(abovePaneForItem(panes, item), 1);
    EXPECT_EQ(abovePaneForItem({panes[0]}, item), 0) << "none above: the nearest of any position";
    const QList<SelectionPane> aside = {pane("", QRect(900, 0, 10, 10)),
                                        pane("second", QRect(900, 0, 10, 10))};
    EXPECT_EQ(abovePaneForItem(aside, item), 1) << "none overlapping: the first with a folder";
    EXPECT_FALSE(abovePaneForItem({pane("", QRect(900, 0, 10, 10))}, item).has_value());
}

TEST(SelectionPanes, FolderBoxOfAListPrefersTheAddressBox)
{
    const QRect list(0, 200, 400, 300);
    struct Case
    {
        const char* name;
        QList<SelectionPane> panes;
        std::optional<int> winner;
    };
    const Case cases[] = {
        {"nearest label", {pane("far", QRect(0, 100, 400, 20)), pane("near", QRect(0, 170, 400, 20))}, 1},
        {"address box beats a label up to 1000 px nearer",
         {pane("label", QRect(0, 180, 400, 20)), pane("box", QRect(0, 0, 400, 30), "ComboBoxEx32")},
         1},
        {"a label more than 1000 px nearer wins",
         {pane("box", QRect(0, -1200, 400, 30), "ComboBoxEx32"), pane("label", QRect(0, 180, 400, 20))},
         1},
        {"only wholly above counts", {pane("overlapping", QRect(0, 190, 400, 20))}, std::nullopt},
        {"touching the top counts", {pane("touching", QRect(0, 180, 400, 20))}, 0},
        {"must overlap horizontally", {pane("beside", QRect(400, 100, 200, 20))}, std::nullopt},
        {"first wins a tie", {pane("a", QRect(0, 150, 100, 20)), pane("b", QRect(200, 150, 100, 20))}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folderPaneForList(c.panes, list), c.winner) << c.name;
    }
}

TEST(SelectionPanes, ListUnderTheFocus)
{
    const QList<std::optional<QRect>> lists = {QRect(0, 0, 400, 600), std::nullopt, QRect(400, 0, 400, 600)};
    EXPECT_EQ(listUnderFocus(lists, QRect(450, 100, 20, 20)), 2);
    EXPECT_EQ(listUnderFocus(lists, QRect(390, 100, 20, 20)), 2)
        << "the centre (400, 110) lies in the right list";
    EXPECT_EQ(listUnderFocus(lists, QRect(380, 100, 20, 20)), 0) << "centre x 390 lies in the left list";
    // Centre outside every list: the largest overlap.
    EXPECT_EQ(listUnderFocus(lists, QRect(350, 590, 200, 100)), 2);
    EXPECT_EQ(listUnderFocus(lists, QRect(300, 590, 200, 100)), 0) << "equal overlap: the first";
    EXPECT_FALSE(listUnderFocus(lists, QRect(900, 900, 10, 10)).has_value());
}

TEST(SelectionPanes, SelectionNarrowedToTheFocusedPane)
{
    const QRect focused(450, 100, 200, 16);
    const QList<QRect> items = {
        QRect(10, 100, 200, 16),  // other pane
        QRect(450, 100, 200, 16), // the focused row
        QRect(450, 140, 200, 16), // same column, not overlapping
        QRect(470, 300, 120, 16), // centre 530 vs 550: within max(32, 60)
        QRect(0, 0, 0, 0),        // no size
    };
    EXPECT_EQ(itemsInFocusedPane(items, focused), (QList<int>{1, 2, 3}));
    EXPECT_EQ(itemsInFocusedPane(items.mid(0, 1), focused), (QList<int>{0})) << "one item is never narrowed";
    EXPECT_EQ(itemsInFocusedPane(items, QRect(450, 100, 0, 16)).size(), items.size());
    EXPECT_EQ(itemsInFocusedPane({QRect(0, 0, 10, 10), QRect(0, 20, 10, 10)}, QRect(900, 0, 10, 10)).size(),
              2)
        << "keeping nothing keeps everything";
}

TEST(ListViewRecord, LayoutFollowsTheTargetsBitness)
{
    EXPECT_EQ(ListViewItemRecord::size(64), 88);
    EXPECT_EQ(ListViewItemRecord::size(32), 60);
    EXPECT_EQ(ListViewItemRecord::size(0), 0);

    const QByteArray wide = ListViewItemRecord::encode(64, 7, 2, 0x7ff012345678ULL, 1024);
    ASSERT_EQ(wide.size(), 88);
    EXPECT_EQ(qFromLittleEndian<quint32>(wide.constData()), 1u);
    EXPECT_EQ(qFromLittleEndian<qint32>(wide.constData() + 4), 7);
    EXPECT_EQ(qFromLittleEndian<qint32>(wide.constData() + 8), 2);
    EXPECT_EQ(qFromLittleEndian<quint64>(wide.constData() + 24), 0x7ff012345678ULL);
    EXPECT_EQ(qFromLittleEndian<qint32>(wide.constData() + 32), 1024);

    const QByteArray narrow = ListViewItemRecord::encode(32, 7, 2, 0x00401000, 1024);
    ASSERT_EQ(narrow.size(), 60);
    EXPECT_EQ(qFromLittleEndian<quint32>(narrow.constData() + 20), 0x00401000u);
    EXPECT_EQ(qFromLittleEndian<qint32>(narrow.constData() + 24), 1024);

    EXPECT_TRUE(ListViewItemRecord::encode(32, 0, 0, 0x100000000ULL, 10).isEmpty())
        << "address beyond 32 bits";
    EXPECT_TRUE(ListViewItemRecord::encode(0, 0, 0, 0x1000, 10).isEmpty());
}
