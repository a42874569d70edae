#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXACTIONSBAR_LIBRARY)
#define JUXACTIONSBAR_EXPORT Q_DECL_EXPORT
#else
#define JUXACTIONSBAR_EXPORT Q_DECL_IMPORT
#endif
