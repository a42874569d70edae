#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXWIDGET_LIBRARY)
#define JUXWIDGET_EXPORT Q_DECL_EXPORT
#else
#define JUXWIDGET_EXPORT Q_DECL_IMPORT
#endif
