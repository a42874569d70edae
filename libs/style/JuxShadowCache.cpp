#include "style/JuxShadowCache.h"

#include "style/BlurImage.h"

#include <QPainter>
#include <QPainterPath>

void JuxShadowCache::generateShadowCache(const QPainterPath& path, int blurRadius, QColor color)
{
    const QRectF bounds = path.boundingRect();
    const QSize size = bounds.size().toSize() + QSize(4 * blurRadius, 4 * blurRadius);
    offset = bounds.topLeft() - QPointF(2 * blurRadius, 2 * blurRadius);

    const double luminance = 0.299 * color.redF() + 0.587 * color.greenF() + 0.114 * color.blueF();
    const QColor halo = luminance > 0.5 ? QColor(0, 0, 0, 80) : QColor(255, 255, 255, 60);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-offset);
        painter.fillPath(path, halo);
    }
    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    velmo::style::blurOnto(&painter, image, blurRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.translate(-offset);
    painter.fillPath(path, color);
}

void JuxShadowCache::paintTo(QPainter* painter)
{
    if (pixmap.isNull()) {
        return;
    }
    painter->drawPixmap(offset, pixmap);
}
