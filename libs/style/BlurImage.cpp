#include "style/BlurImage.h"

#include <QImage>
#include <QPainter>

namespace velmo::style {

void blurOnto(QPainter* target, QImage& image, qreal radius)
{
    qt_blurImage(target, image, radius, false, false, 0);
}

} // namespace velmo::style
