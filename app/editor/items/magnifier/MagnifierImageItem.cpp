#include "editor/items/magnifier/MagnifierImageItem.h"

#include "editor/items/magnifier/EditItemMagnifier.h"
#include "editor/items/magnifier/MagnifierShapes.h"
#include "saving/PaintFlags.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include <cmath>

MagnifierImageItem::MagnifierImageItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setFlag(QGraphicsItem::ItemStacksBehindParent, false);
    setZValue(1);
    setCacheMode(QGraphicsItem::NoCache);
    mShadow = new QGraphicsDropShadowEffect();
    mShadow->setBlurRadius(25);
    mShadow->setColor(QColor(134, 134, 134, 255));
    mShadow->setOffset(3, 3);
    mShadow->setEnabled(false);
    setGraphicsEffect(mShadow);
}

void MagnifierImageItem::setState(const State& state)
{
    mState = state;
    prepareGeometryChange();
    update();
}

void MagnifierImageItem::setShadowEnabled(bool on)
{
    if (mShadow->isEnabled() != on) {
        prepareGeometryChange();
        mShadow->setEnabled(on);
    }
}

bool MagnifierImageItem::isShadowEnabled() const
{
    return mShadow->isEnabled();
}

QRectF MagnifierImageItem::boundingRect() const
{
    if (mState.displayRect.isEmpty()) {
        return QRectF();
    }
    double e = 0;
    if (mShadow->isEnabled()) {
        e = qMax(std::abs(mShadow->offset().x()), std::abs(mShadow->offset().y())) + mShadow->blurRadius();
    }
    const double grow = qMax(mState.pen.widthF(), e) + 2;
    return mState.displayRect.adjusted(-grow, -grow, grow, grow);
}

void MagnifierImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mState.displayRect.isEmpty() || MagnifierShapes::sceneHasPaintFlag(this, QPainterFlag::NoMagnifierSubItems)) {
        return;
    }
    if (!mState.live && !mState.prerendered.isNull()) {
        painter->drawPixmap(mState.displayRect.toRect(), mState.prerendered);
        return;
    }
    paintLive(painter);
}

void MagnifierImageItem::paintLive(QPainter* painter)
{
    auto* magnifier = dynamic_cast<EditItemMagnifier*>(parentItem());
    QPixmap picture;
    QRectF pictureRect;
    QRectF targetRect;
    if (magnifier && !mState.sourceRect.isEmpty() && magnifier->pictureMapping(&pictureRect, &targetRect)) {
        picture = magnifier->sourcePixmap();
    }
    EditItemMagnifier::paintPicture(painter, picture, pictureRect, targetRect, mState.displayRect, mState.pathMode,
                                    mState.roundRadius, mState.pen, mState.smooth);
}
