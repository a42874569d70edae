#pragma once

#include "utils/JuxPathPainter.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>

// A soft shadow outside a path. The blurred mask is rebuilt only when the path or radius
// changes; a colour change only recolours it.
class JUXUTILS_EXPORT JuxPathPainterBlur : public JuxPathPainter
{
public:
    void draw(QPainter* painter) override;

    void setRadius(double radius);
    void setColor(const QColor& color);
    void setParams(const QPainterPath& path, const QColor& color, double radius);

    double radius() const { return m_radius; }
    QColor color() const { return m_color; }
    bool isRecolourPending() const { return m_recolour; }
    const QPixmap& cachedPixmap() const { return m_pixmap; }
    QPointF cachedOffset() const { return m_offset; }

private:
    void buildMask();
    void recolour();

    double m_radius = 0;
    QColor m_color;
    bool m_recolour = true;
    QPixmap m_pixmap;
    QPointF m_offset;
};
