#include "pins/selection/SelectedGraphicsItem.h"

#include "base/GlobalSettings.h"
#include "platform/kits/VelmoIcon.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

SelectedGraphicsItem::SelectedGraphicsItem()
{
    setZValue(262144);
    setPen(Qt::NoPen);
    setBrush(GlobalSettings::instance().appearance.themeColor);
    setVisible(false);
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    rebuild();
}

void SelectedGraphicsItem::setShown(bool shown)
{
    if (mShown == shown) {
        return;
    }
    mShown = shown;
    setVisible(shown);
}

void SelectedGraphicsItem::setSize(double size)
{
    mSize = size;
    rebuild();
}

void SelectedGraphicsItem::rebuild()
{
    setPolygon(QPolygonF({QPointF(0, 0), QPointF(-mSize, 0), QPointF(0, mSize)}));
}

void SelectedGraphicsItem::placeAtViewCorner(QGraphicsView* view)
{
    if (!view) {
        return;
    }
    setPos(view->mapToScene(view->viewport()->width(), 0));
    rebuild();
}

void SelectedGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (!mShown) {
        return;
    }
    if (scene() && !scene()->views().isEmpty()) {
        const QPointF corner =
            scene()->views().first()->mapToScene(scene()->views().first()->viewport()->width(), 0);
        if (corner != pos()) {
            // Moving inside paint schedules the repaint at the new place.
            setPos(corner);
            return;
        }
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(GlobalSettings::instance().appearance.themeColor);
    painter->drawPolygon(polygon());
    const int half = int(mSize / 2);
    const QPixmap glyph = VelmoIcon::Pixmap(QChar(0xE65E), Qt::white, half);
    if (!glyph.isNull()) {
        painter->drawPixmap(QRect(-half, 0, half, half), glyph);
    }
}
