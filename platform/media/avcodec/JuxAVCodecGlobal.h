#pragma once

#include <QtGlobal>

#if defined(JUXAVCODEC_LIBRARY)
#define JUXAVCODEC_EXPORT Q_DECL_EXPORT
#else
#define JUXAVCODEC_EXPORT Q_DECL_IMPORT
#endif
