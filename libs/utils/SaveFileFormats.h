#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QString>
#include <QStringList>

// What a save dialog answered: the file and the format it is written in. The two agree: a name
// typed with the suffix of a format the dialog offers picks that format (the chosen one notwith-
// standing); any other name keeps the chosen format and gets its suffix added.
struct JUXUTILS_EXPORT SaveFileChoice
{
    QString path;    // empty when the dialog was cancelled
    int format = -1; // the index of the format's filter among those offered
    int chosen = -1; // the index of the filter selected in the dialog
};

namespace SaveFileFormats {

// The suffixes a filter names, lower case: "JPEG (*.jpg *.jpeg)" gives "jpg" and "jpeg"; "*" and
// "*.*" name no format.
JUXUTILS_EXPORT QStringList suffixesOf(const QString& filter);
// The first filter among `filters` that names `suffix` (any case); -1 when none does.
JUXUTILS_EXPORT int formatOfSuffix(const QStringList& filters, const QString& suffix);
// The suffix of a file name as a format sees it: after its last dot, empty for none and for a
// name whose only dot starts it (a hidden file).
JUXUTILS_EXPORT QString typedSuffix(const QString& path);
// The rule above, for a path as the dialog gave it and the filter chosen in it. A chosen filter
// that names no format stands for the first one that does.
JUXUTILS_EXPORT SaveFileChoice resolve(const QString& path, const QStringList& filters, int chosen);

} // namespace SaveFileFormats
