#include "widget/ColorSlider.h"

#include "utils/ColorHelpers.h"
#include "widget/ColorPanel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

ColorSlider::ColorSlider(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ColorSlider::setScale(double s)
{
    scale = s;
    margin = 8 * s;
    setMaximumHeight(int(13 * s));
}

QSize ColorSlider::sizeHint() const
{
    return {int(150 * scale), int(13 * scale)};
}

void ColorSlider::pickAt(const QPoint& p)
{
    const QRectF r = QRectF(rect()).adjusted(margin, 0, -margin, 0);
    const double w = std::max(1.0, r.width());
    value = std::max(std::min(p.x() - r.left(), w), 0.0) / w;
    onValueChanged();
    update();
}

void ColorSlider::mousePressEvent(QMouseEvent* event)
{
    pickAt(event->pos());
}

void ColorSlider::mouseMoveEvent(QMouseEvent* event)
{
    pickAt(event->pos());
}

void ColorSlider::wheelEvent(QWheelEvent* event)
{
    const int dy = event->angleDelta().y();
    if (dy == 0) {
        event->ignore();
        return;
    }
    const double next = std::max(0.0, std::min(1.0, value + (dy > 0 ? 0.01 : -0.01)));
    if (!qFuzzyCompare(next + 1.0, value + 1.0)) {
        value = next;
        onValueChanged();
        update();
    }
    event->accept();
}

void ColorSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRect track = rect().adjusted(int(margin), int(2 * scale), -int(margin), -int(2 * scale));
    drawTrack(&painter, track);
    paintColorHandle(&painter, QPointF(track.left() + track.width() * value, QRectF(track).center().y()),
                     scale, handleColor);
}

ColorHueSlider::ColorHueSlider(QWidget* parent) : ColorSlider(parent)
{
    handleColor = QColor::fromHsvF(0, 1, 1);
}

void ColorHueSlider::setHue(double h)
{
    if (h < 0 || h == mHue) {
        return;
    }
    mHue = h;
    value = h;
    handleColor = QColor::fromHsvF(std::min(h, 1.0), 1, 1);
    update();
}

void ColorHueSlider::drawTrack(QPainter* painter, const QRect& track)
{
    QLinearGradient gradient(track.topLeft(), track.topRight());
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1.0 / 6, Qt::yellow);
    gradient.setColorAt(2.0 / 6, Qt::green);
    gradient.setColorAt(3.0 / 6, Qt::cyan);
    gradient.setColorAt(4.0 / 6, Qt::blue);
    gradient.setColorAt(5.0 / 6, Qt::magenta);
    gradient.setColorAt(1, Qt::red);
    const double radius = track.height() / 2.0;
    painter->setBrush(gradient);
    painter->drawRoundedRect(track, radius, radius);
}

void ColorHueSlider::onValueChanged()
{
    mHue = value;
    handleColor = QColor::fromHsvF(std::min(mHue, 1.0), 1, 1);
    emit sigHueChanged(mHue);
}

ColorOpacitySlider::ColorOpacitySlider(QWidget* parent) : ColorSlider(parent)
{
    handleColor = Qt::transparent;
    mChecker = genTransparentGridBrush(4, Qt::white, Qt::lightGray);
}

void ColorOpacitySlider::setScale(double s)
{
    ColorSlider::setScale(s);
    mChecker = genTransparentGridBrush(std::max(1, int(4 * s)), Qt::white, Qt::lightGray);
}

void ColorOpacitySlider::drawTrack(QPainter* painter, const QRect& track)
{
    const double radius = track.height() / 2.0;
    painter->setBrush(mChecker);
    painter->drawRoundedRect(track, radius, radius);
    QColor from = baseColor;
    from.setAlpha(0);
    QColor to = baseColor;
    to.setAlpha(255);
    QLinearGradient gradient(track.topLeft(), track.topRight());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter->setBrush(gradient);
    painter->drawRoundedRect(track, radius, radius);
}

void ColorOpacitySlider::refreshHandleColor()
{
    const double a = value;
    const QColor c = baseColor.isValid() ? baseColor.toRgb() : QColor(Qt::black);
    handleColor = QColor(int(c.red() * a + (1 - a) * 255), int(c.green() * a + (1 - a) * 255),
                         int(c.blue() * a + (1 - a) * 255), 255);
    update();
}

void ColorOpacitySlider::onValueChanged()
{
    opacity = qint16(value * 100);
    refreshHandleColor();
    emit sigOpacityChanged(opacity);
}
