#pragma once

#include <QtGlobal>

#if defined(JUXLOTTIE_LIBRARY)
#define JUXLOTTIE_EXPORT Q_DECL_EXPORT
#else
#define JUXLOTTIE_EXPORT Q_DECL_IMPORT
#endif
