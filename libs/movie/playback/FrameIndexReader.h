#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Reads the tick-to-picture map written beside the screen video. A file cut inside the entries
// keeps the entries that arrived; the caller stretches the rest.
class JUXMOVIE_EXPORT FrameIndexReader
{
public:
    static constexpr qint32 MaxCount = 1000000;

    struct Result {
        bool ok = false;
        QVector<int> entries;
        qint32 declaredCount = 0;
        QString error; // log text when not ok; names no path
    };

    static Result read(const QByteArray& bytes);
};
