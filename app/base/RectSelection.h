#pragma once

#include <QPointF>
#include <QRectF>

#include <functional>

// A rectangle that mouse drags move and resize: it finds the part a point grabs (edge band,
// corner, inside, outside) and, while the drag goes on, moves the grabbed edges keeping an
// optional aspect ratio, a minimum side and optional bounds. It draws nothing; coordinates are
// the owner's. Owners read and write the members directly and end a drag by setting
// `dragState` and `grabbed` to 0.
class RectSelection
{
public:
    enum Part
    {
        Top = 0x10,
        Bottom = 0x20,
        Left = 0x40,
        Right = 0x80,
        Inside = 0x100,
        Outside = 0x200,
        TopLeft = Top | Left,
        TopRight = Top | Right,
        BottomLeft = Bottom | Left,
        BottomRight = Bottom | Right,
        Edges = Top | Bottom | Left | Right,
    };

    RectSelection();
    virtual ~RectSelection();

    // The part under p.
    virtual int hitTest(QPointF p) const;

    // Starts a drag; parts 0 lets hitTest decide. Returns the drag state (0: nothing to drag).
    int beginDrag(QPointF p, int parts = 0);
    // An empty bounds means unbounded.
    void dragTo(QPointF p, QRectF bounds, bool axisLock, bool square, bool shiftWhole, bool fromCenter);
    void resizeKeepingRatio(QPointF p, QRectF bounds, int grabbedParts, double ratio, bool fromCenter);
    void clampLeftTop(QRectF bounds, bool square, int grabbedParts);

    // Replaces the rectangle and tells the owner.
    void setRect(const QRectF& r);

    QPointF pressPoint;
    QPointF lastPoint;
    // The rectangle at the press; left/right (top/bottom) swapped when the right (bottom) edge
    // was grabbed, so that every resize moves the left and top edges.
    QRectF startRect;
    int grabbed = 0;
    int preferInterior = 0;
    int dragState = 0;
    int disabledParts = 0;
    QRectF rect;
    double keptRatio = -1;
    double minSide = 0;
    double pixelRatio = 1.0;
    std::function<void()> onChanged;
    Qt::CursorShape interiorCursor = Qt::ForbiddenCursor;
    // How far from an edge on either side a point still grabs it.
    static constexpr double kDefaultHandleMargin = 8;
    double handleMargin = kDefaultHandleMargin;

private:
    void notifyChanged();
};
