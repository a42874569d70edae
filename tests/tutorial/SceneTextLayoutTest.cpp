// A scene text drawn from its kept layout must look exactly as QPainter draws the same text in
// the same box: line breaks, line positions, alignment and the clip of an overflowing text.
#include "tutorial/engine/SceneTextLayout.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char* name;
    QString text;
    QRectF box;
    int alignment;
    QPointF offset; // where the painter stands, fractional like a tween
    double scale;
};

QImage paint(const Case& c, const std::function<void(QPainter&)>& draw)
{
    QImage image(QSize(200, 120) * c.scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(c.scale, c.scale);
    painter.translate(c.offset);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(20, 30, 200));
    draw(painter);
    return image;
}

} // namespace

TEST(SceneTextLayout, DrawsAsQPainterDrawsTheSameTextInTheSameBox)
{
    const QString two = QStringLiteral("Recognized text in two lines");
    const Case cases[] = {
        {"one line, left, centred vertically", QStringLiteral("Recognized text"), QRectF(0, 0, 150, 20),
         Qt::AlignLeft | Qt::AlignVCenter, QPointF(3.3, 7.6), 1.0},
        {"one line, centred, ratio 2", QStringLiteral("Pin"), QRectF(0, 0, 80, 30), Qt::AlignCenter,
         QPointF(1.25, 2.5), 2.0},
        {"right, bottom, ratio 1.5", QStringLiteral("Pin to screen"), QRectF(0, 0, 120, 40),
         Qt::AlignRight | Qt::AlignBottom, QPointF(0.4, 0.1), 1.5},
        {"wrapped in two lines, centred", two, QRectF(0, 0, 90, 40), Qt::AlignHCenter | Qt::AlignTop,
         QPointF(5, 5), 1.0},
        {"wrapped and right aligned, ratio 2", two, QRectF(0, 0, 90, 40), Qt::AlignRight | Qt::AlignVCenter,
         QPointF(2.7, 1.1), 2.0},
        {"taller than its box: clipped", two, QRectF(0, 0, 60, 10), Qt::AlignLeft | Qt::AlignTop,
         QPointF(10, 10), 1.0},
        {"wider than its box, one word", QStringLiteral("Screenshotting"), QRectF(0, 0, 30, 20),
         Qt::AlignCenter, QPointF(20, 5), 1.0},
        {"line breaks and a carriage return", QStringLiteral("First\nSecond\rthird"), QRectF(0, 0, 150, 60),
         Qt::AlignLeft | Qt::AlignVCenter, QPointF(0, 0), 1.0},
        {"box not at the origin", QStringLiteral("Translated image"), QRectF(4.5, 3.25, 120, 24),
         Qt::AlignCenter, QPointF(0, 0), 2.0},
        {"empty", QString(), QRectF(0, 0, 50, 20), Qt::AlignCenter, QPointF(0, 0), 1.0},
    };
    for (const Case& c : cases) {
        const int flags = c.alignment | Qt::TextWordWrap;
        const QImage expected = paint(c, [&c, flags](QPainter& p) { p.drawText(c.box, flags, c.text); });
        SceneTextLayout layout;
        // The second frame is drawn from the layout the first one made.
        paint(c, [&](QPainter& p) { layout.draw(p, c.box, flags, c.text); });
        const QImage kept = paint(c, [&](QPainter& p) { layout.draw(p, c.box, flags, c.text); });
        EXPECT_TRUE(kept == expected) << c.name;
    }
}

TEST(SceneTextLayout, ANewTextOrBoxIsLaidOutAgain)
{
    const Case first{
        "first", QStringLiteral("Pin to screen"), QRectF(0, 0, 150, 20), Qt::AlignCenter, QPointF(), 1.0};
    const Case narrower{"narrower", first.text, QRectF(0, 0, 40, 40), Qt::AlignCenter, QPointF(), 1.0};
    const Case other{"other text", QStringLiteral("Copy"), first.box, Qt::AlignCenter, QPointF(), 1.0};
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    SceneTextLayout layout;
    for (const Case& c : {first, narrower, other, first}) {
        const QImage expected = paint(c, [&c, flags](QPainter& p) { p.drawText(c.box, flags, c.text); });
        const QImage drawn = paint(c, [&](QPainter& p) { layout.draw(p, c.box, flags, c.text); });
        EXPECT_TRUE(drawn == expected) << c.name;
    }
}
