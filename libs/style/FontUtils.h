#pragma once

#include "style/JuxStyleGlobal.h"

#include <QStringList>

// Installed font families the user may choose from, without the program's own "Velmo..." fonts,
// in the font database's order. Computed on the first call that finds the list empty; fonts
// installed later appear after a restart.
JUXSTYLE_EXPORT QStringList GetAvailableFontFamilies();
// The interface font: the first installed of the fonts the program was designed with, else the
// first available family (empty when the database knows none).
JUXSTYLE_EXPORT QString GetDefaultFontFamily();

// The same choice for a given list of available families; `genericSansSerif` is the family the
// system's "sans-serif" alias resolves to, taken for that candidate when no family bears the name.
JUXSTYLE_EXPORT QString pickDefaultFontFamily(const QStringList& available,
                                              const QString& genericSansSerif = QString());
JUXSTYLE_EXPORT QStringList filterAvailableFontFamilies(const QStringList& families);
