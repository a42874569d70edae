#include "support/PatternWindow.h"

#include <QPainter>

namespace velmo::test {

PatternWindow::PatternWindow(const QRect& geometry, const QImage& picture)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint), m_picture(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
}

void PatternWindow::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

QImage PatternWindow::makePattern(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            row[x] = qRgb((x * 13 + seed) & 0xff, (y * 7 + 2 * seed) & 0xff, ((x ^ y) + seed) & 0xff);
        }
    }
    return image;
}

void PatternWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_picture);
}

} // namespace velmo::test
