#include "translation/GradientBorderFrame.h"

#include "style/PixelRatio.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

void GradientBorderFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = getPixelRatio(mapToGlobal(rect().center()));
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, QColor(QStringLiteral("#3388FF")));
    gradient.setColorAt(1, QColor(QStringLiteral("#B39AFF")));
    const int thickness = std::max(1, int(std::lround(4 * r)));
    const int radius = std::max(int(std::lround(12 * r)), thickness + 1);
    QPainterPath ring;
    ring.addRoundedRect(QRectF(rect()), radius, radius);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(rect()).adjusted(thickness, thickness, -thickness, -thickness),
                         std::max(radius - thickness, 1), std::max(radius - thickness, 1));
    painter.fillPath(ring.subtracted(inner), gradient);
}
