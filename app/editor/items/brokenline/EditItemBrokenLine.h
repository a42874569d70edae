#pragma once

#include "editor/items/line/EditItemLine.h"

struct EditItemMeta;

// The broken line: any number of points, straight or one smooth curve, with optional arrow
// heads at both ends, or a filled area bounded by the points.
class EditItemBrokenLine : public EditItemLine
{
public:
    static const QString kKindName;

    EditItemBrokenLine(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemBrokenLine(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemBrokenLine() override;

    void initParams() override;
    void saveParamsToConfig() override;
    void buildLinePath(const QVector<QPointF>& points) override;

    bool isFill() const;
    // Head types outside the table read as none.
    int startArrowType() const;
    int endArrowType() const;

    // How many pen widths the rubber band must reach past the last point before it shows, so
    // that the end head never folds back over the line.
    static double headLengthFactor(int headType);

    static EditItemMeta* meta();
    static EditItem* create(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
};
