#pragma once

#include "utils/FormattedPath.h"

#include <QImage>
#include <QString>

// Saving without a dialog: a path pattern is expanded with the shot's variables and the image
// written there at once, so that the caller learns whether the file really exists.

// What to do when the target exists: 0 replace it, 1 add "_1", "_2" ... to the base name.
enum class FileSaveConflict
{
    Cover = 0,
    AddNumericSuffix = 1,
};

// The path itself when free, else the base name with the first free "_N" appended.
QString MakeUniqueFilePath(const QString& path);

// The saved path, or empty with a reason in *error (a bad pattern, a folder that cannot be made,
// an encoder or disk failure).
QString DirectSaveImage(const QImage& image, const QString& pattern, FileSaveConflict conflict,
                        const FormattedPathResolver& resolver, QString* error);
