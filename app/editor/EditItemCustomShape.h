#pragma once

#include "editor/EditItem.h"
#include "editor/ShapeSectorGeometry.h"

#include <QCursor>
#include <QGraphicsItem>
#include <QLineF>
#include <QPainterPath>
#include <QPen>

#include <memory>

class ShapeRectSelection;

// The base of the annotation kinds whose outline is a rectangle, rounded rectangle, ellipse or
// elliptic sector inside a rotatable rectangle. It draws a new shape by dragging and edits it
// by its handles, a rotation ring, the wheel and the arrow keys. The rectangle lives in item
// coordinates; the rotation is always rebuilt from "Angle".
class EditItemCustomShape : public EditItem, public QGraphicsItem
{
public:
    enum ShapeFlag
    {
        NotEditable = 1,
        HoverOutlineOnly = 2,
        NoRoundHandles = 8,
        NoSectorHandles = 16,
        NoRotation = 32,
    };
    enum PathMode
    {
        PathRect = 2,
        PathEllipse = 3,
    };

    // Screen pixels of the square handles and the round handles.
    static constexpr double kSquareHandleSize = 8.0;
    static constexpr double kRoundHandleSize = 10.0;

    EditItemCustomShape(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    EditItemCustomShape(QPointF scenePos, const QString& kindName, TrigerGraphicEditManage* manage);
    ~EditItemCustomShape() override;

    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;
    bool supportsAltDragCopy() const override { return true; }
    bool isCreating() const override { return mDragging; }
    bool isEditable() const override { return !(mShapeFlags & NotEditable); }
    bool offsetBy(QPoint offset, bool resize) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void shiftWheelEvent(QGraphicsSceneWheelEvent* event) override;
    void altWheelEvent(QGraphicsSceneWheelEvent* event) override;

    virtual void preparePainter(QPainter* painter);
    virtual QPen pen() const;
    virtual void paintDecoration(QPainter* painter, const QPainterPath& outline, bool thinOutline);
    virtual void onRoundRadiusChanged(double) {}

    QRectF boundingRect() const override { return mBoundingRect; }
    QPainterPath shape() const override { return mHitPath; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    double angle() const;
    bool isFilling() const;
    int pathMode() const;
    double roundRadius() const;
    double sectorStart() const;
    double sectorSweep() const;
    double sectorInnerRadius() const;

    QRectF selectionRect() const;
    void setSelectionRect(const QRectF& rect);
    void storeSelectionRect(const QRectF& rect);
    void setAngle(double angle);
    void applyRotation(double angle);
    double effectiveRoundRadius() const;
    bool roundHandlePositions(QPointF* topLeft, QPointF* topRight, QPointF* bottomRight, QPointF* bottomLeft) const;
    // The start, sweep and inner-radius handles of an ellipse or sector.
    ShapeSectorGeometry::SectorHandles sectorHandles() const;
    void refreshHandles();
    // Subclasses whose bounds depend on more than the outline extend it; they must keep the
    // rule that a bounding rectangle changes only right after prepareGeometryChange().
    virtual void updateShape();
    QPainterPath outlinePath() const;
    QPainterPath mappedShapePath(bool withTransform) const;
    // Drags the new shape's grabbed corner to a scene point and releases it.
    void simulateDragTo(QPointF scenePos);
    // Ends the creation drag without a release: for shapes their owner places by rectangle.
    void endDragging();

    int shapeFlags() const { return mShapeFlags; }
    void setShapeFlags(int flags) { mShapeFlags = flags; }
    ShapeRectSelection* selection() const { return mSelection.get(); }
    // The point of the ellipse inscribed in rect at parameter t (degrees).
    static QPointF ellipsePoint(const QRectF& rect, double t);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    // Commits the item's pending changes to the undo stack when its manager lives.
    void commitToUndo();

private:
    struct PathCache
    {
        int pathMode = -1;
        double sweep = 0;
        double start = 0;
        double innerRadius = 0;
        double roundRadius = 0;
        QRectF rect;
        QPainterPath path;
    };
    struct RotationDrag
    {
        QPointF centre;
        double startAngle = 0;
        QLineF pressLine;
    };
    struct SectorDrag
    {
        QRectF rect;
        ShapeSectorGeometry::SectorHandles handles;
        double start = 0;
        double sweep = 1;
        double innerRadius = 0;
        ShapeSectorGeometry::SweepDrag winding;
        int part = 0;
    };
    struct RoundRadiusDrag
    {
        QRectF rect;
        QPointF pressPos;
        int corner = 0;
    };

    void initShape();
    void onSelectionChanged();
    double handleFactor() const { return screenToSceneFactor(); }
    QCursor cursorForPart(int part, QPointF scenePos) const;
    static Qt::CursorShape plainCursorForPart(int part);
    void dragSector(QPointF itemPos, bool snap);
    void paintRoundAndSectorHandles(QPainter* painter, const QColor& theme, double f);

    std::unique_ptr<ShapeRectSelection> mSelection;
    mutable PathCache mPathCache;
    std::unique_ptr<RotationDrag> mRotationDrag;
    std::unique_ptr<RoundRadiusDrag> mRoundRadiusDrag;
    std::unique_ptr<SectorDrag> mSectorDrag;
    QRectF mBoundingRect;
    QPainterPath mHitPath;
    bool mDragging = false;
    int mShapeFlags = 0;
};
