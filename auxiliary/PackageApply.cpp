#include "PackageApply.h"

#include "FileUtils.h"
#include "Logger.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace {

struct TreeEntry
{
    std::string relative;
    bool folder = false;
};

bool collectTree(const std::string& base, const std::string& relative, std::vector<TreeEntry>& out)
{
    const std::string folder = FileUtils::JoinPath(base, relative);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return false;
    }
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string child = relative.empty() ? name : relative + "/" + name;
        const bool folderEntry = FileUtils::IsDirectory(FileUtils::JoinPath(base, child));
        out.push_back({child, folderEntry});
        if (folderEntry && !collectTree(base, child, out)) {
            return false;
        }
    }
    return true;
}

class Journal
{
public:
    explicit Journal(const std::string& path) : m_path(path) {}
    ~Journal()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    bool open()
    {
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        return m_fd >= 0 && FileUtils::SyncDirectory(FileUtils::ParentPath(m_path));
    }
    // On disk before the step it names is taken.
    bool record(char kind, const std::string& relative)
    {
        const std::string line = std::string(1, kind) + " " + relative + "\n";
        return ::write(m_fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fdatasync(m_fd) == 0;
    }

private:
    std::string m_path;
    int m_fd = -1;
};

bool moveInto(const std::string& from, const std::string& to)
{
    const std::string parent = FileUtils::ParentPath(to);
    return FileUtils::CreateDirectories(parent) && ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

std::string PackageApply::JournalPath(const std::string& root)
{
    return FileUtils::JoinPath(root, "upgrade_journal.txt");
}

std::string PackageApply::BackupPath(const std::string& root)
{
    return FileUtils::JoinPath(root, "upgrade_backup");
}

const std::vector<std::string>& PackageApply::ReservedNames()
{
    static const std::vector<std::string> names {"unzip_temp", "upgrade_backup", "upgrade_journal.txt"};
    return names;
}

bool PackageApply::Apply(const std::string& newRoot, const std::string& root)
{
    std::vector<TreeEntry> tree;
    if (!collectTree(newRoot, {}, tree)) {
        Logger::Error("[PackageApply::Apply] Cannot read the new program tree: " + newRoot);
        return false;
    }
    for (const TreeEntry& entry : tree) {
        const std::string top = entry.relative.substr(0, entry.relative.find('/'));
        if (std::find(ReservedNames().begin(), ReservedNames().end(), top) != ReservedNames().end()) {
            Logger::Error("[PackageApply::Apply] Package holds a reserved name: " + entry.relative);
            return false;
        }
    }
    const std::string backup = BackupPath(root);
    if (!FileUtils::RemovePath(backup) || !FileUtils::CreateDirectories(backup)) {
        Logger::Error("[PackageApply::Apply] Failed to prepare backup directory: " + backup);
        return false;
    }
    Journal journal(JournalPath(root));
    if (!journal.open()) {
        Logger::Error("[PackageApply::Apply] Failed to create journal: " + JournalPath(root));
        FileUtils::RemovePath(JournalPath(root));
        FileUtils::RemovePath(backup);
        return false;
    }
    bool ok = true;
    for (const TreeEntry& entry : tree) {
        const std::string from = FileUtils::JoinPath(newRoot, entry.relative);
        const std::string to = FileUtils::JoinPath(root, entry.relative);
        if (entry.folder) {
            if (FileUtils::IsDirectory(to)) {
                continue;
            }
            ok = !FileUtils::Exists(to) && journal.record('D', entry.relative) && ::mkdir(to.c_str(), 0755) == 0;
        } else if (FileUtils::Exists(to)) {
            ok = !FileUtils::IsDirectory(to) && journal.record('R', entry.relative)
                && moveInto(to, FileUtils::JoinPath(backup, entry.relative)) && ::rename(from.c_str(), to.c_str()) == 0;
        } else {
            ok = journal.record('N', entry.relative) && ::rename(from.c_str(), to.c_str()) == 0;
        }
        if (!ok) {
            Logger::Error("[PackageApply::Apply] Failed to replace: " + entry.relative + ", error code: "
                          + std::to_string(errno));
            break;
        }
    }
    if (!ok) {
        Logger::Error("[PackageApply::Apply] Rolling back to the previous version");
        return rollBack(root) && false;
    }
    // Removing the journal is the moment the new version counts as installed.
    if (::unlink(JournalPath(root).c_str()) != 0) {
        Logger::Error("[PackageApply::Apply] Failed to remove journal, rolling back");
        return rollBack(root) && false;
    }
    FileUtils::SyncDirectory(root);
    FileUtils::RemovePath(backup);
    return true;
}

bool PackageApply::RollBackInterrupted(const std::string& root)
{
    if (!FileUtils::Exists(JournalPath(root))) {
        // A backup without journal is from a run that had already finished.
        FileUtils::RemovePath(BackupPath(root));
        return true;
    }
    Logger::Info("[PackageApply::RollBackInterrupted] Found the journal of an interrupted upgrade, rolling back");
    return rollBack(root);
}

bool PackageApply::rollBack(const std::string& root)
{
    std::vector<std::pair<char, std::string>> steps;
    {
        std::ifstream in(JournalPath(root), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (line.size() > 2 && line[1] == ' ') {
                steps.emplace_back(line[0], line.substr(2));
            }
        }
    }
    const std::string backup = BackupPath(root);
    bool ok = true;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const std::string target = FileUtils::JoinPath(root, it->second);
        switch (it->first) {
        case 'R': {
            const std::string saved = FileUtils::JoinPath(backup, it->second);
            // The step may not have been taken: then the old file is still in place.
            if (FileUtils::Exists(saved) && ::rename(saved.c_str(), target.c_str()) != 0) {
                ok = false;
            }
            break;
        }
        case 'N':
            if (!FileUtils::IsDirectory(target) && !FileUtils::RemoveFile(target)) {
                ok = false;
            }
            break;
        case 'D':
            if (FileUtils::IsDirectory(target) && ::rmdir(target.c_str()) != 0 && errno != ENOENT) {
                ok = false;
            }
            break;
        default:
            break;
        }
    }
    if (!ok) {
        // Journal and backup stay, so the next run tries again.
        Logger::Error("[PackageApply::rollBack] Rollback incomplete, the journal is kept: " + JournalPath(root));
        return false;
    }
    FileUtils::SyncDirectory(root);
    ::unlink(JournalPath(root).c_str());
    FileUtils::RemovePath(backup);
    Logger::Info("[PackageApply::rollBack] Previous version restored");
    return true;
}
