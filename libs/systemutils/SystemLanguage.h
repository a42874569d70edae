#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The user's display language mapped to one of the program's nine language codes ("zh-cn",
// "zh-cht", "en-us", "ja-jp", "ko-kr", "fr-fr", "de-de", "es-es", "pt-pt"); "en-us" when none fits.
JUXSYSTEMUTILS_EXPORT QString getSystemConfigLanguage();
// The user's preferred display languages in order, as BCP 47 names.
JUXSYSTEMUTILS_EXPORT QStringList getPreferredLanguages();

// The program code for a locale name such as "zh-TW" or "en-GB" (case does not matter).
JUXSYSTEMUTILS_EXPORT QString configLanguageForLocaleName(const QString& localeName);
// The display language of a POSIX environment as a BCP 47 name: the first entry of LANGUAGE,
// else LC_ALL, LC_MESSAGES or LANG; "en" for the C locale or when nothing is set.
JUXSYSTEMUTILS_EXPORT QString uiLocaleNameFromEnvironment(const QProcessEnvironment& environment);
