#include "widget/JuxImageViewDotGridItem.h"

#include "style/JuxStyleTheme.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace {

// Nearest integer, halves rounded up.
int roundHalfUp(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

} // namespace

JuxImageViewDotGridItem::JuxImageViewDotGridItem(double pixelRatio) : mPixelRatio(qMax(pixelRatio, 0.01))
{
    setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
}

void JuxImageViewDotGridItem::setSize(const QSizeF& size)
{
    prepareGeometryChange();
    mSize = size;
    update();
}

void JuxImageViewDotGridItem::setDotColors(const QColor& darkModeDots, const QColor& lightModeDots)
{
    mDarkDots = darkModeDots;
    mLightDots = lightModeDots;
}

void JuxImageViewDotGridItem::rebuildTexture()
{
    const int tile = qMax(roundHalfUp(10 * mPixelRatio), 1);
    const int radius = qMax(roundHalfUp(mPixelRatio), 1);
    QPixmap pixmap(tile, tile);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    painter.setBrush(theme && theme->mode() == JuxStyleTheme::Dark ? mDarkDots : mLightDots);
    painter.drawEllipse(QPointF(tile / 2.0, tile / 2.0), radius, radius);
    painter.end();
    mBrush = QBrush(pixmap);
}

QRectF JuxImageViewDotGridItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), mSize);
}

void JuxImageViewDotGridItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mSize.isEmpty()) {
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->fillRect(boundingRect(), mBrush);
}
