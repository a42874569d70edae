#pragma once

#include "platform/kits/Graphics2D_qt.h"

namespace tex {

// Like Graphics2D_qt, but every piece of text in a formula reaches the painter as a filled
// outline. Vector outputs (QSvgGenerator) then hold no text elements and no reference to fonts
// the reader may not have, so the drawing looks the same everywhere.
class VELMO_TEX_EXPORT Graphics2D_qt_svg : public Graphics2D_qt
{
public:
    explicit Graphics2D_qt_svg(QPainter* painter);
    ~Graphics2D_qt_svg() override;

protected:
    void renderSvg(QSvgRenderer& svg, const QRectF& target) override;
};

} // namespace tex
