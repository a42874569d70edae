#pragma once

#include "platform/files/VelmoPlatformFilesGlobal.h"

#include <QString>
#include <QStringList>

namespace velmo::platform {

// A store that cannot be read is never dropped in silence: it is renamed aside, beside itself,
// with the time it was found, so what it held can still be brought back by hand, and the program
// starts a new one in its place.
namespace KeptAside {

// Renames the file to "<base>.corrupt-<yyyyMMdd-HHmmss>[-n].<suffix>" (a copy when the rename
// fails), and each companion "<path><suffix>" that exists (a database's "-wal", "-shm") to the
// kept name with that suffix. The kept path, or empty when the file could not be kept.
VELMOPLATFORMFILES_EXPORT QString keep(const QString& path, const QStringList& companionSuffixes = {});

} // namespace KeptAside

} // namespace velmo::platform
