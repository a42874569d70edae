#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXWIDGET2_LIBRARY)
#define JUXWIDGET2_EXPORT Q_DECL_EXPORT
#else
#define JUXWIDGET2_EXPORT Q_DECL_IMPORT
#endif
