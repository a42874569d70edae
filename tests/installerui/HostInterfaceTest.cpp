// The installer interface through its C functions, loaded as a setup program loads it.
#include "InstallerFixtures.h"
#include "JuxUIHost.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <cstdio>
#include <set>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmo::test::installer;

namespace {

class InstallerHost : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(ui.loaded()) << ui.loadError(); }
    JuxUIHost ui;
};

int g_notifications = 0;
void countNotification()
{
    ++g_notifications;
}

std::string runCommand(const std::string& command)
{
    return commandOutput(command, false);
}

} // namespace

TEST_F(InstallerHost, ExportsExactlyTheTwentySixFunctions)
{
    const std::string listing = runCommand("nm -D --defined-only '" + ui.libraryPath() + "'");
    std::set<std::string> names;
    size_t start = 0;
    while (start < listing.size()) {
        const size_t end = listing.find('\n', start);
        const std::string line = listing.substr(start, end - start);
        names.insert(line.substr(line.rfind(' ') + 1));
        start = end == std::string::npos ? listing.size() : end + 1;
    }
    const std::set<std::string> expected {
        "JuxUI_Attach", "JuxUI_BeginClose", "JuxUI_CloseApplication", "JuxUI_ConfigureLog", "JuxUI_Confirm",
        "JuxUI_Create", "JuxUI_Destroy", "JuxUI_DismissMenu", "JuxUI_GetFlags", "JuxUI_GetLink", "JuxUI_GetPath",
        "JuxUI_GetProcessReport", "JuxUI_LoadLanguage", "JuxUI_Poll", "JuxUI_ProcessRunning", "JuxUI_ReadLog",
        "JuxUI_Render", "JuxUI_RunLogged", "JuxUI_RunModal", "JuxUI_SetFlags", "JuxUI_SetPage", "JuxUI_SetPath",
        "JuxUI_SetProgress", "JuxUI_SetText", "JuxUI_Show", "JuxUI_ValidatePath"};
    EXPECT_EQ(names, expected) << listing;
}

TEST(InstallerHostLoad, StartsFromTheLoadTimeDefaultsEveryTimeItIsLoaded)
{
    std::optional<JuxUIHost> ui;
    ui.emplace();
    ASSERT_TRUE(ui->loaded()) << ui->loadError();
    EXPECT_EQ(ui->path(), "/opt/Velmo");
    EXPECT_EQ(ui->GetFlags(), 1u);
    EXPECT_EQ(ui->Poll(), 0);
    // No language loaded yet: every text is its key.
    EXPECT_EQ(ui->processReport(), "ProcessNone");
    ui->SetPath(u"/srv/elsewhere");
    ui->SetFlags(6);
    {
        JuxUIHost second;
        ASSERT_TRUE(second.loaded());
        EXPECT_EQ(second.path(), "/srv/elsewhere") << "one library, one state per process";
        EXPECT_EQ(second.GetFlags(), 6u);
    }
    // Unloaded and loaded again: the state is built anew.
    ui.reset();
    ui.emplace();
    ASSERT_TRUE(ui->loaded());
    EXPECT_EQ(ui->path(), "/opt/Velmo");
    EXPECT_EQ(ui->GetFlags(), 1u);
}

TEST_F(InstallerHost, CopiesOutTruncatedAndTerminatedNeverPastTheCapacity)
{
    ui.SetPath(u"/opt/Velmo Files");
    struct Case
    {
        int capacity;
        int written;
        std::string text;
    };
    for (const Case& c : {Case {1, 0, ""}, Case {5, 4, "/opt"}, Case {16, 15, "/opt/Velmo File"},
                          Case {17, 16, "/opt/Velmo Files"}, Case {400, 16, "/opt/Velmo Files"}}) {
        std::vector<char16_t> buffer(static_cast<size_t>(c.capacity) + 8, u'#');
        EXPECT_EQ(ui.GetPath(buffer.data(), c.capacity), c.written) << c.capacity;
        EXPECT_EQ(utf8(buffer.data()), c.text) << c.capacity;
        for (size_t i = static_cast<size_t>(c.capacity); i < buffer.size(); ++i) {
            ASSERT_EQ(buffer[i], u'#') << "written past capacity " << c.capacity;
        }
    }
    char16_t untouched = u'#';
    EXPECT_EQ(ui.GetPath(&untouched, 0), 0);
    EXPECT_EQ(ui.GetPath(&untouched, -5), 0);
    EXPECT_EQ(untouched, u'#');
    EXPECT_EQ(ui.GetPath(nullptr, 50), 0);
    EXPECT_EQ(ui.GetLink(0, nullptr, 50), 0);
    char16_t link[4] = {u'#', u'#', u'#', u'#'};
    EXPECT_EQ(ui.GetLink(3, link, 4), 0) << "an unknown kind has the empty link";
    EXPECT_EQ(link[0], u'\0');
    EXPECT_EQ(link[1], u'#');
    // A null path is kept as the empty one.
    ui.SetPath(nullptr);
    EXPECT_EQ(ui.path(), "");
}

TEST_F(InstallerHost, ReadLogPeeksRefusesAShortBufferAndKeepsTheLine)
{
    EXPECT_EQ(ui.ReadLog(nullptr, 0), 0);
    g_notifications = 0;
    ui.ConfigureLog(u"/var/log/setup.log", countNotification);
    EXPECT_EQ(g_notifications, 1);
    const int length = ui.ReadLog(nullptr, 0);
    ASSERT_GT(length, 0);
    EXPECT_EQ(ui.ReadLog(nullptr, -1), length) << "a peek keeps the line";
    std::vector<char16_t> buffer(static_cast<size_t>(length) + 2, u'#');
    EXPECT_EQ(ui.ReadLog(buffer.data(), length), -1);
    EXPECT_EQ(buffer[0], u'#') << "a refused read writes nothing";
    EXPECT_EQ(ui.ReadLog(buffer.data(), length + 1), length);
    const std::string line = utf8(buffer.data());
    EXPECT_EQ(static_cast<int>(buffer.size()), length + 2);
    EXPECT_EQ(buffer[static_cast<size_t>(length) + 1], u'#');
    EXPECT_EQ(ui.ReadLog(buffer.data(), length + 1), 0);
    EXPECT_NE(line.find("] Native UI initialized; PID=" + std::to_string(::getpid()) + " session="
                        + std::to_string(::getsid(0)) + " log=/var/log/setup.log"),
              std::string::npos)
        << line;
    EXPECT_EQ(line.rfind("[native ", 0), 0u) << line;
}

TEST_F(InstallerHost, LanguagesAndTextsReachTheReport)
{
    ScratchFolder scratch;
    const std::string ini = scratch / "lang.ini";
    // Section and key in another case, a repeated key (the first wins) and a line that is neither.
    ASSERT_TRUE(writeFile(ini, "garbage line\n[GERMAN]\nprocessnone = \"Nichts gefunden\"\nProcessNone=zweiter\n"));
    struct Case
    {
        const char16_t* file;
        const char16_t* language;
        std::string report;
    };
    const Case cases[] = {
        {nullptr, nullptr, "No related processes found. Check again to continue."},
        {u"", u"", "No related processes found. Check again to continue."},
        {nullptr, u"klingon", "No related processes found. Check again to continue."},
        {nullptr, u"german", "Keine zugehörigen Prozesse gefunden. Prüfen Sie erneut, um fortzufahren."},
        {nullptr, u"German", "No related processes found. Check again to continue."},
        {u"/nonexistent/lang.ini", u"german", "Keine zugehörigen Prozesse gefunden. Prüfen Sie erneut, um fortzufahren."},
        {nullptr, u"chinesesimplified", "未发现相关进程。请重新检查以继续。"},
    };
    for (const Case& c : cases) {
        ui.LoadLanguage(c.file, c.language);
        EXPECT_EQ(ui.processReport(), c.report);
    }
    const std::u16string wideIni = utf16(ini);
    ui.LoadLanguage(wideIni.c_str(), u"german");
    EXPECT_EQ(ui.processReport(), "Nichts gefunden");

    // A text set by the setup program lasts until the next language load; "Error" and "Version"
    // are kept apart from the catalogue, and keys compare case-sensitively.
    ui.SetText(u"ProcessNone", u"Alles ruhig");
    ui.SetText(u"Version", u"9.9");
    ui.SetText(u"Error", nullptr);
    ui.SetText(nullptr, u"ignored");
    EXPECT_EQ(ui.processReport(), "Alles ruhig");
    ui.SetText(u"processnone", u"other spelling");
    EXPECT_EQ(ui.processReport(), "Alles ruhig");
    ui.LoadLanguage(nullptr, u"german");
    EXPECT_EQ(ui.processReport(), "Keine zugehörigen Prozesse gefunden. Prüfen Sie erneut, um fortzufahren.");
}

TEST_F(InstallerHost, ValidatesInstallFolders)
{
    ScratchFolder scratch;
    ASSERT_TRUE(writeFile(scratch / "file", "x"));
    struct statvfs space {};
    ASSERT_EQ(::statvfs(scratch.path().c_str(), &space), 0);
    const unsigned long long freeMegabytes =
        static_cast<unsigned long long>(space.f_bavail) * space.f_frsize / 1048576ull;
    const std::u16string lone = utf16(scratch.path()) + u"/a" + char16_t(0xD800) + u"b";
    const std::u16string huge = utf16(scratch.path()) + u"/" + std::u16string(32768, u'a');
    struct Case
    {
        std::u16string path;
        int megabytes;
        int result;
    };
    const Case cases[] = {
        {u"/", 0, 1},
        {u"///", 0, 1},
        {u"rel/x", 0, 1},
        {u"", 0, 1},
        {utf16(scratch / "a*b"), 0, 1},
        {utf16(scratch / "a|b/c"), 0, 1},
        {utf16(scratch / "say \"hi\""), 0, 1},
        {utf16(scratch / "file"), 0, 1},
        {utf16(scratch / "file/below"), 0, 1},
        {lone, 0, 1},
        {huge, 0, 1},
        {utf16(scratch / "one/two/three"), 0, 0},
        {utf16(scratch / "one/two/three/"), 0, 0},
        {utf16(scratch.path()), 1, 0},
        {utf16(scratch / "one/two/three"), INT_MAX, freeMegabytes >= INT_MAX ? 0 : 3},
        {utf16(scratch / "one"), -5, 0},
        // /proc takes no new files, whoever asks.
        {u"/proc/velmo-install/a", 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui.ValidatePath(c.path.c_str(), c.megabytes), c.result) << utf8(c.path.substr(0, 200));
    }
    EXPECT_EQ(ui.ValidatePath(nullptr, 0), 1);
    // The probe file is gone again and no folder was made.
    EXPECT_EQ(runCommand("ls -A '" + scratch.path() + "'"), "file\n");
}

TEST_F(InstallerHost, AnExceptionInsideAFunctionComesBackAsItsNeutralValue)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "an address-space limit cannot be set under a sanitizer's shadow memory";
#endif
    // A path far beyond what the address space allows makes copying it throw std::bad_alloc.
    const std::u16string big(48u << 20, u'x');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only a little more than what this process uses already.
        rlimit low {};
        const std::string statm = readFile("/proc/self/statm");
        const unsigned long pages = std::stoul(statm);
        low.rlim_cur = low.rlim_max = pages * static_cast<unsigned long>(::sysconf(_SC_PAGESIZE)) + (48u << 20);
        ::setrlimit(RLIMIT_AS, &low);
        ui.SetPath(big.c_str());
        const int valid = ui.ValidatePath(big.c_str(), 0);
        const int running = ui.ProcessRunning(big.c_str());
        const std::string log = ui.drainLog();
        const bool told = log.find("[JuxUI_SetPath] exception: std::bad_alloc") != std::string::npos;
        ::_exit(valid == 1 && running == -1 && told ? 0 : 10);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the exception left the library and ended the host";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(InstallerHost, WindowFunctionsGiveTheirNeutralValuesWithoutAWindow)
{
    // No X server to open a window on, whatever the test runs under.
    const velmo::test::ScopedEnv noDisplay("DISPLAY", nullptr);
    EXPECT_EQ(ui.Attach(0, 96), 0);
    EXPECT_EQ(ui.Create(8, 0), 0);
    EXPECT_EQ(ui.RunModal(), 0);
    EXPECT_EQ(ui.Confirm(2), 0);
    EXPECT_EQ(ui.DismissMenu(), 0);
    EXPECT_EQ(ui.Render(nullptr, 3, 96), 0);
    EXPECT_EQ(ui.Render(u"/nonexistent/out.png", 25, -1), 0);
    EXPECT_EQ(ui.CloseApplication(nullptr), 0);
    // Without a window the shutdown runs on the caller's thread: nothing of /opt/Velmo runs, so
    // it is quiet after half a second and succeeds.
    EXPECT_EQ(ui.CloseApplication(u"/opt/Velmo/Velmo"), 1);
    ui.Show();
    ui.BeginClose();
    ui.Destroy();
    // The shared values work in every state and outlive the ended interface.
    ui.SetPage(12);
    ui.SetFlags(5);
    ui.SetProgress(150, 100, nullptr);
    ui.Destroy();
    EXPECT_EQ(ui.GetFlags(), 5u);
    EXPECT_EQ(ui.path(), "/opt/Velmo");
    EXPECT_EQ(ui.Poll(), 0);
}
