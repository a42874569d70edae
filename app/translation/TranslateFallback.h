#pragma once

#include <QString>

// The configured fallback language ("Enable fallback language"), or empty while it is off.
// Callers opening the translation window pass it on as the window's fallback language.
QString translateFallbackLanguage();
