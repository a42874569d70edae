#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXKEYMOUSE_LIBRARY)
#define JUXKEYMOUSE_EXPORT Q_DECL_EXPORT
#else
#define JUXKEYMOUSE_EXPORT Q_DECL_IMPORT
#endif
