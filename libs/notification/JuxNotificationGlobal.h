#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXNOTIFICATION_LIBRARY)
#define JUXNOTIFICATION_EXPORT Q_DECL_EXPORT
#else
#define JUXNOTIFICATION_EXPORT Q_DECL_IMPORT
#endif
