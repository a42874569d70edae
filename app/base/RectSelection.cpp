#include "base/RectSelection.h"

#include "base/RectUtils.h"
#include "style/PixelRatio.h"

#include <QtMath>

namespace {

double limit(double v, double lo, double hi)
{
    if (v < lo) {
        return lo;
    }
    if (v > hi) {
        return hi;
    }
    return v;
}

double signOf(double v)
{
    return v < 0 ? -1.0 : 1.0;
}

// QRectF::contains treats the edges as inside; the bands of a zero-sized rectangle too.
bool bandContains(double x, double y, double w, double h, QPointF p)
{
    return p.x() >= x && p.x() <= x + w && p.y() >= y && p.y() <= y + h;
}

} // namespace

RectSelection::RectSelection() : pixelRatio(getPixelRatio()) {}

RectSelection::~RectSelection() = default;

void RectSelection::notifyChanged()
{
    if (onChanged) {
        onChanged();
    }
}

void RectSelection::setRect(const QRectF& r)
{
    rect = r;
    notifyChanged();
}

int RectSelection::hitTest(QPointF p) const
{
    if (preferInterior && rect.contains(p)) {
        return Inside;
    }
    const double m = handleMargin;
    int parts = 0;
    if (bandContains(rect.left() - m, rect.top() - m, rect.width() + 2 * m, 2 * m, p)) {
        parts |= Top;
    }
    if (bandContains(rect.left() - m, rect.bottom() - m, rect.width() + 2 * m, 2 * m, p)) {
        parts |= Bottom;
    }
    if (bandContains(rect.left() - m, rect.top() - m, 2 * m, rect.height() + 2 * m, p)) {
        parts |= Left;
    }
    if (bandContains(rect.right() - m, rect.top() - m, 2 * m, rect.height() + 2 * m, p)) {
        parts |= Right;
    }
    parts &= ~disabledParts;
    if (parts) {
        return parts;
    }
    if (preferInterior) {
        return Outside;
    }
    return rect.contains(p) ? Inside : Outside;
}

int RectSelection::beginDrag(QPointF p, int parts)
{
    if (rect.width() != 0 || rect.height() != 0) {
        if (parts == 0) {
            parts = hitTest(p);
        }
        dragState = parts;
    } else {
        rect = QRectF(p.x(), p.y(), 1, 1);
        dragState = TopLeft;
        notifyChanged();
        parts = TopLeft;
    }
    dragState = parts & ~disabledParts;
    if (dragState == 0) {
        return 0;
    }
    grabbed = dragState;
    if (grabbed & Outside) {
        // Grabbing outside stretches the rectangle to the point and grabs the edges it moved.
        int edges = 0;
        if (p.y() < rect.top()) {
            rect.setTop(p.y());
            edges |= Top;
        } else if (p.y() > rect.bottom()) {
            rect.setBottom(p.y());
            edges |= Bottom;
        }
        if (p.x() < rect.left()) {
            rect.setLeft(p.x());
            edges |= Left;
        } else if (p.x() > rect.right()) {
            rect.setRight(p.x());
            edges |= Right;
        }
        grabbed = edges;
    }
    pressPoint = p;
    startRect = rect;
    if (grabbed & Right) {
        const double left = startRect.left();
        startRect.setLeft(startRect.right());
        startRect.setRight(left);
        grabbed = (grabbed & ~Right) | Left;
    }
    if (grabbed & Bottom) {
        const double top = startRect.top();
        startRect.setTop(startRect.bottom());
        startRect.setBottom(top);
        grabbed = (grabbed & ~Bottom) | Top;
    }
    lastPoint = p;
    return dragState;
}

void RectSelection::dragTo(QPointF p, QRectF bounds, bool axisLock, bool square, bool shiftWhole,
                           bool fromCenter)
{
    if (dragState == 0) {
        return;
    }
    const double r = square ? 1.0 : keptRatio;
    const QRectF s = startRect;

    if (shiftWhole && grabbed != Inside) {
        const QPointF d = p - lastPoint;
        pressPoint += d;
        startRect.translate(d);
        rect.translate(d);
        notifyChanged();
        lastPoint = p;
        return;
    }

    rect = s;
    const QRectF b = bounds.isEmpty() ? QRectF(-9999999, -9999999, 99999999, 99999999) : bounds;

    if (grabbed == Inside) {
        double dx = p.x() - pressPoint.x();
        double dy = p.y() - pressPoint.y();
        if (axisLock) {
            if (qAbs(dx) > qAbs(dy)) {
                dy = 0;
            } else {
                dx = 0;
            }
        }
        rect.moveTo(limit(s.left() + dx, b.left(), b.right() - s.width()),
                    limit(s.top() + dy, b.top(), b.bottom() - s.height()));
    } else if (grabbed & Edges) {
        if (r > 0) {
            resizeKeepingRatio(p, b, grabbed, r, fromCenter);
        } else {
            if (grabbed & Left) {
                double n = s.left() + p.x() - pressPoint.x();
                bool done = false;
                if (fromCenter) {
                    const double mirrored = s.right() - (n - s.left());
                    if (mirrored > b.right()) {
                        n = s.right() - b.right() + s.left();
                    } else if (mirrored < b.left()) {
                        n = s.right() - b.left() + s.left();
                    }
                    const double c = (s.left() + s.right()) / 2;
                    if ((n - c) * (s.left() - c) < 0) {
                        rect.setLeft(2 * c - n);
                        rect.setRight(n);
                        done = true;
                    }
                }
                if (!done) {
                    n = limit(n, b.left(), b.right());
                    if (s.width() < 0) {
                        rect.setLeft(n);
                    } else if (n > s.right()) {
                        rect.setLeft(s.right() - 1);
                        rect.setRight(n);
                    } else {
                        rect.setLeft(n);
                        rect.setRight(s.right());
                    }
                }
            }
            if (grabbed & Top) {
                double n = s.top() + p.y() - pressPoint.y();
                bool done = false;
                if (fromCenter) {
                    const double mirrored = s.bottom() - (n - s.top());
                    if (mirrored > b.bottom()) {
                        n = s.bottom() - b.bottom() + s.top();
                    } else if (mirrored < b.top()) {
                        n = s.bottom() - b.top() + s.top();
                    }
                    const double c = (s.top() + s.bottom()) / 2;
                    if ((n - c) * (s.top() - c) < 0) {
                        rect.setTop(2 * c - n);
                        rect.setBottom(n);
                        done = true;
                    }
                }
                if (!done) {
                    n = limit(n, b.top(), b.bottom());
                    if (s.height() < 0) {
                        rect.setTop(n);
                    } else if (n > s.bottom()) {
                        rect.setTop(s.bottom() - 1);
                        rect.setBottom(n);
                    } else {
                        rect.setTop(n);
                        rect.setBottom(s.bottom());
                    }
                }
            }
        }
        if (fromCenter) {
            const double left = rect.left();
            const double top = rect.top();
            if (grabbed & Left) {
                rect.setRight(s.right() - (left - s.left()));
            }
            if (grabbed & Top) {
                rect.setBottom(s.bottom() - (top - s.top()));
            }
        }
        clampLeftTop(b, square, grabbed);

        double x1 = qMin(rect.left(), rect.right());
        double x2 = qMax(rect.left(), rect.right());
        double y1 = qMin(rect.top(), rect.bottom());
        double y2 = qMax(rect.top(), rect.bottom());
        if (x1 == x2) {
            x2 += 1;
        }
        if (y1 == y2) {
            y2 += 1;
        }
        rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));

        if (qMin(rect.width(), rect.height()) < minSide) {
            if (square) {
                if (rect.height() > rect.width()) {
                    const double side = qMax(minSide, rect.width());
                    rect.setWidth(side);
                    rect.setHeight(side / r);
                } else {
                    const double side = qMax(minSide, rect.height());
                    rect.setHeight(side);
                    rect.setWidth(side * r);
                }
            } else {
                rect.setWidth(qMax(minSide, rect.width()));
                rect.setHeight(qMax(minSide, rect.height()));
            }
        }

        rect = RectUtils::MoveInside(rect, b);
    } else {
        rect = s;
    }
    notifyChanged();
    lastPoint = p;
}

void RectSelection::resizeKeepingRatio(QPointF p, QRectF b, int grabbedParts, double r, bool fromCenter)
{
    const double dx = p.x() - pressPoint.x();
    const double dy = p.y() - pressPoint.y();
    const QRectF s = startRect;

    if (grabbedParts == Left) {
        const double n = s.left() + dx;
        rect.setLeft(n);
        rect.setBottom(s.top() + qAbs(s.right() - n) / r);
        if (fromCenter) {
            double mirrored = s.right() - (n - s.left());
            if (mirrored > b.right()) {
                rect.setLeft(s.left() + (s.right() - b.right()));
                mirrored = b.right();
            }
            rect.setRight(mirrored);
            rect.setHeight(qAbs(rect.width()) / r);
        }
    } else if (grabbedParts == Top) {
        const double n = s.top() + dy;
        rect.setTop(n);
        rect.setRight(s.left() + qAbs(s.bottom() - n) * r);
        if (fromCenter) {
            double mirrored = s.bottom() - (n - s.top());
            if (mirrored > b.bottom()) {
                rect.setTop(s.top() + (s.bottom() - b.bottom()));
                mirrored = b.bottom();
            }
            rect.setBottom(mirrored);
            rect.setWidth(qAbs(rect.height()) * r);
        }
    } else if (grabbedParts == TopLeft) {
        const double sx = s.right() > s.left() + dx ? 1 : -1;
        const double sy = s.bottom() > s.top() + dy ? 1 : -1;
        double newLeft;
        double signedHeight;
        if (qAbs(dy) * r < qAbs(dx)) {
            const double w = qAbs(s.right() - (s.left() + dx));
            newLeft = s.right() - sx * w;
            signedHeight = w / r * sy;
        } else {
            const double h = qAbs(s.bottom() - (s.top() + dy));
            newLeft = s.right() - h * r * sx;
            signedHeight = sy * h;
        }
        const double newTop = s.bottom() - signedHeight;
        rect.setLeft(newLeft);
        rect.setTop(newTop);
        if (fromCenter) {
            double l = newLeft - s.left();
            double a = newTop - s.top();
            bool reduced = false;
            if (s.right() - l > b.right()) {
                l = s.right() - b.right();
                reduced = true;
            }
            if (s.bottom() - a > b.bottom()) {
                a = s.bottom() - b.bottom();
                reduced = true;
            }
            if (reduced) {
                // Both displacements keep the ratio: the smaller one wins.
                if (qAbs(a) > qAbs(l / r)) {
                    a = signOf(a) * qAbs(l / r);
                } else {
                    l = signOf(l) * qAbs(a * r);
                }
            }
            rect.setLeft(s.left() + l);
            rect.setTop(s.top() + a);
            rect.setRight(s.right() - l);
            rect.setBottom(s.bottom() - a);
        }
    }
}

void RectSelection::clampLeftTop(QRectF b, bool square, int grabbedParts)
{
    double n = limit(rect.left(), b.left(), b.right());
    if (n != rect.left()) {
        const double oldHeight = rect.height();
        rect.setLeft(n);
        if (square) {
            const double h = qAbs(rect.width()) * signOf(oldHeight);
            if (grabbedParts & Top) {
                rect.setTop(rect.bottom() - h);
            } else {
                rect.setBottom(rect.top() + h);
            }
        }
    }
    n = limit(rect.top(), b.top(), b.bottom());
    if (n != rect.top()) {
        const double oldWidth = rect.width();
        rect.setTop(n);
        if (square) {
            const double w = qAbs(rect.height()) * signOf(oldWidth);
            if (grabbedParts & Left) {
                rect.setLeft(rect.right() - w);
            } else {
                rect.setRight(rect.left() + w);
            }
        }
    }
}
