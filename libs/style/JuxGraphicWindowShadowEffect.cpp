#include "style/JuxGraphicWindowShadowEffect.h"

#include "style/BlurImage.h"

#include <QPainter>
#include <QtMath>

JuxGraphicWindowShadowEffect::JuxGraphicWindowShadowEffect(QObject* parent) : QGraphicsEffect(parent) {}

JuxGraphicWindowShadowEffect::~JuxGraphicWindowShadowEffect() = default;

void JuxGraphicWindowShadowEffect::setBlurRadius(double radius)
{
    const double rounded = std::ceil(radius);
    if (qFuzzyCompare(rounded, m_blurRadius)) {
        return;
    }
    m_blurRadius = rounded;
    invalidateCache();
    updateBoundingRect();
    emit sigBlurRadiusChanged(m_blurRadius);
}

void JuxGraphicWindowShadowEffect::setColor(const QColor& color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    invalidateCache();
    update();
    emit sigColorChanged(m_color);
}

void JuxGraphicWindowShadowEffect::setOffset(const QPointF& offset)
{
    if (offset == m_offset) { // QPointF compares fuzzily
        return;
    }
    m_offset = offset;
    invalidateCache();
    updateBoundingRect();
    emit sigOffsetChanged(m_offset);
}

QRectF JuxGraphicWindowShadowEffect::boundingRectFor(const QRectF& rect) const
{
    const double r = m_blurRadius;
    return rect.united(rect.translated(m_offset).adjusted(-r, -r, r, r));
}

void JuxGraphicWindowShadowEffect::sourceChanged(ChangeFlags flags)
{
    Q_UNUSED(flags)
    invalidateCache();
    updateBoundingRect();
}

void JuxGraphicWindowShadowEffect::rebuildShadowCache(const QPixmap& source, const QPoint& position)
{
    Q_UNUSED(position)
    const double d = source.devicePixelRatioF();
    const int p = static_cast<int>(std::ceil(m_blurRadius) * d);
    const int w = source.width() + 2 * p;
    const int h = source.height() + 2 * p;

    QImage silhouette(w, h, QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter painter(&silhouette);
        painter.setRenderHint(QPainter::Antialiasing);
        QPixmap unscaled = source;
        unscaled.setDevicePixelRatio(1.0);
        painter.drawPixmap(p, p, unscaled);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(silhouette.rect(), m_color);
    }
    QPixmap blurred(w, h);
    blurred.fill(Qt::transparent);
    {
        QPainter painter(&blurred);
        velmo::style::blurOnto(&painter, silhouette, p);
    }
    m_cacheDirty = false;

    const int cw = static_cast<int>(qMin(w * 0.5, d * 64.0));
    const int ch = static_cast<int>(qMin(h * 0.5, d * 64.0));
    m_topLeft = blurred.copy(0, 0, cw, ch);
    m_topRight = blurred.copy(w - cw, 0, cw, ch);
    m_bottomLeft = blurred.copy(0, h - ch, cw, ch);
    m_bottomRight = blurred.copy(w - cw, h - ch, cw, ch);
    for (QPixmap* piece : {&m_topLeft, &m_topRight, &m_bottomLeft, &m_bottomRight}) {
        piece->setDevicePixelRatio(d);
    }
}

void JuxGraphicWindowShadowEffect::draw(QPainter* painter)
{
    if (m_blurRadius <= 0 && m_offset.isNull()) {
        drawSource(painter);
        return;
    }
    QPoint o;
    const QPixmap source =
        sourcePixmap(Qt::DeviceCoordinates, &o, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull()) {
        return;
    }
    const double d = source.devicePixelRatioF();
    if (m_cacheDirty) {
        rebuildShadowCache(source, o);
    }

    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    const double r = std::ceil(m_blurRadius);
    auto logical = [d](int pixels) { return pixels / d; };
    const double sw = logical(source.width());
    const double sh = logical(source.height());
    const double left = o.x() + m_offset.x() - r;
    const double top = o.y() + m_offset.y() - r;
    const double right = left + sw + 2 * r - logical(m_bottomRight.width());
    const double bottom = top + sh + 2 * r - logical(m_bottomRight.height());

    painter->drawPixmap(QPointF(left, top), m_topLeft);
    painter->drawPixmap(QPointF(right, bottom), m_bottomRight);
    painter->drawPixmap(QPointF(right, top), m_topRight);
    painter->drawPixmap(QPointF(left, bottom), m_bottomLeft);

    auto lastColumn = [](const QPixmap& p) { return QRectF(p.width() - 1, 0, 1, p.height()); };
    auto lastRow = [](const QPixmap& p) { return QRectF(0, p.height() - 1, p.width(), 1); };
    painter->drawPixmap(QRectF(left + logical(m_topLeft.width()), top,
                               logical(source.width() - m_topLeft.width() - m_topRight.width()) + 2 * r,
                               logical(m_topLeft.height())),
                        m_topLeft, lastColumn(m_topLeft));
    painter->drawPixmap(QRectF(left + logical(m_bottomLeft.width()), bottom,
                               logical(source.width() - m_bottomLeft.width() - m_bottomRight.width()) + 2 * r,
                               logical(m_bottomLeft.height())),
                        m_bottomLeft, lastColumn(m_bottomLeft));
    painter->drawPixmap(QRectF(left, top + logical(m_topLeft.height()), logical(m_topLeft.width()),
                               logical(source.height() - m_topLeft.height() - m_bottomLeft.height()) + 2 * r),
                        m_topLeft, lastRow(m_topLeft));
    painter->drawPixmap(
        QRectF(right, top + logical(m_topRight.height()), logical(m_topRight.width()),
               logical(source.height() - m_topRight.height() - m_bottomRight.height()) + 2 * r),
        m_topRight, lastRow(m_topRight));

    painter->drawPixmap(o, source);
    painter->setWorldTransform(world);
    painter->restore();
}
