#include "editor/items/magnifier/MagnifierLinkLineItem.h"

#include "editor/items/magnifier/MagnifierShapes.h"
#include "saving/PaintFlags.h"

#include <QPainter>

MagnifierLinkLineItem::MagnifierLinkLineItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setZValue(0.5);
}

void MagnifierLinkLineItem::setState(const State& state)
{
    prepareGeometryChange();
    mState = state;
    update();
}

QRectF MagnifierLinkLineItem::boundingRect() const
{
    if (mState.style == None || mState.sourceRect.isEmpty() || mState.displayRect.isEmpty()) {
        return QRectF();
    }
    const double grow = 2 * mState.pen.widthF() + 5;
    return mState.sourceRect.united(mState.displayRect).adjusted(-grow, -grow, grow, grow);
}

QPointF MagnifierLinkLineItem::displayBorderPoint(QPointF target) const
{
    return MagnifierShapes::borderPoint(mState.displayRect, mState.ellipse, mState.displayRadius, target);
}

void MagnifierLinkLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mState.style == None || mState.sourceRect.isEmpty() || mState.displayRect.isEmpty() ||
        MagnifierShapes::sceneHasPaintFlag(this, QPainterFlag::NoMagnifierSubItems)) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(mState.pen);
    painter->setBrush(Qt::NoBrush);
    const QPointF source = mState.sourceRect.center();
    if (mState.style == BorderToBorder) {
        const QPointF from = MagnifierShapes::borderPoint(mState.sourceRect, mState.ellipse, mState.sourceRadius,
                                                          mState.displayRect.center());
        painter->drawLine(from, displayBorderPoint(source));
    } else {
        painter->drawLine(source, displayBorderPoint(source));
        if (mState.style == CentreLineWithDot) {
            const double r = 2 * mState.pen.widthF();
            painter->setPen(Qt::NoPen);
            painter->setBrush(mState.pen.color());
            painter->drawEllipse(source, r, r);
        }
    }
    painter->restore();
}
