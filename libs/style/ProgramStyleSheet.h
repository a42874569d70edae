#pragma once

#include "style/JuxStyleGlobal.h"

#include <QString>

// Where a window's style sheet comes from: a file at `relativePath` in the program's own folder
// (programCopiesFolder: a copy worked on beside the program) when there is one, else the built-in
// resource. Never the folder the program was started from: a sheet there, and the pictures its
// url()s name, belong to whoever put them there.
JUXSTYLE_EXPORT QString programStyleSheet(const QString& relativePath, const QString& resource);
// The same choice with `folder` standing for the program's folder.
JUXSTYLE_EXPORT QString styleSheetIn(const QString& folder, const QString& relativePath, const QString& resource);
