#pragma once

#include "base/RectSelection.h"

#include <QMap>
#include <QPointF>

class EditItemCustomShape;

// The rectangle of a shape annotation with its own handles: eight square handles, the rounded
// corner and sector handles of the owning shape, and a rotation ring outside the rectangle.
class ShapeRectSelection : public RectSelection
{
public:
    enum ShapePart
    {
        PartRoundRadius = 32769,
        PartRotate = 32770,
        PartSectorSweep = 32771,
        PartSectorStart = 32772,
        PartSectorInnerRadius = 32773,
    };

    explicit ShapeRectSelection(EditItemCustomShape* owner);

    // Also remembered as the grabbed part.
    int hitTest(QPointF p) const override;
    void refreshHandles();

    const QMap<int, QPointF>& handles() const { return mHandles; }
    int grabbedPart() const { return mGrabbedPart; }

private:
    EditItemCustomShape* mOwner;
    mutable int mGrabbedPart = 0;
    QMap<int, QPointF> mHandles;
};
