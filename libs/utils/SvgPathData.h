#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QPainterPath>
#include <QStringRef>

// Appends the path data of an SVG path element (the text of its "d" attribute) to path.
// Returns false on malformed data (too few values for a command, values after an unknown
// letter, more than 32767 path elements); the elements read before the fault stay in path.
JUXUTILS_EXPORT bool ParsePathDataFast(const QStringRef& data, QPainterPath& path);
