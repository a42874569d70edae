#include "widget/JuxSlider.h"

#include "style/JuxStyleTheme.h"
#include "widget/ValueTooltip.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWheelEvent>
#include <cmath>

namespace {
constexpr double kEpsilon = 1e-9;

int roundUpToEven(int v)
{
    return (v % 2 != 0) ? v + 1 : v;
}
} // namespace

JuxSlider::JuxSlider(QWidget* parent) : QWidget(parent), mTooltip(new ValueTooltip)
{
    mTooltip->hide();
}

JuxSlider::~JuxSlider()
{
    delete mTooltip;
}

QSize JuxSlider::sizeHint() const
{
    return QSize(200, qMax(mTrackHeight, mHandleHeight) + mPaddingTop + mPaddingBottom + 4);
}

QSize JuxSlider::minimumSizeHint() const
{
    return sizeHint();
}

double JuxSlider::clamped(double v) const
{
    if (v > mMaximum) {
        v = mMaximum;
    }
    if (v <= mMinimum) {
        v = mMinimum;
    }
    return v;
}

void JuxSlider::changedValue(double v)
{
    mValue = v;
    update();
    refreshTooltipValue();
    emit valueChanged(mValue);
}

void JuxSlider::setValueChecked(double v, bool exactCompare)
{
    if (exactCompare && v == mValue) {
        return;
    }
    v = clamped(v);
    if (std::abs(v - mValue) > kEpsilon) {
        changedValue(v);
    }
}

void JuxSlider::setValue(int value)
{
    setValueChecked(value, false);
}

void JuxSlider::setValueFloat(double value)
{
    setValueChecked(value, true);
}

void JuxSlider::setMinimum(int minimum)
{
    if (std::abs(minimum - mMinimum) <= kEpsilon) {
        return;
    }
    mMinimum = minimum;
    if (mMaximum < mMinimum) {
        mMaximum = mMinimum;
    }
    if (mValue < mMinimum) {
        changedValue(mMinimum);
    } else {
        update();
    }
}

void JuxSlider::setMaximum(int maximum)
{
    if (std::abs(maximum - mMaximum) <= kEpsilon) {
        return;
    }
    mMaximum = maximum;
    if (mMinimum > mMaximum) {
        mMinimum = mMaximum;
    }
    if (mValue > mMaximum) {
        changedValue(mMaximum);
    } else {
        update();
    }
}

void JuxSlider::setMinimumFloat(double minimum)
{
    setSingleStep(0.1);
    if (std::abs(minimum - mMinimum) <= kEpsilon) {
        return;
    }
    mMinimum = minimum;
    if (mMaximum < mMinimum) {
        mMaximum = mMinimum;
    }
    if (mValue < mMinimum) {
        setValueFloat(mMinimum);
    }
    update();
}

void JuxSlider::setMaximumFloat(double maximum)
{
    setSingleStep(0.1);
    if (std::abs(maximum - mMaximum) <= kEpsilon) {
        return;
    }
    mMaximum = maximum;
    if (mMinimum > mMaximum) {
        mMinimum = mMaximum;
    }
    if (mValue > mMaximum) {
        setValueFloat(mMaximum);
    }
    update();
}

void JuxSlider::setRange(int minimum, int maximum)
{
    applyRange(minimum, maximum);
}

void JuxSlider::setRangeFloat(double minimum, double maximum)
{
    setSingleStep(0.1);
    applyRange(minimum, maximum);
}

void JuxSlider::applyRange(double minimum, double maximum)
{
    mMinimum = minimum;
    mMaximum = qMax(maximum, minimum);
    if (mValue < mMinimum || mValue > mMaximum) {
        changedValue(clamped(mValue));
    } else {
        update();
    }
}

void JuxSlider::setSingleStep(double step)
{
    step = qMax(step, 0.01);
    if (step != mSingleStep) {
        mSingleStep = step;
        update();
    }
}

void JuxSlider::setTickInterval(double interval)
{
    interval = qMax(interval, 0.0);
    if (interval != mTickInterval) {
        mTickInterval = interval;
        update();
    }
}

#define JUX_SLIDER_SETTER(Name, member, Type)                                                                \
    void JuxSlider::set##Name(Type v)                                                                        \
    {                                                                                                        \
        if (v != member) {                                                                                   \
            member = v;                                                                                      \
            update();                                                                                        \
        }                                                                                                    \
    }

JUX_SLIDER_SETTER(ActiveTrackColor, mActiveTrackColor, const QColor&)
JUX_SLIDER_SETTER(InactiveTrackColor, mInactiveTrackColor, const QColor&)
JUX_SLIDER_SETTER(TicksColor, mTicksColor, const QColor&)
JUX_SLIDER_SETTER(TicksVisible, mTicksVisible, bool)
JUX_SLIDER_SETTER(TickPosition, mTickPosition, TickPosition)
JUX_SLIDER_SETTER(PaddingTop, mPaddingTop, int)
JUX_SLIDER_SETTER(PaddingBottom, mPaddingBottom, int)
JUX_SLIDER_SETTER(PaddingLeft, mPaddingLeft, int)
JUX_SLIDER_SETTER(PaddingRight, mPaddingRight, int)
JUX_SLIDER_SETTER(HandleColor, mHandleColor, const QColor&)
JUX_SLIDER_SETTER(HandleWidth, mHandleWidth, int)
JUX_SLIDER_SETTER(HandlePadding, mHandlePadding, int)

#undef JUX_SLIDER_SETTER

void JuxSlider::setTicksSize(int size)
{
    size = qMax(size, 1);
    if (size != mTicksSize) {
        mTicksSize = size;
        update();
    }
}

void JuxSlider::setTrackHeight(int height)
{
    height = roundUpToEven(height);
    if (height != mTrackHeight) {
        mTrackHeight = height;
        updateGeometry();
        update();
    }
}

void JuxSlider::setHandleHeight(int height)
{
    height = roundUpToEven(height);
    if (height != mHandleHeight) {
        mHandleHeight = height;
        updateGeometry();
        update();
    }
}

void JuxSlider::setValueTooltipBackgroundColor(const QColor& colour)
{
    mTooltipBackground = colour;
    refreshTooltipValue();
}

void JuxSlider::setValueTooltipTextColor(const QColor& colour)
{
    mTooltipText = colour;
    refreshTooltipValue();
}

void JuxSlider::setValueTooltipBorderRadius(int radius)
{
    mTooltipRadius = qMax(radius, 0);
    refreshTooltipValue();
}

void JuxSlider::setValueTooltipSpacing(int spacing)
{
    mTooltipSpacing = qMax(spacing, 0);
    if (mHovered && mTooltip->isVisible()) {
        positionTooltip();
    }
}

void JuxSlider::setValueTooltipFontSize(int size)
{
    mTooltipFontSize = qMax(size, 8);
    refreshTooltipValue();
}

JuxSlider::Geometry JuxSlider::geometryNow() const
{
    Geometry g;
    g.area = QRectF(rect().adjusted(mPaddingLeft, mPaddingTop, -mPaddingRight, -mPaddingBottom));
    const double t = mTrackHeight;
    const double h = mHandleHeight;
    const double w = mHandleWidth;
    const double m = (t - h) / 2.0;
    g.cy = g.area.center().y();
    g.x0 = g.area.left() + m + w / 2.0;
    g.span = (g.area.right() - m - w / 2.0) - g.x0;
    const double range = mMaximum - mMinimum;
    g.u = range < kEpsilon ? 0.0 : (mValue - mMinimum) / range;
    return g;
}

QRectF JuxSlider::handleRect() const
{
    const Geometry g = geometryNow();
    return QRectF(g.x0 + g.u * g.span - mHandleWidth / 2.0, g.cy - mHandleHeight / 2.0, mHandleWidth,
                  mHandleHeight);
}

void JuxSlider::setValueFromPosition(int px)
{
    const QRect r = rect().adjusted(mPaddingLeft, mPaddingTop, -mPaddingRight, -mPaddingBottom);
    const int inset = (mTrackHeight - mHandleHeight) / 2 + mHandleWidth / 2;
    const int x0 = r.left() + inset;
    const int x1 = r.right() - inset;
    double v = mMinimum;
    if (x1 > x0) {
        const int x = qBound(x0, px, x1);
        const double raw = (double(x - x0) / (x1 - x0) * (mMaximum - mMinimum) + mMinimum) / mSingleStep;
        v = qRound(raw) * mSingleStep;
    }
    if (isFloatMode()) {
        setValueFloat(v);
    } else {
        setValue(qRound(v));
    }
}

void JuxSlider::refreshTooltipValue()
{
    mTooltip->setBackgroundColor(mTooltipBackground.isValid() ? mTooltipBackground
                                                              : JuxStyleTheme::instance()->mainColor());
    mTooltip->setTextColor(mTooltipText.isValid() ? mTooltipText : QColor(Qt::white));
    mTooltip->setBorderRadius(mTooltipRadius);
    mTooltip->setFontPixelSize(mTooltipFontSize);
    mTooltip->setValue(mValue, isFloatMode());
}

QPoint JuxSlider::valueTooltipPosition() const
{
    const Geometry g = geometryNow();
    const QSize size = mTooltip->size();
    const QPoint local(qRound(g.x0 + g.u * g.span - size.width() / 2.0),
                       qRound(g.cy - mHandleHeight / 2.0 - mTooltipSpacing - size.height() + 14));
    return mapToGlobal(local);
}

void JuxSlider::positionTooltip()
{
    mTooltip->move(valueTooltipPosition());
}

void JuxSlider::showTooltip()
{
    mTooltip->show();
    mTooltip->raise();
}

void JuxSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    mHovered = true;
    mPressed = true;
    setValueFromPosition(event->pos().x());
    emit valueChanged(mValue);
    refreshTooltipValue();
    showTooltip();
    positionTooltip();
    emit sliderPressed();
    emit sliderMoved(mValue);
    event->accept();
}

void JuxSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (mPressed) {
        setValueFromPosition(event->pos().x());
        emit sliderMoved(mValue);
        emit valueChanged(mValue);
    }
    if (mHovered || mPressed) {
        refreshTooltipValue();
        positionTooltip();
    }
    event->accept();
}

void JuxSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    mPressed = false;
    if (!rect().contains(event->pos())) {
        mHovered = false;
        mTooltip->hide();
    }
    emit sliderReleased();
    event->accept();
}

void JuxSlider::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // One step per event, however large the delta.
    const double target = clamped(mValue + (delta > 0 ? mSingleStep : -mSingleStep));
    if (isFloatMode()) {
        setValueFloat(target);
    } else {
        setValue(qRound(target));
    }
    refreshTooltipValue();
    mTooltip->fitSize();
    positionTooltip();
    showTooltip();
    event->accept();
}

void JuxSlider::enterEvent(QEvent*)
{
    mHovered = true;
    refreshTooltipValue();
    mTooltip->fitSize();
    // Lets the new size take effect before the bubble is placed by it. What runs meanwhile may
    // delete the slider with its bubble (a timer closing the panel it sits in).
    const QPointer<JuxSlider> alive(this);
    QCoreApplication::processEvents();
    if (!alive) {
        return;
    }
    positionTooltip();
    showTooltip();
    positionTooltip();
}

void JuxSlider::leaveEvent(QEvent*)
{
    mHovered = false;
    if (!mPressed) {
        mTooltip->hide();
    }
}

void JuxSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mHovered) {
        positionTooltip();
    }
}

void JuxSlider::paintEvent(QPaintEvent*)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const QColor active = mActiveTrackColor.isValid() ? mActiveTrackColor : theme->mainColor();
    const QColor inactive =
        mInactiveTrackColor.isValid() ? mInactiveTrackColor : theme->getColor(QStringLiteral("ColorBg2"));
    const QColor ticks = mTicksColor.isValid() ? mTicksColor : theme->getColor(QStringLiteral("ColorBg3"));
    const QColor handle =
        mHandleColor.isValid() ? mHandleColor : theme->getColor(QStringLiteral("ColorMain"));

    const Geometry g = geometryNow();
    const double t = mTrackHeight;
    const double m = (t - mHandleHeight) / 2.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QRectF track(g.area.left(), g.cy - t / 2.0, g.area.width(), t);
    painter.setBrush(inactive);
    painter.drawRoundedRect(track, t / 2.0, t / 2.0);

    const QRectF handleR = handleRect();
    double fillWidth = handleR.right() + m - g.area.left();
    if (g.u > 0.99) {
        fillWidth = track.width();
    }
    if (fillWidth > 0) {
        painter.setBrush(active);
        painter.drawRoundedRect(QRectF(track.left(), track.top(), fillWidth, t), t / 2.0, t / 2.0);
    }

    if (mTicksVisible && mTickPosition != NoTicks && mTickInterval > kEpsilon) {
        painter.setBrush(ticks);
        const double range = mMaximum - mMinimum;
        for (double v = mMinimum; v <= mMaximum + kEpsilon; v += mTickInterval) {
            const double x = g.x0 + (range < kEpsilon ? 0.0 : (v - mMinimum) / range) * g.span;
            painter.drawEllipse(QPointF(x, g.cy), mTicksSize, mTicksSize);
        }
    }

    painter.setBrush(handle);
    painter.drawRoundedRect(handleR, mHandleHeight / 2.0, mHandleHeight / 2.0);
}
