#include "support/Readability.h"

#include <QHash>

#include <cstdlib>

namespace velmo::test {

int luminance(const QColor& colour)
{
    return (colour.red() * 299 + colour.green() * 587 + colour.blue() * 114) / 1000;
}

AreaColours areaColours(const QImage& image, const QRect& area, int contrast)
{
    AreaColours result;
    const QRect inside = area & image.rect();
    if (inside.isEmpty()) {
        return result;
    }
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    result.background = QColor::fromRgba(best);
    result.backgroundShare = double(most) / (double(inside.width()) * inside.height());
    const int backgroundLuminance = luminance(result.background);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            result.contrasting += std::abs(luminance(image.pixelColor(x, y)) - backgroundLuminance) > contrast;
        }
    }
    return result;
}

} // namespace velmo::test
