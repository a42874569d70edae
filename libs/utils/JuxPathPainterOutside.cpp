#include "utils/JuxPathPainterOutside.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace {
bool hasCurve(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto type = path.elementAt(i).type;
        if (type == QPainterPath::CurveToElement || type == QPainterPath::CurveToDataElement) {
            return true;
        }
    }
    return false;
}
} // namespace

void JuxPathPainterOutside::setWidth(double width)
{
    if (width == m_width) {
        return;
    }
    m_width = width;
    m_rebuild = true;
}

void JuxPathPainterOutside::setColor(const QColor& color)
{
    if (color != m_color) {
        m_color = color;
    }
}

void JuxPathPainterOutside::setParams(const QPainterPath& path, const QColor& color, double width)
{
    setPath(path);
    setColor(color);
    setWidth(width);
}

void JuxPathPainterOutside::draw(QPainter* painter)
{
    const bool curved = hasCurve(m_path);
    if (m_outline.isEmpty() || m_rebuild) {
        QPainterPathStroker stroker(QPen(QBrush(Qt::black), 2 * m_width, Qt::SolidLine,
                                         curved ? Qt::RoundCap : Qt::SquareCap,
                                         curved ? Qt::RoundJoin : Qt::MiterJoin));
        m_outline = stroker.createStroke(m_path).subtracted(m_path);
        m_rebuild = false;
    }
    if (!painter) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, curved);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, curved);
    painter->fillPath(m_outline, QBrush(m_color, Qt::SolidPattern));
}
