#include "editor/items/automosaic/ScanAnimationItem.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator64>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ScanAnimationDetail {

constexpr int kTickMs = 8;

QFont labelFont(double ratio)
{
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(14 * ratio))));
    return font;
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace ScanAnimationDetail

using namespace ScanAnimationDetail;

ScanAnimationItem::ScanAnimationItem(const ScanAnimationConfig& config, QGraphicsItem* parent)
    : QGraphicsItem(parent), mConfig(config), mTimer(std::make_unique<QTimer>())
{
    generateSparkles();
    mTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(mTimer.get(), &QTimer::timeout, [this]() { onTick(); });
    mTimer->setInterval(kTickMs);
    mTimer->start();
}

ScanAnimationItem::~ScanAnimationItem()
{
    mTimer->stop();
}

int ScanAnimationItem::sparkleCount(const QRectF& area, double pixelRatio)
{
    const double r = pixelRatio > 1 ? pixelRatio : 1.0;
    const double count =
        std::round(std::max(area.height() * 0.6 / r, 1.0) * std::max(area.width() / r, 1.0) / 8000.0);
    return int(std::clamp(count, 4.0, 80.0));
}

void ScanAnimationItem::generateSparkles()
{
    const int count = sparkleCount(mConfig.area, mConfig.pixelRatio);
    QRandomGenerator64* random = QRandomGenerator64::global();
    mSparkles.clear();
    for (int i = 0; i < count; ++i) {
        Sparkle s;
        s.x = random->generateDouble();
        s.y = 0.2 + 0.6 * random->generateDouble();
        s.size = (3 + 5 * random->generateDouble()) * mConfig.pixelRatio;
        s.phase = M_PI * random->generateDouble();
        mSparkles.append(s);
    }
    renderSparkleLayer();
}

void ScanAnimationItem::renderSparkleLayer()
{
    // Up to the pixels of a 2560x1600 area the layer is the area's size; a larger area (several
    // 4K screens) gets a smaller layer drawn enlarged, so memory stays bounded.
    const double w = std::max(1.0, std::ceil(mConfig.area.width()));
    const double h = std::max(1.0, std::ceil(mConfig.area.height()));
    const double scale = std::min(1.0, std::sqrt(kMaxLayerPixels / (w * h)));
    mSparkleLayer = QPixmap(std::max(1, int(std::ceil(w * scale))), std::max(1, int(std::ceil(h * scale))));
    mSparkleLayer.fill(Qt::transparent);
    QPainter painter(&mSparkleLayer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(scale, scale);
    for (const Sparkle& s : mSparkles) {
        drawSparkle(&painter, QPointF(w * s.x, h * s.y), s.size, s.phase, 0.9);
    }
}

void ScanAnimationItem::drawSparkle(QPainter* painter, QPointF centre, double radius, double rotation,
                                    double opacity)
{
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + rotation;
        const double d = (i % 2 == 0) ? radius : 0.3 * radius;
        const QPointF p(centre.x() + std::cos(a) * d, centre.y() + std::sin(a) * d);
        if (i == 0) {
            star.moveTo(p);
        } else {
            star.lineTo(p);
        }
    }
    star.closeSubpath();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, std::clamp(int(std::lround(opacity * 255)), 0, 255)));
    painter->drawPath(star);
}

double ScanAnimationItem::textWidth() const
{
    return QFontMetricsF(labelFont(mConfig.pixelRatio)).horizontalAdvance(mConfig.text);
}

QRectF ScanAnimationItem::labelRect() const
{
    const double r = mConfig.pixelRatio;
    const double s = 20 * r;
    const double width = s + 8 * r + textWidth();
    const double x0 = mConfig.area.center().x() - width / 2;
    const double y0 = mConfig.area.bottom() - 24 * r - s;
    return QRectF(x0, y0, width, s);
}

QRectF ScanAnimationItem::repaintRect(double p0, double p1) const
{
    const QRectF& area = mConfig.area;
    if (p0 > p1) {
        return area;
    }
    const double r = mConfig.pixelRatio;
    const double left = area.left() + area.width() * std::max(std::min(p0, p1) - 0.05, 0.0);
    const double right = area.left() + area.width() * std::min(1.0, std::max(p0, p1) + 0.05);
    QRectF band(left, area.top(), std::max(right - left, 1.0), area.height());
    band.adjust(-6 * r, 0, 6 * r, 0);
    const double m = 2.5 * r;
    return band.united(labelRect().adjusted(-m, -m, m, m));
}

void ScanAnimationItem::onTick()
{
    const double r = mConfig.pixelRatio;
    const double p0 = mProgress;
    mProgress += std::max(r, 1.0) * 400.0 / std::max(mConfig.area.width(), 1.0) / 120.0;
    if (mProgress >= 1) {
        mProgress -= 1;
    }
    mAngle += 3;
    if (mAngle >= 360) {
        mAngle -= 360;
    }
    update(repaintRect(p0, mProgress));
}

void ScanAnimationItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF& area = mConfig.area;
    const double r = mConfig.pixelRatio;
    const double progress = mProgress;
    const double sweepX = area.left() + area.width() * progress;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    if (progress > 0) {
        painter->save();
        painter->setClipRect(QRectF(area.left(), area.top(), sweepX - area.left(), area.height()));
        painter->translate(area.center());
        const double rx = std::max(area.width() * 0.5, 1.0);
        const double ry = std::max(area.height() * 0.4, 1.0);
        const double m = std::max(rx, ry);
        painter->scale(rx / m, ry / m);
        QRadialGradient glow(QPointF(0, 0), m);
        glow.setColorAt(0, withAlpha(mConfig.accent, 170));
        glow.setColorAt(0.4, withAlpha(mConfig.accent, 110));
        glow.setColorAt(0.75, withAlpha(mConfig.accent, 35));
        glow.setColorAt(1, withAlpha(mConfig.accent, 0));
        painter->setPen(Qt::NoPen);
        painter->setBrush(glow);
        painter->drawEllipse(QRectF(-m, -m, 2 * m, 2 * m));
        painter->restore();
    }

    if (progress > 0 && progress < 1) {
        QLinearGradient line(QPointF(0, area.top()), QPointF(0, area.bottom()));
        line.setColorAt(0, withAlpha(mConfig.accent, 0));
        line.setColorAt(0.15, withAlpha(mConfig.accent, 220));
        line.setColorAt(0.5, withAlpha(mConfig.accent, 255));
        line.setColorAt(0.85, withAlpha(mConfig.accent, 220));
        line.setColorAt(1, withAlpha(mConfig.accent, 0));
        painter->setPen(Qt::NoPen);
        painter->setBrush(line);
        painter->drawRect(QRectF(sweepX - 1.5 * r, area.top(), 3 * r, area.height()));
    }

    if (progress > 0) {
        const double d = std::max(progress - 0.05, 0.0);
        if (!mSparkleLayer.isNull() && d > 0) {
            painter->save();
            painter->setClipRect(QRectF(area.left(), area.top(), area.width() * d, area.height()));
            painter->drawPixmap(area.toAlignedRect(), mSparkleLayer);
            painter->restore();
        }
        for (const Sparkle& s : mSparkles) {
            if (s.x > d && s.x <= progress) {
                const double opacity = std::min(std::max((progress - s.x) / 0.05, 0.0), 1.0) * 0.9;
                if (opacity > 0.05) {
                    drawSparkle(painter,
                                QPointF(area.left() + area.width() * s.x, area.top() + area.height() * s.y),
                                s.size, s.phase, opacity);
                }
            }
        }
    }

    const QRectF label = labelRect();
    const double s = 20 * r;
    const QRectF spinner =
        QRectF(label.left(), label.top(), s, s).adjusted(1.25 * r, 1.25 * r, -1.25 * r, -1.25 * r);
    QPen ringPen(mConfig.ring, 2.5 * r, Qt::SolidLine, Qt::RoundCap);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(ringPen);
    painter->drawEllipse(spinner);
    ringPen.setColor(mConfig.accent);
    painter->setPen(ringPen);
    painter->drawArc(spinner, int(std::lround((-mAngle - 90) * 16)), -90 * 16);
    painter->setFont(labelFont(r));
    painter->setPen(mConfig.accent);
    painter->drawText(QRectF(label.left() + s + 8 * r, label.top(), textWidth(), s),
                      Qt::AlignLeft | Qt::AlignVCenter, mConfig.text);
    painter->restore();
}
