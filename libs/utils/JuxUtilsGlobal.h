#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXUTILS_LIBRARY)
#define JUXUTILS_EXPORT Q_DECL_EXPORT
#else
#define JUXUTILS_EXPORT Q_DECL_IMPORT
#endif
