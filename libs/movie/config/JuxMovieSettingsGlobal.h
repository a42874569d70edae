#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXMOVIESETTINGS_LIBRARY)
#define JUXMOVIESETTINGS_EXPORT Q_DECL_EXPORT
#else
#define JUXMOVIESETTINGS_EXPORT Q_DECL_IMPORT
#endif
