#pragma once

#include <QtCore/qglobal.h>

#if defined(JUXMODELRUNNER_LIBRARY)
#define JUXMODELRUNNER_EXPORT Q_DECL_EXPORT
#else
#define JUXMODELRUNNER_EXPORT Q_DECL_IMPORT
#endif
