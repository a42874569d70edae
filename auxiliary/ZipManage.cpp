#include "ZipManage.h"

#include "FileUtils.h"
#include "Logger.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

constexpr size_t kChunk = 1 << 16;

struct Entry
{
    zip_uint64_t index = 0;
    std::string name;     // as stored, for log lines
    std::string relative; // checked path below the destination
    bool folder = false;
    zip_uint64_t size = 0;
    mode_t mode = 0;
};

struct ArchiveCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Unix permission bits from the entry's external attributes; 0 when the entry carries none.
// Returns false for links and special files.
bool entryMode(zip_t* archive, zip_uint64_t index, mode_t& mode)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    mode = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0) {
        return true;
    }
    if (opsys != ZIP_OPSYS_UNIX) {
        return true;
    }
    const mode_t unixMode = static_cast<mode_t>(attributes >> 16);
    const mode_t type = unixMode & S_IFMT;
    if (type != 0 && type != S_IFREG && type != S_IFDIR) {
        return false;
    }
    // Nobody but the owner may change the program: group and other write bits are dropped.
    mode = unixMode & 0755;
    return true;
}

// Reads the entry whole in chunks; libzip checks the CRC when the end is reached.
bool readEntry(zip_t* archive, const Entry& entry, int outFd)
{
    zip_file_t* file = zip_fopen_index(archive, entry.index, 0);
    if (!file) {
        Logger::Error("[ZipManage::Unzip] Failed to open compressed file: " + entry.name);
        return false;
    }
    std::vector<char> buffer(kChunk);
    zip_uint64_t total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) {
            break;
        }
        total += static_cast<zip_uint64_t>(n);
        if (total > entry.size) {
            ok = false;
            break;
        }
        if (outFd >= 0) {
            zip_int64_t done = 0;
            while (done < n) {
                const ssize_t w = ::write(outFd, buffer.data() + done, static_cast<size_t>(n - done));
                if (w < 0 && errno == EINTR) {
                    continue;
                }
                if (w <= 0) {
                    zip_fclose(file);
                    return false;
                }
                done += w;
            }
        }
    }
    if (!ok || total != entry.size) {
        Logger::Error("[ZipManage::Unzip] Failed to read compressed file content: " + entry.name);
        ok = false;
    }
    if (zip_fclose(file) != 0) {
        Logger::Error("[ZipManage::Unzip] Failed to close compressed file: " + entry.name);
        ok = false;
    }
    return ok;
}

// First pass: names, kinds, duplicates, contents and CRCs, free space. Nothing is written.
bool checkEntries(zip_t* archive, const std::string& destFolder, std::vector<Entry>& entries)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
        return false;
    }
    bool ok = true;
    std::set<std::string> seen;
    zip_uint64_t totalSize = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            Logger::Error("[ZipManage::Unzip] Failed to read zip entry metadata at index: " + std::to_string(i));
            ok = false;
            continue;
        }
        Entry entry;
        entry.index = i;
        entry.name = FileUtils::Utf8ToWide(st.name ? st.name : "");
        entry.size = st.size;
        if (entry.name.empty()) {
            Logger::Error("[ZipManage::Unzip] Failed to convert filename encoding: " + entry.name);
            ok = false;
            continue;
        }
        entry.folder = entry.name.back() == '/' || entry.name.back() == '\\';
        entry.relative = ZipManage::SafeRelativePath(entry.name);
        if (entry.relative.empty()) {
            Logger::Error("[ZipManage::Unzip] Entry leaves the destination folder: " + entry.name);
            ok = false;
            continue;
        }
        if (!entryMode(archive, i, entry.mode)) {
            Logger::Error("[ZipManage::Unzip] Link or special file entry refused: " + entry.name);
            ok = false;
            continue;
        }
        const bool repeated = !seen.insert(entry.relative).second;
        // A folder entry may repeat a folder that earlier file entries implied, never a file.
        if (repeated && !entry.folder) {
            Logger::Error("[ZipManage::Unzip] Duplicate entry refused: " + entry.name);
            ok = false;
            continue;
        }
        if (entry.folder && entry.size != 0) {
            Logger::Error("[ZipManage::Unzip] Folder entry with content refused: " + entry.name);
            ok = false;
            continue;
        }
        if (!entry.folder) {
            totalSize = entry.size > UINT64_MAX - totalSize ? UINT64_MAX : totalSize + entry.size;
        }
        entries.push_back(entry);
    }
    // A file entry cannot also be the folder of another entry.
    std::set<std::string> files;
    for (const Entry& entry : entries) {
        if (!entry.folder) {
            files.insert(entry.relative);
        }
    }
    for (const Entry& entry : entries) {
        for (std::string parent = FileUtils::ParentPath(entry.relative); !parent.empty();
             parent = FileUtils::ParentPath(parent)) {
            if (files.count(parent) != 0) {
                Logger::Error("[ZipManage::Unzip] Entry below a file entry refused: " + entry.name);
                ok = false;
                break;
            }
        }
    }
    // Declared sizes are weighed before any byte is inflated.
    struct statvfs fs {};
    if (ok && ::statvfs(destFolder.c_str(), &fs) == 0) {
        const unsigned long long freeBytes = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
        if (totalSize > freeBytes) {
            Logger::Error("[ZipManage::Unzip] Not enough free space for: " + destFolder);
            return false;
        }
    }
    for (const Entry& entry : entries) {
        if (ok && !entry.folder && !readEntry(archive, entry, -1)) {
            ok = false;
        }
    }
    return ok;
}

bool writeEntry(zip_t* archive, const Entry& entry, const std::string& destFolder)
{
    const std::string target = FileUtils::JoinPath(destFolder, entry.relative);
    if (entry.folder) {
        if (!FileUtils::CreateDirectories(target) || !FileUtils::IsDirectory(target)) {
            Logger::Error("[ZipManage::Unzip] Failed to create directory: " + target);
            return false;
        }
        return true;
    }
    const std::string parent = FileUtils::ParentPath(target);
    if (!parent.empty() && (!FileUtils::CreateDirectories(parent) || !FileUtils::IsDirectory(parent))) {
        Logger::Error("[ZipManage::Unzip] Failed to create directory: " + parent);
        return false;
    }
    // O_NOFOLLOW and O_EXCL: never write through a link or over something already there.
    const mode_t mode = entry.mode != 0 ? entry.mode : 0644;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Logger::Error("[ZipManage::Unzip] Failed to write file: " + target);
        return false;
    }
    const bool read = readEntry(archive, entry, fd);
    const bool kept = ::fchmod(fd, mode) == 0;
    const bool closed = ::close(fd) == 0;
    if (!read || !kept || !closed) {
        Logger::Error("[ZipManage::Unzip] Failed to write file: " + target);
        return false;
    }
    return true;
}

} // namespace

std::string ZipManage::SafeRelativePath(const std::string& entryName)
{
    std::string name = entryName;
    for (char& c : name) {
        if (c == '\\') {
            c = '/';
        }
    }
    if (name.empty() || name.front() == '/') {
        return {};
    }
    // Control characters (line breaks among them) have no place in a program's file names.
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return {};
        }
    }
    // A drive-qualified name (C:...) is absolute where the package was made.
    if (name.size() >= 2 && name[1] == ':') {
        return {};
    }
    std::string result;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        const std::string part = name.substr(start, end - start);
        if (part == "..") {
            return {};
        }
        if (!part.empty() && part != ".") {
            result = result.empty() ? part : result + "/" + part;
        }
        start = end + 1;
    }
    return result;
}

bool ZipManage::Unzip(const std::string& zipPath, const std::string& destFolder)
{
    int error = 0;
    Archive archive(zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        Logger::Error("[ZipManage::Unzip] Failed to open zip file: " + zipPath);
        return false;
    }
    std::vector<Entry> entries;
    if (zip_get_num_entries(archive.get(), 0) < 0) {
        Logger::Error("[ZipManage::Unzip] Failed to enumerate zip entries: " + zipPath);
        return false;
    }
    if (!checkEntries(archive.get(), destFolder, entries)) {
        return false;
    }
    bool result = true;
    for (const Entry& entry : entries) {
        result = writeEntry(archive.get(), entry, destFolder) && result;
    }
    return result;
}
