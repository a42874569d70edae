#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXMOVIE_LIBRARY)
#define JUXMOVIE_EXPORT Q_DECL_EXPORT
#else
#define JUXMOVIE_EXPORT Q_DECL_IMPORT
#endif
