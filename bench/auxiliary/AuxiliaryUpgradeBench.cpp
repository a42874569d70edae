// The checked, journaled ZIP upgrade beside `unzip -o` of the same package, one run. The package
// holds build/bin's program files (libraries and programs, not the tests) below "Velmo".
#include "auxiliary/Upgrade.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Package
{
    std::string scratch;
    std::string zip;
    std::string tree; // the unpacked program files, copied afresh before every apply
};

bool programFile(const fs::directory_entry& entry)
{
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.rfind("test_", 0) == 0 || name.rfind("fuzz_", 0) == 0
        || name.rfind("bench_", 0) == 0) {
        return false;
    }
    return name.find(".so") != std::string::npos || ::access(entry.path().c_str(), X_OK) == 0;
}

const Package& package()
{
    static Package p = [] {
        Package made;
        std::string pattern = (fs::temp_directory_path() / "velmo-bench-aux.XXXXXX").string();
        made.scratch = ::mkdtemp(pattern.data()) ? pattern : std::string();
        made.tree = made.scratch + "/Velmo";
        fs::create_directories(made.tree);
        for (const auto& entry : fs::directory_iterator(velmo::test::TestEnvironment::binDir().toStdString())) {
            if (programFile(entry)) {
                fs::copy_file(entry.path(), made.tree + "/" + entry.path().filename().string());
            }
        }
        // The files a package must hold, when this build has not made them.
        for (const char* required : {"Velmo", "libVelmoMain.so"}) {
            if (!fs::exists(made.tree + "/" + required)) {
                fs::copy_file("/bin/sleep", made.tree + "/" + required);
            }
        }
        made.zip = made.scratch + "/package.zip";
        const std::string command = "cd '" + made.scratch + "' && zip -qr package.zip Velmo";
        if (std::system(command.c_str()) != 0) {
            made.zip.clear();
        }
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(package().scratch, ec);
        });
        return made;
    }();
    return p;
}

// A program folder holding the old version: the same files, as an installed copy would.
// Named "Velmo" like the package's top folder, so unzip -o overwrites it in place.
std::string freshInstall(const char* name)
{
    const std::string parent = package().scratch + "/" + name;
    std::error_code ec;
    fs::remove_all(parent, ec);
    fs::create_directories(parent);
    fs::copy(package().tree, parent + "/Velmo", fs::copy_options::recursive);
    return parent + "/Velmo";
}

void BM_ApplyPackage(benchmark::State& state)
{
    if (package().zip.empty()) {
        state.SkipWithError("zip is missing");
        return;
    }
    const std::string kept = package().scratch + "/kept.zip";
    for (auto _ : state) {
        state.PauseTiming();
        const std::string root = freshInstall("apply");
        fs::copy_file(package().zip, kept, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        if (Upgrade::zipUpgrade(root, kept) != Upgrade::Outcome::Applied) {
            state.SkipWithError("the upgrade failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(package().zip)));
}
BENCHMARK(BM_ApplyPackage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UnzipOverwrite(benchmark::State& state)
{
    if (package().zip.empty()) {
        state.SkipWithError("zip is missing");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const std::string root = freshInstall("unzip");
        const std::string command = "unzip -oq '" + package().zip + "' -d '" + root + "/..'";
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("unzip failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(package().zip)));
}
BENCHMARK(BM_UnzipOverwrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
