#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXCONFIGURATION_LIBRARY)
#define JUXCONFIGURATION_EXPORT Q_DECL_EXPORT
#else
#define JUXCONFIGURATION_EXPORT Q_DECL_IMPORT
#endif
