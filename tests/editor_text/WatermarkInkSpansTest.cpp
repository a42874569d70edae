#include "editor/items/watermark/WatermarkInkSpans.h"
#include "editor/items/watermark/WatermarkLayerCache.h"

#include <QBrush>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QRandomGenerator>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace velmo::test {
namespace {

// A premultiplied layer with clear stretches, opaque pixels, faint ones and runs of every
// length (the four-pixel steps and their tails), separated by gaps shorter and longer than
// the ones a run keeps inside.
QImage inkedLayer(QSize size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        int x = int(random.bounded(6));
        while (x < size.width()) {
            const int run = 1 + int(random.bounded(11));
            for (int i = x; i < qMin(size.width(), x + run); ++i) {
                const int alpha = random.bounded(4) == 0 ? 255 : int(random.bounded(256));
                line[i] = qPremultiply(qRgba(int(random.bounded(256)), int(random.bounded(256)),
                                             int(random.bounded(256)), alpha));
            }
            x += run + (random.bounded(3) == 0 ? 30 : int(random.bounded(8)));
        }
    }
    return layer;
}

QImage background(QSize size, QImage::Format format)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
        }
    }
    return image;
}

// The blend leaves exactly the pixels Qt's own source-over drawing of the layer leaves, on both
// window formats, wherever the layer lands and whatever the clip.
TEST(WatermarkInkSpans, BlendsExactlyAsThePainterDrawsTheLayer)
{
    const QImage layer = inkedLayer(QSize(150, 90));
    WatermarkInkSpans spans;
    spans.build(layer);
    struct Case
    {
        const char* what;
        QImage::Format format;
        QPoint at;
        QRegion clip; // empty: none
    };
    const Case cases[] = {
        {"inside, premultiplied", QImage::Format_ARGB32_Premultiplied, QPoint(20, 15), QRegion()},
        {"inside, opaque window", QImage::Format_RGB32, QPoint(20, 15), QRegion()},
        {"over the top-left corner", QImage::Format_ARGB32_Premultiplied, QPoint(-37, -11), QRegion()},
        {"over the bottom-right corner", QImage::Format_RGB32, QPoint(90, 70), QRegion()},
        {"clipped to a rectangle", QImage::Format_ARGB32_Premultiplied, QPoint(10, 10),
         QRegion(QRect(33, 21, 61, 40))},
        {"clipped to two rectangles", QImage::Format_RGB32, QPoint(0, 5),
         QRegion(QRect(3, 0, 20, 120)) + QRegion(QRect(50, 40, 70, 9))},
    };
    for (const Case& c : cases) {
        QImage expected = background(QSize(200, 120), c.format);
        QImage blended = expected;
        {
            QPainter painter(&expected);
            if (!c.clip.isEmpty()) {
                painter.setClipRegion(c.clip);
            }
            painter.drawImage(c.at, layer);
        }
        QPainter painter(&blended);
        if (!c.clip.isEmpty()) {
            painter.setClipRegion(c.clip);
        }
        const WatermarkInkSpans::Target target = WatermarkInkSpans::targetOf(&painter);
        ASSERT_TRUE(target.found) << c.what;
        spans.blend(layer.size(), c.at, target);
        painter.end();
        EXPECT_EQ(blended, expected) << c.what;
    }
}

// Whatever the direct blend would get wrong goes through the painter instead.
TEST(WatermarkInkSpans, LeavesToThePainterWhatItCannotBlendItself)
{
    QImage window(64, 64, QImage::Format_ARGB32_Premultiplied);
    QImage narrow(64, 64, QImage::Format_RGB16);
    QImage sharp(64, 64, QImage::Format_ARGB32_Premultiplied);
    sharp.setDevicePixelRatio(2);
    QPicture picture;
    struct Case
    {
        const char* what;
        QPaintDevice* device;
        std::function<void(QPainter&)> set;
        bool found;
    };
    const Case cases[] = {
        {"plain image", &window, [](QPainter&) {}, true},
        {"moved by whole pixels", &window, [](QPainter& p) { p.translate(3, -4); }, true},
        {"moved by half a pixel", &window, [](QPainter& p) { p.translate(0.5, 0); }, false},
        {"scaled", &window, [](QPainter& p) { p.scale(2, 2); }, false},
        {"rotated", &window, [](QPainter& p) { p.rotate(10); }, false},
        {"half opaque", &window, [](QPainter& p) { p.setOpacity(0.5); }, false},
        {"another composition", &window, [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); },
         false},
        {"16-bit image", &narrow, [](QPainter&) {}, false},
        {"image at pixel ratio 2", &sharp, [](QPainter&) {}, false},
        {"recorded picture", &picture, [](QPainter&) {}, false},
    };
    for (const Case& c : cases) {
        QPainter painter(c.device);
        c.set(painter);
        EXPECT_EQ(WatermarkInkSpans::targetOf(&painter).found, c.found) << c.what;
    }
}

class PatternWidget : public QWidget
{
public:
    PatternWidget(const QBrush& brush, bool cached) : mBrush(brush), mCached(cached) { resize(160, 120); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRectF target(5, 5, 150, 110);
        if (mCached) {
            mCache.paint(&painter, mBrush, target, 1);
        } else {
            painter.translate(target.topLeft());
            painter.fillRect(QRectF(QPointF(0, 0), target.size()), mBrush);
        }
    }

private:
    QBrush mBrush;
    bool mCached;
    WatermarkLayerCache mCache;
};

// A widget's painter draws into a larger image at an offset and only inside the area being
// repainted: the blend lands at the widget's place and leaves the rest of the image alone.
TEST(WatermarkInkSpans, AWidgetsRepaintLandsAtItsPlaceAndOnlyInItsArea)
{
    QPixmap tile(40, 24);
    tile.fill(Qt::transparent);
    {
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(20, 60, 200, 150));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(3, 3, 30, 16));
    }
    QBrush brush(tile);
    QTransform rotation;
    rotation.rotate(-45);
    brush.setTransform(rotation);
    PatternWidget cached(brush, true);
    PatternWidget direct(brush, false);
    const QRegion area = QRegion(QRect(10, 8, 90, 50)) + QRegion(QRect(60, 70, 80, 30));
    const QPoint offset(37, 23);
    auto render = [&](QWidget& widget) {
        QImage image(260, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(250, 250, 240));
        widget.render(&image, offset, area, QWidget::RenderFlags());
        return image;
    };
    // render() puts the area's top-left corner at the offset.
    const QRegion onImage = area.translated(offset - area.boundingRect().topLeft());
    const QImage fromCache = render(cached);
    const QImage fromFill = render(direct);
    int worst = 0;
    for (int y = 0; y < fromCache.height(); ++y) {
        for (int x = 0; x < fromCache.width(); ++x) {
            const QRgb a = fromCache.pixel(x, y);
            const QRgb b = fromFill.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
            if (!onImage.contains(QPoint(x, y))) {
                ASSERT_EQ(a, qRgb(250, 250, 240)) << x << "," << y;
            }
        }
    }
    EXPECT_LE(worst, 2);
}

} // namespace
} // namespace velmo::test
