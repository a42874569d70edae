#include "AuxiliaryFixtures.h"

#include "auxiliary/FileUtils.h"
#include "auxiliary/ZipManage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace velmo::test::aux;

namespace {

// Extracts into scratch/dest; the package lies beside it, so anything escaping lands in scratch.
struct Extraction
{
    ScratchFolder scratch;
    std::string dest = scratch / "dest";
    std::string package = scratch / "p.zip";

    bool run()
    {
        FileUtils::CreateDirectories(dest);
        return ZipManage::Unzip(package, dest);
    }
    // Everything in scratch except the package and the destination folder.
    std::map<std::string, std::string> outside()
    {
        auto all = snapshot(scratch.path());
        for (auto it = all.begin(); it != all.end();) {
            it = it->first == "p.zip" || it->first.rfind("dest", 0) == 0 ? all.erase(it) : std::next(it);
        }
        return all;
    }
};

} // namespace

TEST(ZipManageRefusal, UnsafePackagesWriteNothing)
{
    const struct
    {
        const char* what;
        std::vector<ZipEntry> entries;
    } cases[] = {
        {"parent step", {{"Velmo/ok", "x"}, {"../x", "escaped"}}},
        {"parent step inside", {{"Velmo/../../x", "escaped"}}},
        {"absolute", {{"/tmp/velmo-aux-absolute", "escaped"}}},
        {"backslash parent", {{"..\\x", "escaped"}}},
        {"drive letter", {{"C:\\x", "escaped"}}},
        {"symbolic link", {{"Velmo/ok", "x"}, {"Velmo/link", "/etc", S_IFLNK | 0777}}},
        {"fifo", {{"Velmo/pipe", "", S_IFIFO | 0644}}},
        {"control character", {{"Velmo/a\nb", "x"}}},
        {"file below a file", {{"Velmo/a", "x"}, {"Velmo/a/b", "y"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Extraction e;
        ASSERT_TRUE(writeZip(e.package, c.entries));
        EXPECT_FALSE(e.run());
        EXPECT_TRUE(snapshot(e.dest).empty()) << "the check pass must come before any write";
        EXPECT_TRUE(e.outside().empty());
    }
    EXPECT_FALSE(FileUtils::Exists("/tmp/velmo-aux-absolute"));
}

TEST(ZipManageRefusal, DamagedArchivesWriteNothing)
{
    const struct
    {
        const char* what;
        void (*damage)(const std::string& path);
    } cases[] = {
        {"CRC mismatch", [](const std::string& p) { ASSERT_TRUE(patchFile(p, "HELLOHELLO", "HELLOJELLO")); }},
        {"duplicate names", [](const std::string& p) { ASSERT_TRUE(patchFile(p, "Velmo/dupB", "Velmo/dupA")); }},
        {"truncated", [](const std::string& p) {
             const std::string bytes = readFile(p);
             ASSERT_TRUE(writeFile(p, bytes.substr(0, bytes.size() / 2)));
         }},
        {"not a zip", [](const std::string& p) { ASSERT_TRUE(writeFile(p, "just some text, no archive")); }},
        {"declared size beyond the file", [](const std::string& p) {
             // The central directory's uncompressed size of the 10-byte entry grows to 0x7f00000a.
             std::string bytes = readFile(p);
             const size_t central = bytes.rfind(std::string("PK\x01\x02", 4));
             ASSERT_NE(central, std::string::npos);
             bytes[central + 24 + 3] = 0x7f;
             ASSERT_TRUE(writeFile(p, bytes));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Extraction e;
        ASSERT_TRUE(writeZip(e.package, {{"Velmo/dupA", "first"}, {"Velmo/dupB", "second"}, {"Velmo/z", "HELLOHELLO"}}));
        c.damage(e.package);
        EXPECT_FALSE(e.run());
        EXPECT_TRUE(snapshot(e.dest).empty());
    }
}

TEST(ZipManageExtract, TreeAndPermissionsKept)
{
    Extraction e;
    ASSERT_TRUE(writeZip(e.package, {{"Velmo/", ""},
                                     {"Velmo/Velmo", "#!/bin/sh\n", S_IFREG | 0755},
                                     {"Velmo/plugins/platforms/libq.so", "lib", S_IFREG | 0644},
                                     {"Velmo/empty", ""},
                                     {"Velmo/./dotted", "d"},
                                     {"Velmo/shared", "w", S_IFREG | 0777}}));
    ASSERT_TRUE(e.run());
    const auto tree = snapshot(e.dest);
    EXPECT_EQ(tree.at("Velmo/Velmo"), "493 #!/bin/sh\n");
    EXPECT_EQ(tree.at("Velmo/plugins/platforms/libq.so"), "420 lib");
    EXPECT_EQ(tree.at("Velmo/empty"), "420 ");
    EXPECT_EQ(tree.at("Velmo/dotted"), "420 d");
    EXPECT_EQ(tree.at("Velmo/shared"), "493 w") << "nobody else may write to the program";
    EXPECT_TRUE(e.outside().empty());
}

TEST(ZipManageNames, SafeRelativePathTable)
{
    const struct
    {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Velmo/a.txt", "Velmo/a.txt"}, {"Velmo\\sub\\a", "Velmo/sub/a"}, {"Velmo//a", "Velmo/a"},
        {"./Velmo/a", "Velmo/a"},       {"Velmo/", "Velmo"},              {"a..b", "a..b"},
        {"..", ""},                     {"a/../b", ""},                   {"/a", ""},
        {"\\a", ""},                    {"D:a", ""},                      {"", ""},
        {"./", ""},                     {"a\tb", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZipManage::SafeRelativePath(c.name), c.expected) << c.name;
    }
}

TEST(ZipManageNames, Utf8KeptBadBytesReplaced)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const struct
    {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "plain"},
        {"\xE5\x8D\x87\xE7\xBA\xA7", "\xE5\x8D\x87\xE7\xBA\xA7"},
        {"a\xFF" "b", "a" + replacement + "b"},
        {"\xC0\xAF", replacement + replacement},             // overlong '/'
        {"\xED\xA0\x80", replacement + replacement + replacement}, // surrogate
        {"\xE5\x8D", replacement + replacement},             // cut short
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement}, // beyond U+10FFFF
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtils::Utf8ToWide(c.in), c.out);
    }
}
