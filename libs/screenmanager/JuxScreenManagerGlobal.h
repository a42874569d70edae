#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXSCREENMANAGER_LIBRARY)
#define JUXSCREENMANAGER_EXPORT Q_DECL_EXPORT
#else
#define JUXSCREENMANAGER_EXPORT Q_DECL_IMPORT
#endif
