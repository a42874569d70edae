#pragma once

#include "saving/PaintFlagsScene.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>

class QGraphicsView;

// The scene of every annotation canvas. Besides the items it carries what annotations and their
// edit manager share: the z counter for new annotations, the render z-limit and paint flags of
// a running export, the last seen modifier keys, buttons and cursor position, and a cached
// rendering of the canvas background. Its owner sets the canvas rectangle as the dynamic
// property "SceneRect" (QRectF). GUI thread only.
class TrigerGraphicScene : public PaintFlagsScene
{
    Q_OBJECT
public:
    static constexpr double kInitialTopZValue = 65536.0;
    static constexpr double kNoRenderZLimit = 99999999.0;
    // Items at or above this z value form the tool-tip layer.
    static constexpr double kToolTipZValue = 262144.0;

    explicit TrigerGraphicScene(QGraphicsView* view);
    ~TrigerGraphicScene() override;

    QGraphicsView* view() const { return mView; }

    double nextTopZValue();
    double topZValue() const { return mTopZValue; }
    void raiseTopZValue(double z);

    double pixelRatioAt(QPointF scenePoint) const;
    void syncMousePos();
    QPointF mousePos() const { return mMousePos; }
    Qt::MouseButtons mouseButtons() const { return Qt::MouseButtons(mMouseButtons); }

    bool isAltPressed() const { return mAltPressed; }
    bool isShiftPressed() const { return mShiftPressed; }
    bool isSpacePressed() const { return mSpacePressed; }
    // A shortcut took the key, so its release may never come here.
    void resetKeyStates();

    bool isTransparentBackground() const { return mTransparentBackground; }
    void setTransparentBackground(bool transparent);
    bool isTransparentAreaHitTest() const { return mTransparentAreaHitTest; }
    void setTransparentAreaHitTest(bool on);

    // The canvas without annotations and selection, rendered on first use.
    QPixmap backgroundPixmap();
    // Taken only at device pixel ratio 1.0, so that pixel lookups stay on the canvas grid.
    void setBackgroundPixmap(const QPixmap& pixmap);
    void clearBackgroundPixmap();
    // The background colour at a scene point; invalid outside "SceneRect".
    QColor colorAt(QPointF scenePoint);

    // The canvas below z limit, for the magnifier, mosaic and blur kinds.
    QPixmap renderMagnifierSource(double zLimit, QSize size, QRectF region);
    QPixmap renderMosaicSource(double zLimit, QSize size, QRectF region, int extraFlags);
    QBrush blurBrush(double radius, double zLimit, QRectF region);
    // What blurBrush blurs: the canvas below zLimit over region (premultiplied); null when
    // nothing renders. Shrunk `shrunkBy` times on each side for a draft (smoothly, not exactly).
    QImage blurSource(double zLimit, QRectF region, int shrunkBy = 1);
    // Rows [top, bottom) of blurSource(zLimit, region) painted into `target`, which has its size:
    // a large source made a part at a time. May run inside a rendering of the scene.
    void blurSourceRows(double zLimit, QRectF region, QImage& target, int top, int bottom);
    // The blur kernel of a radius: round(2 x radius) made odd.
    static int blurKernelSize(double radius);
    QBrush mosaicBrush(double cellSize, double zLimit, QRectF region);
    // The two brushes from the canvas below as rendered over `region` already (blurSource's
    // picture, or a part of a larger one): many brushes cut from one rendering.
    static QBrush mosaicBrushOf(QImage below, double cellSize, QRectF region);
    static QBrush blurBrushOf(QImage below, double radius);

    void updateItemCursor();

    double renderZLimit() const { return mRenderZLimit; }

signals:
    void sigFocusItemChanged(QGraphicsItem* newFocusItem, QGraphicsItem* oldFocusItem,
                             Qt::FocusReason reason);
    void sigSceneMouseUpdate(QPointF newPt, QPointF oldPt);
    void sigSceneMousePress(QGraphicsSceneMouseEvent* event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    // Whether Qt gives the focus to an item under the press (the topmost enabled focusable one).
    bool focusTakerAt(const QGraphicsSceneMouseEvent* event) const;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void drawItems(QPainter* painter, int numItems, QGraphicsItem* items[],
                   const QStyleOptionGraphicsItem options[], QWidget* widget) override;

private:
    void takeModifiers(Qt::KeyboardModifiers modifiers);
    bool keepWhenRendering(QGraphicsItem* item) const;
    QPixmap renderBelow(double zLimit, QSize size, QRectF region, int flags);
    template <class Render> auto withRenderZLimit(double zLimit, Render render);
    QRectF canvasRect() const;

    QPointF mMousePos;
    bool mAltPressed = false;
    bool mShiftPressed = false;
    bool mSpacePressed = false;
    int mMouseButtons = 0;
    double mTopZValue = kInitialTopZValue;
    QPixmap mBackgroundPixmap;
    QImage mBackgroundImage; // mBackgroundPixmap as an image, for colour lookups
    bool mTransparentBackground = false;
    bool mTransparentAreaHitTest = false;
    QGraphicsView* mView = nullptr;
    double mRenderZLimit = kNoRenderZLimit;
};
