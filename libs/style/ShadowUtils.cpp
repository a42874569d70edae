#include "style/ShadowUtils.h"

#include "style/BlurImage.h"
#include "style/JuxGraphicWindowShadowEffect.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QDebug>
#include <QPainter>
#include <QWidget>
#include <QtMath>

void AddShadowToWindow(QWidget* widget, double blurRadius, const QColor& color, double offsetX,
                       double offsetY)
{
    if (!widget) {
        return;
    }
    QWidget* window = widget->window();
    window->setWindowFlags(window->windowFlags() | Qt::NoDropShadowWindowHint);
    if (qobject_cast<JuxGraphicWindowShadowEffect*>(widget->graphicsEffect())) {
        qWarning() << "[AddShadowToWindow] Widget already has a shadow effect, skipping:" << widget;
        return;
    }
    const double k = getPixelRatio(QCursor::pos());
    auto* effect = new JuxGraphicWindowShadowEffect(widget);
    effect->setBlurRadius(k * blurRadius);
    effect->setColor(color);
    effect->setOffset(k * offsetX, k * offsetY);
    widget->setGraphicsEffect(effect);
}

void AddShadowToWindow(QWidget* widget)
{
    AddShadowToWindow(widget, 16.0, QColor(128, 128, 128, 160), 0.0, 0.0);
}

bool RoundedRectShadowCache::isValid(int w, int h, int r, int b, const QColor& c, double dy) const
{
    return w == width && h == height && r == radius && b == blurSize && c == color &&
           qFuzzyCompare(dy, offsetY) && !topLeft.isNull();
}

namespace {

void regenerate(RoundedRectShadowCache& cache, int w, int h, int radius, int b, const QColor& color,
                double dy)
{
    const int tw = w + 2 * b;
    const int th = h + 2 * b;
    QImage shape(tw, th, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(b, b, w, h), radius, radius, Qt::AbsoluteSize);
    }
    QPixmap blurred(tw, th);
    blurred.fill(Qt::transparent);
    {
        QPainter painter(&blurred);
        velmo::style::blurOnto(&painter, shape, b);
    }
    const int cw = qMin(tw / 2, 64);
    const int ch = qMin(th / 2, 64);
    cache.topLeft = blurred.copy(0, 0, cw, ch);
    cache.topRight = blurred.copy(tw - cw, 0, cw, ch);
    cache.bottomLeft = blurred.copy(0, th - ch, cw, ch);
    cache.bottomRight = blurred.copy(tw - cw, th - ch, cw, ch);
    cache.width = w;
    cache.height = h;
    cache.radius = radius;
    cache.blurSize = b;
    cache.color = color;
    cache.offsetY = dy;
}

} // namespace

void DrawRoundedRectShadow(QPainter* painter, RoundedRectShadowCache& cache, const QRectF& rect, int radius,
                           int blurSize, const QColor& color, double offsetY)
{
    if (blurSize <= 0 || color.alpha() == 0) {
        return;
    }
    const int w = qFloor(rect.width() + 0.5);
    const int h = qFloor(rect.height() + 0.5);
    if (!cache.isValid(w, h, radius, blurSize, color, offsetY)) {
        regenerate(cache, w, h, radius, blurSize, color, offsetY);
    }
    const int b = blurSize;
    const double x0 = rect.x() - b;
    const double y0 = rect.y() - b + offsetY;
    const double tw = w + 2 * b;
    const double th = h + 2 * b;
    const QPixmap& tl = cache.topLeft;
    const QPixmap& tr = cache.topRight;
    const QPixmap& bl = cache.bottomLeft;
    const QPixmap& br = cache.bottomRight;

    painter->drawPixmap(QPointF(x0, y0), tl);
    painter->drawPixmap(QPointF(x0 + tw - tr.width(), y0), tr);
    painter->drawPixmap(QPointF(x0, y0 + th - bl.height()), bl);
    painter->drawPixmap(QPointF(x0 + tw - br.width(), y0 + th - br.height()), br);

    const double topLength = tw - tr.width() - tl.width();
    if (topLength > 0) {
        painter->drawPixmap(QRectF(x0 + tl.width(), y0, topLength, tl.height()), tl,
                            QRectF(tl.width() - 1, 0, 1, tl.height()));
    }
    const double bottomLength = tw - br.width() - bl.width();
    if (bottomLength > 0) {
        painter->drawPixmap(QRectF(x0 + bl.width(), y0 + th - bl.height(), bottomLength, bl.height()), bl,
                            QRectF(bl.width() - 1, 0, 1, bl.height()));
    }
    const double leftLength = th - bl.height() - tl.height();
    if (leftLength > 0) {
        painter->drawPixmap(QRectF(x0, y0 + tl.height(), tl.width(), leftLength), tl,
                            QRectF(0, tl.height() - 1, tl.width(), 1));
    }
    const double rightLength = th - br.height() - tr.height();
    if (rightLength > 0) {
        painter->drawPixmap(QRectF(x0 + tw - tr.width(), y0 + tr.height(), tr.width(), rightLength), tr,
                            QRectF(0, tr.height() - 1, tr.width(), 1));
    }
}
