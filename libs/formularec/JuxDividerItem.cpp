#include "JuxDividerItem.h"

#include "style/JuxStyleTheme.h"

#include <QLinearGradient>
#include <QPainter>

JuxDividerItem::JuxDividerItem(double length, double y, QGraphicsItem* parent)
    : QGraphicsItem(parent), mLength(length), mThemeColor(JuxStyleTheme::instance()->getColor(QStringLiteral("ColorFg0")))
{
    setY(y);
}

JuxDividerItem::~JuxDividerItem() = default;

QRectF JuxDividerItem::boundingRect() const
{
    return QRectF(0, -mLineWidth / 2, mLength, mLineWidth);
}

void JuxDividerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    const double f = mFadePercent / 100.0;
    QColor clear = mColor;
    clear.setAlpha(0);
    QLinearGradient gradient(0, 0, mLength, 0);
    gradient.setColorAt(0, clear);
    gradient.setColorAt(f, mColor);
    gradient.setColorAt(0.5, mColor);
    gradient.setColorAt(1 - f, mColor);
    gradient.setColorAt(1, clear);
    QPen pen(QBrush(gradient), mLineWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->drawLine(QPointF(0, 0), QPointF(mLength, 0));
}

void JuxDividerItem::setLength(double length)
{
    if (length != mLength) {
        prepareGeometryChange();
        mLength = length;
    }
    update();
}

void JuxDividerItem::setLineWidth(double width)
{
    if (width != mLineWidth) {
        prepareGeometryChange();
        mLineWidth = width;
    }
    update();
}

void JuxDividerItem::setColor(const QColor& color)
{
    if (color != mColor) {
        mColor = color;
        update();
    }
}

void JuxDividerItem::setFadePercent(double percent)
{
    const double p = qBound(0.0, percent, 50.0);
    if (p != mFadePercent) {
        mFadePercent = p;
        update();
    }
}
