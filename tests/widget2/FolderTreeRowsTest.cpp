#include "widget2/FolderTreeRows.h"
#include "widget2/FolderTreeGeometry.h"
#include "widget2/JuxFolderTree.h"
#include "widget2/JuxFolderTreeSectionLabel.h"
#include "widget2/ScrollBar.h"

#include "ControlEvents.h"
#include "FolderTreeTestSupport.h"
#include "ScreenRatio.h"
#include "TestAnimations.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using JuxWidget2::JuxFolderTree;
using JuxWidget2::Internal::FolderDropPosition;
using JuxWidget2::Internal::FolderTreeGeometry;
using Folder = JuxWidget2::JuxFolderTree::Folder;

namespace FolderTreeRowsTestHelpers {

using FolderTreeTestSupport::folder;

QVector<Folder> flat(int n)
{
    QVector<Folder> list;
    for (int i = 0; i < n; ++i) {
        list << folder(QStringLiteral("f%1").arg(i));
    }
    return list;
}

} // namespace FolderTreeRowsTestHelpers

using FolderTreeRowsTestHelpers::flat;
using FolderTreeTestSupport::folder;

TEST(FolderTreeDrop, ZoneByHeightWithinTheRow)
{
    const struct
    {
        double dy;
        bool hierarchy;
        bool sameParent;
        FolderDropPosition zone;
    } cases[] = {
        {0.0, true, false, FolderDropPosition::Before},  {7.9, true, false, FolderDropPosition::Before},
        {8.0, true, false, FolderDropPosition::Inside},  {16.0, true, false, FolderDropPosition::Inside},
        {24.0, true, false, FolderDropPosition::Inside}, {24.1, true, false, FolderDropPosition::After},
        {31.0, true, true, FolderDropPosition::After},   {4.0, false, true, FolderDropPosition::Before},
        {16.0, false, true, FolderDropPosition::None},   {28.0, false, true, FolderDropPosition::After},
        {4.0, false, false, FolderDropPosition::None},   {28.0, false, false, FolderDropPosition::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderTreeGeometry::dropZone(c.dy, 1.0, c.hierarchy, c.sameParent), c.zone)
            << c.dy << " " << c.hierarchy << " " << c.sameParent;
    }
    // The zones scale with the pixel ratio: 8r and 24r.
    EXPECT_EQ(FolderTreeGeometry::dropZone(15.0, 2.0, true, true), FolderDropPosition::Before);
    EXPECT_EQ(FolderTreeGeometry::dropZone(49.0, 2.0, true, true), FolderDropPosition::After);
}

TEST(FolderTreeRows, GuideFlagsComeFromTheAncestorsLaterSiblings)
{
    // a (b (c, x), d), e  -- everything expanded
    JuxWidget2::Internal::FolderTreeModel model;
    ASSERT_TRUE(model.setFolders({folder("a", {}, true), folder("b", "a", true), folder("c", "b"),
                                  folder("x", "b"), folder("d", "a"), folder("e")}));
    JuxWidget2::Internal::FolderTreeRows rows;
    rows.rebuild(model, nullptr, [&](const QString& id) { return model.folder(id).expanded; });
    const struct
    {
        const char* id;
        int depth;
        QVector<bool> flags;
        bool hasChildren;
    } expected[] = {
        {"a", 0, {}, true},
        {"b", 1, {true}, true},
        {"c", 2, {true, true}, false},
        {"x", 2, {true, false}, false},
        {"d", 1, {false}, false},
        {"e", 0, {}, false},
    };
    ASSERT_EQ(rows.count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows.at(i).id, QString::fromLatin1(expected[i].id));
        EXPECT_EQ(rows.at(i).depth, expected[i].depth) << i;
        EXPECT_EQ(rows.guideFlags(i), expected[i].flags) << i;
        EXPECT_EQ(rows.at(i).hasChildren, expected[i].hasChildren) << i;
    }
    EXPECT_EQ(rows.subtreeRowCount(0), 4);
    // A search lists only matches and their ancestors; a listed folder without listed children
    // has no disclosure arrow.
    const QSet<QString> visible = model.searchMatches(QStringLiteral("C"));
    rows.rebuild(model, &visible, [](const QString&) { return true; });
    ASSERT_EQ(rows.count(), 3);
    EXPECT_EQ(rows.at(2).id, QStringLiteral("c"));
    EXPECT_EQ(rows.guideFlags(2), (QVector<bool>{false, false}));
}

TEST(FolderTreeRows, ScrollBarShownExactlyWhenRowsOverflow)
{
    ScreenRatio ratio;
    NoAnimations still;
    JuxFolderTree tree;
    tree.resize(256, 320);
    ASSERT_TRUE(tree.setFolders(flat(10)));
    EXPECT_FALSE(tree.scrollBarForTest()->isVisibleTo(&tree)) << "320 px hold exactly 10 rows";
    ASSERT_TRUE(tree.addFolder(folder("more")));
    EXPECT_TRUE(tree.scrollBarForTest()->isVisibleTo(&tree));
    EXPECT_EQ(tree.scrollBarForTest()->maximum(), 32);
    ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("more")));
    EXPECT_EQ(tree.scrollBarForTest()->value(), 32) << "the selected row is brought into view";
}

TEST(FolderTreeRows, ExternalScrollFollowsTheRowsAndAsksTheContainerToScroll)
{
    ScreenRatio ratio;
    NoAnimations still;
    JuxFolderTree tree;
    tree.resize(256, 100);
    tree.setScrollMode(JuxFolderTree::ExternalScroll);
    EXPECT_EQ(tree.sizeHint().height(), 32) << "an empty tree is still one row high";
    ASSERT_TRUE(tree.setFolders(flat(20)));
    EXPECT_EQ(tree.height(), 640);
    EXPECT_EQ(tree.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QSignalSpy ensure(&tree, &JuxFolderTree::sigEnsureRowVisible);
    ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("f19")));
    ASSERT_EQ(ensure.count(), 1);
    EXPECT_EQ(ensure.at(0).at(0).toRect(), QRect(0, 608, 256, 32));
    EXPECT_EQ(tree.scrollBarForTest()->value(), 0);
}

TEST(FolderTreeRows, GroupLabelCollapsesTheTreeToItsHeightAndRestoresIt)
{
    ScreenRatio ratio;
    NoAnimations still;
    QWidget holder;
    auto* tree = new JuxFolderTree(&holder);
    tree->resize(256, 300);
    ASSERT_TRUE(tree->setFolders(flat(3)));
    tree->setGroupLabelVisible(true);
    EXPECT_EQ(tree->sectionLabelForTest()->count(), 3);
    EXPECT_EQ(tree->rowRectForTest(QStringLiteral("f0")).top(), 24);
    QSignalSpy changed(tree, &JuxFolderTree::sigGroupExpandedChanged);
    tree->setGroupExpanded(false);
    EXPECT_EQ(tree->height(), 24);
    EXPECT_EQ(tree->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_FALSE(tree->beginRenameSelectedFolder());
    tree->setGroupExpanded(true);
    EXPECT_EQ(tree->height(), 300);
    EXPECT_EQ(changed.count(), 2);
    // The label's own title click asks the tree, which decides.
    JuxWidget2::JuxFolderTreeSectionLabel* label = tree->sectionLabelForTest();
    const QPoint title = label->headerRect().center().toPoint();
    ControlEvents::click(label, title);
    EXPECT_FALSE(tree->isGroupExpanded());
    ControlEvents::click(label, QPoint(4, title.y()));
    EXPECT_FALSE(tree->isGroupExpanded()) << "the arrow column left of the title does not toggle";
}

TEST(FolderTreeRows, CollapseAnimationSlidesRowsAndHitsTheRowUnderThePointer)
{
    ScreenRatio ratio;
    JuxFolderTree tree;
    tree.resize(256, 320);
    ASSERT_TRUE(tree.setFolders({folder("a", {}, true), folder("a1", "a"), folder("a2", "a"), folder("b")}));
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    ASSERT_TRUE(tree.setFolderExpanded(QStringLiteral("a"), false));
    // While the subtree shrinks, the rows stay until the end of the animation.
    EXPECT_EQ(tree.visibleRowCountForTest(), 4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.visibleRowCountForTest() == 2; }, 2000));
    EXPECT_EQ(tree.rowRectForTest(QStringLiteral("b")).top(), 32);
}
