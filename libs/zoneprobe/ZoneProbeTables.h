#pragma once

#include "zoneprobe/ZoneProbeGlobal.h"

#include <QString>

// The fixed lists of the probe. Program names are the file names of executables as Linux
// reports them (no ".exe").
namespace ZoneProbeTables {

// Windows left out of every snapshot.
ZONEPROBE_EXPORT bool isExcludedClass(const QString& className);
// Programs and classes whose UI is probed through child windows from the start.
ZONEPROBE_EXPORT bool usesWindowTree(const QString& className, const QString& processName);
// Browsers (compared in lower case).
ZONEPROBE_EXPORT bool isBrowser(const QString& processName);

} // namespace ZoneProbeTables
