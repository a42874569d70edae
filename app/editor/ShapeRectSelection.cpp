#include "editor/ShapeRectSelection.h"

#include "editor/EditItemCustomShape.h"

#include <QLineF>
#include <QRectF>

ShapeRectSelection::ShapeRectSelection(EditItemCustomShape* owner) : mOwner(owner)
{
    keptRatio = -1;
    minSide = 0;
    handleMargin = 8;
    interiorCursor = Qt::ForbiddenCursor;
}

void ShapeRectSelection::refreshHandles()
{
    mHandles.clear();
    mHandles.insert(TopLeft, rect.topLeft());
    mHandles.insert(TopRight, rect.topRight());
    mHandles.insert(BottomRight, rect.bottomRight());
    mHandles.insert(BottomLeft, rect.bottomLeft());
    mHandles.insert(Top, QPointF(rect.center().x(), rect.top()));
    mHandles.insert(Left, QPointF(rect.left(), rect.center().y()));
    mHandles.insert(Right, QPointF(rect.right(), rect.center().y()));
    mHandles.insert(Bottom, QPointF(rect.center().x(), rect.bottom()));
}

int ShapeRectSelection::hitTest(QPointF p) const
{
    mGrabbedPart = Inside;
    if (!mOwner || !mOwner->hasFocus()) {
        return mGrabbedPart;
    }
    const double f = mOwner->screenToSceneFactor();
    const double side = EditItemCustomShape::kSquareHandleSize * f;
    for (auto it = mHandles.constBegin(); it != mHandles.constEnd(); ++it) {
        const QRectF square(it.value().x() - side / 2, it.value().y() - side / 2, side, side);
        if (square.contains(p)) {
            mGrabbedPart = it.key();
            return mGrabbedPart;
        }
    }
    const double reach = EditItemCustomShape::kRoundHandleSize * f;
    if (mOwner->pathMode() == EditItemCustomShape::PathRect &&
        !(mOwner->shapeFlags() & EditItemCustomShape::NoRoundHandles)) {
        QPointF corners[4];
        if (mOwner->roundHandlePositions(&corners[0], &corners[1], &corners[2], &corners[3])) {
            for (const QPointF& corner : corners) {
                if (QLineF(corner, p).length() < reach) {
                    mGrabbedPart = PartRoundRadius;
                    return mGrabbedPart;
                }
            }
        }
    }
    if (mOwner->pathMode() == EditItemCustomShape::PathEllipse &&
        !(mOwner->shapeFlags() & EditItemCustomShape::NoSectorHandles)) {
        const ShapeSectorGeometry::SectorHandles h = mOwner->sectorHandles();
        if (QLineF(h.sweepHandle, p).length() < reach) {
            mGrabbedPart = PartSectorSweep;
            return mGrabbedPart;
        }
        if (!h.fullEllipse && QLineF(h.startHandle, p).length() < reach) {
            mGrabbedPart = PartSectorStart;
            return mGrabbedPart;
        }
        if (!h.fullEllipse && QLineF(h.innerHandle, p).length() < reach) {
            mGrabbedPart = PartSectorInnerRadius;
            return mGrabbedPart;
        }
    }
    if (!rect.contains(p) && !(mOwner->shapeFlags() & EditItemCustomShape::NoRotation)) {
        mGrabbedPart = PartRotate;
        return mGrabbedPart;
    }
    return mGrabbedPart;
}
