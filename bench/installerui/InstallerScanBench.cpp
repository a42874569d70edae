// ScanProcesses as the shutdown polls it (every 80 ms, so a scan should stay under 10 ms), with
// 1000 extra sleeping processes on the system, beside `pgrep -f` looking through the same
// processes in the same run. Two of the sleepers run from the install folder; the other 998
// are same-named copies elsewhere that the scan must read and leave out.
#include "ProcessGroup.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kSleepers = 1000;
constexpr int kInsideInstall = 2;

struct Sleepers
{
    std::string scratch;
    std::string target;
    std::vector<pid_t> pids;
};

pid_t spawnQuiet(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

const Sleepers& sleepers()
{
    static Sleepers s = [] {
        Sleepers made;
        std::string pattern = (fs::temp_directory_path() / "velmo-bench-scan.XXXXXX").string();
        made.scratch = ::mkdtemp(pattern.data()) ? pattern : std::string();
        fs::create_directories(made.scratch + "/Velmo Install");
        fs::create_directories(made.scratch + "/elsewhere");
        made.target = made.scratch + "/Velmo Install/Velmo";
        const std::string outside = made.scratch + "/elsewhere/Velmo";
        fs::copy_file("/bin/sleep", made.target);
        fs::copy_file("/bin/sleep", outside);
        for (int i = 0; i < kSleepers; ++i) {
            made.pids.push_back(spawnQuiet(i < kInsideInstall ? made.target : outside, {"600"}));
        }
        std::atexit([] {
            for (const pid_t pid : sleepers().pids) {
                if (pid > 0) {
                    ::kill(pid, SIGKILL);
                    ::waitpid(pid, nullptr, 0);
                }
            }
            std::error_code ec;
            fs::remove_all(sleepers().scratch, ec);
        });
        // Let every sleeper get past its exec before anything is measured.
        ::usleep(500000);
        return made;
    }();
    return s;
}

std::u16string wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

void BM_ScanProcesses(benchmark::State& state)
{
    juxui::ProcessGroup group(wide(sleepers().target), {});
    int found = 0;
    for (auto _ : state) {
        found = juxui::ScanProcesses(group);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
    if (found != kInsideInstall) {
        state.SkipWithError("the scan did not find the copies in the install folder");
    }
}

void BM_PgrepF(benchmark::State& state)
{
    // The same walk through /proc by the system's own tool, started as a program of its own.
    const std::string pattern = sleepers().target;
    for (auto _ : state) {
        const pid_t pid = spawnQuiet("pgrep", {"-f", pattern});
        int status = 0;
        ::waitpid(pid, &status, 0);
        benchmark::DoNotOptimize(status);
    }
}

} // namespace

BENCHMARK(BM_ScanProcesses)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PgrepF)->Unit(benchmark::kMillisecond)->UseRealTime();
