#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace velmo::test {

// How text in an area of a picture stands out: the colour most pixels have (the background),
// its share of the area, and the pixels whose luminance lies more than `contrast` away from it.
struct AreaColours
{
    QColor background;
    double backgroundShare = 0;
    int contrasting = 0;
};

AreaColours areaColours(const QImage& image, const QRect& area, int contrast = 100);
// 0 (black) to 255 (white).
int luminance(const QColor& colour);

} // namespace velmo::test
