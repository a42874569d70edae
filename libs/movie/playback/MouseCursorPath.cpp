#include "movie/playback/MouseCursorPath.h"

#include <QHash>

#include <algorithm>

namespace {

const QPoint kPathOutside(-1, -1);

bool moveFrameBefore(const MouseActionRecord& r, int frame)
{
    return r.frame < frame;
}
bool frameBeforeMove(int frame, const MouseActionRecord& r)
{
    return frame < r.frame;
}

} // namespace

void MouseCursorPath::setEvents(const QVector<MouseActionRecord>& moves,
                                const QVector<MouseActionRecord>& clicks)
{
    mMoves = moves;
    mClicks = clicks;
    pairClicks();
}

// Pairs every click with its release and every release with an earlier click once, so a frame
// never scans the whole list.
void MouseCursorPath::pairClicks()
{
    const int n = mClicks.size();
    mMatchingRelease.fill(-1, n);
    mEarlierClick.fill(false, n);
    const QLatin1String click("click");
    const QLatin1String release("release");

    // From the end, one frame at a time: the releases of a frame count only for earlier frames.
    QHash<QString, int> nextRelease;
    for (int end = n; end > 0;) {
        int begin = end - 1;
        while (begin > 0 && mClicks.at(begin - 1).frame == mClicks.at(end - 1).frame) {
            --begin;
        }
        for (int i = begin; i < end; ++i) {
            if (mClicks.at(i).action == click) {
                mMatchingRelease[i] = nextRelease.value(mClicks.at(i).button, -1);
            }
        }
        for (int i = end - 1; i >= begin; --i) {
            if (mClicks.at(i).action == release) {
                nextRelease.insert(mClicks.at(i).button, i);
            }
        }
        end = begin;
    }

    QHash<QString, bool> clicked;
    for (int begin = 0; begin < n;) {
        int end = begin + 1;
        while (end < n && mClicks.at(end).frame == mClicks.at(begin).frame) {
            ++end;
        }
        for (int i = begin; i < end; ++i) {
            if (mClicks.at(i).action == release) {
                mEarlierClick[i] = clicked.value(mClicks.at(i).button, false);
            }
        }
        for (int i = begin; i < end; ++i) {
            if (mClicks.at(i).action == click) {
                clicked.insert(mClicks.at(i).button, true);
            }
        }
        begin = end;
    }
}

int MouseCursorPath::moveAt(int frame) const
{
    const auto it = std::upper_bound(mMoves.cbegin(), mMoves.cend(), frame, frameBeforeMove);
    return int(it - mMoves.cbegin()) - 1;
}

void MouseCursorPath::clicksAt(int frame, int* first, int* end) const
{
    const auto lo = std::lower_bound(mClicks.cbegin(), mClicks.cend(), frame, moveFrameBefore);
    const auto hi = std::upper_bound(lo, mClicks.cend(), frame, frameBeforeMove);
    *first = int(lo - mClicks.cbegin());
    *end = int(hi - mClicks.cbegin());
}

int MouseCursorPath::nextMoveFrame(int frame) const
{
    const auto it = std::upper_bound(mMoves.cbegin(), mMoves.cend(), frame, frameBeforeMove);
    return it == mMoves.cend() ? -1 : it->frame;
}

bool MouseCursorPath::canJoin(int i, int j) const
{
    if (i < 0 || j < 0 || i >= mMoves.size() || j >= mMoves.size()) {
        return false;
    }
    const MouseActionRecord& a = mMoves.at(i);
    const MouseActionRecord& b = mMoves.at(j);
    const QLatin1String move("move");
    if (a.action != move || b.action != move || a.position == kPathOutside || b.position == kPathOutside ||
        a.frame >= b.frame || a.cursor != b.cursor) {
        return false;
    }
    const auto click = std::lower_bound(mClicks.cbegin(), mClicks.cend(), a.frame, moveFrameBefore);
    return click == mClicks.cend() || click->frame > b.frame;
}

int MouseCursorPath::mapped(int frame) const
{
    return mMapping.at(qBound(0, frame, mMapping.size() - 1));
}

QPointF MouseCursorPath::interpolated(int i, int frame) const
{
    if (!canJoin(i, i + 1)) {
        return i >= 0 && i < mMoves.size() ? QPointF(mMoves.at(i).position) : QPointF();
    }
    const MouseActionRecord& m1 = mMoves.at(i);
    const MouseActionRecord& m2 = mMoves.at(i + 1);
    double t = 0;
    const qint64 g = mMapping.isEmpty() ? m1.frame : mapped(m1.frame);
    const qint64 h = mMapping.isEmpty() ? m2.frame : mapped(m2.frame);
    const qint64 f = mMapping.isEmpty() ? frame : mapped(frame);
    if (g < h) {
        t = double(f - g) / double(h - g);
    } else if (m1.frame < m2.frame) {
        t = double(qint64(frame) - m1.frame) / double(qint64(m2.frame) - m1.frame);
    }
    t = qBound(0.0, t, 1.0);

    const QPointF p1 = m1.position;
    const QPointF p2 = m2.position;
    const QPointF p0 = canJoin(i - 1, i) ? QPointF(mMoves.at(i - 1).position) : p1;
    const QPointF p3 = canJoin(i + 1, i + 2) ? QPointF(mMoves.at(i + 2).position) : p2;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 0.5 *
           (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}
