#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXFORMULAREC_LIBRARY)
#define JUXFORMULAREC_EXPORT Q_DECL_EXPORT
#else
#define JUXFORMULAREC_EXPORT Q_DECL_IMPORT
#endif
