#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXLONGSHOTMATCH_LIBRARY)
#define JUXLONGSHOTMATCH_EXPORT Q_DECL_EXPORT
#else
#define JUXLONGSHOTMATCH_EXPORT Q_DECL_IMPORT
#endif
