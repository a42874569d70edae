#include "pins/ScaleOpacityIndicateItem.h"

#include "style/FontUtils.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <cmath>

ScaleOpacityIndicateItem::ScaleOpacityIndicateItem(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    mFont.setFamily(GetDefaultFontFamily());
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setZValue(262144);
    mHideTimer.setSingleShot(true);
    connect(&mHideTimer, &QTimer::timeout, this, &ScaleOpacityIndicateItem::onFrameRefresh);
    hide();
}

QString ScaleOpacityIndicateItem::percentText(double value)
{
    const int n = qRound(qBound(0.0, value, 99.99) * 100);
    return n < 9999 ? QString::number(n) : QStringLiteral(">9999");
}

void ScaleOpacityIndicateItem::setPixelRatio(double ratio)
{
    ratio = qBound(0.5, ratio, 4.0);
    if (std::abs(ratio - mPixelRatio) <= 0.01) {
        return;
    }
    mPixelRatio = ratio;
    onFrameRefresh();
}

void ScaleOpacityIndicateItem::showScale(double scale)
{
    showText(tr("Scale: %1%").arg(percentText(scale)), 1000);
}

void ScaleOpacityIndicateItem::showOpacity(double opacity)
{
    showText(tr("Opacity: %1%").arg(percentText(opacity)), 1000);
}

void ScaleOpacityIndicateItem::showScaleAndOpacity(double opacity, double scale)
{
    showText(tr("Scale: %1%").arg(percentText(scale)) + QLatin1Char('\n') +
                 tr("Opacity: %1%").arg(percentText(opacity)),
             1000);
}

void ScaleOpacityIndicateItem::showText(const QString& text, int ms)
{
    mMessage = text;
    measure();
    show();
    mHideTimer.start(ms);
}

void ScaleOpacityIndicateItem::onFrameRefresh()
{
    mHideTimer.stop();
    hide();
    mShownText.clear();
    mMessage.clear();
}

void ScaleOpacityIndicateItem::measure()
{
    prepareGeometryChange();
    mFont.setPixelSize(qRound(13 * mPixelRatio));
    mShownText = mMessage;
    const QFontMetricsF metrics(mFont);
    const QStringList lines = mMessage.isEmpty() ? QStringList() : mMessage.split(QLatin1Char('\n'));
    double widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int m = qRound(4 * mPixelRatio);
    mRect = QRectF(0, 0, 4 * m + widest, lines.size() * metrics.height() + 2 * m);
}

void ScaleOpacityIndicateItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (mShownText.isEmpty()) {
        return;
    }
    if (scene() && !scene()->views().isEmpty()) {
        const QPointF corner = scene()->views().first()->mapToScene(0, 0);
        if (corner != pos()) {
            setPos(corner);
        }
    }
    painter->setPen(QPen(Qt::white, std::max(mPixelRatio, 1.0), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QColor(0, 0, 0, 180));
    painter->drawRect(mRect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(mFont);
    painter->drawText(mRect, Qt::AlignCenter, mShownText);
}
