#pragma once

#include <QtCore/qglobal.h>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMOICON_EXPORT Q_DECL_EXPORT
#else
#define VELMOICON_EXPORT Q_DECL_IMPORT
#endif
