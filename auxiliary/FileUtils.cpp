#include "FileUtils.h"

#include "Logger.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool isSeparator(char c)
{
    return c == '/';
}

std::vector<std::string> listFolder(const std::string& folder, bool& ok)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    ok = dir != nullptr;
    if (!dir) {
        return names;
    }
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
        errno = 0;
    }
    ok = errno == 0;
    ::closedir(dir);
    return names;
}

bool copyFile(const std::string& from, const std::string& to, int& error)
{
    struct stat st {};
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0 || ::fstat(in, &st) != 0) {
        error = errno;
        if (in >= 0) {
            ::close(in);
        }
        return false;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, st.st_mode & 07777);
    if (out < 0) {
        error = errno;
        ::close(in);
        return false;
    }
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ok = false;
            break;
        }
        ssize_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) {
                    continue;
                }
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok) {
            break;
        }
    }
    if (!ok) {
        error = errno;
    }
    ::fchmod(out, st.st_mode & 07777);
    ::close(in);
    if (::close(out) != 0 && ok) {
        error = errno;
        ok = false;
    }
    return ok;
}

} // namespace

std::string FileUtils::StripTrailingSeparators(const std::string& path)
{
    std::string result = path;
    while (result.size() > 1 && isSeparator(result.back())) {
        result.pop_back();
    }
    return result;
}

std::string FileUtils::ParentPath(const std::string& path)
{
    const std::string stripped = StripTrailingSeparators(path);
    const size_t pos = stripped.find_last_of('/');
    if (pos == std::string::npos) {
        return {};
    }
    if (pos == 0) {
        return "/";
    }
    return stripped.substr(0, pos);
}

std::string FileUtils::FileName(const std::string& path)
{
    const size_t pos = path.find_last_of('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string FileUtils::JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty()) {
        return name;
    }
    if (name.empty()) {
        return folder;
    }
    if (isSeparator(folder.back())) {
        return folder + name;
    }
    return folder + "/" + name;
}

bool FileUtils::Exists(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

bool FileUtils::IsDirectory(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::CreateDirectories(const std::string& path)
{
    if (path.empty() || Exists(path)) {
        return true;
    }
    const std::string parent = ParentPath(path);
    if (!parent.empty() && parent != path && !Exists(parent) && !CreateDirectories(parent)) {
        return false;
    }
    if (::mkdir(path.c_str(), 0755) == 0) {
        return true;
    }
    return errno == EEXIST && IsDirectory(path);
}

bool FileUtils::RemoveFile(const std::string& path)
{
    if (!Exists(path)) {
        return true;
    }
    if (IsDirectory(path)) {
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::RemovePath(const std::string& path)
{
    if (!Exists(path)) {
        return true;
    }
    if (!IsDirectory(path)) {
        return ::unlink(path.c_str()) == 0;
    }
    // A read-only folder cannot lose its entries; make it writable first.
    ::chmod(path.c_str(), 0700);
    bool listed = false;
    for (const std::string& name : listFolder(path, listed)) {
        if (!RemovePath(JoinPath(path, name))) {
            return false;
        }
    }
    return ::rmdir(path.c_str()) == 0;
}

bool FileUtils::CopyDirectory(const std::string& source, const std::string& target)
{
    Logger::Info("Start copying directory: " + source + " -> " + target);
    if (::mkdir(target.c_str(), 0755) != 0 && !(errno == EEXIST && IsDirectory(target))) {
        Logger::Error("Failed to create target directory: " + target);
        return false;
    }
    bool listed = false;
    const std::vector<std::string> names = listFolder(source, listed);
    if (!listed) {
        Logger::Error("Cannot access source directory: " + source);
        return false;
    }
    for (const std::string& name : names) {
        const std::string from = JoinPath(source, name);
        const std::string to = JoinPath(target, name);
        if (IsDirectory(from)) {
            Logger::Info("Copying subdirectory: " + from);
            if (!CopyDirectory(from, to)) {
                Logger::Error("Failed to copy subdirectory: " + from);
                return false;
            }
            continue;
        }
        Logger::Info("Copying file: " + from);
        int error = 0;
        if (!copyFile(from, to, error)) {
            Logger::Error("Failed to copy file: " + from + ", error code: " + std::to_string(error));
            return false;
        }
    }
    Logger::Info("Directory copy completed: " + source);
    return true;
}

std::string FileUtils::Utf8ToWide(const std::string& text)
{
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        size_t len = 0;
        unsigned min = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, min = 0x10000, cp = c & 0x07;
        }
        bool valid = len != 0 && i + len <= n;
        for (size_t k = 1; valid && k < len; ++k) {
            valid = (s[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        valid = valid && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (valid) {
            out.append(text, i, len);
            i += len;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

bool FileUtils::SyncDirectory(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool FileUtils::WriteFileReplacing(const std::string& path, const std::string& content)
{
    const std::string side = path + ".new";
    const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(side.c_str(), path.c_str()) != 0) {
        ::unlink(side.c_str());
        return false;
    }
    SyncDirectory(ParentPath(path));
    return true;
}
