#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXDOWNLOAD_LIBRARY)
#define JUXDOWNLOAD_EXPORT Q_DECL_EXPORT
#else
#define JUXDOWNLOAD_EXPORT Q_DECL_IMPORT
#endif
