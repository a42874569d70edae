#include "InstallerFixtures.h"

#include "support/TestEnvironment.h"

#include <QString>

#include <chrono>
#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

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

ScratchFolder::ScratchFolder()
{
    const std::string base = velmo::test::TestEnvironment::home().toStdString();
    std::string pattern = (base.empty() ? std::string("/tmp") : base) + "/installer.XXXXXX";
    m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
}

ScratchFolder::~ScratchFolder()
{
    if (!m_path.empty()) {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
}

OwnProcess::OwnProcess(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    if (::posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        m_pid = -1;
    }
}

OwnProcess::~OwnProcess()
{
    kill();
    reap();
}

void OwnProcess::kill()
{
    if (m_pid > 0 && !m_killed) {
        ::kill(m_pid, SIGKILL);
        m_killed = true;
    }
}

void OwnProcess::reap()
{
    if (m_pid > 0) {
        // Our own child, not yet reaped: its PID cannot have gone to another process.
        kill();
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

namespace {

template <typename Check>
bool waitUntil(Check check)
{
    for (int i = 0; i < 500; ++i) {
        if (check()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string procStat(pid_t pid)
{
    return readFile("/proc/" + std::to_string(pid) + "/stat");
}

} // namespace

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

} // namespace velmo::test::installer
