#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QByteArray>
#include <QString>

// Writes a track's file whole through SafeFile, so a failed write never leaves a truncated file
// in place of a good one. A failure is logged as "<logPrefix> <path description> error=<n>".
class JUXMOVIE_EXPORT TrackFileWriter
{
public:
    static bool write(const QString& path, const QByteArray& bytes, const QString& logPrefix);
};
