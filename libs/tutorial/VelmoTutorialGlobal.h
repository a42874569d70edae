#pragma once

#include <QtCore/qglobal.h>

#if defined(VELMOTUTORIAL_LIBRARY)
#define VELMOTUTORIAL_EXPORT Q_DECL_EXPORT
#else
#define VELMOTUTORIAL_EXPORT Q_DECL_IMPORT
#endif
