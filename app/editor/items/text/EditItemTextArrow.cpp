// The text box's arrow: switching it on and off, its path, the tip handle and its painting.
#include "editor/items/text/EditItemText.h"

#include "editor/EditItemCtrlRect.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/arrow/MarkArrowConfig.h"
#include "editor/items/text/TextArrowGeometry.h"

#include <QLineF>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

void EditItemText::toggleArrow()
{
    const QPointF tip = getParam(QStringLiteral("ArrowPos")).toPointF();
    if (mArrowShown) {
        mRememberedTip = tip;
        setArrowPos(QPointF(0, 0));
    } else {
        setParam(QStringLiteral("ArrowLineShape"), MarkArrowConfig::instance().lineShape);
        if (std::hypot(mRememberedTip.x(), mRememberedTip.y()) > 0.1) {
            setArrowPos(mRememberedTip);
        } else {
            const double h = lineHeight();
            setArrowPos(
                QPointF(document()->idealWidth() + 2 * h, QGraphicsTextItem::boundingRect().height() / 2));
        }
    }
    updateArrowPath();
    prepareGeometryChange();
    update();
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->unredo()->commit(this);
    }
}

void EditItemText::updateArrowPath()
{
    const QPointF tip = getParam(QStringLiteral("ArrowPos")).toPointF();
    prepareGeometryChange();
    mArrowShown = std::hypot(tip.x(), tip.y()) > 0.1;
    mTextRect = computeTextRect();
    if (mArrowShown) {
        mArrowPath = textArrowPath(mTextRect, tip, arrowWidth(),
                                   arrowLineShape(MarkArrowConfig::instance().lineShape), mDraggingArrow);
    } else {
        mArrowPath = QPainterPath();
    }
    updateBounds();
}

bool EditItemText::isOnArrowHandle(QPointF p) const
{
    if (!mArrowShown) {
        return false;
    }
    const QPointF tip = getParam(QStringLiteral("ArrowPos")).toPointF();
    return QLineF(p, tip).length() < handleSide() + 5;
}

void EditItemText::paintArrow(QPainter* painter)
{
    if (!mArrowShown || mArrowPath.isEmpty()) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QColor c = textColor();
    if (arrowLineShape(MarkArrowConfig::instance().lineShape) == 3) {
        painter->setPen(QPen(c, arrowWidth() * 0.382, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
    }
    painter->drawPath(mArrowPath);
    painter->restore();
}

void EditItemText::paintArrowHandle(QPainter* painter)
{
    const double s = viewScale();
    paintPointHandle(painter, getParam(QStringLiteral("ArrowPos")).toPointF(),
                     EditItemCtrlRect::kHandleSize * s, s);
}
