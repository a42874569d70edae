#include "screenshot/ShotInfoBarPlacement.h"

#include <QtGlobal>

#include <algorithm>

namespace ShotInfoBarPlacement {

namespace {

int clampTo(int low, int high, int value)
{
    return std::max(low, std::min(high, value));
}

QRect clampInto(QRect r, const QRect& screen)
{
    r.moveLeft(clampTo(screen.left(), screen.right() - r.width() + 1, r.left()));
    r.moveTop(clampTo(screen.top(), screen.bottom() - r.height() + 1, r.top()));
    return r;
}

// A bar that ended up over the selection hugs its inner edge instead.
QRect toInnerEdge(QRect r, const ButtonBarInput& in, int t)
{
    if (!r.intersects(in.selection)) {
        return r;
    }
    const QRect& s = in.selection;
    r.moveLeft(in.editing && in.preferLeftInside ? s.left() + t : s.right() + 1 - t - r.width());
    const int low = s.top() + t;
    const int high = s.bottom() + 1 - t - r.height();
    r.moveTop(high < low ? low : clampTo(low, high, r.top()));
    return clampInto(r, in.screen);
}

QRect withTop(QRect r, int top, const QRect& screen)
{
    r.moveTop(clampTo(screen.top(), screen.bottom() - r.height() + 1, top));
    return r;
}

qint64 overlapArea(const QRect& a, const QRect& b)
{
    const QRect i = a.intersected(b);
    return i.isEmpty() ? 0 : qint64(i.width()) * i.height();
}

QRect awayFromToolBar(QRect r, const ButtonBarInput& in)
{
    const QRect& mark = in.toolBar;
    const QRect& screen = in.screen;
    if (mark.isEmpty() || !r.intersects(mark)) {
        return r;
    }
    const int f = qRound(in.margin);
    const int bh = r.height();
    QRect tryRect = withTop(r, mark.top() - f - bh, screen);
    if (!tryRect.intersects(mark)) {
        return tryRect;
    }
    tryRect = withTop(r, mark.bottom() + f + 1, screen);
    if (!tryRect.intersects(mark)) {
        return tryRect;
    }
    const int top = tryRect.top();
    const int lowest = screen.top();
    const int highest = screen.bottom() - bh + 1;
    const int reach = std::max(top - lowest, highest - top);
    for (int k = 0; k <= reach; ++k) {
        if (top - k >= lowest) {
            const QRect up = withTop(r, top - k, screen);
            if (!up.intersects(mark)) {
                return up;
            }
        }
        if (k > 0 && top + k <= highest) {
            const QRect down = withTop(r, top + k, screen);
            if (!down.intersects(mark)) {
                return down;
            }
        }
    }
    QRect best = withTop(r, lowest, screen);
    qint64 bestArea = overlapArea(best, mark);
    for (int y = lowest + 1; y <= highest; ++y) {
        const QRect candidate = withTop(r, y, screen);
        const qint64 area = overlapArea(candidate, mark);
        if (area < bestArea) {
            best = candidate;
            bestArea = area;
        }
    }
    return best;
}

} // namespace

int gap(double ratio)
{
    return qRound(8 * ratio);
}

int mouseReach(double ratio)
{
    return qRound(80 * ratio);
}

QPoint infoBarPos(const QRect& s, const QRect& screen, QSize bar, double margin)
{
    const int w = bar.width();
    const int h = bar.height();
    const QPoint candidates[] = {
        {s.left(), s.top() - int(h + margin)},
        {s.left() - int(w + margin), s.top()},
        {s.right() + int(margin), s.top()},
        {s.left(), s.bottom() + int(margin)},
    };
    for (const QPoint& p : candidates) {
        if (screen.contains(QRect(p, bar))) {
            return p;
        }
    }
    return s.topLeft();
}

ButtonBarResult buttonBarRect(const ButtonBarInput& in)
{
    const QRect& s = in.selection;
    const QRect& screen = in.screen;
    const int bw = in.bar.width();
    const int t = in.gap + qRound(in.margin);
    const int spaceRight = screen.right() - t - s.right() + 1;
    const int spaceLeft = s.left() - t - screen.left();
    bool left = false;
    if (spaceRight >= in.panelWidth + bw) {
        left = false;
    } else if (spaceLeft >= in.panelWidth + bw) {
        left = true;
    } else if (spaceRight >= bw) {
        left = false;
    } else {
        left = spaceLeft >= bw;
    }
    const int x = left ? s.left() - t - bw : s.right() + t;
    QRect r(QPoint(x, s.top() - in.gap / 2), in.bar);
    r = clampInto(r, screen);
    r = toInnerEdge(r, in, t);
    r = awayFromToolBar(r, in);
    r = toInnerEdge(r, in, t);
    return {r, left};
}

bool sideForMouse(const QRect& barRect, const QRect& selection, QPoint mouse, int reach, bool current)
{
    if (!barRect.isValid() || !barRect.intersects(selection)) {
        return current;
    }
    if (!barRect.adjusted(-reach, -reach, reach, reach).contains(mouse)) {
        return current;
    }
    return mouse.x() >= selection.center().x();
}

} // namespace ShotInfoBarPlacement
