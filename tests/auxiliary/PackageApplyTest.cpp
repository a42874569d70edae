#include "AuxiliaryFixtures.h"

#include "auxiliary/FileUtils.h"
#include "auxiliary/PackageApply.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace velmo::test::aux;

namespace {

struct Install
{
    ScratchFolder scratch;
    std::string root = scratch / "install";
    std::string fresh = scratch / "new";

    Install()
    {
        writeFile(root + "/Velmo", "old program", 0755);
        writeFile(root + "/libVelmoMain.so", "old main");
        writeFile(root + "/plugins/libp.so", "old plugin");
        writeFile(root + "/user-notes.txt", "mine");
        writeFile(fresh + "/Velmo", "new program", 0755);
        writeFile(fresh + "/libVelmoMain.so", "new main");
        writeFile(fresh + "/plugins/libp.so", "new plugin");
        writeFile(fresh + "/plugins/added/libx.so", "added");
    }
};

} // namespace

TEST(PackageApply, ReplacesAllAndKeepsForeignFiles)
{
    Install in;
    ASSERT_TRUE(PackageApply::Apply(in.fresh, in.root));
    const auto tree = snapshot(in.root);
    EXPECT_EQ(tree.at("Velmo"), "493 new program");
    EXPECT_EQ(tree.at("libVelmoMain.so"), "420 new main");
    EXPECT_EQ(tree.at("plugins/libp.so"), "420 new plugin");
    EXPECT_EQ(tree.at("plugins/added/libx.so"), "420 added");
    EXPECT_EQ(tree.at("user-notes.txt"), "420 mine");
    EXPECT_FALSE(FileUtils::Exists(PackageApply::JournalPath(in.root)));
    EXPECT_FALSE(FileUtils::Exists(PackageApply::BackupPath(in.root)));
}

TEST(PackageApply, FailureMidwayRestoresEveryFile)
{
    const struct
    {
        const char* what;
        void (*arrange)(Install&);
    } cases[] = {
        // Sorted last, so the files before it were already replaced when it fails.
        {"folder where a file goes", [](Install& in) {
             writeFile(in.root + "/zzz/inside", "user data");
             writeFile(in.fresh + "/zzz", "file");
         }},
        {"file where a folder goes", [](Install& in) {
             writeFile(in.root + "/zzz", "user file");
             writeFile(in.fresh + "/zzz/inside", "x");
         }},
        {"package holds a reserved name", [](Install& in) { writeFile(in.fresh + "/upgrade_backup/x", "x"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Install in;
        c.arrange(in);
        const auto before = snapshot(in.root);
        EXPECT_FALSE(PackageApply::Apply(in.fresh, in.root));
        EXPECT_EQ(snapshot(in.root), before);
    }
}

TEST(PackageApply, InterruptedRunRolledBackFirst)
{
    // Journal states a killed run can leave: each step is journaled before it is taken.
    const struct
    {
        const char* what;
        const char* journal;
        void (*taken)(Install&);
    } cases[] = {
        {"replace journaled, nothing moved", "R Velmo\n", [](Install&) {}},
        {"old file in backup, new not yet in place", "R Velmo\n",
         [](Install& in) {
             FileUtils::CreateDirectories(PackageApply::BackupPath(in.root));
             std::rename((in.root + "/Velmo").c_str(), (PackageApply::BackupPath(in.root) + "/Velmo").c_str());
         }},
        {"replaced, then a new file and folder", "R Velmo\nD plugins/added\nN plugins/added/libx.so\n",
         [](Install& in) {
             FileUtils::CreateDirectories(PackageApply::BackupPath(in.root));
             std::rename((in.root + "/Velmo").c_str(), (PackageApply::BackupPath(in.root) + "/Velmo").c_str());
             std::rename((in.fresh + "/Velmo").c_str(), (in.root + "/Velmo").c_str());
             FileUtils::CreateDirectories(in.root + "/plugins/added");
             std::rename((in.fresh + "/plugins/added/libx.so").c_str(), (in.root + "/plugins/added/libx.so").c_str());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Install in;
        const auto before = snapshot(in.root);
        ASSERT_TRUE(writeFile(PackageApply::JournalPath(in.root), c.journal, 0600));
        c.taken(in);
        EXPECT_TRUE(PackageApply::RollBackInterrupted(in.root));
        EXPECT_EQ(snapshot(in.root), before);
    }
}
