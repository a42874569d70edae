#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXCOLORPALETTE_LIBRARY)
#define JUXCOLORPALETTE_EXPORT Q_DECL_EXPORT
#else
#define JUXCOLORPALETTE_EXPORT Q_DECL_IMPORT
#endif
