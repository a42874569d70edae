#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace JuxAuth {

// File steps shared by the stores: private folders, atomic owner-only writes, removals.
namespace StorageFiles {

enum class WriteResult
{
    Written,
    FolderFailed,
    OpenFailed,
    PermissionsFailed,
    WriteFailed,
    CommitFailed,
};

// Creates the file's folder (new folders 0700), then writes through a save file restricted to
// the owner before any byte goes in; the old file stays intact unless the commit succeeds.
WriteResult writeAtomically(const QString& path, const QByteArray& bytes);

// Reads a file of at most `maxSize` bytes whole. `tooLarge` tells the two failures apart.
enum class ReadResult
{
    Read,
    Missing,
    OpenFailed,
    BadSize,
    ReadFailed,
};
ReadResult readBounded(const QString& path, qint64 minSize, qint64 maxSize, QByteArray& bytes);

// Removes each existing file; a failure is logged as `message` and the path's description, and
// the rest are still tried. True when all are gone.
bool removeFiles(const QStringList& paths, const char* message);

} // namespace StorageFiles
} // namespace JuxAuth
