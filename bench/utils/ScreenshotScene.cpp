#include "ScreenshotScene.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>

namespace {

void paintWindows(QImage& image, QRandomGenerator& rng)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(8, image.height() / 120));
    p.setFont(font);
    const int lineStep = font.pixelSize() * 3 / 2;
    const QStringList words = {
        QStringLiteral("screenshot"), QStringLiteral("pin"),      QStringLiteral("annotation"),
        QStringLiteral("the"),        QStringLiteral("of"),       QStringLiteral("window"),
        QStringLiteral("capture"),    QStringLiteral("save"),     QStringLiteral("image"),
        QStringLiteral("editor"),     QStringLiteral("text"),     QStringLiteral("and"),
        QStringLiteral("Velmo"),      QStringLiteral("settings"), QStringLiteral("12345"),
        QStringLiteral("file.png")};
    const int w = image.width();
    const int h = image.height();
    const QRect windows[] = {QRect(w / 48, h / 36, w * 15 / 32, h * 3 / 5),
                             QRect(w * 51 / 100, h / 20, w * 15 / 32, h * 5 / 12),
                             QRect(w / 4, h / 2, w * 2 / 5, h * 4 / 9)};
    for (const QRect& r : windows) {
        p.fillRect(r, QColor(250, 250, 250));
        p.fillRect(QRect(r.x(), r.y(), r.width(), lineStep * 2), QColor(225, 228, 232));
        p.setPen(QColor(200, 200, 200));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QColor(30, 30, 30));
        for (int y = r.y() + lineStep * 3; y < r.bottom() - lineStep; y += lineStep) {
            QString line;
            while (line.size() < r.width() / qMax(1, font.pixelSize() * 3 / 5)) {
                line += words[int(rng.bounded(words.size()))] + QLatin1Char(' ');
            }
            p.drawText(QPoint(r.x() + lineStep, y), line);
        }
    }
    for (int i = 0; i * 64 + 128 < h; ++i) {
        p.fillRect(QRect(10, 80 + i * 64, 48, 48), QColor::fromHsv((i * 37) % 360, 160, 220));
    }
}

void paintPhoto(QImage& image, const QRect& area, QRandomGenerator& rng)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double fx = (x - area.left()) / 160.0;
            const double fy = (y - area.top()) / 120.0;
            const double v =
                0.5 + 0.25 * qSin(fx * 1.3 + qCos(fy * 0.7) * 2) + 0.2 * qCos(fy * 1.1 - fx * 0.4);
            const int n = int(rng.bounded(11)) - 5;
            const int r = qBound(0, int(v * 200) + 30 + n, 255);
            const int g = qBound(0, int(v * 160 + 40 * qSin(fy)) + 20 + n, 255);
            const int b = qBound(0, int((1 - v) * 180) + 30 + n, 255);
            line[x] = qRgb(r, g, b);
        }
    }
}

} // namespace

QImage makeScreenshotScene(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(32, 96, 160));
    QRandomGenerator rng(42);
    paintWindows(image, rng);
    paintPhoto(image, QRect(width * 13 / 25, height * 8 / 15, width * 5 / 12, height * 5 / 12), rng);
    return image;
}
