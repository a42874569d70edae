#include "InpaintTestImages.h"

#include <QPainter>

#include <algorithm>

namespace inpaint_test {

namespace {

void paintBars(QImage& image, const QRect& text)
{
    QPainter painter(&image);
    // Glyph-like bars two pixels wide with gaps, so the text has an inside and an outside.
    for (int x = text.left(); x + 2 <= text.right() + 1; x += 9) {
        painter.fillRect(QRect(x, text.top(), 2, text.height()), Qt::black);
    }
    painter.fillRect(QRect(text.left(), text.center().y(), text.width(), 2), Qt::black);
}

} // namespace

QImage whiteLeftBlackRight(const QSize& size)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::black);
    return image;
}

QImage textOnWhite(const QSize& size, const QRect& text)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    paintBars(image, text);
    return image;
}

QImage textOnStripes(const QSize& size, const QRect& text, int period)
{
    QImage image(size, QImage::Format_RGB888);
    for (int x = 0; x < size.width(); ++x) {
        const QColor colour = (x / period) % 2 == 0 ? kStripeLight : kStripeDark;
        for (int y = 0; y < size.height(); ++y) {
            image.setPixelColor(x, y, colour);
        }
    }
    paintBars(image, text);
    return image;
}

QImage rectMask(const QSize& size, const QRect& area)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.fillRect(area, Qt::white);
    return mask;
}

int opaqueOutsideMask(const QImage& image, const QImage& mask)
{
    int count = 0;
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(grey.pixel(x, y)) == 0 && qAlpha(image.pixel(x, y)) != 0) {
                ++count;
            }
        }
    }
    return count;
}

MaskedComparison compareMasked(const QImage& image, const QImage& reference, const QImage& mask, int tolerance)
{
    MaskedComparison result;
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(grey.pixel(x, y)) == 0) {
                continue;
            }
            const QRgb a = image.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            result.opaque = result.opaque && qAlpha(a) == 255;
            const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b))});
            result.worst = std::max(result.worst, difference);
            result.off += difference > tolerance;
        }
    }
    return result;
}

std::string str(const QSize& size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string str(const QRect& rect)
{
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + str(rect.size());
}

} // namespace inpaint_test
