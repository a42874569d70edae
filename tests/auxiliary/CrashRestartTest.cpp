#include "AuxiliaryFixtures.h"

#include "auxiliary/CrashRestart.h"
#include "auxiliary/ProcessManage.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace velmo::test::aux;

TEST(CrashRestartState, RecentTimesTable)
{
    const int64_t now = 1'000'000;
    const struct
    {
        std::vector<int64_t> times;
        std::vector<int64_t> recent;
    } cases[] = {
        {{}, {}},
        {{now - 599, now - 1}, {now - 599, now - 1}},
        {{now - 600, now - 700}, {}},        // aged out
        {{now + 5, now - 10}, {now - 10}},   // future dropped
        {{-5, 0, now}, {now}},               // negative and epoch are old
        {{now - 3, now - 2, now - 1}, {now - 3, now - 2, now - 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CrashRestart::RecentTimes(c.times, now), c.recent);
    }
}

TEST(CrashRestartState, ReadTable)
{
    const struct
    {
        const char* content;
        std::vector<int64_t> times;
    } cases[] = {
        {"", {}},
        {"12\r\n34\r\n", {12, 34}},
        {"12 -7\n", {12, -7}},
        {"junk\r\n12\r\n", {}},
        {"12\r\n3x\r\n45\r\n", {12}},
        {"99999999999999999999999\r\n", {}}, // out of range
        {"\x01\x02\x03", {}},
    };
    for (const auto& c : cases) {
        ScratchFolder scratch;
        ASSERT_TRUE(writeFile(scratch / "state.txt", c.content));
        EXPECT_EQ(CrashRestart::ReadRestartTimes(scratch / "state.txt"), c.times) << c.content;
    }
    ScratchFolder scratch;
    EXPECT_TRUE(CrashRestart::ReadRestartTimes(scratch / "missing.txt").empty());
}

TEST(CrashRestartState, ManyNumbersReadBounded)
{
    ScratchFolder scratch;
    std::string content;
    for (int i = 0; i < 100000; ++i) {
        content += "1\r\n";
    }
    ASSERT_TRUE(writeFile(scratch / "state.txt", content));
    EXPECT_LE(CrashRestart::ReadRestartTimes(scratch / "state.txt").size(), 64u);
}

TEST(CrashRestartState, WriteReplacesWholeFileWithCrLf)
{
    ScratchFolder scratch;
    const std::string path = scratch / "deeper/state.txt";
    ASSERT_TRUE(CrashRestart::WriteRestartTimes(path, {5, -6}));
    EXPECT_EQ(readFile(path), "5\r\n-6\r\n");
    EXPECT_EQ(snapshot(scratch / "deeper").size(), 1u) << "no side file left behind";
    // The old file is replaced, never rewritten in place: a second name of it keeps its content
    // whole, as the file itself would if the writer died midway.
    ASSERT_EQ(::link(path.c_str(), (scratch / "old-state.txt").c_str()), 0);
    ASSERT_TRUE(CrashRestart::WriteRestartTimes(path, {7}));
    EXPECT_EQ(readFile(path), "7\r\n");
    EXPECT_EQ(readFile(scratch / "old-state.txt"), "5\r\n-6\r\n");
    // A state path below a file cannot be written: the restart is refused.
    ASSERT_TRUE(writeFile(scratch / "plain", "x"));
    EXPECT_FALSE(CrashRestart::WriteRestartTimes(scratch / "plain/state.txt", {1}));
    EXPECT_FALSE(CrashRestart::TryRecordCrashRestart(scratch / "plain/state.txt"));
}

TEST(ProcessIds, ParseTable)
{
    const struct
    {
        const char* text;
        bool ok;
        pid_t pid;
    } cases[] = {
        {"1", true, 1},     {"4242", true, 4242}, {" 17", true, 17}, {"+8", true, 8},
        {"0", false, 0},    {"12a", false, 0},    {"", false, 0},    {"-1", false, 0},
        {"  ", false, 0},   {"2147483648", false, 0}, {"99999999999999999999", false, 0}, {"1 ", false, 0},
    };
    for (const auto& c : cases) {
        pid_t pid = 0;
        EXPECT_EQ(ProcessManage::ParsePid(c.text, pid), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(pid, c.pid);
        }
    }
}
