#include "PathValidator.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace juxui {

namespace {

bool pathExists(const std::string& path, struct stat* info)
{
    return ::stat(path.c_str(), info) == 0;
}

// Over-long paths and names cannot be made on Linux, whatever the folder above allows.
bool withinSystemLimits(const std::string& path)
{
    if (path.size() >= PATH_MAX) {
        return false;
    }
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (end - start > NAME_MAX) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

PathValidator::Result PathValidator::validate(const char16_t* path, int requiredMegabytes)
{
    if (!path) {
        return Invalid;
    }
    bool lossless = true;
    std::string bytes = WideText::toUtf8(path, &lossless);
    if (!lossless || bytes.empty() || bytes.front() != '/' || bytes.find_first_of("*?<>|\"") != std::string::npos
        || !withinSystemLimits(bytes)) {
        return Invalid;
    }
    while (bytes.size() > 1 && bytes.back() == '/') {
        bytes.pop_back();
    }
    if (bytes == "/") {
        return Invalid; // never into the root folder itself
    }
    struct stat info {};
    if (pathExists(bytes, &info) && !S_ISDIR(info.st_mode)) {
        return Invalid;
    }
    // The nearest folder that exists is where the new folders would be made.
    std::string nearest = bytes;
    while (!pathExists(nearest, &info)) {
        const size_t slash = nearest.rfind('/');
        nearest = slash == 0 ? std::string("/") : nearest.substr(0, slash);
    }
    if (!S_ISDIR(info.st_mode)) {
        return Invalid;
    }
    struct statvfs space {};
    if (::statvfs(nearest.c_str(), &space) != 0) {
        return NotWritable;
    }
    const unsigned long long available =
        static_cast<unsigned long long>(space.f_bavail) * static_cast<unsigned long long>(space.f_frsize);
    const unsigned long long required =
        requiredMegabytes > 0 ? static_cast<unsigned long long>(requiredMegabytes) * 1048576ull : 0;
    if (available < required) {
        return NoSpace;
    }
    std::string probe = (nearest == "/" ? std::string() : nearest) + "/ppuXXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return NotWritable;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return Usable;
}

} // namespace juxui
