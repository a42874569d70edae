#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QString>

// Folders under the temporary location that only this user can enter (mode 0700, a name nobody
// could guess and plant first), for documents handed to another program: no other local user
// can put a file or link in the way. The folders stay after the call; the other program reads
// them later.
namespace FormulaPrivateFolder {

// A new folder; empty (and a warning logged) when none could be made.
JUXFORMULAREC_EXPORT QString create();
// True when `path` is a real folder (no link) of this user that nobody else may enter.
JUXFORMULAREC_EXPORT bool isPrivate(const QString& path);
// `*folder` while it is still private, else a new folder stored back; empty on failure.
JUXFORMULAREC_EXPORT QString reuse(QString* folder);

} // namespace FormulaPrivateFolder
