#include "smarttools/objdet/ObjDetHintBadge.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBadgePadding = 16.0;
constexpr int kFittingRounds = 20;

QFont badgeFont(const QPainter& painter, int pixels)
{
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

ObjDetHintBadge::Layout ObjDetHintBadge::layout(const QPainter& painter) const
{
    Layout out;
    double g = scale * fontPixelSize;
    const double g0 = std::max(g, 1.0);
    const double pad = scale * kBadgePadding;
    const double maxW = scale * maxWidth;
    const double maxH = scale * maxHeight;
    QRectF textRect;
    int pixels = 1;
    for (int round = 0; round < kFittingRounds; ++round) {
        const double inset = 2 * pad * g / g0;
        const double availW = std::min(itemRect.width() - inset, maxW - inset);
        const double availH = std::min(itemRect.height() - inset, maxH - inset);
        pixels = std::max(1, static_cast<int>(std::lround(g)));
        const QFontMetricsF metrics(badgeFont(painter, pixels));
        const QRect bounds(0, 0, static_cast<int>(std::max(availW, 1.0)), static_cast<int>(std::max(availH, 1.0)));
        textRect = metrics.boundingRect(QRectF(bounds), Qt::AlignCenter | Qt::TextWordWrap, message);
        if (textRect.width() <= availW && textRect.height() <= availH) {
            break;
        }
        g *= 0.85;
        if (g < scale) {
            g = scale;
            break;
        }
    }
    const double q = pad * g / g0;
    QRectF badge;
    if (itemRect.width() >= maxW && itemRect.height() >= maxH) {
        badge = QRectF(0, 0, maxW, maxH);
    } else {
        badge = textRect.adjusted(-q, -q, q, q);
        badge.setWidth(std::min(badge.width(), maxW));
        badge.setHeight(std::min(badge.height(), maxH));
    }
    badge.moveCenter(itemRect.center());
    // Back inside the item: left edge first, then top, right and bottom.
    if (badge.left() < itemRect.left()) {
        badge.moveLeft(itemRect.left());
    }
    if (badge.top() < itemRect.top()) {
        badge.moveTop(itemRect.top());
    }
    if (badge.right() > itemRect.right()) {
        badge.moveRight(itemRect.right());
    }
    if (badge.bottom() > itemRect.bottom()) {
        badge.moveBottom(itemRect.bottom());
    }
    out.badge = badge;
    out.g = g;
    out.g0 = g0;
    out.fontPixels = pixels;
    return out;
}

QRectF ObjDetHintBadge::badgeRect(const QPainter& painter) const
{
    return message.isEmpty() ? QRectF() : layout(painter).badge;
}

void ObjDetHintBadge::paint(QPainter* painter) const
{
    if (message.isEmpty()) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const Layout l = layout(*painter);
    painter->setFont(badgeFont(*painter, l.fontPixels));
    const double q = scale * kBadgePadding * l.g / l.g0;
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    const double radius = std::max(scale * 10 * l.g / l.g0, l.badge.height() * cornerRatio * 0.5);
    painter->drawRoundedRect(l.badge, radius, radius, Qt::AbsoluteSize);
    painter->setPen(foreground);
    painter->setBrush(Qt::NoBrush);
    painter->drawText(l.badge.adjusted(q / 2, 0, -q / 2, 0), Qt::AlignCenter | Qt::TextWordWrap, message);
    painter->restore();
}
