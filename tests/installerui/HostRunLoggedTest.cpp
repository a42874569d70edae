// JuxUI_RunLogged: the setup program started again with its arguments, less its window and log
// switches, plus "/LOG=<file>"; seen by a program that writes down how it was started.
#include "InstallerFixtures.h"
#include "JuxUIHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using namespace velmo::test::installer;

namespace {

class InstallerRunLogged : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui.loaded()) << ui.loadError();
        record = scratch / "record.txt";
        ::setenv("VELMO_ARG_RECORD", record.c_str(), 1);
        recorder = utf16(binDir() + "/velmo_arg_recorder");
    }
    void TearDown() override { ::unsetenv("VELMO_ARG_RECORD"); }

    // The recorded arguments (the recorder writes its folder first, then one per line).
    std::vector<std::string> recorded() const
    {
        std::vector<std::string> lines;
        const std::string text = readFile(record);
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        if (!lines.empty()) {
            lines.erase(lines.begin());
        }
        return lines;
    }

    JuxUIHost ui;
    ScratchFolder scratch;
    std::string record;
    std::u16string recorder;
};

} // namespace

TEST_F(InstallerRunLogged, PassesTheArgumentsSplitAsWindowsSplitsThemLessTheSetupSwitches)
{
    struct Case
    {
        const char16_t* arguments;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {u"/SL5=\"$1,2\" /log=\"C:\\old.log\" /VERYSILENT", {"/VERYSILENT"}},
        {u"/SPAWNWND=$5 /NotifyWnd=$7 /JUXLOGFILE=a /JUXLOGWAIT=1 /LOGGING keep", {"keep"}},
        {u"\"/DIR=C:\\Program Files\\Velmo\\\\\" \"say \\\"hi\\\"\"", {"/DIR=C:\\Program Files\\Velmo\\", "say \"hi\""}},
        {u"trailing\\ \"unbalanced quote here", {"trailing\\", "unbalanced quote here"}},
        {u"a\"\"\"b\"\"\" c", {"a\"b\"", "c"}},
        {u"", {}},
        {nullptr, {}},
    };
    const std::string logFile = scratch / "setup log.txt";
    const std::u16string wideLog = utf16(logFile);
    for (const Case& c : cases) {
        ::unlink(record.c_str());
        EXPECT_EQ(ui.RunLogged(recorder.c_str(), c.arguments, wideLog.c_str(), 0), 0u);
        std::vector<std::string> expected = c.kept;
        expected.push_back("/LOG=" + logFile);
        EXPECT_EQ(recorded(), expected) << (c.arguments ? utf8(c.arguments) : "(null)");
    }
}

TEST_F(InstallerRunLogged, ChoosesTheDefaultLogAndReportsExitCodesAndStartFailures)
{
    const std::string temporary = scratch / "tmp";
    ASSERT_TRUE(writeFile(temporary + "/keep", ""));
    ::setenv("TMPDIR", temporary.c_str(), 1);
    EXPECT_EQ(ui.RunLogged(recorder.c_str(), u"x", nullptr, 0), 0u);
    EXPECT_EQ(recorded(), (std::vector<std::string> {"x", "/LOG=" + temporary + "/Velmo-install.log"}));
    ::setenv("TMPDIR", std::string(40000, 'a').c_str(), 1);
    EXPECT_EQ(ui.RunLogged(recorder.c_str(), u"x", nullptr, 0), 161u);
    ::unsetenv("TMPDIR");

    // The recorder's own exit code comes back: 2 without its record variable.
    ::unsetenv("VELMO_ARG_RECORD");
    EXPECT_EQ(ui.RunLogged(recorder.c_str(), u"", u"l", 0), 2u);
    EXPECT_EQ(ui.RunLogged(u"/nonexistent/setup", u"", u"l", 0), 2u) << "file not found";
    EXPECT_EQ(ui.RunLogged(nullptr, u"", u"l", 0), 161u);
    const std::u16string lone = recorder + char16_t(0xDC00);
    EXPECT_EQ(ui.RunLogged(lone.c_str(), u"", u"l", 0), 161u);
}

TEST_F(InstallerRunLogged, WaitsForTheGivenProcessFirst)
{
    // A process that is already gone: the re-run goes ahead.
    OwnProcess gone("/bin/true", {});
    const pid_t gonePid = gone.pid();
    gone.stop();
    EXPECT_EQ(ui.RunLogged(recorder.c_str(), u"after-gone", u"l", static_cast<uint32_t>(gonePid)), 0u);
    EXPECT_EQ(recorded(), (std::vector<std::string> {"after-gone", "/LOG=l"}));
    // One that ends soon is waited for.
    ::unlink(record.c_str());
    OwnProcess shortLived("/bin/sleep", {"0.3"});
    EXPECT_EQ(ui.RunLogged(recorder.c_str(), u"after-end", u"l", static_cast<uint32_t>(shortLived.pid())), 0u);
    EXPECT_EQ(recorded(), (std::vector<std::string> {"after-end", "/LOG=l"}));
}
