#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/record/MouseActionRecord.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVector>

// Reads the files a recording's mouse track left: the move and click lists and the cursor list.
class JUXMOVIE_EXPORT MouseTrackFiles
{
public:
    struct CursorEntry
    {
        QString id;
        QString fileName;      // a plain name inside the "cursors" folder
        QPoint hotspot;        // in logical pixels
        double pixelRatio = 0; // 0 when the file gives none to set
    };
    struct CursorList
    {
        bool ok = false; // the bytes hold a JSON object
        QVector<CursorEntry> entries;
        QStringList rejectedNames; // entries whose image name would leave the folder
    };

    // An event file: a JSON array of objects, sorted stably by frame. `ok` is false for anything
    // else. `defaultAction` fills a missing "action" ("move" in the move file).
    static QVector<MouseActionRecord> readEvents(const QByteArray& bytes, const QString& defaultAction,
                                                 bool* ok);
    static CursorList readCursors(const QByteArray& bytes);
    // True for a name that names a file directly inside a folder.
    static bool isPlainFileName(const QString& name);

    // Frames far beyond any recording are clamped, so frame arithmetic stays inside an int.
    static constexpr int FrameLimit = 1000000000;
};
