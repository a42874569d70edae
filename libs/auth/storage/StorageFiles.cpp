#include "auth/storage/StorageFiles.h"

#include "platform/files/PrivateFiles.h"
#include "platform/files/SafeFile.h"
#include "utils/LogSafe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace JuxAuth {
namespace StorageFiles {

namespace {

bool makeFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    return velmo::platform::PrivateFiles::ensureFolder(folder);
}

} // namespace

WriteResult writeAtomically(const QString& path, const QByteArray& bytes)
{
    if (!makeFolder(QFileInfo(path).absolutePath())) {
        return WriteResult::FolderFailed;
    }
    velmo::platform::SafeFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return WriteResult::OpenFailed;
    }
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return WriteResult::PermissionsFailed;
    }
    if (file.write(bytes) != bytes.size()) {
        return WriteResult::WriteFailed;
    }
    return file.commit() ? WriteResult::Written : WriteResult::CommitFailed;
}

ReadResult readBounded(const QString& path, qint64 minSize, qint64 maxSize, QByteArray& bytes)
{
    bytes.clear();
    QFile file(path);
    if (!file.exists()) {
        return ReadResult::Missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return ReadResult::OpenFailed;
    }
    const qint64 size = file.size();
    if (size < minSize || size > maxSize) {
        return ReadResult::BadSize;
    }
    bytes = file.read(size);
    if (file.error() != QFileDevice::NoError || bytes.size() != size) {
        bytes.clear();
        return ReadResult::ReadFailed;
    }
    return ReadResult::Read;
}

bool removeFiles(const QStringList& paths, const char* message)
{
    bool allGone = true;
    for (const QString& path : paths) {
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            qWarning("%s %s", message, qUtf8Printable(describePathForLog(path)));
            allGone = false;
        }
    }
    return allGone;
}

} // namespace StorageFiles
} // namespace JuxAuth
