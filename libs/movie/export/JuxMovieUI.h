#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QString>

namespace JuxMovieUI {

// Writes `outputPath`: the part `startMs`-`endMs` of `audioPath` (negative ends: the file's own)
// under a one-pixel video. Returns `outputPath`, or an empty string on failure.
JUXMOVIE_EXPORT QString createTrimmedAudioFile(const QString& audioPath, int startMs, int endMs,
                                               const QString& outputPath);

} // namespace JuxMovieUI
