#include "widget/ValueTooltip.h"

#include "style/JuxShadowCache.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

ValueTooltip::ValueTooltip() : QMainWindow(nullptr)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

ValueTooltip::~ValueTooltip() = default;

QString ValueTooltip::text() const
{
    return mFloatMode ? QString::number(mValue, 'f', 1) : QString::number(qRound64(mValue));
}

QFont ValueTooltip::textFont() const
{
    QFont f = font();
    f.setPixelSize(mFontPixelSize);
    return f;
}

void ValueTooltip::setValue(double value, bool floatMode)
{
    if (std::abs(value - mValue) > 1e-9 || floatMode != mFloatMode) {
        mValue = value;
        mFloatMode = floatMode;
        fitSize();
        update();
    }
}

void ValueTooltip::setBackgroundColor(const QColor& colour)
{
    if (colour != mBackground) {
        mBackground = colour;
        mShadowOutdated = true;
        update();
    }
}

void ValueTooltip::setTextColor(const QColor& colour)
{
    if (colour != mTextColor) {
        mTextColor = colour;
        update();
    }
}

void ValueTooltip::setBorderRadius(int radius)
{
    radius = qMax(radius, 0);
    if (radius != mRadius) {
        mRadius = radius;
        mShadowOutdated = true;
        update();
    }
}

void ValueTooltip::setFontPixelSize(int size)
{
    size = qMax(size, 8);
    if (size != mFontPixelSize) {
        mFontPixelSize = size;
        fitSize();
        update();
    }
}

void ValueTooltip::fitSize()
{
    const QFontMetrics metrics(textFont());
    setFixedSize(metrics.horizontalAdvance(text()) + 42, metrics.height() + 38);
    mShadowOutdated = true;
}

void ValueTooltip::paintEvent(QPaintEvent*)
{
    const QFont f = textFont();
    const QFontMetrics metrics(f);
    const int tw = metrics.horizontalAdvance(text());
    const int h = metrics.height();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.translate(8, 8);
    const QRectF box(0, 0, tw + 26, h + 16);
    QPainterPath bubble;
    if (mRadius >= 1) {
        bubble.addRoundedRect(box, mRadius, mRadius);
    } else {
        bubble.addRect(box);
    }
    const int c = (tw + 26) / 2;
    QPainterPath pointer;
    pointer.moveTo(c - 6, h + 16);
    pointer.lineTo(c + 6, h + 16);
    pointer.lineTo(c, h + 22);
    pointer.closeSubpath();
    bubble = bubble.united(pointer);
    if (mShadowOutdated || !mShadow) {
        if (!mShadow) {
            mShadow = std::make_unique<JuxShadowCache>();
        }
        mShadow->generateShadowCache(bubble, 8, mBackground);
        mShadowOutdated = false;
    }
    mShadow->paintTo(&painter);
    painter.setFont(f);
    painter.setPen(mTextColor);
    painter.drawText(box, Qt::AlignCenter, text());
}
