#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/record/MouseActionRecord.h"

#include <QPointF>
#include <QVector>

// The recorded pointer events of a mouse track, sorted by frame, with the lookups playback needs
// per frame: the move in force, the clicks of a frame, the click-release pairs and the smoothed
// position between two moves.
class JUXMOVIE_EXPORT MouseCursorPath
{
public:
    void setEvents(const QVector<MouseActionRecord>& moves, const QVector<MouseActionRecord>& clicks);
    // Logical frame to video frame; the curve advances with the picture that is shown.
    void setFrameMapping(const QVector<int>& mapping) { mMapping = mapping; }

    const QVector<MouseActionRecord>& moves() const { return mMoves; }
    const QVector<MouseActionRecord>& clicks() const { return mClicks; }

    // The last move at or before `frame`; -1 when all are later.
    int moveAt(int frame) const;
    // The clicks recorded at `frame`: [first, end).
    void clicksAt(int frame, int* first, int* end) const;
    // The first later release of the same button with a larger frame; -1 when none.
    int matchingRelease(int click) const { return mMatchingRelease.value(click, -1); }
    // Whether a click of the same button lies at a smaller frame than this release.
    bool hasEarlierClick(int release) const { return mEarlierClick.value(release, false); }
    // The smallest move frame after `frame`; -1 when none.
    int nextMoveFrame(int frame) const;

    // Moves i and j lie on one stroke of the same cursor with no click in between.
    bool canJoin(int i, int j) const;
    // The position at `frame` on the Catmull-Rom curve from move i to move i + 1.
    QPointF interpolated(int i, int frame) const;

private:
    int mapped(int frame) const;
    void pairClicks();

    QVector<MouseActionRecord> mMoves;
    QVector<MouseActionRecord> mClicks;
    QVector<int> mMapping;
    QVector<int> mMatchingRelease;
    QVector<bool> mEarlierClick;
};
