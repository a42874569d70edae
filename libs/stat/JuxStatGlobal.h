#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXSTAT_LIBRARY)
#define JUXSTAT_EXPORT Q_DECL_EXPORT
#else
#define JUXSTAT_EXPORT Q_DECL_IMPORT
#endif
