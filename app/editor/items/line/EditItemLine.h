#pragma once

#include "editor/EditItem.h"

#include <QGraphicsItem>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <memory>

class EmbedTextPaths;
class QPainter;

// The base of the kinds drawn as a list of points (arrow, broken line, marker). The points live
// in "PtList" in item coordinates. A new line takes points by press-drag-release or click after
// click, with a rubber band to the pointer; a finished line moves as a whole or point by point.
// The kinds turn the points into the stroked path and the filled outline.
class EditItemLine : public EditItem, public QGraphicsItem
{
public:
    enum State
    {
        StateNew = 0,
        StateCreating = 1,
        StateFinished = 2,
    };
    enum HitPart
    {
        HitNothing = -2,
        HitBody = -1,
    };

    static const QString kPtListKey;
    static const QString kPenKey;
    static const QString kMidCtrlPointKey;
    static const QString kStraightCurveModeKey;
    static const QString kEmbedTextKey;
    static const QString kFillPathKey;
    static const QString kLineShapeKey;
    static const QString kStartArrowTypeKey;
    static const QString kEndArrowTypeKey;
    static const QString kMarkBlendModeKey;

    // A saved line: finished at once, and removed when it holds a single point.
    EditItemLine(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    // A new line of a kind whose first point is the scene point.
    EditItemLine(QPointF scenePos, const QString& kindName, TrigerGraphicEditManage* manage);
    ~EditItemLine() override;

    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;
    bool isCreating() const override { return mState == StateCreating; }
    bool offsetBy(QPoint offset, bool modifier) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void ctrlWheelEvent(QGraphicsSceneWheelEvent* event) override;

    // Extra hit areas of a kind.
    virtual void addDecorationShape(QPainterPath& shape);
    // Where the comment of a segment sits: its centre and its angle (degrees, counter-clockwise).
    virtual void segmentTextAnchor(int segment, QPointF* point, double* angle);
    virtual void setState(int state);
    virtual void buildLinePath(const QVector<QPointF>& points);
    virtual QPen pen() const;
    virtual void preparePainter(QPainter* painter);
    virtual bool shiftSnapEnabled(bool shiftHeld) const { return shiftHeld; }

    QRectF boundingRect() const override { return mBoundingRect; }
    QPainterPath shape() const override { return mHitPath; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The points; non-finite points are left out, a value of another type reads as none.
    QVector<QPointF> points() const;
    QPen penParam() const;
    // The control point, or (0, 0) when there is none or it is not a finite point.
    QPointF midCtrlPoint() const;
    bool hasMidCtrlPoint() const;
    QPointF midCtrlPointOrCentre() const;
    int lineShape() const;
    int straightCurveMode() const;

    int state() const { return mState; }
    int maxPoints() const { return mMaxPoints; }
    void setMaxPoints(int count) { mMaxPoints = count; }
    int hitIndex() const { return mHitIndex; }
    QPointF movePoint() const { return mMovePoint; }
    const QPainterPath& linePath() const { return mLinePath; }
    const QPainterPath& fillPath() const { return mFillPath; }
    bool textOnDoubleClick() const { return mTextOnDoubleClick; }

    // -2 nothing, -1 the body, else the index of the point within a handle's reach.
    int hitTest(QPointF pos) const;
    void paintControlPoints(QPainter* painter);
    // Rebuilds the paths, the hit shape and the bounds from the points.
    void updateGeometry();
    // The comments follow their segments and are stored again ("EmbedText").
    void relayoutTexts();
    // The segment comments; null while the line has none.
    EmbedTextPaths* embedTexts() const { return mEmbedTexts.get(); }
    // Opens the comment dialog of a segment.
    void editSegmentText(int segment);
    void updateCacheMode();
    // Where pointer positions are kept: an empty rectangle means anywhere.
    QRectF clampRect() const;
    // Commits the pending changes to the undo stack when the manager still lives.
    void commitChange();

protected:
    void setTextOnDoubleClick(bool on) { mTextOnDoubleClick = on; }
    void setCacheWhenIdle(bool on) { mCacheWhenIdle = on; }
    void setLinePath(const QPainterPath& path) { mLinePath = path; }
    void setFillPath(const QPainterPath& path) { mFillPath = path; }
    void setPoints(const QVector<QPointF>& points);
    // The position snapped with Shift about the centre and kept inside the clamp rectangle.
    QPointF snapAndClamp(QPointF pos, QPointF centre, double step, bool shift) const;
    static bool isShiftHeld(const QGraphicsSceneMouseEvent* event, const TrigerGraphicScene* scene);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void initLine();
    void moveAllPoints(QPointF delta);

    QPainterPath mLinePath;
    QPainterPath mFillPath;
    QPointF mMovePoint;
    QPointF mAnchorPoint;
    QPointF mPressPos;
    QPointF mDragOffset;
    QPointF mLastPointerPos = QPointF(-1, -1);
    bool mTextOnDoubleClick = false;
    int mState = StateNew;
    QPainterPath mHitPath;
    QRectF mBoundingRect;
    int mMaxPoints = 65535;
    int mHitIndex = HitNothing;
    bool mCacheWhenIdle = true;
    std::unique_ptr<EmbedTextPaths> mEmbedTexts;

    EmbedTextPaths* ensureEmbedTexts();
};

// The segment (points i and i + 1) nearest to pos, the first on ties; -1 with fewer than two points.
int nearestSegment(const QVector<QPointF>& points, QPointF pos);
// The point kept inside rect: along the segment from the anchor when the anchor lies inside,
// else by clamping each coordinate.
QPointF clampToRect(QPointF anchor, QPointF point, const QRectF& rect);
