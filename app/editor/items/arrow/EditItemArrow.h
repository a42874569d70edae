#pragma once

#include "editor/items/line/EditItemLine.h"

struct EditItemMeta;

// The arrow: two points in one of ten styles, bent into a curve through a control point that
// is dragged out of the arrow's middle and removed again by a right click.
class EditItemArrow : public EditItemLine
{
public:
    static const QString kKindName;
    static constexpr double kThinStyleWidthFactor = 0.382;

    EditItemArrow(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemArrow(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemArrow() override;

    void initParams() override;
    void saveParamsToConfig() override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void addDecorationShape(QPainterPath& shape) override;
    void segmentTextAnchor(int segment, QPointF* point, double* angle) override;
    void buildLinePath(const QVector<QPointF>& points) override;
    QPen pen() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The drawn style: a stored style outside the ten reads as the first.
    int arrowStyle() const;
    // The line path stroked with the stored pen.
    QPainterPath strokeShape() const;
    // The control point can be shown, hit and dragged.
    bool isControlPointEnabled() const;
    bool isMidPointDragging() const { return mMidPointDragging; }
    double penWidthFactor() const { return mPenWidthFactor; }

    static EditItemMeta* meta();
    static EditItem* create(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);

private:
    bool nearControlPoint(QPointF pos) const;

    double mPenWidthFactor = 1.0;
    bool mMidPointDragging = false;
};
