#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXLONGSHOT_LIBRARY)
#define JUXLONGSHOT_EXPORT Q_DECL_EXPORT
#else
#define JUXLONGSHOT_EXPORT Q_DECL_IMPORT
#endif
