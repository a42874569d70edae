#include "utils/PixmapDecoration.h"

#include "utils/JuxPathPainterBlur.h"
#include "utils/JuxPathPainterOutside.h"

#include <QPainter>

namespace {

QPixmap decorate(const QPixmap& source, JuxPathPainter& decoration, QPainterPath path, double size)
{
    path.translate(QPointF(size, size) - path.boundingRect().topLeft());
    decoration.setPath(path);
    const double ratio = source.devicePixelRatio();
    const int margin = int(2 * size * ratio);
    QPixmap result(source.size() + QSize(margin, margin));
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    decoration.draw(&painter);
    painter.drawPixmap(QPointF(size, size), source);
    painter.end();
    return result;
}

} // namespace

QPixmap PixmapProcessAddShadow(const QPixmap& source, QPainterPath path, double radius, QColor color)
{
    JuxPathPainterBlur shadow;
    shadow.setColor(color);
    shadow.setRadius(radius);
    return decorate(source, shadow, std::move(path), radius);
}

QPixmap PixmapProcessAddBoard(const QPixmap& source, QPainterPath path, double width, QColor color)
{
    JuxPathPainterOutside border;
    border.setColor(color);
    border.setWidth(width);
    return decorate(source, border, std::move(path), width);
}
