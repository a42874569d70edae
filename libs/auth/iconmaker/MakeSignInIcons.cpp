// Draws the sign-in pictures of the account pages at build time and writes them as WebP: the
// WeChat mark from the program's icon font, the Google and Apple marks and the default avatar
// drawn from shapes.
#include "platform/kits/VelmoIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int kSide = 128;

QImage blank()
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage wechat()
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0, 0, kSide, kSide), 24, 24);
    const QPainterPath glyph = getVelmoIconFontPath(QChar(0xE656), kSide * 0.8);
    painter.translate(kSide * 0.1, kSide * 0.1);
    painter.fillPath(glyph, QColor(QStringLiteral("#07C160")));
    return image;
}

QImage google()
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = kSide * 0.18;
    const QRectF ring(pen / 2 + 6, pen / 2 + 6, kSide - pen - 12, kSide - pen - 12);
    // Four arcs clockwise from the bar: blue, green, yellow, red (angles in 1/16 degree).
    const struct
    {
        const char* colour;
        int start;
        int span;
    } arcs[] = {{"#4285F4", -40, 40}, {"#34A853", -140, 100}, {"#FBBC05", 150, 70}, {"#EA4335", 45, 105}};
    for (const auto& arc : arcs) {
        painter.setPen(QPen(QColor(QLatin1String(arc.colour)), pen, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(ring, arc.start * 16, arc.span * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#4285F4")));
    painter.drawRect(QRectF(kSide / 2.0, kSide / 2.0 - pen / 2, ring.right() - kSide / 2.0 + pen / 2, pen));
    return image;
}

QImage apple(const QColor& colour)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = kSide;
    QPainterPath body;
    body.addEllipse(QRectF(s * 0.12, s * 0.28, s * 0.46, s * 0.62));
    QPainterPath right;
    right.addEllipse(QRectF(s * 0.42, s * 0.28, s * 0.46, s * 0.62));
    body = body.united(right);
    QPainterPath notch;
    notch.addEllipse(QRectF(s * 0.40, s * 0.20, s * 0.20, s * 0.14));
    QPainterPath bite;
    bite.addEllipse(QRectF(s * 0.74, s * 0.40, s * 0.26, s * 0.26));
    body = body.subtracted(notch).subtracted(bite);
    QPainterPath leaf;
    leaf.moveTo(s * 0.50, s * 0.26);
    leaf.cubicTo(s * 0.48, s * 0.10, s * 0.62, s * 0.04, s * 0.68, s * 0.04);
    leaf.cubicTo(s * 0.70, s * 0.18, s * 0.60, s * 0.26, s * 0.50, s * 0.26);
    painter.fillPath(body.united(leaf), colour);
    return image;
}

// A neutral head-and-shoulders figure on a grey disc, readable on light and dark pages.
QImage defaultAvatar()
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = kSide;
    QPainterPath disc;
    disc.addEllipse(QRectF(0, 0, s, s));
    painter.fillPath(disc, QColor(QStringLiteral("#b8bcc6")));
    QPainterPath figure;
    figure.addEllipse(QRectF(s * 0.32, s * 0.16, s * 0.36, s * 0.36));
    figure.addEllipse(QRectF(s * 0.14, s * 0.58, s * 0.72, s * 0.60));
    painter.setClipPath(disc);
    painter.fillPath(figure, QColor(QStringLiteral("#f4f5f7")));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    const struct
    {
        const char* name;
        QImage image;
    } pictures[] = {{"wechat.webp", wechat()},
                    {"google.webp", google()},
                    {"apple.webp", apple(Qt::black)},
                    {"apple_dark.webp", apple(Qt::white)},
                    {"defaultAvatar.webp", defaultAvatar()}};
    for (const auto& picture : pictures) {
        if (picture.image.isNull() || !picture.image.save(out.filePath(QLatin1String(picture.name)), "WEBP", 100)) {
            std::fprintf(stderr, "cannot write %s\n", picture.name);
            return 1;
        }
    }
    return 0;
}
