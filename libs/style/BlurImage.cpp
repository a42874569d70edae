#include "style/BlurImage.h"

#include <QImage>
#include <QPainter>

namespace velmo::style {

void blurOnto(QPainter* target, QImage& image, qreal radius)
{
    // Qt's blur leaves the painter scaled by 2 for radii of 4 and more; callers go on painting.
    target->save();
    qt_blurImage(target, image, radius, false, false, 0);
    target->restore();
}

} // namespace velmo::style
