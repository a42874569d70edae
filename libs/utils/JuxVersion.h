#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QString>

// The application's version text.
JUXUTILS_EXPORT QString JuxVersion();

// `version` (the application's when empty) cut or padded with "0" to three dot-separated parts.
JUXUTILS_EXPORT QString JuxVersion3Part(QString version);
