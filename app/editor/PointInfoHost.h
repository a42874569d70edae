#pragma once

#include <QPoint>
#include <QPointF>
#include <QPointer>

#include <functional>

class PointInfoLoupe;
class QGraphicsView;
class TrigerGraphicScene;

// The loupe of one view: made when switched on, fed with the cursor's place in the view, hidden
// while the cursor is outside the view, deleted when switched off or with its holder. The
// editor's views and the pin's view each hold one.
class PointInfoHost
{
public:
    // The canvas point the loupe enlarges for a point of the view; the view point itself when
    // the view shows its scene one to one.
    using CanvasMap = std::function<QPointF(QPoint viewPos)>;

    explicit PointInfoHost(QGraphicsView* view, CanvasMap canvasMap = CanvasMap());
    ~PointInfoHost();
    PointInfoHost(const PointInfoHost&) = delete;
    PointInfoHost& operator=(const PointInfoHost&) = delete;

    // The canvas shown; without one the view's scene when it is an annotation scene.
    void setScene(TrigerGraphicScene* scene) { mScene = scene; }

    void setVisible(bool visible);
    bool isVisible() const { return !mLoupe.isNull(); }
    void setPos(QPoint viewPos);
    void refresh();
    void setOrigin(QPoint origin, bool global);
    QPoint origin() const { return mOrigin; }
    bool copyColor();
    bool copyCoordinate();
    bool switchColorFormat();

    // Enter and leave of the view: the loupe shows only while the cursor is inside.
    void setMouseInside(bool inside);
    bool isMouseInside() const { return mMouseInside; }

    PointInfoLoupe* loupe() const;

private:
    TrigerGraphicScene* canvas() const;
    void feed();

    QGraphicsView* mView;
    CanvasMap mCanvasMap;
    TrigerGraphicScene* mScene = nullptr;
    QPointer<PointInfoLoupe> mLoupe;
    QPoint mOrigin;
    bool mGlobal = false;
    QPoint mPos;
    bool mMouseInside = false;
};
