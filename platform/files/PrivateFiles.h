#pragma once

#include "platform/files/VelmoPlatformFilesGlobal.h"

#include <QString>

#include <functional>

namespace velmo::platform {

// What the program keeps for its user alone (settings, pins and their pictures, history, logs,
// recordings, crash data): folders 0700 and files 0600 whatever the umask, as ssh and gpg keep
// theirs. A private folder also carries a default access list of those modes, which the system
// gives everything made inside it, by whatever writer (SQLite, the log, the recorders, Qt's
// settings), in place of the umask; on a file system without access lists only the modes set
// here hold, and the next start's walk brings the rest there. Links are never followed.
namespace PrivateFiles {

// The folder, made with its parents when missing (only the folder itself is made private); false
// when there is no such folder. The modes are given where the file system keeps them.
VELMOPLATFORMFILES_EXPORT bool ensureFolder(const QString& folder);
// The file, made empty when missing, for a writer that then opens it by name; false when there
// is no such file (a link is not followed).
VELMOPLATFORMFILES_EXPORT bool ensureFile(const QString& path);
// What a walk of restrict() did, and which files it removes instead of keeping.
struct Tidy
{
    // Called with the name of every file met; true removes it.
    std::function<bool(const QString& name)> isLeftover;
    int removed = 0;
    int restricted = 0; // entries whose mode was changed
};
// A file, or a folder and everything below it, brought to the private modes. Below a folder
// that already carries the private default only the folders are looked at (what was made there
// got the modes when it was made), but every name is shown to the tidy. False when the path is
// not there.
VELMOPLATFORMFILES_EXPORT bool restrict(const QString& path, Tidy* tidy = nullptr);
// Whether a folder carries the default access list that keeps what is made inside it private.
VELMOPLATFORMFILES_EXPORT bool hasPrivateDefault(const QString& folder);

constexpr unsigned kFolderMode = 0700;
constexpr unsigned kFileMode = 0600;

} // namespace PrivateFiles

} // namespace velmo::platform
