#pragma once

#include "platform/kits/Graphics2D.h"

class QPainter;
class QRectF;
class QSvgRenderer;

namespace tex {

// Draws typeset formulas on a QPainter through Qt SVG, in the painter's current coordinates.
class VELMO_TEX_EXPORT Graphics2D_qt : public Graphics2D
{
public:
    explicit Graphics2D_qt(QPainter* painter);
    ~Graphics2D_qt() override;

    void drawPicture(const velmo::kits::TypesetPicture& picture, double x, double y, color fg) override;

protected:
    QPainter* painter() const { return m_painter; }
    // Paints one SVG document into `target` on the painter.
    virtual void renderSvg(QSvgRenderer& svg, const QRectF& target);

private:
    QPainter* m_painter;
};

} // namespace tex
