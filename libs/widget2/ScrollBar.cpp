#include "widget2/ScrollBar.h"

#include "widget2/AnimatedValue.h"
#include "widget2/ButtonInteraction.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace JuxWidget2 {

namespace ScrollBarShapes {

// The arrow mark: a rounded triangle pointing up in a 12 x 8 box.
QPainterPath arrowMark()
{
    QPainterPath path;
    path.moveTo(1.45, 8);
    path.cubicTo(0.36, 8, 0, 6.64, 0.72, 5.82);
    path.lineTo(5.05, 0.9);
    path.cubicTo(5.56, 0.32, 6.44, 0.32, 6.95, 0.9);
    path.lineTo(11.28, 5.82);
    path.cubicTo(12, 6.64, 11.64, 8, 10.55, 8);
    path.closeSubpath();
    return path;
}

int clampToInt(qint64 v)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), v, std::numeric_limits<int>::max()));
}

} // namespace ScrollBarShapes

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : BaseWidget(parent), mAnimation(new QPropertyAnimation(this)),
      mOrientation(orientation)
{
    // Lets the orientation signal travel through queued connections and spies.
    qRegisterMetaType<Qt::Orientation>("Qt::Orientation");
    setAccessibleName(tr("Scroll bar"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    mAnimation->setDuration(120);
    mAnimation->setEasingCurve(QEasingCurve::OutCubic);
    updateMetrics();
    // Bound last: binding reads the property, whose member is set up after the animation.
    mAnimation->setTargetObject(this);
    mAnimation->setPropertyName("interactionProgress");
}

ScrollBar::ScrollBar(QWidget* parent) : ScrollBar(Qt::Vertical, parent) {}

ScrollBar::~ScrollBar() = default;

void ScrollBar::setRange(int min, int max)
{
    max = qMax(min, max);
    if (min == mMinimum && max == mMaximum) {
        return;
    }
    mMinimum = min;
    mMaximum = max;
    const int clamped = qBound(mMinimum, mValue, mMaximum);
    if (clamped != mValue) {
        mValue = clamped;
        update();
        emit sigValueChanged(mValue);
    }
    update();
    emit sigRangeChanged(mMinimum, mMaximum);
}

void ScrollBar::setMinimum(int v)
{
    setRange(v, mMaximum);
}

void ScrollBar::setMaximum(int v)
{
    setRange(qMin(mMinimum, v), v);
}

void ScrollBar::setValue(int v)
{
    v = qBound(mMinimum, v, mMaximum);
    if (v == mValue) {
        return;
    }
    mValue = v;
    update();
    emit sigValueChanged(mValue);
}

void ScrollBar::stepBy(qint64 delta)
{
    setValue(ScrollBarShapes::clampToInt(qint64(mValue) + delta));
}

void ScrollBar::setPageStep(int v)
{
    v = qMax(v, 0);
    if (v != mPageStep) {
        mPageStep = v;
        update();
    }
}

void ScrollBar::setSingleStep(int v)
{
    mSingleStep = qMax(v, 1);
}

void ScrollBar::setOrientation(Qt::Orientation orientation)
{
    if (orientation == mOrientation) {
        return;
    }
    mOrientation = orientation;
    mHovered = false;
    mSliderDown = false;
    updateInteractionState();
    updateMetrics();
    emit sigOrientationChanged(mOrientation);
}

bool ScrollBar::isScrollable() const
{
    return mMaximum > mMinimum;
}

double ScrollBar::axisLength() const
{
    return mOrientation == Qt::Vertical ? height() : width();
}

double ScrollBar::crossLength() const
{
    return mOrientation == Qt::Vertical ? width() : height();
}

double ScrollBar::axisCoordinate(const QPointF& point) const
{
    return mOrientation == Qt::Vertical ? point.y() : point.x();
}

QRectF ScrollBar::makeAxisRect(double axisStart, double crossStart, double axisLength,
                               double crossLength) const
{
    if (mOrientation == Qt::Vertical) {
        return QRectF(crossStart, axisStart, crossLength, axisLength);
    }
    return QRectF(axisStart, crossStart, axisLength, crossLength);
}

QRectF ScrollBar::thumbRect() const
{
    const double r = PixelRatio();
    const double track = qMax(axisLength() - 32 * r, 0.0);
    if (track <= 0) {
        return {};
    }
    // In doubles: a range over the whole int span does not fit an int.
    const double range = double(mMaximum) - double(mMinimum);
    double raw = 24 * r;
    if (range <= 0) {
        raw = track;
    } else if (mPageStep + range > 0) {
        raw = mPageStep * track / (mPageStep + range);
    }
    const double length = qBound(qMin(24 * r, track), raw, track);
    double start = 16 * r;
    if (range > 0) {
        start += qMax(track - length, 0.0) * ((double(mValue) - double(mMinimum)) / range);
    }
    const double thickness = (8 + 2 * qBound(0.0, mInteractionProgress, 1.0)) * r;
    return makeAxisRect(start, (crossLength() - thickness) / 2, length, thickness);
}

int ScrollBar::valueFromThumbStart(double start) const
{
    const double r = PixelRatio();
    const double track = qMax(axisLength() - 32 * r, 0.0);
    const QRectF thumb = thumbRect();
    const double length = mOrientation == Qt::Vertical ? thumb.height() : thumb.width();
    if (track - length <= 0 || !isScrollable()) {
        return mMinimum;
    }
    const double t = qBound(0.0, (start - 16 * r) / (track - length), 1.0);
    const double range = double(mMaximum) - double(mMinimum);
    return ScrollBarShapes::clampToInt(qint64(std::llround(t * range + double(mMinimum))));
}

QRectF ScrollBar::pageDecrementRect() const
{
    return makeAxisRect(0, 0, 24 * PixelRatio(), crossLength());
}

QRectF ScrollBar::pageIncrementRect() const
{
    const double zone = 24 * PixelRatio();
    return makeAxisRect(axisLength() - zone, 0, zone, crossLength());
}

void ScrollBar::setInteractionProgress(double progress)
{
    if (Internal::storeAnimatedValue(mInteractionProgress, progress, 0.0, 2.0)) {
        update();
    }
}

void ScrollBar::updateInteractionState()
{
    double target = 0.0;
    if (!isEnabled()) {
        target = 0.0;
    } else if (mSliderDown) {
        target = 2.0;
    } else if (mHovered) {
        target = 1.0;
    }
    mAnimation->stop();
    if (AnimationEnable() && isVisible()) {
        mAnimation->setStartValue(mInteractionProgress);
        mAnimation->setEndValue(target);
        mAnimation->start();
    } else {
        setInteractionProgress(target);
    }
}

void ScrollBar::updateMetrics()
{
    const double r = PixelRatio();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (mOrientation == Qt::Horizontal) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumWidth(qRound(56 * r));
        setFixedHeight(qRound(22 * r));
    } else {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        setFixedWidth(qRound(22 * r));
        setMinimumHeight(qRound(56 * r));
    }
    updateGeometry();
    update();
}

void ScrollBar::onPixelRatioChanged()
{
    updateMetrics();
}

QSize ScrollBar::sizeHint() const
{
    const double r = PixelRatio();
    const QSize vertical(qRound(22 * r), qRound(100 * r));
    return mOrientation == Qt::Vertical ? vertical : vertical.transposed();
}

QSize ScrollBar::minimumSizeHint() const
{
    const double r = PixelRatio();
    const QSize vertical(qRound(22 * r), qRound(56 * r));
    return mOrientation == Qt::Vertical ? vertical : vertical.transposed();
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled() || !isScrollable()) {
        BaseWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    mHovered = true;
    const QPointF pos = event->localPos();
    const QRectF thumb = thumbRect();
    if (thumb.contains(pos)) {
        mDragOffset = axisCoordinate(pos) - axisCoordinate(thumb.topLeft());
        mSliderDown = true;
        emit sigSliderPressed();
    } else if (pageDecrementRect().contains(pos)) {
        stepBy(-qint64(mSingleStep));
    } else if (pageIncrementRect().contains(pos)) {
        stepBy(mSingleStep);
    } else if (axisCoordinate(pos) < axisCoordinate(thumb.topLeft())) {
        stepBy(-qint64(mPageStep));
    } else {
        stepBy(mPageStep);
    }
    updateInteractionState();
    event->accept();
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    if (mSliderDown) {
        setValue(valueFromThumbStart(axisCoordinate(event->localPos()) - mDragOffset));
        event->accept();
        return;
    }
    if (!mHovered && isEnabled() && isScrollable()) {
        mHovered = true;
        updateInteractionState();
    }
    BaseWidget::mouseMoveEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mSliderDown) {
        BaseWidget::mouseReleaseEvent(event);
        return;
    }
    mSliderDown = false;
    mHovered = rect().contains(event->pos());
    updateInteractionState();
    emit sigSliderReleased();
    event->accept();
}

void ScrollBar::leaveEvent(QEvent* event)
{
    if (!mSliderDown) {
        mHovered = false;
        updateInteractionState();
    }
    BaseWidget::leaveEvent(event);
}

bool ScrollBar::scrollByWheel(const QWheelEvent& event)
{
    if (!isEnabled() || !isScrollable()) {
        return false;
    }
    const bool vertical = mOrientation == Qt::Vertical;
    auto along = [vertical](const QPoint& p) { return vertical || p.x() == 0 ? p.y() : p.x(); };
    qint64 d = along(event.pixelDelta());
    if (d == 0) {
        d = std::llround(double(mSingleStep) * along(event.angleDelta()) / 120.0);
        if (d == 0) {
            return false;
        }
    }
    const int before = mValue;
    stepBy(-d);
    return mValue != before;
}

void ScrollBar::wheelEvent(QWheelEvent* event)
{
    if (scrollByWheel(*event)) {
        event->accept();
    } else {
        BaseWidget::wheelEvent(event);
    }
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    if (!isEnabled() || !isScrollable()) {
        BaseWidget::keyPressEvent(event);
        return;
    }
    const bool vertical = mOrientation == Qt::Vertical;
    switch (event->key()) {
    case Qt::Key_Home:
        setValue(mMinimum);
        break;
    case Qt::Key_End:
        setValue(mMaximum);
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        if (vertical != (event->key() == Qt::Key_Up)) {
            BaseWidget::keyPressEvent(event);
            return;
        }
        stepBy(-qint64(mSingleStep));
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (vertical != (event->key() == Qt::Key_Down)) {
            BaseWidget::keyPressEvent(event);
            return;
        }
        stepBy(mSingleStep);
        break;
    case Qt::Key_PageUp:
        stepBy(-qint64(mPageStep));
        break;
    case Qt::Key_PageDown:
        stepBy(mPageStep);
        break;
    default:
        BaseWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ScrollBar::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange) {
        return;
    }
    if (!isEnabled()) {
        const bool wasDragging = mSliderDown;
        mHovered = false;
        mSliderDown = false;
        updateInteractionState();
        if (wasDragging) {
            emit sigSliderReleased();
        }
    }
    update();
}

void ScrollBar::paintEvent(QPaintEvent*)
{
    if (!isScrollable()) {
        return;
    }
    using Internal::ButtonInteraction;
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const double p = mInteractionProgress;
    QColor strong = theme.textPrimary;
    strong.setAlphaF(0.78);
    QColor strongest = theme.textPrimary;
    strongest.setAlphaF(0.9);
    const QColor thumbColour = p <= 1.0 ? ButtonInteraction::blendColor(theme.ghostPressed, strong, p)
                                        : ButtonInteraction::blendColor(strong, strongest, p - 1.0);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(thumbColour);
    const QRectF thumb = thumbRect();
    const double radius = qMin(thumb.width(), thumb.height()) / 2;
    painter.drawRoundedRect(thumb, radius, radius);

    static const QPainterPath mark = ScrollBarShapes::arrowMark();
    const bool vertical = mOrientation == Qt::Vertical;
    const double ends[2] = {8 * r, axisLength() - 8 * r};
    const double angles[2] = {vertical ? 0.0 : -90.0, vertical ? 180.0 : 90.0};
    for (int i = 0; i < 2; ++i) {
        painter.save();
        painter.translate(vertical ? QPointF(crossLength() / 2, ends[i])
                                   : QPointF(ends[i], crossLength() / 2));
        painter.rotate(angles[i]);
        painter.scale(r, r);
        painter.translate(-6, -4);
        painter.fillPath(mark, theme.surfaceActive);
        painter.restore();
    }
}

} // namespace JuxWidget2
