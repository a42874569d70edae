#pragma once

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velmo::test::aux {

struct ZipEntry
{
    std::string name;
    std::string data;
    unsigned unixMode = 0; // full st_mode; 0 leaves the entry without Unix attributes
};

// Writes a ZIP file with libzip; entries are stored uncompressed so tests can patch bytes.
bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries);
std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& data, unsigned mode = 0644);
// Replaces every occurrence of `from` in the file's bytes by `to` (same length).
bool patchFile(const std::string& path, const std::string& from, const std::string& to);
// Path -> "mode content" of files, "dir mode" of folders, "link target" of links, below a folder.
std::map<std::string, std::string> snapshot(const std::string& folder);

// A private temporary folder, removed with everything below it.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A process this test started; ended and reaped at the latest when the object goes.
class OwnProcess
{
public:
    OwnProcess(const std::string& program, const std::vector<std::string>& args);
    ~OwnProcess();
    pid_t pid() const { return m_pid; }
    bool alive();
    void stop();

private:
    pid_t m_pid = -1;
};

// A copy of sleep under the given path (for a program that runs until it is ended).
bool copySleepTo(const std::string& path);
std::string binDir();

} // namespace velmo::test::aux
