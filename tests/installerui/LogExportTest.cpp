// The log export: the setup program's log copied where the user chose in zenity's save dialog
// (a stand-in zenity on PATH here), never onto the log itself.
#include "InstallerFixtures.h"

#include "LogExport.h"
#include "SharedState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using namespace juxui;
using namespace velmo::test::installer;

namespace {

const std::string kLog = "line one\nline two\n";

std::string drain()
{
    std::string all;
    char16_t line[8192];
    while (state().nativeLog.read(line, 8192) > 0) {
        all += utf8(line) + "\n";
    }
    return all;
}

int g_notified = 0;
void notified()
{
    ++g_notified;
}

class InstallerLogExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        log = scratch / "setup.log";
        ASSERT_TRUE(writeFile(log, kLog));
        record = scratch / "zenity-args.txt";
        ASSERT_TRUE(writeFile(scratch / "bin/zenity",
                              "#!/bin/sh\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$ZENITY_RECORD\"; done\n"
                              "printf -- '--\\n' >> \"$ZENITY_RECORD\"\n"
                              "[ -n \"$ZENITY_ANSWER\" ] && printf '%s\\n' \"$ZENITY_ANSWER\"\n"
                              "exit ${ZENITY_EXIT:-0}\n",
                              0755));
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        ::setenv("PATH", (scratch / "bin:" + oldPath).c_str(), 1);
        ::setenv("ZENITY_RECORD", record.c_str(), 1);
        state().logFilePath = utf16(log);
        state().catalogue.load(u"english", nullptr);
        state().hostNotify = notified;
        g_notified = 0;
        drain();
    }
    void TearDown() override
    {
        ::setenv("PATH", oldPath.c_str(), 1);
        ::unsetenv("ZENITY_RECORD");
        ::unsetenv("ZENITY_ANSWER");
        ::unsetenv("ZENITY_EXIT");
        state().hostNotify = nullptr;
    }

    ScratchFolder scratch;
    std::string log;
    std::string record;
    std::string oldPath;
};

} // namespace

TEST_F(InstallerLogExport, CopiesTheLogButNeverOntoItself)
{
    ASSERT_EQ(::link(log.c_str(), (scratch / "hard.log").c_str()), 0);
    ASSERT_EQ(::symlink(log.c_str(), (scratch / "soft.log").c_str()), 0);
    ASSERT_TRUE(writeFile(scratch / "old.log", std::string(1000, 'o')));
    struct Case
    {
        std::string destination;
        uint32_t result;
        std::string copied; // what the destination holds afterwards ("" = not looked at)
    };
    const Case cases[] = {
        {scratch / "copy.log", 0, kLog},
        {scratch / "old.log", 0, kLog},
        {log, 32, kLog},
        {scratch / "hard.log", 32, kLog},
        {scratch / "soft.log", 32, kLog},
        {scratch.path() + "/./sub/../setup.log", 32, kLog},
        {scratch / "missing/copy.log", 2, ""},
        {"", 2, ""},
    };
    ASSERT_TRUE(writeFile(scratch / "sub/keep", ""));
    for (const Case& c : cases) {
        EXPECT_EQ(CopyLogFile(c.destination), c.result) << c.destination;
        EXPECT_EQ(readFile(log), kLog) << "the log stays whole: " << c.destination;
        if (!c.copied.empty()) {
            EXPECT_EQ(readFile(c.destination), c.copied) << c.destination;
        }
    }
    state().logFilePath = utf16(scratch / "no.log");
    EXPECT_EQ(CopyLogFile(scratch / "x.log"), 2u);
    EXPECT_EQ(::access((scratch / "x.log").c_str(), F_OK), -1) << "nothing made when the log is missing";
}

TEST_F(InstallerLogExport, ExportsWhereTheSaveDialogSays)
{
    const std::string target = scratch / "exported.log";
    ::setenv("ZENITY_ANSWER", target.c_str(), 1);
    ExportLog();
    EXPECT_EQ(readFile(target), kLog);
    const std::string lines = drain();
    EXPECT_NE(lines.find("] Log export requested\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("] Exporting log snapshot to: " + target + "\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("] Log export result=0 (The operation completed successfully.)\n"), std::string::npos)
        << lines;
    EXPECT_EQ(g_notified, 3);
    EXPECT_EQ(readFile(record), "--file-selection\n--save\n--confirm-overwrite\n--title=Save log as…\n"
                                "--filename=Velmo-install.log\n--file-filter=Log files (*.log) | *.log\n--\n");
}

TEST_F(InstallerLogExport, OntoTheLogItselfGives32AndShowsTheError)
{
    ::setenv("ZENITY_ANSWER", (scratch.path() + "/sub/../setup.log").c_str(), 1);
    ASSERT_TRUE(writeFile(scratch / "sub/keep", ""));
    ExportLog();
    EXPECT_EQ(readFile(log), kLog);
    const std::string lines = drain();
    EXPECT_NE(lines.find("] Log export result=32 (The process cannot access the file because it is being used by "
                         "another process.)\n"),
              std::string::npos)
        << lines;
    const std::string calls = readFile(record);
    EXPECT_NE(calls.find("--\n--error\n--no-markup\n--title=Save log as…\n--text=Could not save the log. Choose "
                         "another filename or location.\n32 (The process"),
              std::string::npos)
        << calls;
}

TEST_F(InstallerLogExport, TellsCancelAndDialogFailuresAndStops)
{
    struct Case
    {
        const char* exitCode;
        bool zenityOnPath;
        std::string line;
    };
    const Case cases[] = {
        {"1", true, "] Log export cancelled\n"},
        {"5", true, "] Save dialog error=exit status 5\n"},
        {"0", true, "] Save dialog error=exit status 0\n"}, // confirmed without a file name
        {"0", false, "] Save dialog error=2 (No such file or directory)\n"},
    };
    for (const Case& c : cases) {
        ::setenv("ZENITY_EXIT", c.exitCode, 1);
        ::unsetenv("ZENITY_ANSWER");
        ::setenv("PATH", c.zenityOnPath ? (scratch / "bin").c_str() : (scratch / "sub").c_str(), 1);
        ::unlink(record.c_str());
        ExportLog();
        const std::string lines = drain();
        EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
        EXPECT_EQ(lines.find("Exporting log snapshot"), std::string::npos) << lines;
        EXPECT_EQ(readFile(record).find("--error"), std::string::npos) << "no error box after " << c.line;
    }
}
