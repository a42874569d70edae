#pragma once

#include <QStringList>

// "recordarea export": a recording folder through the export dialog into one file; with
// --shot-dir the dialog's progress and completion pages are saved as PNG screen shots.
int exportMain(const QStringList& arguments);
