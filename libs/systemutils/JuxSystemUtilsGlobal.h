#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXSYSTEMUTILS_LIBRARY)
#define JUXSYSTEMUTILS_EXPORT Q_DECL_EXPORT
#else
#define JUXSYSTEMUTILS_EXPORT Q_DECL_IMPORT
#endif
