#include "widget2/JuxFolderDragPreview.h"
#include "widget2/JuxFolderTree.h"
#include "widget2/SingleRowInput.h"

#include "ControlEvents.h"
#include "FolderTreeTestSupport.h"
#include "ScreenRatio.h"
#include "TestAnimations.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using JuxWidget2::JuxFolderTree;
using Folder = JuxWidget2::JuxFolderTree::Folder;

namespace FolderTreeInteractionTestHelpers {

using FolderTreeTestSupport::folder;

// A shown tree, animations off: a (a1, a2) expanded, b (b1) collapsed, c.
struct ShownTree
{
    ShownTree()
    {
        tree.resize(256, 320);
        EXPECT_TRUE(tree.setFolders({folder("a", {}, true), folder("a1", "a"), folder("a2", "a"), folder("b"),
                                     folder("b1", "b"), folder("c")}));
        tree.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tree));
        tree.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&tree));
    }
    QPoint nameAt(const QString& id, int dy = 16) const
    {
        const QRect row = tree.rowRectForTest(id);
        return QPoint(row.left() + 120, row.top() + dy);
    }
    QLineEdit* line() const { return tree.editorForTest()->editor(); }

    ScreenRatio ratio;
    NoAnimations still;
    JuxFolderTree tree;
};

void drag(QWidget* w, QPoint from, QPoint to)
{
    ControlEvents::press(w, from);
    ControlEvents::move(w, from + QPoint(0, 2));
    ControlEvents::move(w, to);
    ControlEvents::release(w, to);
}

} // namespace FolderTreeInteractionTestHelpers

using FolderTreeInteractionTestHelpers::drag;
using FolderTreeInteractionTestHelpers::ShownTree;

TEST(FolderTreeInteraction, KeysSelectExpandCollapseAndSkipDisabledFolders)
{
    ShownTree t;
    JuxFolderTree& tree = t.tree;
    tree.setFolderEnabled(QStringLiteral("a1"), false);
    const struct
    {
        int key;
        const char* selected;
    } steps[] = {
        {Qt::Key_Up, ""},    {Qt::Key_Down, "a"},  {Qt::Key_Down, "a2"}, {Qt::Key_Up, "a"},
        {Qt::Key_Up, "a"},   {Qt::Key_Right, "a"}, {Qt::Key_Left, "a"},  {Qt::Key_Left, ""},
        {Qt::Key_Down, "a"}, {Qt::Key_Down, "b"},  {Qt::Key_Right, "b"}, {Qt::Key_Right, "b1"},
        {Qt::Key_Down, "c"}, {Qt::Key_Down, "c"},
    };
    for (const auto& s : steps) {
        EXPECT_TRUE(ControlEvents::keyPress(&tree, s.key)) << s.key;
        EXPECT_EQ(tree.selectedFolderId(), QString::fromLatin1(s.selected)) << s.key << " -> " << s.selected;
    }
    EXPECT_FALSE(ControlEvents::keyPress(&tree, Qt::Key_A));
}

TEST(FolderTreeInteraction, ClicksSelectToggleAndClearTheSelection)
{
    ShownTree t;
    JuxFolderTree& tree = t.tree;
    ControlEvents::click(&tree, t.nameAt(QStringLiteral("b")));
    EXPECT_EQ(tree.selectedFolderId(), QStringLiteral("b"));
    const QRect b = tree.rowRectForTest(QStringLiteral("b"));
    ControlEvents::click(&tree, QPoint(8, b.center().y()));
    EXPECT_TRUE(tree.isFolderExpanded(QStringLiteral("b")));
    ControlEvents::click(&tree, QPoint(100, 300));
    EXPECT_TRUE(tree.selectedFolderId().isEmpty()) << "a click below the rows";
    ControlEvents::mouse(&tree, QEvent::MouseButtonDblClick, QPoint(8, b.center().y()));
    EXPECT_FALSE(tree.isFolderExpanded(QStringLiteral("b")));
    EXPECT_TRUE(tree.selectedFolderId().isEmpty()) << "a double click on the arrow does not select";
}

TEST(FolderTreeInteraction, InlineRenameCommitRules)
{
    const struct
    {
        const char* what;
        const char* typed;
        int key;
        const char* name;
        int renamed;
    } cases[] = {
        {"Return renames", "Beta", Qt::Key_Return, "Beta", 1},
        {"Escape cancels", "Beta", Qt::Key_Escape, "B", 0},
        {"same name", "B", Qt::Key_Return, "B", 0},
        {"spaces only", "   ", Qt::Key_Return, "B", 0},
    };
    for (const auto& c : cases) {
        ShownTree t;
        JuxFolderTree& tree = t.tree;
        ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("b")));
        QSignalSpy renamed(&tree, &JuxFolderTree::sigFolderRenamed);
        EXPECT_TRUE(ControlEvents::keyPress(&tree, Qt::Key_F2));
        ASSERT_EQ(tree.editingIdForTest(), QStringLiteral("b")) << c.what;
        EXPECT_TRUE(tree.editorForTest()->isVisible());
        EXPECT_EQ(t.line()->selectedText(), QStringLiteral("B"));
        t.line()->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(t.line(), Qt::Key(c.key));
        EXPECT_TRUE(tree.editingIdForTest().isEmpty()) << c.what;
        EXPECT_EQ(tree.folder(QStringLiteral("b")).name, QString::fromLatin1(c.name)) << c.what;
        EXPECT_EQ(renamed.count(), c.renamed) << c.what;
    }
}

TEST(FolderTreeInteraction, NewFolderKeptOnReturnAndRemovedSilentlyOnEscape)
{
    const struct
    {
        const char* what;
        const char* typed;
        int key;
        bool kept;
        const char* name;
    } cases[] = {
        {"typed name", "Drafts", Qt::Key_Return, true, "Drafts"},
        {"empty name", "", Qt::Key_Return, true, "New folder"},
        {"escape", "Drafts", Qt::Key_Escape, false, ""},
    };
    for (const auto& c : cases) {
        ShownTree t;
        JuxFolderTree& tree = t.tree;
        ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("a1")));
        QSignalSpy added(&tree, &JuxFolderTree::sigFolderAdded);
        QSignalSpy removed(&tree, &JuxFolderTree::sigFolderRemoved);
        EXPECT_TRUE(ControlEvents::keyPress(&tree, Qt::Key_Insert));
        const QString id = tree.editingIdForTest();
        ASSERT_EQ(id.size(), 36) << c.what;
        EXPECT_EQ(id, id.toLower());
        EXPECT_EQ(tree.childIds(QStringLiteral("a")), (QStringList{"a1", id, "a2"}))
            << "placed after the selection";
        t.line()->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(t.line(), Qt::Key(c.key));
        EXPECT_EQ(tree.containsFolder(id), c.kept) << c.what;
        EXPECT_EQ(added.count(), c.kept ? 1 : 0) << c.what;
        EXPECT_EQ(removed.count(), 0) << c.what;
        if (c.kept) {
            EXPECT_EQ(tree.folder(id).name, QString::fromLatin1(c.name));
            EXPECT_EQ(tree.selectedFolderId(), id);
        }
    }
}

TEST(FolderTreeInteraction, FocusLossAcceptsTheEdit)
{
    ShownTree t;
    QLineEdit other(&t.tree);
    other.setGeometry(0, 280, 100, 30);
    other.show();
    ASSERT_TRUE(t.tree.setSelectedFolder(QStringLiteral("c")));
    ASSERT_TRUE(t.tree.beginRenameSelectedFolder());
    t.line()->setText(QStringLiteral("Gamma"));
    other.setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.tree.editingIdForTest().isEmpty(); }, 2000));
    EXPECT_EQ(t.tree.folder(QStringLiteral("c")).name, QStringLiteral("Gamma"));
}

TEST(FolderTreeInteraction, DeleteKeyRemovesTheSubtreeWithOneSignal)
{
    ShownTree t;
    ASSERT_TRUE(t.tree.setSelectedFolder(QStringLiteral("a")));
    QSignalSpy removed(&t.tree, &JuxFolderTree::sigFolderRemoved);
    EXPECT_TRUE(ControlEvents::keyPress(&t.tree, Qt::Key_Delete));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toString(), QStringLiteral("a"));
    EXPECT_FALSE(t.tree.containsFolder(QStringLiteral("a2")));
}

TEST(FolderTreeInteraction, DropsBeforeInsideAfterAndOnTheDeleteTarget)
{
    const struct
    {
        const char* what;
        const char* dragged;
        const char* target; // empty: the delete target
        int dy;
        bool hierarchy;
        const char* parent;
        QStringList siblings;
        int moved;
        int removed;
    } cases[] = {
        {"inside collapsed b", "c", "b", 16, true, "b", {"b1", "c"}, 1, 0},
        {"before a", "c", "a", 2, true, "", {"c", "a", "b"}, 1, 0},
        {"after a2 (last sibling)", "c", "a2", 30, true, "a", {"a1", "a2", "c"}, 1, 0},
        {"onto own descendant", "a", "a1", 16, true, "", {"a", "b", "c"}, 0, 0},
        {"middle with hierarchy off", "c", "b", 16, false, "", {"a", "b", "c"}, 0, 0},
        {"other parent with hierarchy off", "c", "a1", 2, false, "", {"a", "b", "c"}, 0, 0},
        {"reorder with hierarchy off", "c", "a", 2, false, "", {"c", "a", "b"}, 1, 0},
        {"delete target", "a", "", 0, true, "", {"b", "c"}, 0, 1},
    };
    for (const auto& c : cases) {
        ShownTree t;
        JuxFolderTree& tree = t.tree;
        tree.setHierarchyChangesAllowed(c.hierarchy);
        QSignalSpy moved(&tree, &JuxFolderTree::sigFolderMoved);
        QSignalSpy detailed(&tree, &JuxFolderTree::sigFolderMovedDetailed);
        QSignalSpy removed(&tree, &JuxFolderTree::sigFolderRemoved);
        const QString target = QString::fromLatin1(c.target);
        const QPoint to =
            target.isEmpty() ? tree.deleteTargetRectForTest().center().toPoint() : t.nameAt(target, c.dy);
        drag(&tree, t.nameAt(QString::fromLatin1(c.dragged)), to);
        EXPECT_FALSE(tree.isDraggingForTest()) << c.what;
        EXPECT_FALSE(tree.dragPreviewForTest()->isVisible()) << c.what;
        EXPECT_EQ(tree.childIds(QString::fromLatin1(c.parent)), c.siblings) << c.what;
        EXPECT_EQ(moved.count(), c.moved) << c.what;
        EXPECT_EQ(detailed.count(), c.moved) << c.what;
        EXPECT_EQ(removed.count(), c.removed) << c.what;
    }
}

TEST(FolderTreeInteraction, EscapeCancelsADrag)
{
    ShownTree t;
    JuxFolderTree& tree = t.tree;
    const QPoint from = t.nameAt(QStringLiteral("c"));
    ControlEvents::press(&tree, from);
    ControlEvents::move(&tree, from - QPoint(0, 40));
    EXPECT_TRUE(tree.isDraggingForTest());
    EXPECT_TRUE(tree.dragPreviewForTest()->isVisible());
    EXPECT_EQ(tree.dragPreviewForTest()->text(), QStringLiteral("C"));
    EXPECT_TRUE(ControlEvents::keyPress(&tree, Qt::Key_Escape));
    EXPECT_FALSE(tree.isDraggingForTest());
    EXPECT_FALSE(tree.dragPreviewForTest()->isVisible());
    QSignalSpy moved(&tree, &JuxFolderTree::sigFolderMoved);
    ControlEvents::release(&tree, from - QPoint(0, 40));
    EXPECT_EQ(moved.count(), 0);
}

TEST(FolderTreeInteraction, FocusRingOnlyAfterKeyboardFocus)
{
    ShownTree t;
    JuxFolderTree& tree = t.tree;
    ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("a")));
    tree.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.hasFocus(); }, 2000));
    EXPECT_FALSE(tree.isFocusRingShownForTest());
    ControlEvents::focusIn(&tree, Qt::TabFocusReason);
    EXPECT_TRUE(tree.isFocusRingShownForTest());
    ControlEvents::click(&tree, t.nameAt(QStringLiteral("c")));
    EXPECT_FALSE(tree.isFocusRingShownForTest());
}

TEST(FolderTreeInteraction, LongNamesWithLineFeedsPaintOnOneLine)
{
    ShownTree t;
    ASSERT_TRUE(t.tree.renameFolder(QStringLiteral("c"),
                                    QString(5000, QLatin1Char('x')) + QStringLiteral("\nsecond")));
    t.tree.setSearchText(QStringLiteral("x"));
    const QImage image = paintedOnly(t.tree);
    const QRect row = t.tree.rowRectForTest(QStringLiteral("c"));
    ASSERT_TRUE(row.isValid());
    // Nothing of the name leaks below its row.
    for (int y = row.bottom() + 1; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
        }
    }
}
