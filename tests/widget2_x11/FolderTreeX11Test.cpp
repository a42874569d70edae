// The folder tree on a real X server with openbox, driven by xdotool: dragging onto a collapsed
// folder and onto the delete target, renaming with F2, a new folder dropped with Escape, and the
// focus ring after Tab but not after a click.
#include "widget2/JuxFolderTree.h"
#include "widget2/ThemeControl.h"

#include "support/ChildProcess.h"
#include "support/PointerSeen.h"
#include "support/WindowManagerSession.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using JuxWidget2::JuxFolderTree;

namespace FolderTreeX11 {

void xdotool(const QStringList& args)
{
    velmo::test::runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 10000);
}

// Each input waits until the tree has heard of it, as a hand waits to see the row follow.
void pointerTo(const QPoint& global)
{
    velmo::test::PointerSeen seen;
    EXPECT_TRUE(velmo::test::movePointerTo(global)) << global.x() << "," << global.y();
    EXPECT_TRUE(seen.waitFor(QEvent::MouseMove, global)) << global.x() << "," << global.y();
}

void dragBetween(const QPoint& from, const QPoint& to)
{
    velmo::test::PointerSeen seen;
    EXPECT_TRUE(velmo::test::movePointerTo(QPoint(1, 1)));
    pointerTo(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    EXPECT_TRUE(seen.waitFor(QEvent::MouseButtonPress, from));
    for (int i = 1; i <= 6; ++i) {
        pointerTo(from + (to - from) * i / 6);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(seen.waitFor(QEvent::MouseButtonRelease, to));
}

void keys(const QStringList& names)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + names);
}

JuxFolderTree::Folder folder(const char* id, const char* parent = "")
{
    JuxFolderTree::Folder f;
    f.id = QString::fromLatin1(id);
    f.parentId = QString::fromLatin1(parent);
    f.name = f.id.toUpper();
    f.expanded = false;
    return f;
}

class FolderTreeX11Test : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { velmo::test::WindowManagerSession::shared(); }
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        JuxWidget2::ThemeControl::instance()->setAnimationEnable(false);
        auto* layout = new QVBoxLayout(&window);
        field = new QLineEdit;
        tree = new JuxFolderTree;
        layout->addWidget(field);
        layout->addWidget(tree);
        // a (a1), b (b1) collapsed, c
        ASSERT_TRUE(
            tree->setFolders({folder("a"), folder("a1", "a"), folder("b"), folder("b1", "b"), folder("c")}));
        window.resize(320, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
    }
    void TearDown() override { JuxWidget2::ThemeControl::instance()->setAnimationEnable(true); }

    QPoint rowPoint(const char* id, int dy = 16) const
    {
        const QRect row = tree->rowRectForTest(QString::fromLatin1(id));
        return tree->mapToGlobal(QPoint(row.left() + 120, row.top() + dy));
    }

    QWidget window;
    QLineEdit* field = nullptr;
    JuxFolderTree* tree = nullptr;
};

} // namespace FolderTreeX11

using FolderTreeX11::FolderTreeX11Test;

TEST_F(FolderTreeX11Test, DropOnTheMiddleOfACollapsedFolderMakesTheLastChildAndExpandsIt)
{
    QStringList order;
    QObject::connect(tree, &JuxFolderTree::sigFolderMoved, [&](const QString& id, const QString& parent) {
        order << QStringLiteral("moved %1 %2").arg(id, parent);
    });
    QObject::connect(tree, &JuxFolderTree::sigFolderMovedDetailed,
                     [&](const QString& id, const QString& parent, const QString& before) {
                         order << QStringLiteral("detailed %1 %2 [%3]").arg(id, parent, before);
                     });
    FolderTreeX11::dragBetween(rowPoint("c"), rowPoint("b"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }, 5000)) << order.join('|').toStdString();
    EXPECT_EQ(order, (QStringList{"moved c b", "detailed c b []"}));
    EXPECT_EQ(tree->childIds(QStringLiteral("b")), (QStringList{"b1", "c"}));
    EXPECT_TRUE(tree->isFolderExpanded(QStringLiteral("b")));
}

TEST_F(FolderTreeX11Test, DropOnTheDeleteTargetRemovesTheSubtreeWithOneSignal)
{
    QSignalSpy removed(tree, &JuxFolderTree::sigFolderRemoved);
    const QPoint target = tree->mapToGlobal(tree->deleteTargetRectForTest().center().toPoint());
    FolderTreeX11::dragBetween(rowPoint("a"), target);
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed.count() >= 1; }, 5000));
    // The release has been handled (the drag waits for it): a second signal would have come with it.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toString(), QStringLiteral("a"));
    EXPECT_FALSE(tree->containsFolder(QStringLiteral("a1")));
}

TEST_F(FolderTreeX11Test, F2TypingAndReturnRename)
{
    QSignalSpy renamed(tree, &JuxFolderTree::sigFolderRenamed);
    FolderTreeX11::pointerTo(rowPoint("c"));
    FolderTreeX11::xdotool({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->selectedFolderId() == QStringLiteral("c"); }, 5000));
    FolderTreeX11::keys({QStringLiteral("F2")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->editingIdForTest() == QStringLiteral("c"); }, 5000));
    FolderTreeX11::xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("Notes")});
    FolderTreeX11::keys({QStringLiteral("Return")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return renamed.count() == 1; }, 5000));
    EXPECT_EQ(tree->folder(QStringLiteral("c")).name, QStringLiteral("Notes"));
}

TEST_F(FolderTreeX11Test, EscapeOnANewFolderRemovesItSilently)
{
    QSignalSpy added(tree, &JuxFolderTree::sigFolderAdded);
    QSignalSpy removed(tree, &JuxFolderTree::sigFolderRemoved);
    tree->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->hasFocus(); }, 5000));
    FolderTreeX11::keys({QStringLiteral("Insert")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tree->editingIdForTest().isEmpty(); }, 5000));
    const QString id = tree->editingIdForTest();
    EXPECT_TRUE(tree->containsFolder(id));
    FolderTreeX11::keys({QStringLiteral("Escape")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tree->containsFolder(id); }, 5000));
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(tree->folderCount(), 5);
}

TEST_F(FolderTreeX11Test, TabShowsTheFocusRingAndAClickDoesNot)
{
    ASSERT_TRUE(tree->setSelectedFolder(QStringLiteral("b")));
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 5000));
    FolderTreeX11::keys({QStringLiteral("Tab")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->hasFocus(); }, 5000));
    EXPECT_TRUE(tree->isFocusRingShownForTest());
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 5000));
    FolderTreeX11::pointerTo(rowPoint("b"));
    FolderTreeX11::xdotool({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->hasFocus(); }, 5000));
    EXPECT_FALSE(tree->isFocusRingShownForTest());
}
