#include "widget/LoadingIndicatorItem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>
#include <cmath>

LoadingIndicatorItem::LoadingIndicatorItem(Params params, QGraphicsItem* parent)
    : QGraphicsItem(parent), mParams(std::move(params))
{
    const double s = mParams.scale;
    mSpinnerSize *= s;
    mFontPixelSize = static_cast<int>(mFontPixelSize * s);
    mPenWidth = static_cast<int>(mPenWidth * s);
    mGap = static_cast<int>(mGap * s);
    mMargin = static_cast<int>(mMargin * s);
    mParams.font.setPixelSize(qMax(1, mFontPixelSize));
    if (mParams.delayMs < 1) {
        mShown = true;
        startAnimation();
        return;
    }
    mDelayTimer = new QTimer;
    mDelayTimer->setSingleShot(true);
    QObject::connect(mDelayTimer, &QTimer::timeout, [this] {
        mShown = true;
        startAnimation();
        update();
    });
    mDelayTimer->start(mParams.delayMs);
}

LoadingIndicatorItem::~LoadingIndicatorItem()
{
    stopAnimation();
    if (mDelayTimer) {
        mDelayTimer->stop();
        delete mDelayTimer;
    }
}

bool LoadingIndicatorItem::isAnimating() const
{
    return mAnimationTimer && mAnimationTimer->isActive();
}

void LoadingIndicatorItem::startAnimation()
{
    if (!mAnimationTimer) {
        mAnimationTimer = new QTimer;
        QObject::connect(mAnimationTimer, &QTimer::timeout, [this] {
            mAngle += mStep;
            if (mAngle >= 360) {
                mAngle = 0;
            }
            update();
        });
    }
    mAnimationTimer->start(1000 / mFps);
}

void LoadingIndicatorItem::stopAnimation()
{
    if (mAnimationTimer) {
        mAnimationTimer->stop();
        delete mAnimationTimer;
        mAnimationTimer = nullptr;
    }
}

QRectF LoadingIndicatorItem::boundingRect() const
{
    return mParams.boundingRect;
}

void LoadingIndicatorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!mShown) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->fillRect(mParams.boundingRect, mParams.backgroundColor);
    const QRectF inner = mParams.boundingRect.adjusted(mMargin, mMargin, -mMargin, -mMargin);
    if (inner.isEmpty()) {
        painter->restore();
        return;
    }
    const QPointF c = mParams.boundingRect.center();
    const double d = mParams.scale * 8;
    const bool hasText = !mParams.text.isEmpty();
    const QFontMetricsF metrics(mParams.font);
    const double textWidth = metrics.horizontalAdvance(mParams.text);
    const double contentWidth = hasText ? qMax(textWidth + 2 * d, mSpinnerSize.width() + mPenWidth)
                                        : mSpinnerSize.width() + mPenWidth;
    const double extraHeight = hasText ? metrics.height() + 2 * d + mGap : 0;
    double g = 1.0;
    if (contentWidth > inner.width() || mSpinnerSize.height() + extraHeight > inner.height()) {
        g = qMin(inner.width() / contentWidth, inner.height() / (mSpinnerSize.height() + extraHeight));
    }
    const QSizeF spinner = mSpinnerSize * g;
    const double pen = mPenWidth * g;
    QFont font = mParams.font;
    font.setPixelSize(qMax(1, static_cast<int>(std::round(g * mFontPixelSize))));
    const QFontMetricsF scaled(font);
    const double boxHeight = scaled.height() + 2 * d * g;
    const double blockHeight = spinner.height() + (hasText ? boxHeight + mGap * g : 0);
    const double top = c.y() - blockHeight / 2;

    QRectF arc(c.x() - spinner.width() / 2, top, spinner.width(), spinner.height());
    arc.adjust(pen / 2, pen / 2, -pen / 2, -pen / 2);
    painter->setPen(QPen(QBrush(mParams.indicatorColor), pen, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(arc, static_cast<int>((mAngle - 90) * 16), mArcPercent * 360 / 100 * 16);

    if (hasText) {
        const double boxWidth = scaled.horizontalAdvance(mParams.text) + 2 * d * g;
        const QRectF box(c.x() - boxWidth / 2, top + spinner.height() + mGap * g, boxWidth, boxHeight);
        painter->setPen(Qt::NoPen);
        painter->setBrush(mParams.textBoxColor);
        const double radius = mParams.scale * 6 * g;
        painter->drawRoundedRect(box, radius, radius);
        painter->setPen(mParams.indicatorColor);
        painter->setFont(font);
        const double textX = c.x() - scaled.horizontalAdvance(mParams.text) / 2;
        painter->drawText(QPointF(textX, box.top() + d * g + scaled.ascent()), mParams.text);
    }
    painter->restore();
}
