#pragma once

#include <QtCore/qglobal.h>

#if defined(ZONEPROBE_LIBRARY)
#define ZONEPROBE_EXPORT Q_DECL_EXPORT
#else
#define ZONEPROBE_EXPORT Q_DECL_IMPORT
#endif
