// Fuzz target: upgrade packages as the auxiliary program extracts them. Whatever the archive
// holds, nothing may land outside the destination folder and no link may be made.
#include "auxiliary/FileUtils.h"
#include "auxiliary/ZipManage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string g_scratch;

void removeScratch()
{
    std::error_code ec;
    fs::remove_all(g_scratch, ec);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The extractor's log lines would drown the fuzzer's own output.
    std::cout.setstate(std::ios::badbit);
    std::cerr.setstate(std::ios::badbit);
    std::string pattern = (fs::temp_directory_path() / "velmo-fuzz-unzip.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::abort();
    }
    g_scratch = pattern;
    std::atexit(removeScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (g_scratch.empty()) {
        LLVMFuzzerInitialize(nullptr, nullptr);
    }
    const std::string package = g_scratch + "/package.zip";
    const std::string box = g_scratch + "/box";
    const std::string dest = box + "/dest";
    {
        FILE* out = std::fopen(package.c_str(), "wb");
        if (!out || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0) {
            std::abort();
        }
    }
    FileUtils::CreateDirectories(dest);
    ZipManage::Unzip(package, dest);
    for (const auto& entry : fs::directory_iterator(g_scratch)) {
        const std::string name = entry.path().filename().string();
        if (name != "package.zip" && name != "box") {
            std::fprintf(stderr, "written outside the destination: %s\n", name.c_str());
            std::abort();
        }
    }
    for (const auto& entry : fs::directory_iterator(box)) {
        if (entry.path() != dest) {
            std::fprintf(stderr, "written beside the destination\n");
            std::abort();
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(dest)) {
        if (entry.is_symlink()) {
            std::fprintf(stderr, "link made by extraction\n");
            std::abort();
        }
    }
    FileUtils::RemovePath(box);
    return 0;
}
