#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXAUTH_LIBRARY)
#define JUXAUTH_EXPORT Q_DECL_EXPORT
#else
#define JUXAUTH_EXPORT Q_DECL_IMPORT
#endif
