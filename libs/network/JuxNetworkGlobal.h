#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXNETWORK_LIBRARY)
#define JUXNETWORK_EXPORT Q_DECL_EXPORT
#else
#define JUXNETWORK_EXPORT Q_DECL_IMPORT
#endif
