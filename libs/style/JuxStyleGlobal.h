#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXSTYLE_LIBRARY)
#define JUXSTYLE_EXPORT Q_DECL_EXPORT
#else
#define JUXSTYLE_EXPORT Q_DECL_IMPORT
#endif
