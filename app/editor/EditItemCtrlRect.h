#pragma once

#include "editor/EditItemCtrlHandle.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <vector>

class EditItem;
class QGraphicsItem;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QPainter;

// The control box of a rotatable annotation (serial number, text): a frame around the item's
// box and badges on its corners and edges. The owner holds it, calls it from its hover, mouse
// and paint handlers and unites its bounding rectangle into its own. Dragging the frame band
// moves the item, the badges resize, rotate, delete or run a callback. Frame and badges keep
// their size on screen whatever the zoom, the item's scale or the screen's pixel ratio.
class EditItemCtrlRect
{
public:
    enum Part
    {
        PartNone = 0,
        PartMove = 1,
        PartResize = 2,
        PartRotate = 3,
        PartDelete = 4,
        PartCustom = 5,
    };

    explicit EditItemCtrlRect(QGraphicsItem* owner);
    ~EditItemCtrlRect();
    EditItemCtrlRect(const EditItemCtrlRect&) = delete;
    EditItemCtrlRect& operator=(const EditItemCtrlRect&) = delete;

    void addHandle(const EditItemCtrlHandle& handle);
    void addHandle(int x, int y);
    void addRotateHandle(int x, int y);
    void addResizeHandle(int x, int y);

    void setRect(const QRectF& rect);
    QRectF rect() const { return mRect; }
    void updateScale();
    QRectF currentFrameRect();
    QRectF boundingRect();
    QRectF layoutRect() const;
    QRectF handleRect(const EditItemCtrlHandle& handle) const;
    int hitPart(QPointF itemPos);

    bool hoverMove(QGraphicsSceneHoverEvent* event);
    bool mousePress(QGraphicsSceneMouseEvent* event);
    bool mouseMove(QGraphicsSceneMouseEvent* event);
    bool mouseRelease(QGraphicsSceneMouseEvent* event);
    void paint(QPainter* painter);

    double effectiveScale() const { return mEffectiveScale; }
    double pixelRatio() const { return mPixelRatio; }
    int part() const { return mPart; }
    void setMoveByFrame(bool on) { mMoveByFrame = on; }
    void setHandlesOnHoverOnly(bool on) { mHandlesOnHoverOnly = on; }
    const std::vector<std::unique_ptr<EditItemCtrlHandle>>& handles() const { return mHandles; }

    static constexpr int kHandleSize = 8;
    static constexpr int kHandleMargin = 4;

private:
    QTransform ownerTransform() const;
    bool handleHit(const EditItemCtrlHandle& handle, QPointF viewPos, const QTransform& t) const;
    void rotateTo(QGraphicsSceneMouseEvent* event);
    void paintHandles(QPainter* painter, const QTransform& t);

    QRectF mRect;
    QRectF mFrameRect;
    std::vector<std::unique_ptr<EditItemCtrlHandle>> mHandles;
    double mEffectiveScale = 1.0;
    double mPixelRatio = 1.0;
    EditItemCtrlHandle* mHoveredHandle = nullptr;
    QTransform mPressTransform;
    int mPart = PartNone;
    QGraphicsItem* mOwner = nullptr;
    EditItem* mOwnerItem = nullptr;
    QPointF mPressScenePos;
    QPointF mCentreScenePos;
    double mPressSize = 0;
    QPointF mPressItemPos;
    bool mMoveByFrame = true;
    bool mHandlesOnHoverOnly = false;
};
