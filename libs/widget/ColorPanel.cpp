#include "widget/ColorPanel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

void paintColorHandle(QPainter* painter, const QPointF& centre, double scale, const QColor& fill)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const double radius = 5 * scale;
    painter->setPen(QPen(Qt::gray, 3 * scale, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(fill);
    painter->drawEllipse(centre, radius, radius);
    painter->setPen(QPen(Qt::white, 2 * scale, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(centre, radius, radius);
    painter->restore();
}

ColorPanel::ColorPanel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize ColorPanel::sizeHint() const
{
    const int side = int(210 * scale);
    return {side, side};
}

QSize ColorPanel::squareSize() const
{
    return QSize(std::max(1, width() - 2 * margin), std::max(1, height() - 2 * margin));
}

void ColorPanel::setHue(double hue)
{
    if (hue < 0 || hue == mHue) {
        return;
    }
    mHue = hue;
    rebuildSquare();
    update();
}

void ColorPanel::rebuildSquare()
{
    const QSize size = squareSize();
    QImage image(size, QImage::Format_RGB888);
    const int w = size.width();
    const int h = size.height();
    const int hueDegrees = int(mHue * 360) % 360;
    for (int i = 0; i < h; ++i) {
        const int v = int(std::lround(255.0 * (1.0 - double(i) / h)));
        for (int j = 0; j < w; ++j) {
            const int s = int(std::lround(255.0 * j / w));
            image.setPixelColor(j, i, QColor::fromHsv(hueDegrees, s, v).toRgb());
        }
    }
    mSquare = QPixmap::fromImage(image);
}

void ColorPanel::updateMarker()
{
    const QSize size = mSquare.isNull() ? squareSize() : mSquare.size();
    mMarker = QPointF(size.width() * saturation, size.height() * (1 - value));
}

void ColorPanel::pickAt(const QPoint& p)
{
    const QSize size = squareSize();
    saturation = double(std::max(std::min(p.x() - margin, size.width()), 0)) / size.width();
    value = 1.0 - double(std::max(std::min(p.y() - margin, size.height()), 0)) / size.height();
    updateMarker();
    update();
    emit sigSVChanged();
}

void ColorPanel::mousePressEvent(QMouseEvent* event)
{
    pickAt(event->pos());
}

void ColorPanel::mouseMoveEvent(QMouseEvent* event)
{
    pickAt(event->pos());
}

void ColorPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mSquare.isNull()) {
        rebuildSquare();
    }
    painter.drawPixmap(margin, margin, mSquare);
    paintColorHandle(&painter, mMarker + QPointF(margin, margin), scale,
                     QColor::fromHsvF(mHue, saturation, value, 1));
}

void ColorPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mSquare.size() != squareSize()) {
        rebuildSquare();
    }
    updateMarker();
}
