#include "widget2/JuxFolderTree.h"
#include "widget2/ScrollBar.h"

#include "TestAnimations.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using JuxWidget2::JuxFolderTree;
using Folder = JuxWidget2::JuxFolderTree::Folder;

namespace FolderTreeModelTestHelpers {

Folder make(const char* id, const char* parent = "", const char* name = nullptr)
{
    Folder f;
    f.id = QString::fromUtf8(id);
    f.parentId = QString::fromUtf8(parent);
    f.name = name ? QString::fromUtf8(name) : f.id.toUpper();
    return f;
}

// a (b (c), d), e
QVector<Folder> sample()
{
    return {make("a"), make("b", "a"), make("c", "b"), make("d", "a"), make("e")};
}

QString snapshot(const JuxFolderTree& tree)
{
    QStringList out;
    QStringList pending = tree.childIds(QString());
    std::reverse(pending.begin(), pending.end());
    while (!pending.isEmpty()) {
        const QString id = pending.takeLast();
        const Folder f = tree.folder(id);
        out << QStringLiteral("%1<%2:%3%4")
                   .arg(id, f.parentId, f.name, f.expanded ? QStringLiteral("+") : QString());
        QStringList children = tree.childIds(id);
        std::reverse(children.begin(), children.end());
        pending << children;
    }
    return out.join(QLatin1Char(' '));
}

} // namespace FolderTreeModelTestHelpers

using FolderTreeModelTestHelpers::make;
using FolderTreeModelTestHelpers::sample;
using FolderTreeModelTestHelpers::snapshot;

TEST(FolderTreeModel, SetFoldersRefusesBadListsWholeAndLeavesTheTreeUnchanged)
{
    const struct
    {
        const char* what;
        QVector<Folder> list;
        const char* warning;
    } cases[] = {
        {"empty id", {make("x"), make("")}, "[FolderTreeModel::setFolders] Invalid or duplicate folder"},
        {"duplicate id",
         {make("x"), make("x", "", "other")},
         "[FolderTreeModel::setFolders] Invalid or duplicate folder"},
        {"spaces-only name",
         {make("x", "", "   ")},
         "[FolderTreeModel::setFolders] Invalid or duplicate folder"},
        {"unknown parent", {make("x", "nobody")}, "[FolderTreeModel::setFolders] Parent not found"},
        {"two-folder cycle",
         {make("p", "q"), make("q", "p")},
         "[FolderTreeModel::setFolders] Folder cycle detected"},
        {"self parent", {make("s", "s")}, "[FolderTreeModel::setFolders] Folder cycle detected"},
        {"long cycle under a good root",
         {make("r"), make("k1", "k3"), make("k2", "k1"), make("k3", "k2"), make("ok", "r")},
         "[FolderTreeModel::setFolders] Folder cycle detected"},
    };
    for (const auto& c : cases) {
        JuxFolderTree tree;
        ASSERT_TRUE(tree.setFolders(sample()));
        const QString before = snapshot(tree);
        velmo::test::LogCapture log;
        EXPECT_FALSE(tree.setFolders(c.list)) << c.what;
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.warning)))
            << c.what << ": " << log.lines().join('|').toStdString();
        EXPECT_EQ(snapshot(tree), before) << c.what;
    }
}

TEST(FolderTreeModel, SetFoldersKeepsListOrderAcceptsChildBeforeParentAndTrimsNames)
{
    JuxFolderTree tree;
    QSignalSpy selected(&tree, &JuxFolderTree::sigFolderSelected);
    ASSERT_TRUE(tree.setFolders({make("c2", "p", " Second "), make("c1", "p"), make("p")}));
    EXPECT_EQ(tree.childIds(QStringLiteral("p")), (QStringList{"c2", "c1"}));
    EXPECT_EQ(tree.folder(QStringLiteral("c2")).name, QStringLiteral("Second"));
    ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("c1")));
    selected.clear();
    ASSERT_TRUE(tree.setFolders(sample()));
    EXPECT_TRUE(tree.selectedFolderId().isEmpty());
    EXPECT_EQ(selected.count(), 0);
}

TEST(FolderTreeModel, AddFolderRules)
{
    const struct
    {
        const char* what;
        Folder folder;
        const char* before;
        const char* warning; // null: accepted
        const char* expected;
    } cases[] = {
        {"append at top", make("n"), "", nullptr, "a<:A b<a:B c<b:C d<a:D e<:E n<:N"},
        {"before a sibling", make("n", "a"), "d", nullptr, "a<:A b<a:B c<b:C n<a:N d<a:D e<:E"},
        {"trimmed name", make("n", "", "  x  "), "", nullptr, "a<:A b<a:B c<b:C d<a:D e<:E n<:x"},
        {"spaces only", make("n", "", "   "), "",
         "[FolderTreeModel::addFolder] Invalid or duplicate folder ID/name", ""},
        {"duplicate id", make("a"), "", "[FolderTreeModel::addFolder] Invalid or duplicate folder ID/name",
         ""},
        {"unknown parent", make("n", "zz"), "",
         "[FolderTreeModel::addFolder] Invalid parent or insertion target", ""},
        {"before under another parent", make("n"), "b",
         "[FolderTreeModel::addFolder] Invalid parent or insertion target", ""},
        {"before is case-sensitive", make("n"), "A",
         "[FolderTreeModel::addFolder] Invalid parent or insertion target", ""},
    };
    for (const auto& c : cases) {
        JuxFolderTree tree;
        ASSERT_TRUE(tree.setFolders(sample()));
        const QString before = snapshot(tree);
        velmo::test::LogCapture log;
        const bool ok = tree.addFolder(c.folder, QString::fromUtf8(c.before));
        EXPECT_EQ(ok, c.warning == nullptr) << c.what;
        if (c.warning) {
            EXPECT_TRUE(log.contains(QString::fromUtf8(c.warning))) << c.what;
            EXPECT_EQ(snapshot(tree), before) << c.what;
        } else {
            EXPECT_EQ(snapshot(tree), QString::fromUtf8(c.expected)) << c.what;
        }
    }
}

TEST(FolderTreeModel, MoveFolderRules)
{
    const struct
    {
        const char* what;
        bool hierarchy;
        const char* id;
        const char* parent;
        const char* before;
        const char* warning; // null: accepted
        const char* expected;
    } cases[] = {
        {"into own descendant", true, "a", "c", "",
         "[FolderTreeModel::moveFolder] Invalid folder relationship", ""},
        {"into itself", true, "a", "a", "", "[FolderTreeModel::moveFolder] Invalid folder relationship", ""},
        {"unknown folder", true, "zz", "", "", "[FolderTreeModel::moveFolder] Invalid folder relationship",
         ""},
        {"unknown parent", true, "e", "zz", "", "[FolderTreeModel::moveFolder] Invalid folder relationship",
         ""},
        {"re-parent with hierarchy off", false, "e", "a", "",
         "[FolderTreeModel::moveFolder] Hierarchy changes are disabled", ""},
        {"bad insertion target", true, "e", "a", "c",
         "[FolderTreeModel::moveFolder] Invalid insertion target", ""},
        {"reorder with hierarchy off expands the parent", false, "d", "a", "b", nullptr,
         "a<:A+ d<a:D b<a:B c<b:C e<:E"},
        {"before itself changes nothing", true, "b", "a", "b", nullptr, "a<:A b<a:B c<b:C d<a:D e<:E"},
        {"into a collapsed folder expands it", true, "e", "b", "", nullptr, "a<:A b<a:B+ c<b:C e<b:E d<a:D"},
        {"to the top before a", true, "c", "", "a", nullptr, "c<:C a<:A b<a:B d<a:D e<:E"},
    };
    for (const auto& c : cases) {
        JuxFolderTree tree;
        ASSERT_TRUE(tree.setFolders(sample()));
        tree.setHierarchyChangesAllowed(c.hierarchy);
        const QString before = snapshot(tree);
        velmo::test::LogCapture log;
        const bool ok = tree.moveFolder(QString::fromUtf8(c.id), QString::fromUtf8(c.parent),
                                        QString::fromUtf8(c.before));
        EXPECT_EQ(ok, c.warning == nullptr) << c.what;
        if (c.warning) {
            EXPECT_TRUE(log.contains(QString::fromUtf8(c.warning)))
                << c.what << ": " << log.lines().join('|').toStdString();
            EXPECT_EQ(snapshot(tree), before) << c.what;
        } else {
            EXPECT_EQ(snapshot(tree), QString::fromUtf8(c.expected)) << c.what;
        }
    }
}

TEST(FolderTreeModel, RemoveAndRename)
{
    JuxFolderTree tree;
    ASSERT_TRUE(tree.setFolders(sample()));
    ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("c")));
    QSignalSpy selected(&tree, &JuxFolderTree::sigFolderSelected);
    QSignalSpy removed(&tree, &JuxFolderTree::sigFolderRemoved);
    EXPECT_FALSE(tree.removeFolder(QStringLiteral("zz")));
    EXPECT_TRUE(tree.removeFolder(QStringLiteral("a")));
    EXPECT_EQ(snapshot(tree), QStringLiteral("e<:E"));
    EXPECT_FALSE(tree.containsFolder(QStringLiteral("c")));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toString(), QString());
    EXPECT_EQ(removed.count(), 0);

    velmo::test::LogCapture log;
    EXPECT_FALSE(tree.renameFolder(QStringLiteral("e"), QStringLiteral("  ")));
    EXPECT_FALSE(tree.renameFolder(QStringLiteral("a"), QStringLiteral("x")));
    EXPECT_EQ(log.count(QStringLiteral("[FolderTreeModel::renameFolder] Invalid folder or name")), 2);
    EXPECT_TRUE(tree.renameFolder(QStringLiteral("e"), QStringLiteral(" Eve ")));
    EXPECT_EQ(tree.folder(QStringLiteral("e")).name, QStringLiteral("Eve"));
}

TEST(FolderTreeModel, UnknownIdsGiveDefaultsAndSelectionRules)
{
    JuxFolderTree tree;
    ASSERT_TRUE(tree.setFolders(sample()));
    const Folder none = tree.folder(QStringLiteral("zz"));
    EXPECT_TRUE(none.id.isEmpty() && none.name.isEmpty() && none.enabled && !none.expanded &&
                none.icon.isNull());
    EXPECT_TRUE(tree.childIds(QStringLiteral("zz")).isEmpty());
    EXPECT_EQ(tree.childIds(QString()), (QStringList{"a", "e"}));
    tree.setFolderEnabled(QStringLiteral("e"), false);
    QSignalSpy selected(&tree, &JuxFolderTree::sigFolderSelected);
    EXPECT_FALSE(tree.setSelectedFolder(QStringLiteral("e")));
    EXPECT_FALSE(tree.setSelectedFolder(QStringLiteral("zz")));
    EXPECT_TRUE(tree.setSelectedFolder(QStringLiteral("a")));
    EXPECT_TRUE(tree.setSelectedFolder(QStringLiteral("a")));
    EXPECT_TRUE(tree.setSelectedFolder(QString()));
    EXPECT_EQ(selected.count(), 2);
    ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("a")));
    tree.setFolderEnabled(QStringLiteral("a"), false);
    EXPECT_TRUE(tree.selectedFolderId().isEmpty());
}

TEST(FolderTreeModel, ExpandAndCollapseMoveTheSelectionUp)
{
    NoAnimations still;
    JuxFolderTree tree;
    ASSERT_TRUE(tree.setFolders(sample()));
    QSignalSpy expanded(&tree, &JuxFolderTree::sigFolderExpanded);
    QSignalSpy collapsed(&tree, &JuxFolderTree::sigFolderCollapsed);
    EXPECT_FALSE(tree.setFolderExpanded(QStringLiteral("e"), true)) << "no children";
    EXPECT_TRUE(tree.setFolderExpanded(QStringLiteral("a"), true));
    EXPECT_TRUE(tree.setFolderExpanded(QStringLiteral("a"), true));
    EXPECT_TRUE(tree.setFolderExpanded(QStringLiteral("b"), true));
    EXPECT_EQ(expanded.count(), 2);
    EXPECT_EQ(tree.visibleRowCountForTest(), 5);
    ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("c")));
    EXPECT_TRUE(tree.setFolderExpanded(QStringLiteral("a"), false));
    EXPECT_EQ(tree.selectedFolderId(), QStringLiteral("a"));
    EXPECT_EQ(collapsed.count(), 1);
    EXPECT_EQ(tree.visibleRowCountForTest(), 2);
}

TEST(FolderTreeModel, SearchMatchesCaseInsensitivelyAndRestoresStateAfterwards)
{
    NoAnimations still;
    JuxFolderTree tree;
    tree.resize(256, 100);
    QVector<Folder> list = {make("a", "", "Alpha"), make("b", "a", "cAB"), make("c", "a", "Other")};
    for (int i = 0; i < 20; ++i) {
        list << make(QByteArray("t").append(QByteArray::number(i)).constData(), "", "Top");
    }
    ASSERT_TRUE(tree.setFolders(list));
    ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("t5")));
    tree.scrollBarForTest()->setValue(150);
    const int scroll = tree.scrollBarForTest()->value();
    ASSERT_GT(scroll, 0);

    tree.setSearchText(QStringLiteral("  ab "));
    EXPECT_EQ(tree.searchText(), QStringLiteral("ab"));
    EXPECT_EQ(tree.visibleRowCountForTest(), 2) << "Alpha listed for its matching child, Other hidden";
    EXPECT_EQ(tree.rowIdForTest(1), QStringLiteral("b"));
    EXPECT_TRUE(tree.isFolderExpanded(QStringLiteral("a")));
    EXPECT_EQ(tree.scrollBarForTest()->value(), 0);
    EXPECT_EQ(tree.selectedFolderId(), QStringLiteral("t5"));
    EXPECT_TRUE(tree.setFolderExpanded(QStringLiteral("a"), false));
    EXPECT_FALSE(tree.folder(QStringLiteral("a")).expanded) << "search collapse leaves the flag alone";
    ASSERT_TRUE(tree.setSelectedFolder(QStringLiteral("a")));

    tree.setSearchText(QStringLiteral(" "));
    EXPECT_TRUE(tree.searchText().isEmpty());
    EXPECT_FALSE(tree.isFolderExpanded(QStringLiteral("a")));
    EXPECT_EQ(tree.visibleRowCountForTest(), 21);
    EXPECT_EQ(tree.scrollBarForTest()->value(), scroll);
    EXPECT_EQ(tree.selectedFolderId(), QStringLiteral("t5"));
}

TEST(FolderTreeModel, SearchFollowsRenamesAndFoldsEveryAlphabetsCase)
{
    NoAnimations still;
    JuxFolderTree tree;
    tree.resize(256, 200);
    ASSERT_TRUE(tree.setFolders({make("a", "", "Ärger"), make("b", "", "ΣΟΦΙΑ"), make("c", "", "Other")}));
    struct Case
    {
        const char* search;
        const char* firstRow;
    };
    for (const Case& c : {Case{"äR", "a"}, Case{"σοφ", "b"}, Case{"OTH", "c"}}) {
        tree.setSearchText(QString::fromUtf8(c.search));
        ASSERT_EQ(tree.visibleRowCountForTest(), 1) << c.search;
        EXPECT_EQ(tree.rowIdForTest(0), QString::fromLatin1(c.firstRow)) << c.search;
    }
    tree.setSearchText(QString());
    ASSERT_TRUE(tree.renameFolder(QStringLiteral("c"), QStringLiteral("Ärmel")));
    tree.setSearchText(QStringLiteral("är"));
    EXPECT_EQ(tree.visibleRowCountForTest(), 2) << "the renamed folder is found by its new name";
    tree.setSearchText(QStringLiteral("oth"));
    EXPECT_EQ(tree.visibleRowCountForTest(), 0) << "nor by its old one";
}

TEST(FolderTreeModel, DeepChainAndFlatListLoadSearchMoveAndDelete)
{
    NoAnimations still;
    const int depth = 20000;
    QVector<Folder> chain;
    chain.reserve(depth);
    for (int i = 0; i < depth; ++i) {
        Folder f;
        f.id = QString::number(i);
        f.parentId = i ? QString::number(i - 1) : QString();
        f.name = QStringLiteral("n%1").arg(i);
        f.expanded = true;
        chain << f;
    }
    JuxFolderTree tree;
    tree.resize(256, 320);
    ASSERT_TRUE(tree.setFolders(chain));
    EXPECT_EQ(tree.visibleRowCountForTest(), depth);
    EXPECT_FALSE(paintedOnly(tree).isNull());
    tree.setSearchText(QStringLiteral("n19999"));
    EXPECT_EQ(tree.visibleRowCountForTest(), depth);
    tree.clearSearch();
    EXPECT_TRUE(tree.moveFolder(QString::number(depth - 1), QString()));
    EXPECT_FALSE(tree.moveFolder(QStringLiteral("0"), QString::number(depth - 2)));
    EXPECT_TRUE(tree.removeFolder(QStringLiteral("0")));
    EXPECT_EQ(tree.folderCount(), 1);

    QVector<Folder> flat;
    for (int i = 0; i < 100000; ++i) {
        Folder f;
        f.id = QString::number(i);
        f.name = QStringLiteral("folder %1").arg(i);
        flat << f;
    }
    ASSERT_TRUE(tree.setFolders(flat));
    tree.scrollBarForTest()->setValue(tree.scrollBarForTest()->maximum());
    EXPECT_FALSE(paintedOnly(tree).isNull());
    tree.setSearchText(QStringLiteral("99"));
    EXPECT_GT(tree.visibleRowCountForTest(), 0);
}
