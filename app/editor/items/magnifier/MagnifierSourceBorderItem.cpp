#include "editor/items/magnifier/MagnifierSourceBorderItem.h"

#include "editor/items/magnifier/MagnifierShapes.h"
#include "saving/PaintFlags.h"

#include <QPainter>

MagnifierSourceBorderItem::MagnifierSourceBorderItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setZValue(2);
}

void MagnifierSourceBorderItem::setState(const State& state)
{
    prepareGeometryChange();
    mState = state;
    update();
}

QRectF MagnifierSourceBorderItem::boundingRect() const
{
    if (mState.rect.isEmpty()) {
        return QRectF();
    }
    const double grow = 5 + (mState.showHandles ? qMax(mState.handleSize, mState.pen.widthF()) : mState.pen.widthF());
    return mState.rect.adjusted(-grow, -grow, grow, grow);
}

void MagnifierSourceBorderItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const bool focused = hasFocus() || (parentItem() && parentItem()->hasFocus());
    if (!focused || mState.rect.isEmpty() || MagnifierShapes::sceneHasPaintFlag(this, QPainterFlag::NoItemBoard)) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const bool outline = !(mState.created && (mState.style == 1 || mState.style == 2 || mState.style == 4)) ||
                         mState.showHandles;
    if (outline && mState.style != 3) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(Qt::white, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
        painter->drawPath(MagnifierShapes::shapePath(mState.rect, mState.ellipse == 1, mState.roundRadius));
    }
    if (mState.showHandles) {
        paintHandles(painter);
    }
    painter->restore();
}

void MagnifierSourceBorderItem::paintHandles(QPainter* painter)
{
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QColor blue(0, 120, 215);
    const QColor fill = mState.thinPen ? blue : QColor(Qt::white);
    const QRectF& r = mState.rect;
    const QPointF points[] = {r.topLeft(),     QPointF(r.center().x(), r.top()),    r.topRight(),
                              QPointF(r.right(), r.center().y()), r.bottomRight(), QPointF(r.center().x(), r.bottom()),
                              r.bottomLeft(),  QPointF(r.left(), r.center().y())};
    const double s = mState.handleSize;
    for (const QPointF& p : points) {
        const QRectF square(p.x() - s / 2, p.y() - s / 2, s, s);
        painter->setBrush(fill);
        if (mState.thinPen) {
            painter->drawEllipse(square);
        } else {
            painter->drawRect(square);
            painter->save();
            painter->setPen(Qt::NoPen);
            painter->setBrush(blue);
            painter->drawEllipse(p, 2, 2);
            painter->restore();
        }
    }
}
