#include "screenshot/ShotPathRender.h"

#include "saving/PaintFlags.h"
#include "saving/PixmapUtils.h"

#include <QGraphicsScene>
#include <QPainter>

namespace ShotPathRender {

QPixmap renderCutToPath(QGraphicsScene* scene, const QRect& area, const QPainterPath& path)
{
    auto render = [scene, path](QPainter* painter, const QRectF& target, const QRect& source,
                                Qt::AspectRatioMode mode) {
        const int flags = QPainterFlag::GetPaintFlags(scene);
        const QSize size = target.size().toSize();
        QPixmap background(size);
        background.fill(Qt::transparent);
        QPainterFlag::SetPaintFlags(scene, flags | QPainterFlag::NoEditItem);
        {
            QPainter bg(&background);
            scene->render(&bg, QRectF(QPointF(0, 0), target.size()), source, mode);
        }
        QPixmap cut(size);
        cut.fill(Qt::transparent);
        {
            QPainter clip(&cut);
            clip.setRenderHint(QPainter::Antialiasing);
            clip.fillPath(path, Qt::white);
            clip.setCompositionMode(QPainter::CompositionMode_SourceIn);
            clip.drawPixmap(0, 0, background);
        }
        painter->drawPixmap(target.topLeft(), cut);
        QPainterFlag::SetPaintFlags(scene, (flags & ~QPainterFlag::NoEditItem) | QPainterFlag::OnlyEditItem);
        scene->render(painter, target, source, mode);
        QPainterFlag::SetPaintFlags(scene, flags);
    };
    return RenderToPixmap(scene, render, area, 1.0, 1.0, 0, QTransform());
}

} // namespace ShotPathRender
