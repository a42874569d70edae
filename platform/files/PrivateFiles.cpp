#include "platform/files/PrivateFiles.h"

#include <QDir>
#include <QFile>

#include <acl/libacl.h>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmo::platform::PrivateFiles {

namespace {

// Owner everything, group and others nothing: what the system gives new entries is the mode
// they are made with, masked by this.
const char kPrivateDefault[] = "u::rwx,g::---,o::---";

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// A file system without access lists refuses quietly: the modes alone then hold.
bool setPrivateDefault(const QByteArray& folder)
{
    acl_t acl = acl_from_text(kPrivateDefault);
    if (!acl) {
        return false;
    }
    const bool set = acl_set_file(folder.constData(), ACL_TYPE_DEFAULT, acl) == 0;
    acl_free(acl);
    return set;
}

bool defaultIsPrivate(const QByteArray& folder)
{
    acl_t acl = acl_get_file(folder.constData(), ACL_TYPE_DEFAULT);
    if (!acl) {
        return false;
    }
    acl_t wanted = acl_from_text(kPrivateDefault);
    const bool same = wanted && acl_cmp(acl, wanted) == 0;
    acl_free(wanted);
    acl_free(acl);
    return same;
}

// One entry, not followed if it is a link; whether its mode had to change.
bool restrictEntry(int dirFd, const char* name, const struct stat& st)
{
    if (S_ISDIR(st.st_mode)) {
        const bool changed = (st.st_mode & 07777) != kFolderMode;
        if (changed) {
            ::fchmodat(dirFd, name, kFolderMode, 0);
        }
        return changed;
    }
    if (S_ISREG(st.st_mode) && (st.st_mode & 07777) != kFileMode) {
        ::fchmodat(dirFd, name, kFileMode, 0);
        return true;
    }
    return false;
}

void restrictBelow(const QByteArray& folder, bool inherited, Tidy* tidy, int depth)
{
    // Deeper than any folder the program makes: a loop of bind mounts ends here.
    if (depth > 64) {
        return;
    }
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    while (dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0) {
            continue;
        }
        struct stat st = {};
        const bool needStat = !inherited || entry->d_type == DT_UNKNOWN || entry->d_type == DT_DIR;
        if (needStat && ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        const bool isFolder = needStat ? S_ISDIR(st.st_mode) : false;
        const bool isFile = needStat ? S_ISREG(st.st_mode) : entry->d_type == DT_REG;
        if (isFile && tidy && tidy->isLeftover && tidy->isLeftover(QFile::decodeName(name))) {
            tidy->removed += ::unlinkat(fd, name, 0) == 0 ? 1 : 0;
            continue;
        }
        if (needStat && restrictEntry(fd, name, st) && tidy) {
            ++tidy->restricted;
        }
        if (isFolder) {
            const QByteArray child = folder + '/' + name;
            const bool childInherited = defaultIsPrivate(child);
            if (!childInherited) {
                setPrivateDefault(child);
            }
            restrictBelow(child, childInherited, tidy, depth + 1);
        }
    }
    ::closedir(dir);
}

} // namespace

bool ensureFolder(const QString& folder)
{
    if (folder.isEmpty() || (!QDir(folder).exists() && !QDir().mkpath(folder))) {
        return false;
    }
    const QByteArray path = encoded(folder);
    struct stat st = {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return false;
    }
    // A file system without modes (a portable copy on a FAT stick) keeps the folder as it can.
    if ((st.st_mode & 07777) != kFolderMode) {
        ::chmod(path.constData(), kFolderMode);
    }
    if (!defaultIsPrivate(path)) {
        setPrivateDefault(path);
    }
    return true;
}

bool ensureFile(const QString& path)
{
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        return false;
    }
    struct stat st = {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && (st.st_mode & 07777) != kFileMode) {
        ::fchmod(fd, kFileMode);
    }
    ::close(fd);
    return ok;
}

bool restrict(const QString& path, Tidy* tidy)
{
    const QByteArray name = encoded(path);
    struct stat st = {};
    if (path.isEmpty() || ::lstat(name.constData(), &st) != 0) {
        return false;
    }
    if (restrictEntry(AT_FDCWD, name.constData(), st) && tidy) {
        ++tidy->restricted;
    }
    if (S_ISDIR(st.st_mode)) {
        const bool inherited = defaultIsPrivate(name);
        if (!inherited) {
            setPrivateDefault(name);
        }
        restrictBelow(name, inherited, tidy, 0);
    }
    return true;
}

bool hasPrivateDefault(const QString& folder)
{
    return defaultIsPrivate(encoded(folder));
}

} // namespace velmo::platform::PrivateFiles
