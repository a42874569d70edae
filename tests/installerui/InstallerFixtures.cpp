#include "InstallerFixtures.h"

#include "support/TestEnvironment.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velmo::test::installer {

std::string utf8(const std::u16string& text)
{
    return QString::fromUtf16(text.data(), static_cast<int>(text.size())).toStdString();
}

std::u16string utf16(const std::string& text)
{
    const QString wide = QString::fromStdString(text);
    return std::u16string(reinterpret_cast<const char16_t*>(wide.utf16()), static_cast<size_t>(wide.size()));
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool writeFile(const std::string& path, const std::string& bytes, unsigned mode)
{
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) {
            return false;
        }
    }
    return ::chmod(path.c_str(), mode) == 0;
}

bool copyFile(const std::string& from, const std::string& to)
{
    std::error_code ec;
    fs::create_directories(fs::path(to).parent_path(), ec);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec && ::chmod(to.c_str(), 0755) == 0;
}

namespace {

std::string procStat(pid_t pid)
{
    return readFile("/proc/" + std::to_string(pid) + "/stat");
}

} // namespace

bool waitUntil(const std::function<bool()>& check, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!check()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool waitForExecutable(pid_t pid, const std::string& executable)
{
    return waitUntil([&] {
        std::error_code ec;
        return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).string() == executable;
    });
}

pid_t waitForChildOf(pid_t parent)
{
    pid_t found = -1;
    waitUntil([&] {
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            const std::string stat = procStat(std::stoi(name));
            const size_t close = stat.rfind(')');
            if (close == std::string::npos) {
                continue;
            }
            std::istringstream fields(stat.substr(close + 1));
            std::string state;
            long ppid = 0;
            fields >> state >> ppid;
            if (ppid == parent) {
                found = std::stoi(name);
                return true;
            }
        }
        return false;
    });
    return found;
}

bool waitForExit(pid_t pid)
{
    return waitUntil([&] {
        const std::string stat = procStat(pid);
        const size_t close = stat.rfind(')');
        return stat.empty() || (close != std::string::npos && stat.compare(close, 3, ") Z") == 0);
    });
}

std::string binDir()
{
    return velmo::test::TestEnvironment::binDir().toStdString();
}

std::string commandOutput(const std::string& command, bool trim)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char chunk[4096];
        while (size_t got = std::fread(chunk, 1, sizeof chunk, pipe)) {
            out.append(chunk, got);
        }
        ::pclose(pipe);
    }
    while (trim && !out.empty() && (out.back() == '\n' || out.back() == ' ')) {
        out.pop_back();
    }
    return out;
}

} // namespace velmo::test::installer
