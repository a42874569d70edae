#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QChar>
#include <QString>

#include <functional>

// Save-path patterns: literal text with date-time formats between dollar signs ("$yyyy-MM-dd$")
// and variables between percent signs ("%title%", with the modifiers "&" keep path characters,
// "!" drop the extension, "#N" keep N characters); "$$" and "%%" stand for the signs themselves.

// Supplies the variables of the capture at hand; sets *found when it knows the name.
using FormattedPathResolver = std::function<QString(QString, bool*)>;

// Expands a pattern to a path. An empty pattern or one ending in a separator gets a time-stamped
// PNG name, a pattern without extension gets ".png". On error returns an empty string and puts a
// translated reason into *error (untouched on success). A ".." path part made from a variable's
// value becomes "-", so a value never leads out of the folder the pattern names. Any thread.
JUXUTILS_EXPORT QString parseFormattedPath(const QString& pattern, FormattedPathResolver resolver,
                                           QString* error);

// The built-in variables; *found is always written.
JUXUTILS_EXPORT QString defaultVarFunc(QString name, bool* found);

// The first character a file name may not hold, or a null QChar.
JUXUTILS_EXPORT QChar validateFileName(const QString& name);

// Whether the text holds a usable absolute or explicitly relative path: a drive path ("C:\x"), a
// server share ("//server/share"), "./" or "../" followed by a separator and a part, or on this
// system an absolute POSIX path ("/home/u/shots").
JUXUTILS_EXPORT bool validateFilePath(const QString& path);

// "yyyy-MM-dd_hh-mm-ss-0" of the current local time plus the extension (with or without its dot).
JUXUTILS_EXPORT QString getTimeFileName(QString extension);

// A time-ordered UUID (version 7, with a 42-bit counter), lower-case, without braces; values made
// by one process always increase.
JUXUTILS_EXPORT QString createUuidV7Text();
