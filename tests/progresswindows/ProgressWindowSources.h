#pragma once

#include <QStringList>

// The sources of app/, libs/ and platform/ that make a QProgressBar, relative to the source
// folder, sorted.
QStringList progressWindowSources();
