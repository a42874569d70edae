#pragma once

#include "style/JuxStyleGlobal.h"

#include <QColor>
#include <QGraphicsEffect>
#include <QPixmap>
#include <QPointF>

// A blurred, coloured, optionally offset shadow around a window's opaque silhouette. The blur
// runs only when a parameter or the source changes; a paint copies four corner pieces and
// stretches one-pixel strips of them along the edges (the interior is never painted).
class JUXSTYLE_EXPORT JuxGraphicWindowShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
    Q_PROPERTY(double blurRadius READ blurRadius WRITE setBlurRadius NOTIFY sigBlurRadiusChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY sigColorChanged)
    Q_PROPERTY(QPointF offset READ offset WRITE setOffset NOTIFY sigOffsetChanged)
public:
    explicit JuxGraphicWindowShadowEffect(QObject* parent = nullptr);
    ~JuxGraphicWindowShadowEffect() override;

    double blurRadius() const { return m_blurRadius; }
    QColor color() const { return m_color; }
    QPointF offset() const { return m_offset; }

    // Rounded up to a whole number.
    void setBlurRadius(double radius);
    void setColor(const QColor& color);
    void setOffset(const QPointF& offset);
    void setOffset(double dx, double dy) { setOffset(QPointF(dx, dy)); }

    QRectF boundingRectFor(const QRectF& rect) const override;

signals:
    void sigBlurRadiusChanged(double blurRadius);
    void sigColorChanged(QColor color);
    void sigOffsetChanged(QPointF offset);

protected:
    void draw(QPainter* painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    void invalidateCache() { m_cacheDirty = true; }
    void rebuildShadowCache(const QPixmap& source, const QPoint& position);

    double m_blurRadius = 16.0;
    QColor m_color = Qt::red;
    QPointF m_offset;
    QPixmap m_topLeft;
    QPixmap m_topRight;
    QPixmap m_bottomLeft;
    QPixmap m_bottomRight;
    bool m_cacheDirty = true;
};
