#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXWINCAPTURE_LIBRARY)
#define JUXWINCAPTURE_EXPORT Q_DECL_EXPORT
#else
#define JUXWINCAPTURE_EXPORT Q_DECL_IMPORT
#endif
