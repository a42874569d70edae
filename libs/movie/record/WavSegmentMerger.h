#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QString>
#include <QStringList>

// Joins WAV segments of one recording into one file: the header of the first usable segment, then
// the samples of every usable segment in order. The joined file is written through a save file;
// the segments are deleted only once it is committed, so a failed write loses no sound.
class JUXMOVIE_EXPORT WavSegmentMerger
{
public:
    // The log texts of one recorder (each followed by a path description where it names a file).
    struct Texts
    {
        QString nothingToMerge;
        QString renameFailed;
        QString openTargetFailed;
        QString openSegmentFailed;
        QString segmentTooShort;
        QString headerUnreadable;
        QString formatMismatch;
        QString deleteFailed;
        QString writeFailed;
    };

    explicit WavSegmentMerger(Texts texts);

    // True when `target` holds the joined sound; on false every segment is still on disk.
    bool merge(const QStringList& segments, const QString& target) const;
    // Whether the joined file exists with sound and a readable header; logs what is wrong, the
    // missing or empty file with `invalidText`.
    static bool checkJoined(const QString& target, const QString& invalidText);

private:
    bool join(const QStringList& segments, const QString& target) const;

    Texts m_texts;
};
