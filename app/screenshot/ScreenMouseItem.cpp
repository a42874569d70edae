#include "screenshot/ScreenMouseItem.h"

#include "screenmanager/JuxCursorPixmap.h"
#include "screenshot/ScreenPixmapItem.h"

#include <QPainter>

ScreenMouseItem::ScreenMouseItem(QGraphicsItem* parent) : QGraphicsItem(parent) {}

QRectF ScreenMouseItem::boundingRect() const
{
    return mCursor ? QRectF(mCursor->rect()) : QRectF();
}

void ScreenMouseItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!mCursor || !mCursor->hasCursor()) {
        return;
    }
    const QPixmap& patch = mCursor->getMousePixmap();
    if (patch.isNull()) {
        return;
    }
    painter->drawPixmap(mCursor->rect().topLeft(), patch);
}

void ScreenMouseItem::resetCursor()
{
    prepareGeometryChange();
    mCursor.reset();
    hide();
}

void ScreenMouseItem::setCursor(QSharedPointer<JuxCursorPixmap> cursor)
{
    prepareGeometryChange();
    mCursor = cursor;
}

void ScreenMouseItem::prepareCursorPixmap(const QList<ScreenPixmapItem*>& screens)
{
    if (!mCursor || !mCursor->hasCursor() || !mCursor->getMousePixmap().isNull()) {
        return;
    }
    for (ScreenPixmapItem* screen : screens) {
        if (!screen->rect().contains(mCursor->pos()) || !screen->hasPicture()) {
            continue;
        }
        QPixmap patch = screen->pictureOf(mCursor->rect());
        mCursor->drawTo(patch, QPoint(0, 0));
        mCursor->getMousePixmap() = patch;
        update();
        return;
    }
}
