#include "editor/items/eraser/EraserPen.h"

#include "editor/TrigerGraphicScene.h"

#include <QGraphicsItem>
#include <QPainter>

namespace EraserPen {

QPen storedPen(double width)
{
    return QPen(QBrush(Qt::white), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen erasePen(const QPen& stored, TrigerGraphicScene* scene, const QGraphicsItem* item)
{
    QPen p = stored;
    if (!scene || scene->isTransparentBackground()) {
        p.setBrush(QBrush(Qt::transparent));
        return p;
    }
    QBrush texture(scene->backgroundPixmap());
    // The texture starts at the canvas corner ("SceneRect"); the item paints in its own coordinates.
    const QPointF origin = scene->property("SceneRect").toRectF().topLeft() - (item ? item->scenePos() : QPointF());
    texture.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
    p.setBrush(texture);
    return p;
}

void prepareEraseMode(QPainter* painter, const TrigerGraphicScene* scene)
{
    if (!scene || scene->isTransparentBackground()) {
        painter->setCompositionMode(QPainter::CompositionMode_Clear);
        painter->setRenderHint(QPainter::Antialiasing, true);
        return;
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, true);
}

} // namespace EraserPen
