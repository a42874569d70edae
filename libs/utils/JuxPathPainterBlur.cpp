#include "utils/JuxPathPainterBlur.h"

#include <QImage>
#include <QPainter>

#include <cmath>

// Qt Widgets' exported blur routine.
Q_DECL_IMPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                                int transposed = 0);

void JuxPathPainterBlur::setRadius(double radius)
{
    if (radius == m_radius) {
        return;
    }
    m_radius = radius;
    m_rebuild = true;
}

void JuxPathPainterBlur::setColor(const QColor& color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    m_recolour = true;
}

void JuxPathPainterBlur::setParams(const QPainterPath& path, const QColor& color, double radius)
{
    setPath(path);
    setColor(color);
    setRadius(radius);
}

void JuxPathPainterBlur::draw(QPainter* painter)
{
    if (m_pixmap.isNull() || m_rebuild) {
        buildMask();
        recolour();
        m_rebuild = false;
        m_recolour = false;
    } else if (m_recolour) {
        recolour();
        m_recolour = false;
    }
    if (painter) {
        painter->drawPixmap(m_offset, m_pixmap);
    }
}

void JuxPathPainterBlur::buildMask()
{
    const QRectF bounds = m_path.boundingRect();
    const int pad = int(std::ceil(m_radius));
    const QRect area = bounds.toRect().adjusted(-pad, -pad, pad, pad);
    m_offset = bounds.topLeft() - QPointF(pad, pad);
    const QPointF shift(pad - bounds.left(), pad - bounds.top());

    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.translate(shift);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.setPen(QPen(QBrush(Qt::black), m_radius * 0.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::black);
        p.drawPath(m_path);
    }

    m_pixmap = QPixmap(mask.size());
    m_pixmap.fill(Qt::transparent);
    QPainter p(&m_pixmap);
    // The blur scales the painter when it works on a halved picture (radius 4 and more): the
    // inside is cleared in the path's own scale.
    p.save();
    qt_blurImage(&p, mask, m_radius, false, true);
    p.restore();
    // The inside of the path stays clear: the shadow only shows outside it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::transparent);
    p.translate(shift);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPath(m_path);
}

void JuxPathPainterBlur::recolour()
{
    if (m_pixmap.isNull()) {
        return;
    }
    QPainter p(&m_pixmap);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(m_pixmap.rect(), m_color);
}
